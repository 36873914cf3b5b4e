#!/usr/bin/env python3
"""Writes the arrow climber's scene data: its scene, templates and resources.

The files under data/ are what the game loads; this program only saves typing them by
hand. The level pieces are designed here as templates (data/templates/arrow-climber/
Pieces); the level text the game reads is exported from those templates by the C++
tool, so run both and commit what they write:

    python3 tools/data-gen/arrow-climber.py
    build/release/tools/arrow-climber-levels

Every piece is checked below: rings and spikes stay clear of the walls and of each
other's orbits, each ring can reach a higher one, and the rings and spikes of a piece
cover its whole width (an arrow sent straight up always meets something).
"""
import functools
import math
import os

import scenekit
from scenekit import data_dir, write_file as write, comp, call, rt, stretch, ui

obj = functools.partial(scenekit.obj, digits=4)  # world positions rounded to 4 decimals

SCENES = data_dir("scenes", "arrow-climber")
TEMPLATES = data_dir("templates", "arrow-climber")
RESOURCES = data_dir("resources", "arrow-climber")

# ---------------------------------------------------------------- world

CAM_SIZE = 7.0          # orthographic half-height; a latch scores floor(y + CAM_SIZE)
CAM_OFFSET = 3.0        # the view's centre above the held ring
CAM_SPEED = 2.5
WALL_X = 3.0            # inner edges of the side walls
RING_R = {1: 1.3, 2: 1.05, 3: 0.85, 4: 0.65}
RING_FADE_SPEED = {1: 0.85, 2: 1.0, 3: 1.1, 4: 1.25}  # of a 2.6 s fade
SPIKE_R = 0.42          # collider radius at scale 1
ARROW_REACH = 0.27      # how far the arrow sticks out past the ring while orbiting
ARROW_HALF_WIDTH = 0.25
PIECE_BOTTOM = -2.0     # every piece's bottom border; the next one starts 2 above the top
START_Y = -7.0          # the arrow's start
START_RING_Y = START_Y + RING_R[1] - 0.04
FLOOR_TOP = -8.4

# Layers.
L_UI, L_ARROW, L_RING, L_OBSTACLE, L_EDGE, L_KILLER, L_PROBE = 5, 8, 9, 10, 11, 12, 13

# ---------------------------------------------------------------- look

INK = "#0b0d1f"
DARK = "#1d2540"
WHITE = "#ffffff"
GOLD = "#ffd166"
SOFT = "#c9d1ff"
SPIKE = "#1b1a2e"
WALL = "#15152b"


def sprite(path, color=WHITE, order=0):
    return comp("SpriteRenderer", sprite=path, color=color, sortingOrder=order)


# ---------------------------------------------------------------- resources

def ring_shape(radius_px, thickness):
    size = 2 * radius_px
    c = [radius_px, radius_px]
    return {"size": size, "pixelsPerUnit": 100, "shapes": [
        {"type": "circle", "color": "#ffffff1f", "center": c, "radius": radius_px - thickness},
        {"type": "ring", "color": WHITE, "center": c, "radius": radius_px - thickness / 2 - 1,
         "thickness": thickness},
    ]}


def write_resources():
    # Rings: the exporter knows a ring's type by its sprite's name.
    rings = {"padding": 2, "pixelsPerUnit": 100, "sprites": {}}
    for k, rad in RING_R.items():
        rings["sprites"]["circle%d" % k] = ring_shape(int(round(rad * 100)), 16 - k)
    write(os.path.join(RESOURCES, "Sprites", "Rings.atlas"), rings)

    world = {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        # Points up at zero rotation; 0.5 x 0.62 units.
        "Arrow": {"size": [100, 124], "pixelsPerUnit": 200, "shapes": [
            {"type": "polygon", "color": WHITE, "points": [[50, 122], [3, 3], [50, 34], [97, 3]]}]},
        "Spike": {"size": 100, "pixelsPerUnit": 100, "shapes": [
            {"type": "star", "color": SPIKE, "radius": 49, "innerRadius": 33, "points": 9},
            {"type": "circle", "color": "#3a3a5c", "radius": 12}]},
        "Floor": {"size": [1280, 160], "pixelsPerUnit": 100, "shapes": [
            {"type": "box", "color": WALL, "size": [1280, 100], "center": [640, 50], "radius": 0},
            {"type": "spikes", "color": WALL, "size": [1280, 62], "center": [640, 129], "count": 16}]},
        "Square": {"size": 16, "pixelsPerUnit": 16, "shapes": [
            {"type": "box", "color": WHITE, "size": [16, 16], "radius": 0, "feather": 0.01}]},
        "Spark": {"size": 32, "pixelsPerUnit": 100, "shapes": [
            {"type": "circle", "color": WHITE, "radius": 15}]},
    }}
    write(os.path.join(RESOURCES, "Sprites", "World.atlas"), world)

    # The sound switch (resource paths "Sound" and "SoundDisabled") and the pause button.
    def round_icon(icon):
        return {"size": 130, "pixelsPerUnit": 100, "shapes": [
            {"type": "circle", "color": "#0b0d1f8c", "radius": 64},
            {"type": "icon", "name": icon, "size": 62, "color": WHITE}]}
    write(os.path.join(RESOURCES, "Sound.shape"), round_icon("volume-up"))
    write(os.path.join(RESOURCES, "SoundDisabled.shape"), round_icon("volume-off"))

    ui = {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        "Pause": {"size": 130, "shapes": [
            {"type": "circle", "color": "#0b0d1f8c", "radius": 64},
            {"type": "icon", "name": "pause", "size": 56, "color": WHITE}]},
        "Button": {"size": [560, 170], "shapes": [
            {"type": "box", "color": WHITE, "size": [556, 166], "radius": 83}]},
        "ButtonLine": {"size": [420, 130], "shapes": [
            {"type": "box", "color": WHITE, "size": [416, 126], "radius": 63},
            {"type": "box", "color": WHITE, "size": [404, 114], "radius": 57, "hole": True}]},
        "Panel": {"size": [760, 400], "shapes": [
            {"type": "box", "color": WHITE, "size": [756, 396], "radius": 48}]},
        "Pill": {"size": [360, 140], "shapes": [
            {"type": "box", "color": WHITE, "size": [356, 136], "radius": 68}]},
        # A ring, the arrow leaving it along the tangent, and the next ring up.
        "Logo": {"size": 320, "shapes": [
            {"type": "circle", "color": "#ffffff1f", "center": [112, 106], "radius": 80},
            {"type": "ring", "color": WHITE, "center": [112, 106], "radius": 86, "thickness": 14},
            {"type": "circle", "color": "#ffffff1f", "center": [262, 262], "radius": 40},
            {"type": "ring", "color": WHITE, "center": [262, 262], "radius": 44, "thickness": 10},
            {"type": "line", "color": "#ffffffa0", "from": [217, 216], "to": [222, 221], "width": 7},
            {"type": "polygon", "color": WHITE, "points": [[211, 205], [165, 183], [184, 178], [189, 159]]}]},
    }}
    write(os.path.join(RESOURCES, "UI", "UI.atlas"), ui)

    # Sounds.
    write(os.path.join(RESOURCES, "Audio", "Hit.synth"), {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": 660, "to": 990, "duration": 0.09, "attack": 0.002, "release": 0.05},
        {"wave": "sine", "freq": 1320, "start": 0.03, "duration": 0.08, "volume": 0.4, "release": 0.05}]})
    write(os.path.join(RESOURCES, "Audio", "Crush.synth"), {"volume": 0.6, "tones": [
        {"wave": "noise", "duration": 0.35, "attack": 0.002, "decay": 0.09, "lowpass": 1800},
        {"wave": "square", "freq": 180, "to": 60, "duration": 0.3, "volume": 0.5, "release": 0.1,
         "lowpass": 900}]})

    # Animations. A held ring fades over 2.6 s (each ring type plays it at its own speed)
    # and its last event takes it away.
    write(os.path.join(RESOURCES, "Anim", "RingFade.anim"), {
        "length": 2.6, "wrap": "clampForever",
        "curves": [
            {"path": "", "component": "SpriteRenderer", "property": "color.a",
             "keys": [[0, 1], [1.1, 1], [1.5, 0.55], [1.8, 0.9], [2.2, 0.35], [2.6, 0]]},
            {"path": "", "component": "SpriteRenderer", "property": "color.b",
             "keys": [[0, 1], [1.1, 1], [2.6, 0.55]]},
            {"path": "Shadow", "component": "SpriteRenderer", "property": "color.a",
             "keys": [[0, 0.25], [1.1, 0.25], [2.6, 0]]}],
        "events": [{"time": 2.6, "function": "Recycle"}]})
    write(os.path.join(RESOURCES, "Anim", "Ring.controller"), {
        "parameters": [{"name": "FadeOut", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "FadeOut", "clip": "Anim/RingFade", "loop": False}],
        "defaultState": "Idle",
        "transitions": [{"from": "Idle", "to": "FadeOut", "conditions": [{"parameter": "FadeOut"}]}]})

    write(os.path.join(RESOURCES, "Anim", "MainScreen.anim"), {
        "length": 0.45, "wrap": "once",
        "curves": [
            {"path": "", "component": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]},
            {"path": "Title", "property": "scale.x", "keys": [[0, 0.85], [0.3, 1.04], [0.45, 1]]},
            {"path": "Title", "property": "scale.y", "keys": [[0, 0.85], [0.3, 1.04], [0.45, 1]]}]})
    write(os.path.join(RESOURCES, "Anim", "GameFinished.anim"), {
        "length": 0.45, "wrap": "once",
        "curves": [
            {"path": "", "component": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]},
            {"path": "Score", "property": "scale.x", "keys": [[0, 0.8], [0.3, 1.05], [0.45, 1]]},
            {"path": "Score", "property": "scale.y", "keys": [[0, 0.8], [0.3, 1.05], [0.45, 1]]}]})
    write(os.path.join(RESOURCES, "Anim", "MainScreen.controller"), {
        "parameters": [{"name": "MainScreen", "type": "trigger"}, {"name": "GameFinished", "type": "trigger"}],
        "states": [{"name": "MainScreen", "clip": "Anim/MainScreen", "loop": False},
                   {"name": "GameFinished", "clip": "Anim/GameFinished", "loop": False}],
        "defaultState": "MainScreen",
        "transitions": [
            {"from": "*", "to": "MainScreen", "conditions": [{"parameter": "MainScreen"}]},
            {"from": "*", "to": "GameFinished", "conditions": [{"parameter": "GameFinished"}]}]})

    write(os.path.join(RESOURCES, "Anim", "TapPulse.anim"), {
        "length": 1.4, "wrap": "loop",
        "curves": [{"path": "", "component": "Text", "property": "color.a", "keys": [[0, 1], [0.7, 0.45], [1.4, 1]]}]})
    write(os.path.join(RESOURCES, "Anim", "TapHide.anim"), {
        "length": 0.25, "wrap": "clampForever",
        "curves": [{"path": "", "component": "Text", "property": "color.a", "keys": [[0, 1], [0.25, 0]]}]})
    write(os.path.join(RESOURCES, "Anim", "TapHint.controller"), {
        "parameters": [{"name": "HideText", "type": "trigger"}],
        "states": [{"name": "Pulse", "clip": "Anim/TapPulse"}, {"name": "Hidden", "clip": "Anim/TapHide"}],
        "defaultState": "Pulse",
        "transitions": [{"from": "Pulse", "to": "Hidden", "conditions": [{"parameter": "HideText"}]}]})


# ---------------------------------------------------------------- templates

def ring_components(k, snap=True):
    comps = [sprite("Sprites/Rings/circle%d" % k, order=5),
             comp("CircleCollider2D", isTrigger=True, radius=RING_R[k]),
             comp("Animator", controller="Anim/Ring", speed=RING_FADE_SPEED[k]),
             comp("Brenwold.CircleController")]
    if snap:
        comps.append(comp("Brenwold.Snap", snap=[0.05, 0.05, 1]))
    return comps


def ring_shadow(k):
    return obj("Shadow", [sprite("Sprites/Rings/circle%d" % k, color="#00000040", order=4)], pos=(0.07, -0.07, 0))


def write_templates():
    for k in RING_R:
        write(os.path.join(TEMPLATES, "Circle%d.json" % k), {"root": obj(
            "Circle%d" % k, ring_components(k), [ring_shadow(k)], tag="Circle", layer=L_RING)})
    write(os.path.join(TEMPLATES, "Spike.json"), {"root": obj(
        "Spike",
        [comp("CircleCollider2D", isTrigger=True, radius=SPIKE_R),
         comp("Brenwold.SpikeController", spikeSprite="Spike/Blade", spikeShadowSprite="Spike/Shadow",
              rotationTime=2.4, isClockWise=True),
         comp("Brenwold.Snap", snap=[0.05, 0.05, 1])],
        [obj("Shadow", [sprite("Sprites/World/Spike", color="#0000004d", order=7)], pos=(0.04, -0.04, 0)),
         obj("Blade", [sprite("Sprites/World/Spike", order=8)])],
        tag="Obstacles", layer=L_OBSTACLE)})
    write(os.path.join(TEMPLATES, "LevelPiece.json"), {"root": obj(
        "LevelPiece",
        [comp("Brenwold.LevelPieceController", topBorder="LevelPiece/TopBorder:Brenwold.TriggerDetector",
              bottomBorder="LevelPiece/BottomBorder")],
        [obj("TopBorder", [comp("BoxCollider2D", isTrigger=True, size=[8, 0.4]),
                           comp("Brenwold.TriggerDetector", _layerMask=1 << L_KILLER)], layer=L_PROBE),
         obj("BottomBorder")])})


# ---------------------------------------------------------------- level pieces
#
# Local coordinates: the piece's origin at (0, 0), its bottom border at -2, the next
# piece's origin 2 above its top border. Rings are (x, y, type), spikes (x, y, scale).

PIECES = [
    ("Zigzag", 13.0,
     [(-1.2, -0.4, 1), (1.25, 3.2, 1), (-1.2, 6.8, 1), (1.3, 10.4, 2)],
     [(2.75, 0.2, 0.8), (-2.75, 3.6, 0.8), (2.75, 7.0, 0.8), (-2.75, 10.4, 0.8)]),
    ("Fork", 14.0,
     [(0.0, -0.3, 1), (-1.5, 3.6, 2), (1.5, 4.4, 2), (0.0, 8.2, 1), (-1.3, 11.8, 2)],
     [(-2.7, 0.2, 0.9), (2.7, 0.2, 0.9), (2.6, 8.4, 0.9), (1.4, 12.4, 0.7)]),
    ("Side step", 14.0,
     [(1.1, -0.4, 1), (-1.45, 2.6, 2), (-1.5, 6.6, 2), (1.2, 9.4, 1), (-1.2, 12.4, 3)],
     [(-2.7, 4.6, 0.8), (0.15, 4.6, 0.8), (2.7, 4.2, 0.8), (2.7, 12.6, 0.8), (-0.75, 9.6, 0.5)]),
    ("Small hops", 13.0,
     [(-0.9, -0.5, 2), (1.2, 2.3, 3), (-1.3, 4.8, 3), (1.0, 7.4, 4), (-0.9, 9.9, 3), (1.3, 12.0, 4)],
     [(2.6, -0.4, 0.8), (-2.65, 2.1, 0.8), (2.7, 5.0, 0.8), (-2.65, 7.4, 0.8), (2.65, 9.6, 0.8),
      (-0.2, 1.6, 0.45), (0.0, 6.1, 0.45)]),
    ("Long reach", 15.0,
     [(0.0, -0.2, 1), (-1.3, 4.6, 1), (1.3, 9.0, 1), (0.0, 13.2, 2)],
     [(-2.7, 0.0, 0.9), (2.7, 0.0, 0.9), (1.55, 4.8, 0.9), (2.7, 3.4, 0.7), (-1.55, 9.4, 0.9),
      (-2.7, 12.2, 0.8), (2.7, 12.8, 0.8), (-2.7, 6.8, 0.7)]),
    ("Spinners", 13.5,
     [(-1.25, -0.4, 1), (1.25, 3.4, 1), (-1.25, 7.2, 1), (1.25, 11.0, 1)],
     [(0.0, 1.5, 0.75), (0.0, 5.3, 0.75), (0.0, 9.1, 0.75), (2.7, 0.0, 0.7), (-2.7, 3.6, 0.7),
      (2.7, 7.4, 0.7), (-2.7, 11.2, 0.7)]),
    ("Staircase", 14.5,
     [(-1.3, -0.3, 2), (0.3, 2.9, 3), (1.7, 6.0, 3), (-0.2, 8.6, 2), (-1.5, 12.2, 2)],
     [(-2.7, 3.1, 0.8), (-0.65, 5.6, 0.6), (2.7, 9.0, 0.8), (1.0, 11.4, 0.6), (2.7, 1.9, 0.6),
      (-2.7, 8.6, 0.6)]),
    ("Narrows", 13.0,
     [(0.0, -0.3, 1), (0.0, 3.9, 2), (-1.5, 7.4, 2), (1.5, 7.9, 2), (0.0, 11.5, 1)],
     [(-2.0, 3.9, 0.9), (2.0, 3.9, 0.9), (-2.7, 0.5, 0.8), (2.7, 0.5, 0.8), (0.0, 9.6, 0.45),
      (-2.7, 11.0, 0.7), (2.7, 11.0, 0.7)]),
]


def check_piece(name, top, rings, spikes):
    """The design rules every piece keeps; a failure stops the generator."""
    def fail(why):
        raise SystemExit("piece %s: %s" % (name, why))
    for x, y, k in rings:
        if abs(x) + RING_R[k] + ARROW_REACH + 0.1 > WALL_X:
            fail("ring at (%g, %g) orbits into the wall" % (x, y))
        if y - RING_R[k] < PIECE_BOTTOM or y + RING_R[k] > top:
            fail("ring at (%g, %g) leaves the piece" % (x, y))
    for i, (x1, y1, k1) in enumerate(rings):
        for x2, y2, k2 in rings[i + 1:]:
            if math.hypot(x1 - x2, y1 - y2) < RING_R[k1] + RING_R[k2] + ARROW_REACH + 0.25:
                fail("rings at (%g, %g) and (%g, %g) are too close" % (x1, y1, x2, y2))
        for sx, sy, s in spikes:
            if math.hypot(x1 - sx, y1 - sy) < RING_R[k1] + SPIKE_R * s + ARROW_REACH + 0.1:
                fail("spike at (%g, %g) sits in the orbit of the ring at (%g, %g)" % (sx, sy, x1, y1))
    # Each ring but the last can reach a higher one within 5.2 units.
    ordered = sorted(rings, key=lambda t: t[1])
    for i, (x, y, k) in enumerate(ordered[:-1]):
        if not any(y2 > y + 0.5 and math.hypot(x2 - x, y2 - y) <= 5.2 for x2, y2, _ in ordered[i + 1:]):
            fail("nothing to reach from the ring at (%g, %g)" % (x, y))
    if ordered[0][1] > 0.6:
        fail("the first ring is too high to reach from below")
    if top - ordered[-1][1] > 3.0:
        fail("the last ring is too far below the top")
    # Coverage: no gap as wide as the arrow across the shaft.
    spans = sorted([(x - RING_R[k], x + RING_R[k]) for x, _, k in rings] +
                   [(x - SPIKE_R * s, x + SPIKE_R * s) for x, _, s in spikes])
    reach = -WALL_X
    for a, b in spans:
        if a - reach > 2 * ARROW_HALF_WIDTH * 0.8:
            fail("an arrow sent straight up between x = %.2f and %.2f meets nothing" % (reach, a))
        reach = max(reach, b)
    if WALL_X - reach > 2 * ARROW_HALF_WIDTH * 0.8:
        fail("an arrow sent straight up beyond x = %.2f meets nothing" % reach)


def write_pieces():
    names = []
    for n, (name, top, rings, spikes) in enumerate(PIECES, start=1):
        check_piece(name, top, rings, spikes)
        tpl = "Piece%02d" % n
        names.append("Pieces/" + tpl)
        write(os.path.join(TEMPLATES, "Pieces", tpl + ".json"), {"root": {
            "name": tpl, "comment": name, "components": [],
            "children": [
                obj("BorderTop", pos=(0, top, 0)),
                obj("BorderBottom", pos=(0, PIECE_BOTTOM, 0)),
                {"name": "Circles", "components": [], "children": [
                    {"template": "Circle%d" % k, "name": "Ring%d" % (i + 1), "position": [x, y, 0]}
                    for i, (x, y, k) in enumerate(rings)]},
                {"name": "Obstacles", "components": [], "children": [
                    {"template": "Spike", "name": "Spike%d" % (i + 1), "position": [x, y, 0], "scale": [s, s, 1]}
                    for i, (x, y, s) in enumerate(spikes)]},
            ]}})
    # The exporter: tools/arrow-climber builds it and writes the level text from its pieces.
    write(os.path.join(TEMPLATES, "LevelExporter.json"), {"root": obj(
        "LevelExporter", [comp("Brenwold.GenerateJson", levelJsonFile="level", levelPieces=names)], active=False)})
    return max(top for _, top, _, _ in PIECES)


# ---------------------------------------------------------------- the scene

def img(sprite_path=None, color=WHITE, raycast=True):
    f = {"color": color, "raycastTarget": raycast}
    if sprite_path:
        f["sprite"] = sprite_path
    return comp("Image", **f)


def text(s, size, color=WHITE, align="MiddleCenter", spacing=None):
    f = {"text": s, "font": "Fonts/Bold", "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if spacing:
        f["lineSpacing"] = spacing
    return comp("Text", **f)


def button(path, handlers):
    return comp("Button", targetGraphic=path + ":Image", onClick=handlers)


UIC = "Brenwold.UIController"
GM = "Brenwold.GameManager"


def big_button(parent, name, label, anchor_y, handlers, active=None):
    path = parent + "/" + name
    return ui(name, rt(size=(560, 170), anchor=(0.5, anchor_y)),
              [img("UI/UI/Button"), button(path, handlers)],
              [ui("Label", stretch(), [text(label, 78, DARK)])], active=active)


def line_button(parent, name, label, anchor_y, handlers):
    path = parent + "/" + name
    return ui(name, rt(size=(420, 130), anchor=(0.5, anchor_y)),
              [img("UI/UI/ButtonLine"), button(path, handlers)],
              [ui("Label", stretch(), [text(label, 58, WHITE)])])


def canvas():
    exit_handler = [call("Canvas", UIC, "ExitScene")]
    play_handler = [call("Canvas", UIC, "PlayButtonPressed")]
    hud = ui("Hud", stretch(), [], [
        ui("PauseButton", rt((110, -120), (130, 130), anchor=(0, 1)),
           [img("UI/UI/Pause"), button("Canvas/Hud/PauseButton",
                                       [call("GameManager", GM, "PauseGame"), call("Canvas", UIC, "ShowPauseScreen")])]),
        ui("Score", rt((0, -120), (360, 140), anchor=(0.5, 1)), [img("UI/UI/Pill", "#0b0d1f8c", raycast=False)],
           [ui("Value", stretch(), [text("0", 92)])]),
        ui("SoundButton", rt((-110, -120), (130, 130), anchor=(1, 1)),
           [img("Sound"), button("Canvas/Hud/SoundButton", [call("Canvas", UIC, "SoundButtonPressed")])]),
    ], active=False)
    tap = ui("TapHint", rt(size=(900, 110), anchor=(0.5, 0.05)),
             [text("TAP TO LAUNCH", 60), comp("Animator", controller="Anim/TapHint")], active=False)
    main = ui("MainScreen", stretch(), [comp("CanvasGroup"), comp("Animator", controller="Anim/MainScreen")], [
        ui("Backdrop", stretch(), [img(None, "#0b0d1f80")]),
        ui("Title", rt(size=(960, 340), anchor=(0.5, 0.84)), [text("ARROW\nCLIMBER", 150, spacing=0.9)]),
        ui("PlayGroup", stretch(), [], [
            ui("Logo", rt(size=(320, 320), anchor=(0.5, 0.6)), [img("UI/UI/Logo", raycast=False)]),
            big_button("Canvas/MainScreen/PlayGroup", "PlayButton", "PLAY", 0.36, play_handler),
        ]),
        ui("Score", rt(size=(760, 400), anchor=(0.5, 0.6)), [img("UI/UI/Panel", "#0b0d1fcc", raycast=False)], [
            ui("Heading", rt((0, -62), (700, 80), anchor=(0.5, 1)), [text("GAME OVER", 54, GOLD)]),
            ui("Current", rt((0, 10), (700, 120), anchor=(0.5, 0.5)), [text("Current: 0", 88)]),
            ui("Best", rt((0, 70), (700, 80), anchor=(0.5, 0)), [text("Best: 0", 60, SOFT)]),
        ], active=False),
        big_button("Canvas/MainScreen", "ReplayButton", "REPLAY", 0.36, play_handler, active=False),
        line_button("Canvas/MainScreen", "ExitButton", "MENU", 0.22, exit_handler),
    ])
    pause = ui("PauseScreen", stretch(), [], [
        ui("Backdrop", stretch(), [img(None, "#0b0d1fb3")]),
        ui("Title", rt(size=(900, 180), anchor=(0.5, 0.68)), [text("PAUSED", 130)]),
        big_button("Canvas/PauseScreen", "ResumeButton", "RESUME", 0.46,
                   [call("GameManager", GM, "ResumeGame"), call("Canvas", UIC, "ResumeGame")]),
        line_button("Canvas/PauseScreen", "ExitButton", "MENU", 0.32, exit_handler),
    ], active=False)
    controller = comp(
        UIC,
        mainScreenAnimator="Canvas/MainScreen:Animator", tapToBeginAnimatior="Canvas/TapHint:Animator",
        mainScreenUI="Canvas/MainScreen", hud="Canvas/Hud", pausedScreen="Canvas/PauseScreen",
        tapToBeginText="Canvas/TapHint", replayButton="Canvas/MainScreen/ReplayButton",
        playButton="Canvas/MainScreen/PlayGroup", score="Canvas/MainScreen/Score",
        bestScoreText="Canvas/MainScreen/Score/Best:Text", currentScoreText="Canvas/MainScreen/Score/Current:Text",
        level="Level", soundButton="Canvas/Hud/SoundButton:Button")
    return obj("Canvas", [
        comp("RectTransform"), comp("Canvas", renderMode="ScreenSpaceOverlay"),
        # The camera fits the screen's height, so the play column is as wide as a fixed part of
        # the height: the UI scales with the height too, and its titles and cards stay inside the
        # column on a wide screen as on a tall one.
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=1),
        controller], [hud, tap, main, pause], layer=L_UI)


def camera(killer_depth):
    def edge(name, y, layer, height):
        return obj(name, [comp("BoxCollider2D", isTrigger=True, size=[20, height])], pos=(0, y, 10), tag=name,
                   layer=layer)

    def wall(name, side):
        return obj(name,
                   [sprite("Sprites/World/Square", WALL, order=30), comp("BoxCollider2D", isTrigger=True, size=[1, 1])],
                   [obj("Edge", [sprite("Sprites/World/Square", "#ffffff59", order=31)],
                        pos=(-side * 0.5, 0, 0), scale=[0.025, 1, 1])],
                   pos=(side * (WALL_X + 1.75), 0, 10), scale=[3.5, 22, 1], tag="Obstacles", layer=L_OBSTACLE)

    return obj("Main Camera", [
        comp("Camera", orthographic=True, orthographicSize=CAM_SIZE, backgroundColor="#bd261b",
             nearClipPlane=0.3, farClipPlane=100),
        comp("AudioListener"),
        # Carries the view-edge triggers, the killer and the walls as one kinematic body.
        comp("Body2D", bodyType="Kinematic"),
        comp("Brenwold.CameraController", cameraMovingSpeed=CAM_SPEED, offset=CAM_OFFSET,
             arrow="Level/Arrow:Brenwold.ArrowController"),
    ], [
        edge("WorldTopTrigger", CAM_SIZE, L_EDGE, 0.6),
        edge("WorldBottomTrigger", -CAM_SIZE, L_EDGE, 0.6),
        edge("LevelPieceKiller", -CAM_SIZE - killer_depth - 1, L_KILLER, 2),
        wall("WallLeft", -1), wall("WallRight", 1),
    ], pos=(0, 0, -10), tag="MainCamera")


def level():
    arrow_mask = (1 << L_RING) | (1 << L_OBSTACLE) | (1 << L_EDGE)
    probe = lambda name: obj(name, [comp("BoxCollider2D", isTrigger=True, size=[8, 0.8]),
                                    comp("Brenwold.TriggerDetector", _layerMask=1 << L_EDGE)], layer=L_PROBE)
    arrow = obj("Arrow", [
        sprite("Sprites/World/Arrow", order=20),
        comp("Body2D", gravityScale=0, linearDamping=0, angularDamping=0, freezeRotation=True),
        comp("PolygonCollider2D", isTrigger=True, points=[[0, 0.31], [-0.25, -0.31], [0.25, -0.31]]),
        comp("Brenwold.TriggerDetector", _layerMask=arrow_mask),
        comp("Brenwold.ArrowController", rotationDuration=1.5, linearVelocity=10),
    ], [
        obj("ArrowShadow", [sprite("Sprites/World/Arrow", "#0000004d", order=19)], pos=(0.05, -0.05, 0)),
        obj("CrashBurst", [
            comp("ParticleSystem", playOnAwake=False, looping=False, duration=1, rateOverTime=0, shape="Circle",
                 shapeRadius=0.15, startSpeed=5, startLifetime=0.9, startSize=0.22, startColor=WHITE,
                 colorOverLifetime=True, endColor=[1, 1, 1, 0], endSize=0.3, simulationSpace="World",
                 sortingOrder=25),
            comp("Brenwold.SpawnOnCrash", arrow="Level/Arrow:Brenwold.ArrowController")]),
    ], pos=(0, START_Y, 0), layer=L_ARROW)
    start = obj("StartCircle", ring_components(1, snap=False)[:2] + [comp("Brenwold.CircleController")],
                [ring_shadow(1)], pos=(0, START_RING_Y, 0), tag="Circle", layer=L_RING)
    floor = obj("Floor", [sprite("Sprites/World/Floor", order=10),
                          comp("BoxCollider2D", isTrigger=True, size=[12.8, 1.6])],
                pos=(0, FLOOR_TOP - 0.8, 0), tag="Obstacles", layer=L_OBSTACLE)
    loader = obj("LevelLoader", [comp(
        "Brenwold.LevelLoader", topPieceBottom="Level/LevelLoader/TopPieceBottom:Brenwold.TriggerDetector",
        bottomPieceTop="Level/LevelLoader/BottomPieceTop:Brenwold.TriggerDetector", levelPieceTemplate="LevelPiece",
        circle1Template="Circle1", circle2Template="Circle2", circle3Template="Circle3", circle4Template="Circle4",
        spikeTemplate="Spike")], [probe("TopPieceBottom"), probe("BottomPieceTop")], pos=(0, 0, 0))
    return obj("Level", [], [arrow, start, floor, loader], active=False)


def write_scene(tallest_piece):
    managers = obj("GameManager", [
        comp(GM), comp("Brenwold.ScoreManager", scoreText="Canvas/Hud/Score/Value:Text"),
        comp("AudioSource", playOnAwake=False),
        comp("Brenwold.SoundManager", hitSound="Audio/Hit", crushSound="Audio/Crush"),
        comp("Brenwold.InputManager"),
        comp("Brenwold.AdsManager", adType="VIDEO_ADS", showAdOnStart=False, showAdAfterPlays=3,
             bannerUnitId="", interstitialUnitId=""),
    ])
    doc = {"name": "Brenwold", "objects": [
        camera(tallest_piece + 2 + 1),  # a piece brought back by a fall never meets the killer
        obj("EventSystem", [comp("EventSystem")]),
        managers,
        level(),
        canvas(),
    ]}
    write(os.path.join(SCENES, "Brenwold.json"), doc)
    write(os.path.join(SCENES, "index.json"), ["Brenwold"])


def main():
    write_resources()
    write_templates()
    tallest = write_pieces()
    write_scene(tallest)
    print("wrote the arrow climber's data; now export the level: build/release/tools/arrow-climber-levels")


if __name__ == "__main__":
    main()

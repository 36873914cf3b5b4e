#!/usr/bin/env python3
"""Writes the ring turn's scene data: its three scenes, templates and resources.

The files under data/ are what the game loads; this program only saves typing them by
hand (ring geometry, four dot colours, three screens of buttons share a lot). Run it
from anywhere and commit what it writes:

    python3 tools/data-gen/ring-turn.py
"""
import math
import functools
import os

import scenekit
from scenekit import camera_2d, data_dir, write_file as write, r, comp, call, stretch, ui_at as ui

obj = functools.partial(scenekit.obj, digits=4)  # world positions rounded to 4 decimals

SCENES = data_dir("scenes", "ring-turn")
TEMPLATES = data_dir("templates", "ring-turn")
RESOURCES = data_dir("resources", "ring-turn")

TITLE_SCENE, MODE_SCENE, PLAY_SCENE = "TitleTessmoor", "ModeTessmoor", "PlayTessmoor"

# ---------------------------------------------------------------- look

BG = "#141830"
PANEL = "#1f2547"
CARD = "#283063"
WHITE = "#ffffff"
MUTED = "#98a2d8"
DIM = "#0a0c1a"

COLOURS = {"Blue": "#3d9bff", "Red": "#ff4f6d", "Green": "#2fd98c", "Yellow": "#ffc93d"}
# Segments clockwise from the top, per mode; the dots of a mode are these colours.
MODES = {
    "Two": ["Blue", "Red"],
    "Three": ["Green", "Red", "Yellow"],
    "Four": ["Blue", "Green", "Red", "Yellow"],
}
NUM_OF_COLORS = {"Two": "two", "Three": "three", "Four": "four"}

L_UI = 5

# ---------------------------------------------------------------- play geometry (world units)

CAM_SIZE = 10          # half the view height; the narrowest screen (1080x2340) is 9.2 units wide
RING_X = 2.3           # the rings' centres, left and right
RING_Y = -6.2
RING_OUTER = 1.75
RING_INNER = 1.2
SPRITE_PX = 420        # ring sprites: canvas in pixels for a diameter of 2 * SPRITE_UNITS
SPRITE_UNITS = 1.8
DOT_RADIUS = 0.3
DOT_SPAWN_Y = 11.2     # just above the top of the view
GAP_DEG = 3            # drawn gap between two segments (the colliders have none)


# ---------------------------------------------------------------- object helpers

def img(sprite=None, color=WHITE, sliced=False, raycast=True, preserve=False):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if sliced:
        f["type"] = "Sliced"
    if preserve:
        f["preserveAspect"] = True
    return comp("Image", **f)


def txt(text, size=48, color=WHITE, align="MiddleCenter", bold=True, wrap=False, spacing=None):
    f = {"text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
         "font": "Fonts/Bold" if bold else "Fonts/Regular"}
    if wrap:
        f["wrap"] = True
    if spacing:
        f["lineSpacing"] = spacing
    return comp("Text", **f)


def label(name, text, pos, size, fsize=48, color=WHITE, anchor=(0.5, 0.5), align="MiddleCenter", bold=True,
          wrap=False, spacing=None):
    return ui(name, pos, size, anchor, [txt(text, fsize, color, align, bold, wrap, spacing)])


def button(name, path, pos, size, sprite, color, on_click, anchor=(0.5, 0.5), children=None, sliced=False):
    return ui(name, pos, size, anchor,
              [img(sprite, color, sliced=sliced),
               comp("Button", targetGraphic=path + ":Image", onClick=on_click)],
              children)


def round_button(name, path, icon_name, pos, on_click, diameter=150, anchor=(0.5, 0.5), color=WHITE):
    # A disc with its icon cut out: the background shows through the glyph.
    return button(name, path, pos, (diameter, diameter), "UI/Icons/" + icon_name, color, on_click, anchor)


def pill_button(name, path, caption, pos, size, on_click, anchor=(0.5, 0.5), color=WHITE, text_color=BG,
                fsize=76):
    return button(name, path, pos, size, "UI/Round", color, on_click, anchor,
                  [obj("Caption", [stretch(), txt(caption, fsize, text_color)], layer=L_UI)], sliced=True)


def canvas(children, comps=None, name="Canvas"):
    return obj(name, [comp("RectTransform"),
                      comp("Canvas", renderMode="ScreenSpaceOverlay"),
                      comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
                           matchWidthOrHeight=0.5)] + (comps or []),
               children, layer=L_UI)


def camera():
    return camera_2d(CAM_SIZE, BG, adjust=False)


def common(ring_type=None):
    # Every scene of the game places a manager, so that a scene opened on its own has one;
    # the app's first one survives and later ones remove themselves. The play scene's
    # copy names a mode, which counts only when that scene is opened on its own.
    fields = {"ringType": ring_type} if ring_type else {}
    return [camera(), obj("EventSystem", [comp("EventSystem")]),
            obj("GameManager", [comp("Tessmoor.GameManager", **fields)])]


def sprite_obj(name, sprite, pos, scale=1.0, color=WHITE, order=0):
    return obj(name, [comp("SpriteRenderer", sprite=sprite, color=color, sortingOrder=order)], pos=pos,
               scale=[scale, scale, 1])


# ---------------------------------------------------------------- geometry

def arc(radius, a0, a1, steps):
    return [(radius * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             radius * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]


def sector(outer, inner, a0, a1, steps):
    """An annular sector from angle a0 to a1 (degrees, counter-clockwise from +x)."""
    return arc(outer, a0, a1, steps) + list(reversed(arc(inner, a0, a1, steps)))


def segment_angles(count):
    # Segment k is centred at 90 - k * span degrees: segment 0 sits on top at rotation 0,
    # and every turn (a whole span) brings another segment's centre to the top.
    span = 360.0 / count
    return [(90 - k * span - span / 2, 90 - k * span + span / 2) for k in range(count)]


# ---------------------------------------------------------------- resources

def resources():
    write(os.path.join(RESOURCES, "Fonts", "Regular.font"), {"ttf": "DejaVuSans.ttf", "size": 64})
    ppu = SPRITE_PX / (2 * SPRITE_UNITS)
    c = SPRITE_PX / 2
    for mode, colours in MODES.items():
        # Each segment is a wedge from the centre, then the disc inside the ring and
        # everything outside it are cut away (cheap shapes: the sprites are drawn at load).
        far = 2 * RING_OUTER * ppu
        shapes = []
        for (a0, a1), colour in zip(segment_angles(len(colours)), colours):
            b0, b1 = a0 + GAP_DEG / 2, a1 - GAP_DEG / 2
            pts = [(0, 0)] + arc(far, b0, b1, 2)
            shapes.append({"type": "polygon", "color": COLOURS[colour], "feather": 1.5,
                           "points": [[r(c + x, 2), r(c + y, 2)] for x, y in pts]})
        outside = SPRITE_PX * 0.75
        shapes += [{"type": "circle", "radius": r(RING_INNER * ppu), "hole": True, "feather": 1.5},
                   {"type": "ring", "radius": r(outside), "thickness": r(outside - RING_OUTER * ppu), "hole": True,
                    "feather": 1.5},
                   {"type": "circle", "radius": r(RING_INNER * ppu - 10), "color": "#ffffff0d"}]
        write(os.path.join(RESOURCES, "Sprites", "Ring%s.shape" % mode),
              {"size": SPRITE_PX, "pixelsPerUnit": r(ppu, 3), "shapes": shapes})
    write(os.path.join(RESOURCES, "Sprites", "Dot.shape"),
          {"size": 128, "pixelsPerUnit": r(128 / (2 * DOT_RADIUS), 3),
           "shapes": [{"type": "circle", "radius": 62},
                      {"type": "circle", "radius": 22, "center": [48, 80], "color": "#ffffff66"}]})
    write(os.path.join(RESOURCES, "Sprites", "Lane.shape"),
          {"size": [16, 256], "pixelsPerUnit": 100, "shapes": [{"type": "box", "size": [6, 256], "color": WHITE}]})
    write(os.path.join(RESOURCES, "Sprites", "Round.shape"),
          {"size": 128, "pixelsPerUnit": 100, "shapes": [{"type": "box", "size": [126, 126], "radius": 60}]})
    write(os.path.join(RESOURCES, "UI", "Round.sprite"),
          {"texture": "Sprites/Round", "border": [62, 62, 62, 62], "pixelsPerUnit": 100})
    write(os.path.join(RESOURCES, "Sprites", "Card.shape"),
          {"size": 128, "pixelsPerUnit": 100, "shapes": [{"type": "box", "size": [126, 126], "radius": 40}]})
    write(os.path.join(RESOURCES, "UI", "Card.sprite"),
          {"texture": "Sprites/Card", "border": [48, 48, 48, 48], "pixelsPerUnit": 100})
    icons = {"sound-on": ("volume-up", 70), "sound-off": ("volume-off", 70), "rate": ("star", 70),
             "more": ("th-large", 66), "info": ("info", 70), "leaderboard": ("trophy", 70),
             "back": ("arrow-left", 64), "close": ("times", 74), "home": ("home", 72), "share": ("share-alt", 66),
             "retry": ("repeat", 68)}
    write(os.path.join(RESOURCES, "UI", "Icons.atlas"),
          {"padding": 2, "pixelsPerUnit": 100,
           "sprites": {name: {"size": 160, "shapes": [{"type": "circle", "radius": 78},
                                                      {"type": "icon", "name": glyph, "size": size, "hole": True}]}
                       for name, (glyph, size) in icons.items()}})
    write(os.path.join(RESOURCES, "Materials", "Trail.mat"), {"shader": "Sprites/Default"})
    # Sounds.
    write(os.path.join(RESOURCES, "Audio", "Click.synth"),
          {"volume": 0.5, "tones": [{"wave": "sine", "freq": 900, "to": 700, "duration": 0.05, "attack": 0.002,
                                     "release": 0.03}]})
    write(os.path.join(RESOURCES, "Audio", "Turn.synth"),
          {"volume": 0.3, "tones": [{"wave": "triangle", "freq": 520, "to": 760, "duration": 0.06, "attack": 0.002,
                                     "release": 0.04}]})
    write(os.path.join(RESOURCES, "Audio", "Score.synth"),
          {"volume": 0.5, "tones": [{"wave": "sine", "freq": "E5", "duration": 0.07, "attack": 0.002, "release": 0.04},
                                    {"wave": "sine", "freq": "B5", "start": 0.05, "duration": 0.1, "attack": 0.002,
                                     "release": 0.06, "volume": 0.8}]})
    write(os.path.join(RESOURCES, "Audio", "GameOver.synth"),
          {"volume": 0.55, "tones": [{"wave": "square", "freq": 440, "to": 110, "duration": 0.6, "attack": 0.005,
                                      "release": 0.2, "lowpass": 1800},
                                     {"wave": "noise", "duration": 0.25, "attack": 0.002, "release": 0.2,
                                      "volume": 0.35, "lowpass": 900}]})
    write(os.path.join(RESOURCES, "Audio", "Music.synth"),
          {"volume": 0.35, "length": 10.0,
           "melody": [
               {"wave": "triangle", "tempo": 96, "volume": 0.5, "attack": 0.01, "release": 0.2, "decay": 0.9,
                "notes": "D3:2 D3:2 Bb2:2 Bb2:2 F2:2 F2:2 C3:2 C3:2"},
               {"wave": "sine", "tempo": 96, "volume": 0.28, "attack": 0.005, "release": 0.08, "decay": 0.25,
                "notes": "D5:8 F5:8 A5:8 F5:8 D5:8 F5:8 A5:8 F5:8 Bb4:8 D5:8 F5:8 D5:8 Bb4:8 D5:8 F5:8 D5:8 "
                         "A4:8 C5:8 F5:8 C5:8 A4:8 C5:8 F5:8 C5:8 C5:8 E5:8 G5:8 E5:8 C5:8 E5:8 G5:8 E5:8"}]})
    # The game-over panel: held out of view, then slid in from below.
    write(os.path.join(RESOURCES, "Anim", "PanelSlideIn.anim"),
          {"length": 0.5, "wrap": "once",
           "curves": [{"path": "Card", "component": "RectTransform", "property": "anchoredPosition.y",
                       "keys": [[0, -2600], [0.38, 40], [0.5, 0]]},
                      {"path": "Dim", "component": "Image", "property": "color.a",
                       "keys": [[0, 0], [0.3, 0.78], [0.5, 0.78]]}]})
    # The hidden state holds the card out of view itself (rather than relying on the values
    # captured when the animator starts, which come before the canvas's first layout).
    write(os.path.join(RESOURCES, "Anim", "PanelHidden.anim"),
          {"length": 0.1, "wrap": "clampForever",
           "curves": [{"path": "Card", "component": "RectTransform", "property": "anchoredPosition.y",
                       "keys": [[0, -2600], [0.1, -2600]]},
                      {"path": "Dim", "component": "Image", "property": "color.a", "keys": [[0, 0], [0.1, 0]]}]})
    write(os.path.join(RESOURCES, "Anim", "GameOverPanel.controller"),
          {"states": [{"name": "Hidden", "clip": "Anim/PanelHidden"},
                      {"name": "slideIn", "clip": "Anim/PanelSlideIn", "loop": False}],
           "defaultState": "Hidden"})


# ---------------------------------------------------------------- templates

def ring_template(mode, side):
    colours = MODES[mode]
    segments = []
    for (a0, a1), colour in zip(segment_angles(len(colours)), colours):
        steps = max(4, int((a1 - a0) / 10))
        pts = sector(RING_OUTER, RING_INNER, a0, a1, steps)
        segments.append(obj(colour, [comp("PolygonCollider2D", points=[[r(x), r(y)] for x, y in pts])], tag=colour))
    root = obj("Ring" + mode + side,
               [comp("SpriteRenderer", sprite="Sprites/Ring" + mode, sortingOrder=2),
                comp("AudioSource", clip="Audio/Turn", playOnAwake=False, volume=0.6),
                comp("Tessmoor.RingController", whichRing=side.lower(), numOfColors=NUM_OF_COLORS[mode])],
               segments)
    root["comment"] = ("The %s ring of the %s-colour mode: one body-less collider per segment, tagged by its colour."
                       % (side.lower(), NUM_OF_COLORS[mode]))
    return {"root": root}


def dot_template(colour):
    name = "Dot" + colour
    c = COLOURS[colour]
    root = obj(name,
               [comp("SpriteRenderer", sprite="Sprites/Dot", color=c, sortingOrder=4),
                comp("CircleCollider2D", radius=DOT_RADIUS * 0.9, isTrigger=True),
                # Moved by code; the kinematic body is what makes its trigger meet the rings'
                # body-less segment colliders.
                comp("Body2D", bodyType="Kinematic", gravityScale=0),
                comp("TrailRenderer", time=0.22, startWidth=DOT_RADIUS * 1.6, endWidth=0, startColor=c + "99",
                     endColor=c + "00", minVertexDistance=0.05, material="Materials/Trail", sortingOrder=3),
                comp("Tessmoor.DotController", whichDot=colour.lower(), explode="Explosions/" + colour,
                     trail=name + ":TrailRenderer")],
               tag=colour)
    return {"root": root}


def explosion_template(colour):
    c = COLOURS[colour]
    return {"root": obj("Explosion" + colour, [comp(
        "ParticleSystem", playOnAwake=True, looping=False, duration=1, rateOverTime=0,
        bursts=[{"time": 0, "count": 44}], shape="Circle", shapeRadius=0.1, startSpeed=5, startLifetime=0.6,
        startSize=0.4, startColor=c, colorOverLifetime=True, endColor=c + "00", endSize=0.08,
        simulationSpace="World", sortingOrder=6)])}


def templates():
    for mode in MODES:
        for side in ("Left", "Right"):
            write(os.path.join(TEMPLATES, "Rings", mode + side + ".json"), ring_template(mode, side))
    for colour in COLOURS:
        write(os.path.join(TEMPLATES, "Dots", colour + ".json"), dot_template(colour))
        write(os.path.join(TEMPLATES, "Explosions", colour + ".json"), explosion_template(colour))


# ---------------------------------------------------------------- title

def title_scene():
    mm = "Tessmoor.MainMenuManager"

    def on(method, arg=None):
        return [call("Canvas", mm, method, arg)]

    info_text = ("Two rings sit at the bottom, one for each half of the screen.\n\n"
                 "Tap a half to turn its ring by one colour.\n\n"
                 "Catch every falling dot on the segment of its own colour: each catch scores 3.\n\n"
                 "One dot on a wrong colour ends the run.")
    info = obj("InfoPanel", [stretch(), img(None, DIM + "e6")], [
        ui("Card", (0, 0), (880, 1180), comps=[img("UI/Card", PANEL, sliced=True, raycast=False)], children=[
            label("Heading", "HOW TO PLAY", (0, 480), (800, 110), 72),
            label("Body", info_text, (0, -10), (740, 800), 44, MUTED, bold=False, wrap=True, spacing=1.15),
            round_button("Close", "Canvas/InfoPanel/Card/Close", "close", (0, -470), on("CloseInfoButton"),
                         diameter=140),
        ]),
    ], layer=L_UI, active=False)
    bottom_row = [("Sound", "sound-on", "MusicButton"), ("Rate", "rate", "RateButton"),
                  ("MoreGames", "more", "MoreGameButton"), ("Leaderboard", "leaderboard", "LeaderBoardBtn")]
    row = [round_button(n, "Canvas/" + n, icon, (-285 + 190 * k, 190), on(m), anchor=(0.5, 0))
           for k, (n, icon, m) in enumerate(bottom_row)]
    children = [
        round_button("Exit", "Canvas/Exit", "back", (110, -110), on("ExitScene"), diameter=130, anchor=(0, 1)),
        round_button("Info", "Canvas/Info", "info", (-110, -110), on("InfoButton"), diameter=130, anchor=(1, 1)),
        label("Title", "RING TURN", (0, -320), (1000, 160), 132, anchor=(0.5, 1)),
        label("Subtitle", "every dot on its own colour", (0, -440), (1000, 70), 44, MUTED, anchor=(0.5, 1),
              bold=False),
        pill_button("Play", "Canvas/Play", "PLAY", (0, 420), (560, 170), on("PlayButton", MODE_SCENE),
                    anchor=(0.5, 0)),
    ] + row + [info]
    manager = comp(mm, musicBtn="Canvas/Sound:Button", musicBtnSprite=["UI/Icons/sound-off", "UI/Icons/sound-on"],
                   rings=["Rings/Outer", "Rings/Inner"], speedOfRing=36, infoPanel="Canvas/InfoPanel")
    click = comp("AudioSource", clip="Audio/Click", playOnAwake=False)
    rings = obj("Rings", [], [
        sprite_obj("Outer", "Sprites/RingFour", (0, 0, 0), 1.75),
        sprite_obj("Inner", "Sprites/RingThree", (0, 0, 0), 1.08),
        sprite_obj("Dot", "Sprites/Dot", (0, 0, 0), 1.6, WHITE, 1),
    ], pos=(0, 0.8, 0))
    return {"name": TITLE_SCENE, "objects": common() + [rings, canvas(children, [manager, click])]}


# ---------------------------------------------------------------- modes

def mode_scene():
    mm = "Tessmoor.ModeMenuScript"
    cards = []
    modes = [("Simple", "Two", "TWO COLOURS", "easy", "SimpleButton"),
             ("Medium", "Three", "THREE COLOURS", "medium", "MediumButton"),
             ("NightMare", "Four", "FOUR COLOURS", "hard", "NightMareButton")]
    for k, (name, mode, caption, level, method) in enumerate(modes):
        path = "Canvas/Modes/" + name
        cards.append(button(name, path, (0, 290 - 290 * k), (840, 240), "UI/Card", CARD,
                            [call("Canvas", mm, method, PLAY_SCENE)], sliced=True, children=[
                                ui("Ring", (-300, 0), (180, 180),
                                   comps=[img("Sprites/Ring" + mode, WHITE, raycast=False, preserve=True)]),
                                label("Caption", caption, (90, 32), (560, 90), 56, align="MiddleLeft"),
                                label("Level", level, (90, -44), (560, 60), 42, MUTED, align="MiddleLeft",
                                      bold=False),
                            ]))
    children = [
        round_button("Back", "Canvas/Back", "back", (110, -110), [call("Canvas", mm, "BackButton", TITLE_SCENE)],
                     diameter=130, anchor=(0, 1)),
        label("Title", "CHOOSE A MODE", (0, -260), (1000, 130), 88, anchor=(0.5, 1)),
        ui("Modes", (0, -40), (900, 900), children=cards),
    ]
    return {"name": MODE_SCENE, "objects": common() + [canvas(children, [comp(mm)])]}


# ---------------------------------------------------------------- play

def play_scene():
    gui = "Tessmoor.InGameGUI"

    def on(method, arg=None):
        return [call("Canvas", gui, method, arg)]

    lane_top, lane_bottom = CAM_SIZE, RING_Y + RING_OUTER
    lane_len = lane_top - lane_bottom
    lanes = obj("Lanes", [], [
        obj(name, [comp("SpriteRenderer", sprite="Sprites/Lane", color="#ffffff0f", sortingOrder=0)],
            pos=(x, lane_bottom + lane_len / 2, 0), scale=[1, r(lane_len / 2.56), 1])
        for name, x in (("Left", -RING_X), ("Right", RING_X))
    ] + [obj("Middle", [comp("SpriteRenderer", sprite="Sprites/Lane", color="#ffffff08", sortingOrder=0)],
             pos=(0, 0, 0), scale=[0.6, r(2 * CAM_SIZE / 2.56), 1])])
    ring_pos = [obj("LeftRingPos", pos=(-RING_X, RING_Y, 0)), obj("RightRingPos", pos=(RING_X, RING_Y, 0))]
    rings = obj("RingSpawner", [comp("Tessmoor.RingSpawner",
                                     twoRings=["Rings/TwoLeft", "Rings/TwoRight"],
                                     threeRings=["Rings/ThreeLeft", "Rings/ThreeRight"],
                                     fourRings=["Rings/FourLeft", "Rings/FourRight"],
                                     spawnPos=["LeftRingPos", "RightRingPos"], ringNumber="twoRing")])
    spawner = obj("DotSpawner", [
        comp("Tessmoor.DotSpawner", spawnPos=["DotSpawner/Left", "DotSpawner/Right"], time=1.0, speed=3.5,
             maxSpeed=8, speedMultiplier=1.2, speedIncreaseMilestone=15, audioClip=["Audio/Score", "Audio/GameOver"]),
        comp("AudioSource", playOnAwake=False)],
        [obj("Left", pos=(-RING_X, DOT_SPAWN_Y, 0)), obj("Right", pos=(RING_X, DOT_SPAWN_Y, 0))],
        pos=(0, DOT_SPAWN_Y, 0))
    pooler = obj("ObjectPooler", [comp("Tessmoor.ObjectPoolerScript", dotsBlue="Dots/Blue", dotsGreen="Dots/Green",
                                       dotsRed="Dots/Red", dotsYellow="Dots/Yellow", dotPoolAmounts=4)],
                 pos=(0, 0, 0))
    services = obj("Services", [comp("Tessmoor.ShareScript",
                                     message="I caught the colours on Ring Turn. Can you beat my score?"),
                                comp("Tessmoor.VideoAds"), comp("Tessmoor.GooglePlayInGame")])
    music = obj("BackgroundMusic", [comp("AudioSource", clip="Audio/Music", loop=True, playOnAwake=True, volume=0.5)])

    card = ui("Card", (0, -2600), (860, 1080), comps=[img("UI/Card", PANEL, sliced=True, raycast=False)], children=[
        label("Heading", "GAME OVER", (0, 400), (800, 120), 88),
        label("Score", "", (0, 230), (800, 120), 96),
        label("Best", "", (0, 110), (800, 80), 56, COLOURS["Yellow"]),
        pill_button("Retry", "Canvas/GameOverPanel/Card/Retry", "RETRY", (0, -90), (560, 170), on("RetryButton",
                                                                                                    PLAY_SCENE)),
        round_button("Home", "Canvas/GameOverPanel/Card/Home", "home", (-200, -330), on("HomeButton", TITLE_SCENE)),
        round_button("Rate", "Canvas/GameOverPanel/Card/Rate", "rate", (0, -330), on("RateButton")),
        round_button("Share", "Canvas/GameOverPanel/Card/Share", "share", (200, -330), on("ShareButton")),
    ])
    panel = obj("GameOverPanel", [stretch(), comp("Animator", controller="Anim/GameOverPanel")], [
        obj("Dim", [stretch(), img(None, DIM + "00", raycast=False)], layer=L_UI),
        card,
    ], layer=L_UI)
    children = [
        label("Score", "0", (0, -190), (600, 180), 150, anchor=(0.5, 1)),
        panel,
    ]
    manager = comp(gui, inGameScore="Canvas/Score:Text", gameOverScore="Canvas/GameOverPanel/Card/Score:Text",
                   hiScore="Canvas/GameOverPanel/Card/Best:Text", backgroundMusic="BackgroundMusic",
                   gameOverPanel="Canvas/GameOverPanel:Animator")
    objects = common("twoRings") + [lanes] + ring_pos + [rings, spawner, pooler, services, music, canvas(children, [manager])]
    return {"name": PLAY_SCENE, "objects": objects}


def main():
    resources()
    templates()
    write(os.path.join(SCENES, "index.json"), [TITLE_SCENE, MODE_SCENE, PLAY_SCENE])
    write(os.path.join(SCENES, TITLE_SCENE + ".json"), title_scene())
    write(os.path.join(SCENES, MODE_SCENE + ".json"), mode_scene())
    write(os.path.join(SCENES, PLAY_SCENE + ".json"), play_scene())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the tap-physics game's scene data: the level list, the levels and their resources.

The files under data/ are what the game loads; this program only saves typing them by
hand (every level shares its camera, its screens and its gate). Run it from anywhere and
commit what it writes:

    python3 tools/data-gen/tap-physics.py

How a level works: the camera rides forward on its own. A gold force field closes the
gate at the end; it drops only when the gold crystal is broken, and a crystal breaks only
when a red ball (tagged "Badly") hits it. The gold crystal sits in a blue glass case that
goes when the blue crystal breaks. So every level is two shots in order: blue, then gold,
each set up by taps on the level's objects at the right moment. Two finish triggers lie
across the lane in front of the gate: the one that counts is blocked while the field
shows, the other ("Missed") only while the gold crystal is whole, and it stops the camera
in front of the closed gate with a table to try again.
"""
import math
import os

from scenekit import data_dir, write_file as write, r, comp, call, stretch, ui_at as ui

SCENES = data_dir("scenes", "tap-physics")
RESOURCES = data_dir("resources", "tap-physics")

LIST_SCENE = "AssembleLevels"
HUB_SCENE = "MainMenu"
LEVELS = ["Assemble1", "Assemble2", "Assemble3"]
LEVEL_TITLES = ["CRYSTAL GATE", "WRECKING SWING", "DEMOLITION YARD"]
# A line under the title (the first level has its tutorial instead).
LEVEL_HINTS = [None, "tap the wrecking ball as it swings out", "lower the barrier before you free the ball"]
RECORD_PREFIX = "AssembleRecord"
MISSED_PREFIX = "AssembleMissed"

# ---------------------------------------------------------------- look

SKY = "#bfe0f2"
NAVY = "#13294b"
INK = "#1d2b45"
WHITE = "#ffffff"
CARD = "#ffffff"
MUTED = "#5c6b86"
RED = "#ff4757"
BLUE = "#2e86ff"
GOLD = "#ffb627"
GREEN = "#2ed573"
DIM = "#0b1426"
L_UI = 5
# The tables' cards (reference pixels).
CARDS = {"PauseCard": (820, 640), "EndCard": (820, 900), "MissedCard": (820, 820)}

# ---------------------------------------------------------------- helpers


def obj(name, comps=None, children=None, pos=None, rot=None, scale=None, tag=None, layer=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is False:
        o["active"] = False
    if pos is not None:
        o["position"] = [r(p) for p in pos]
    if rot is not None:
        o["rotation"] = [r(p) for p in rot]
    if scale is not None:
        o["scale"] = [r(p) for p in scale] if isinstance(scale, (list, tuple)) else [scale] * 3
    o["components"] = comps or []
    if children:
        o["children"] = children
    return o


# ---- UI

def img(sprite=None, color=WHITE, sliced=False, raycast=True, filled=None, fill=1.0):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if sliced:
        f["type"] = "Sliced"
    if filled:
        f.update({"type": "Filled", "fillMethod": filled, "fillOrigin": 1, "fillAmount": fill})
    return comp("Image", **f)


def txt(text, size=48, color=WHITE, align="MiddleCenter", bold=True, wrap=False):
    f = {"text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
         "font": "Fonts/Bold" if bold else "Fonts/Regular"}
    if wrap:
        f["wrap"] = True
    return comp("Text", **f)


def label(name, text, pos, size, fsize=48, color=WHITE, anchor=(0.5, 0.5), bold=True, wrap=False, active=None):
    return ui(name, pos, size, anchor, [txt(text, fsize, color, bold=bold, wrap=wrap)], active=active)


def canvas(children, comps=None, name="Canvas"):
    return obj(name, [comp("RectTransform"),
                      comp("Canvas", renderMode="ScreenSpaceOverlay"),
                      comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
                           matchWidthOrHeight=0.5)] + (comps or []),
               children, layer=L_UI)


def pill(name, caption, pos, size, color, comps, text_color=WHITE, fsize=60, anchor=(0.5, 0.5)):
    return ui(name, pos, size, anchor, [img("UI/Round", color, sliced=True)] + comps,
              [obj("Caption", [stretch(), txt(caption, fsize, text_color)], layer=L_UI)])


# ---- 3D

def mesh(prim, mat):
    return comp("MeshRenderer", mesh="Primitives/" + prim, material="Materials/" + mat)


def box(name, pos, size, mat, collider=True, rot=None, comps=None, children=None, active=None, tag=None):
    cs = [mesh("Cube", mat)]
    if collider:
        cs.append(comp("BoxCollider3D"))
    return obj(name, cs + (comps or []), children, pos=pos, rot=rot, scale=list(size), active=active, tag=tag)


def synth_source(volume=1.0):
    return comp("AudioSource", playOnAwake=False, volume=volume)


# ---------------------------------------------------------------- resources

def resources():
    write(os.path.join(RESOURCES, "Fonts", "Bold.font"), {"ttf": "DejaVuSans-Bold.ttf", "size": 64})
    write(os.path.join(RESOURCES, "Fonts", "Regular.font"), {"ttf": "DejaVuSans.ttf", "size": 64})

    # Sprites.
    write(os.path.join(RESOURCES, "Sprites", "Round.shape"),
          {"size": 128, "pixelsPerUnit": 100, "shapes": [{"type": "box", "size": [126, 126], "radius": 60}]})
    write(os.path.join(RESOURCES, "UI", "Round.sprite"),
          {"texture": "Sprites/Round", "border": [62, 62, 62, 62], "pixelsPerUnit": 100})
    # The cards of the pause, end and missed tables: a filled image is drawn whole, not
    # sliced, so each card has a picture of its own size.
    for name, (w, h) in CARDS.items():
        write(os.path.join(RESOURCES, "Sprites", name + ".shape"),
              {"size": [w, h], "pixelsPerUnit": 100, "shapes": [{"type": "box", "size": [w - 4, h - 4], "radius": 48}]})
    # The pointer line of the tutorial: a bar ending in an arrow head.
    write(os.path.join(RESOURCES, "Sprites", "Pointer.shape"),
          {"size": [64, 256], "pixelsPerUnit": 100,
           "shapes": [{"type": "box", "size": [14, 200], "radius": 7, "center": [32, 150]},
                      {"type": "triangle", "size": [56, 50], "center": [32, 30], "rotation": 180}]})
    icons = {"pause": ("pause", 62), "play": ("play", 62), "retry": ("repeat", 64), "list": ("th-large", 62),
             "home": ("home", 68), "back": ("arrow-left", 62), "next": ("arrow-right", 62)}
    write(os.path.join(RESOURCES, "UI", "Icons.atlas"),
          {"padding": 2, "pixelsPerUnit": 100,
           "sprites": {name: {"size": 160, "shapes": [{"type": "circle", "radius": 78},
                                                      {"type": "icon", "name": glyph, "size": size, "hole": True}]}
                       for name, (glyph, size) in icons.items()}})
    # The level tiles: open (a coloured card with the level's number) and locked.
    tile_colours = [BLUE, "#8e5cff", "#ff7a3d"]
    tiles = {}
    for i, colour in enumerate(tile_colours):
        tiles["Open%d" % (i + 1)] = {
            "size": [380, 150],
            "shapes": [{"type": "box", "size": [376, 146], "radius": 34, "color": colour},
                       {"type": "circle", "radius": 50, "center": [80, 75], "color": "#ffffff"},
                       {"type": "text", "text": str(i + 1), "size": 64, "font": "DejaVuSans-Bold.ttf",
                        "center": [80, 75], "color": colour}]}
        tiles["Locked%d" % (i + 1)] = {
            "size": [380, 150],
            "shapes": [{"type": "box", "size": [376, 146], "radius": 34, "color": "#8793a8"},
                       {"type": "circle", "radius": 50, "center": [80, 75], "color": "#6b778c"},
                       {"type": "icon", "name": "lock", "size": 52, "center": [80, 75], "color": "#ffffff"}]}
    write(os.path.join(RESOURCES, "UI", "Tiles.atlas"), {"padding": 2, "pixelsPerUnit": 100, "sprites": tiles})
    write(os.path.join(RESOURCES, "Sprites", "Spark.shape"),
          {"size": 64, "shapes": [{"type": "circle", "radius": 18, "feather": 24}]})
    write(os.path.join(RESOURCES, "Sprites", "Shard.shape"),
          {"size": 64, "shapes": [{"type": "star", "radius": 30, "innerRadius": 10, "points": 4}]})

    # Materials.
    mats = {
        "Floor": {"shader": "Lit", "color": "#41506e"},
        "Lane": {"shader": "Lit", "color": "#56688c"},
        "Stripe": {"shader": "Unlit/Color", "color": "#e9eef6"},
        "Rail": {"shader": "Lit", "color": "#eef2f8"},
        "Pillar": {"shader": "Lit", "color": "#dfe6f0"},
        "Steel": {"shader": "Lit", "color": "#9aa7bb"},
        "Wood": {"shader": "Lit", "color": "#d39b5b"},
        "Block": {"shader": "Lit", "color": "#2ec4b6", "colors": {"_EmissionColor": [0.05, 0.25, 0.22, 1]},
                  "keywords": ["_EMISSION"]},
        "Lever": {"shader": "Lit", "color": "#ff9f1a", "colors": {"_EmissionColor": [0.3, 0.15, 0, 1]},
                  "keywords": ["_EMISSION"]},
        "Ball": {"shader": "Lit", "color": RED, "colors": {"_EmissionColor": [0.25, 0.02, 0.04, 1]},
                 "keywords": ["_EMISSION"]},
        "Rock": {"shader": "Lit", "color": "#c0392b"},
        "BlueCrystal": {"shader": "Lit", "color": BLUE, "colors": {"_EmissionColor": [0.1, 0.3, 0.8, 1]},
                        "keywords": ["_EMISSION"]},
        "GoldCrystal": {"shader": "Lit", "color": GOLD, "colors": {"_EmissionColor": [0.7, 0.45, 0.05, 1]},
                        "keywords": ["_EMISSION"]},
        "Glass": {"shader": "Lit/Transparent", "color": [0.35, 0.62, 1.0, 0.38], "cull": "off"},
        "Field": {"shader": "Unlit/Transparent", "color": [1.0, 0.72, 0.15, 0.42], "cull": "off"},
        "Rope": {"shader": "Sprites/Default", "color": "#2d3436"},
        "Spark": {"shader": "Particles/Additive", "mainTexture": "Sprites/Spark",
                  "colors": {"_TintColor": [1, 1, 1, 1]}},
        "Shard": {"shader": "Particles/Alpha", "mainTexture": "Sprites/Shard", "colors": {"_TintColor": [1, 1, 1, 1]}},
    }
    for name, m in mats.items():
        write(os.path.join(RESOURCES, "Materials", name + ".mat"), m)
    write(os.path.join(RESOURCES, "Materials", "Bouncy.physmat"), {"friction": 0.2, "bounciness": 0.5})
    write(os.path.join(RESOURCES, "Materials", "Smooth.physmat"), {"friction": 0.05, "bounciness": 0.1})

    # Clips.
    anims = {
        # The red flash when a red ball reaches the camera.
        "RedFlash": {"length": 0.45, "wrap": "once",
                     "curves": [{"path": "", "component": "Image", "property": "color.a",
                                 "keys": [[0, 0.55], [0.45, 0]]}]},
        # The level list's fade before a level loads.
        "FadeToDark": {"length": 0.45, "wrap": "once",
                       "curves": [{"path": "", "component": "Image", "property": "color.a",
                                   "keys": [[0, 0], [0.45, 1]]}]},
        "PanelIn": {"length": 0.25, "wrap": "once",
                    "curves": [{"path": "", "component": "CanvasGroup", "property": "alpha",
                                "keys": [[0, 0], [0.25, 1]]}]},
        "CrystalSpin": {"length": 4, "wrap": "loop",
                        "curves": [{"path": "", "property": "rotation.y", "keys": [[0, 0], [4, 360]]}]},
    }
    for name, a in anims.items():
        write(os.path.join(RESOURCES, "Anim", name + ".anim"), a)

    # Sounds.
    sounds = {
        "Click": {"volume": 0.5, "tones": [{"wave": "sine", "freq": 900, "to": 700, "duration": 0.05,
                                            "attack": 0.002, "release": 0.03}]},
        "Launch": {"volume": 0.5, "tones": [{"wave": "noise", "duration": 0.18, "attack": 0.005, "release": 0.12,
                                             "lowpass": 2400, "volume": 0.6},
                                            {"wave": "triangle", "freq": 220, "to": 660, "duration": 0.16,
                                             "attack": 0.003, "release": 0.08}]},
        "Break": {"volume": 0.6, "tones": [{"wave": "noise", "duration": 0.35, "attack": 0.001, "release": 0.3,
                                            "volume": 0.7, "lowpass": 6000},
                                           {"wave": "sine", "freq": "E6", "duration": 0.25, "attack": 0.001,
                                            "decay": 0.08, "volume": 0.5},
                                           {"wave": "sine", "freq": "B6", "start": 0.04, "duration": 0.25,
                                            "attack": 0.001, "decay": 0.08, "volume": 0.4}]},
        "Gate": {"volume": 0.55, "tones": [{"wave": "triangle", "freq": "C5", "duration": 0.14, "attack": 0.005,
                                            "release": 0.06},
                                           {"wave": "triangle", "freq": "E5", "start": 0.1, "duration": 0.14,
                                            "attack": 0.005, "release": 0.06},
                                           {"wave": "triangle", "freq": "G5", "start": 0.2, "duration": 0.3,
                                            "attack": 0.005, "release": 0.2}]},
        "Hit": {"volume": 0.6, "tones": [{"wave": "sine", "freq": 160, "to": 60, "duration": 0.25, "attack": 0.002,
                                          "release": 0.15},
                                         {"wave": "noise", "duration": 0.12, "attack": 0.001, "release": 0.1,
                                          "lowpass": 900, "volume": 0.5}]},
        "Swing": {"volume": 0.4, "tones": [{"wave": "noise", "duration": 0.22, "attack": 0.05, "release": 0.15,
                                            "lowpass": 1200}]},
        "Pop": {"volume": 0.5, "tones": [{"wave": "sine", "freq": 520, "to": 1400, "duration": 0.12,
                                          "attack": 0.002, "release": 0.08}]},
        "Lever": {"volume": 0.5, "tones": [{"wave": "square", "freq": 180, "duration": 0.05, "attack": 0.001,
                                            "release": 0.03, "lowpass": 1500},
                                           {"wave": "square", "freq": 240, "start": 0.08, "duration": 0.05,
                                            "attack": 0.001, "release": 0.03, "lowpass": 1500}]},
        "Drift": {"volume": 0.4, "tones": [{"wave": "sine", "freq": 300, "to": 450, "duration": 0.3,
                                            "attack": 0.02, "release": 0.2, "vibrato": [8, 0.3]}]},
        "Knock": {"volume": 0.5, "tones": [{"wave": "triangle", "freq": 140, "to": 90, "duration": 0.12,
                                            "attack": 0.001, "release": 0.08},
                                           {"wave": "noise", "duration": 0.06, "attack": 0.001, "release": 0.05,
                                            "lowpass": 1800, "volume": 0.4}]},
        "Music": {"volume": 0.3, "length": 8.0,
                  "melody": [{"wave": "triangle", "tempo": 120, "volume": 0.55, "attack": 0.01, "release": 0.1,
                              "decay": 0.35, "notes": "A2:4 A2:4 E3:4 A2:4 F2:4 F2:4 C3:4 F2:4 "
                                                      "G2:4 G2:4 D3:4 G2:4 E2:4 E2:4 B2:4 E2:4"},
                             {"wave": "sine", "tempo": 120, "volume": 0.3, "attack": 0.005, "release": 0.08,
                              "decay": 0.2, "notes": "E5:8 A5:8 C6:8 A5:8 E5:8 A5:8 C6:8 B5:8 "
                                                     "F5:8 A5:8 C6:8 A5:8 F5:8 A5:8 C6:8 A5:8 "
                                                     "G5:8 B5:8 D6:8 B5:8 G5:8 B5:8 D6:8 B5:8 "
                                                     "E5:8 G#5:8 B5:8 G#5:8 E5:8 G#5:8 B5:8 G#5:8"}]},
        "MenuMusic": {"volume": 0.28, "length": 8.0,
                      "melody": [{"wave": "sine", "tempo": 90, "volume": 0.5, "attack": 0.02, "release": 0.3,
                                  "decay": 0.9, "notes": "C3:2 A2:2 F2:2 G2:2"},
                                 {"wave": "triangle", "tempo": 90, "volume": 0.25, "attack": 0.01, "release": 0.2,
                                  "decay": 0.4, "notes": "E5:4 G5:4 C6:4 G5:4 C5:4 E5:4 A5:4 E5:4 "
                                                         "A4:4 C5:4 F5:4 C5:4 B4:4 D5:4 G5:4 D5:4"}]},
    }
    for name, s in sounds.items():
        write(os.path.join(RESOURCES, "Audio", name + ".synth"), s)


# ---------------------------------------------------------------- the level list

def list_scene():
    tiles = []
    for i, (scene, title) in enumerate(zip(LEVELS, LEVEL_TITLES)):
        tiles.append(ui("Tile%d" % (i + 1), (0, 310 - 310 * i), (720, 284), comps=[
            img("UI/Tiles/Locked%d" % (i + 1), WHITE),
            comp("BaseOpen", LevelsList=i, LevelsListName=LEVELS, Loading="Canvas/Loading",
                 Fon2GO="Canvas/Fade", Fon2="Canvas/Fade:Image", MusicPlay="Music:AudioSource",
                 Sound="Audio/Click"),
            synth_source(),
        ], children=[
            label("Title", title, (95, 26), (470, 80), 46, anchor=(0.5, 0.5)),
            label("Reward", "%d points" % ((i + 1) * 50), (95, -38), (470, 60), 36, "#ffffffcc", bold=False),
        ]))
    levels = ui("Levels", (0, -90), (760, 920), comps=[
        comp("BaseOpen", ThisBase=True, AssembleL=0,
             Levels=["Canvas/Levels/Tile%d:Image" % (i + 1) for i in range(len(LEVELS))],
             OpenLevels=["UI/Tiles/Open%d" % (i + 1) for i in range(len(LEVELS))],
             BlokLevels=["UI/Tiles/Locked%d" % (i + 1) for i in range(len(LEVELS))])],
        children=tiles)
    children = [
        ui("Back", (110, -110), (130, 130), (0, 1), [
            img("UI/Icons/back", INK), comp("Button", targetGraphic="Canvas/Back:Image",
                                            onClick=[call("Canvas", "ExitScene", "ExitCurrentScene")])]),
        label("Title", "TAP PHYSICS", (0, -290), (1000, 150), 120, INK, anchor=(0.5, 1)),
        label("Subtitle", "break the crystals, open the gate", (0, -400), (1000, 70), 44, MUTED,
              anchor=(0.5, 1), bold=False),
        levels,
        # The fade before a level loads, with the loading label over it.
        obj("Fade", [stretch(), img(None, "#0b142600", raycast=True),
                     comp("Animation", clip="Anim/FadeToDark", playAutomatically=True)], layer=L_UI, active=False),
        label("Loading", "LOADING...", (0, 170), (800, 80), 52, WHITE, anchor=(0.5, 0), active=False),
    ]
    cam = obj("Main Camera", [comp("Camera", orthographic=True, orthographicSize=10, backgroundColor=SKY,
                                   nearClipPlane=0.3, farClipPlane=100), comp("AudioListener")],
              pos=(0, 0, -10), tag="MainCamera")
    music = obj("Music", [comp("AudioSource", clip="Audio/MenuMusic", loop=True, playOnAwake=True, volume=1)])
    return {"name": LIST_SCENE, "objects": [cam, obj("EventSystem", [comp("EventSystem")]), music,
                                             canvas(children, [comp("ExitScene")])]}


# ---------------------------------------------------------------- a level's shared parts

CAM_Y = 2.6
CAM_PITCH = 8.0
LANE = 9.0  # floor width


def camera_rig(travel):
    hit = obj("CameraHit", [comp("BoxCollider3D", isTrigger=True, size=[1.4, 1.4, 1.4])], tag="Camera")
    no_tap = obj("ColliderNoTap", [comp("Body3D", isKinematic=True, useGravity=False),
                                   comp("BoxCollider3D", isTrigger=True, size=[6, 6, 0.05])],
                 pos=(0, 0, 0.6), active=False)
    return obj("Main Camera", [
        comp("Camera", orthographic=False, fieldOfView=60, nearClipPlane=0.3, farClipPlane=140,
             backgroundColor=SKY),
        # A taller screen widens the view, so the lane's edges stay in sight at every shape.
        comp("CameraAdjust", width=1080, height=1920, startFOV=60),
        comp("AudioListener"),
        comp("Body3D", isKinematic=True, useGravity=False),
        comp("CamAnim", **travel),
        comp("Badly", RedFonGO="Canvas/RedFon", SoundBadly="Audio/Hit"),
        synth_source(),
    ], [hit, no_tap], pos=(0, CAM_Y, 0), rot=(CAM_PITCH, 0, 0), tag="MainCamera")


def ground(length):
    z0, z1 = -12, length
    mid, span = (z0 + z1) / 2, z1 - z0
    parts = [box("Floor", (0, -0.5, mid), (LANE, 1, span), "Floor"),
             box("Lane", (0, 0.005, mid), (3.2, 0.01, span), "Lane", collider=False)]
    for x in (-LANE / 2 + 0.25, LANE / 2 - 0.25):
        parts.append(box("Rail", (x, 0.3, mid), (0.5, 0.6, span), "Rail"))
    # Dashes down the middle of the lane.
    for k in range(int(span // 6)):
        parts.append(box("Dash", (0, 0.012, z0 + 3 + 6 * k), (0.14, 0.01, 2.2), "Stripe", collider=False))
    return obj("Ground", [], parts)


def crystal(name, pos, colour, fx, burst, scale=0.8, con_parent=None):
    """A crystal that breaks when a red ball hits it: it drops, bursts and hides `fx`."""
    comps = [mesh("Cube", colour + "Crystal"),
             comp("BoxCollider3D"),
             comp("Body3D", isKinematic=True, mass=0.5),
             comp("Force", BlocCollision=True, ExplosionAdd=True, Explosion=burst, FxAdd=True, Fx=fx,
                  AudioList=["Audio/Break"], **({"ConParent": con_parent} if con_parent else {})),
             synth_source(),
             comp("Animation", clip="Anim/CrystalSpin", playAutomatically=True)]
    return obj(name, comps, pos=pos, rot=(45, 0, 35), scale=scale)


def burst(name, pos, colour):
    return obj(name, [comp("ParticleSystem", playOnAwake=True, looping=False, duration=1, rateOverTime=0,
                           bursts=[{"time": 0, "count": 60}], shape="Sphere", shapeRadius=0.3, startSpeed=7,
                           startLifetime=0.9, startSize=0.35, startColor=colour, colorOverLifetime=True,
                           endColor=colour + "00", endSize=0.2, gravityModifier=0.8, material="Materials/Shard",
                           simulationSpace="World")],
               pos=pos, active=False)


def glass_case(name, centre, half=(1.1, 1.3, 1.1)):
    """Blue glass around a crystal: solid panes that turn balls away until the case goes."""
    cx, cy, cz = centre
    hx, hy, hz = half
    t = 0.12
    panes = [("Front", (cx, cy, cz - hz), (2 * hx, 2 * hy, t)), ("Back", (cx, cy, cz + hz), (2 * hx, 2 * hy, t)),
             ("Left", (cx - hx, cy, cz), (t, 2 * hy, 2 * hz)), ("Right", (cx + hx, cy, cz), (t, 2 * hy, 2 * hz)),
             ("Roof", (cx, cy + hy, cz), (2 * hx + t, t, 2 * hz + t))]
    return obj(name, [], [box(n, p, s, "Glass") for n, p, s in panes])


def gate(z, field_name="Field"):
    parts = [box("PillarLeft", (-3.3, 3.0, z), (0.8, 6.0, 0.8), "Pillar"),
             box("PillarRight", (3.3, 3.0, z), (0.8, 6.0, 0.8), "Pillar"),
             box("Beam", (0, 6.3, z), (7.4, 0.7, 0.9), "Pillar"),
             box(field_name, (0, 3.0, z), (5.8, 6.0, 0.06), "Field", collider=False)]
    return obj("Gate", [], parts)


def red_ball(name, pos, force, anim=None, tag="Badly", extra=None, radius=0.45):
    comps = [mesh("Sphere", "Ball"), comp("SphereCollider3D", radius=0.5, material="Materials/Bouncy"),
             comp("Body3D", isKinematic=True, mass=1, drag=0.15, angularDrag=0.3),
             comp("Force", **force), synth_source()]
    if anim:
        comps.append(comp("Animation", clip=anim, playAutomatically=True))
    return obj(name, comps + (extra or []), pos=pos, scale=2 * radius, tag=tag)


def slider_clip(name, x0, x1, half_period, y=None):
    """A clip that carries an object between two x values and back, easing at the ends."""
    keys = [[0, x0, 0, 0], [half_period, x1, 0, 0], [2 * half_period, x0, 0, 0]]
    write(os.path.join(RESOURCES, "Anim", name + ".anim"),
          {"length": 2 * half_period, "wrap": "loop",
           "curves": [{"path": "", "property": "position.x", "keys": keys}]})
    return "Anim/" + name


def screens(level_index, scene, lessons=None):
    """The HUD, the pause table, the end table, the missed table, the red flash and the black fades."""
    nxt = LEVELS[level_index + 1] if level_index + 1 < len(LEVELS) else LIST_SCENE
    pg_common = {"ReloadFon1GO": "Canvas/Black1", "ReloadFon2GO": "Canvas/Black2",
                 "ColliderNoTap": "Main Camera/ColliderNoTap", "Music": "Music:AudioSource",
                 "PauseLoad": "Audio/Click", "PauseRT": "Canvas/Pause:Image"}

    def go(table, name):
        return dict(pg_common, DefaultGo=True, TableRT=table, NameLevel=name)

    def round_btn(name, icon, pos, pg, colour=INK, size=150):
        return ui(name, pos, (size, size), comps=[img("UI/Icons/" + icon, colour), comp("PauseGame", **pg),
                                                  synth_source()])

    pause_card = "Canvas/PauseTable/Card:Image"
    # The pause card sits high, over the sky: a press on its buttons also reaches whatever
    # lies behind them in the level, and Continue lifts the blocker before that pick.
    pause_table = obj("PauseTable", [stretch(), comp("CanvasGroup", alpha=0),
                                     comp("Animation", clip="Anim/PanelIn", playAutomatically=True, unscaled=True)], [
        obj("Dim", [stretch(), img(None, DIM + "99", raycast=True)], layer=L_UI),
        ui("Card", (0, -250), CARDS["PauseCard"], (0.5, 1), pivot=(0.5, 1),
           comps=[img("Sprites/PauseCard", CARD, filled="Vertical", fill=0)], children=[
            label("Heading", "PAUSED", (0, 220), (760, 110), 80, INK),
            pill("Continue", "CONTINUE", (0, 60), (600, 150), GREEN,
                 [comp("PauseGame", **dict(pg_common, Continie=True, TableRT=pause_card,
                                           TableAll="Canvas/PauseTable")), synth_source()]),
            round_btn("Restart", "retry", (-200, -140), go(pause_card, scene), size=140),
            round_btn("Levels", "list", (0, -140), go(pause_card, LIST_SCENE), size=140),
            round_btn("Home", "home", (200, -140), go(pause_card, HUB_SCENE), size=140),
            label("Hint", "restart  ·  levels  ·  hub", (0, -260), (760, 60), 36, MUTED, bold=False),
        ]),
    ], layer=L_UI, active=False)
    # Each table's colour is in its image; its alpha starts at 0 and the code fills it in.
    pause_table["children"][1]["components"][1]["fields"]["color"] = "#ffffff00"

    end_card = "Canvas/EndTable/Card:Image"
    points = (level_index + 1) * 50
    end_table = obj("EndTable", [stretch(), comp("CanvasGroup", alpha=0),
                                 comp("Animation", clip="Anim/PanelIn", playAutomatically=True)], [
        obj("Dim", [stretch(), img(None, DIM + "66", raycast=True)], layer=L_UI),
        ui("Card", (0, 0), CARDS["EndCard"], comps=[img("Sprites/EndCard", "#ffffff00", filled="Vertical", fill=0)], children=[
            label("Heading", "GATE OPEN!", (0, 320), (760, 120), 92, INK),
            label("Level", "LEVEL %d  ·  %s" % (level_index + 1, LEVEL_TITLES[level_index]), (0, 210), (760, 70),
                  40, MUTED, bold=False),
            label("Reward", "+%d" % points, (0, 90), (760, 130), 110, GOLD),
            label("RewardUnit", "points", (0, 0), (760, 60), 40, MUTED, bold=False),
            pill("Next", "NEXT LEVEL" if nxt != LIST_SCENE else "ALL LEVELS", (0, -140), (600, 160), BLUE,
                 [comp("PauseGame", **go(end_card, nxt)), synth_source()]),
            round_btn("Replay", "retry", (-110, -330), go(end_card, scene), size=140),
            round_btn("Levels", "list", (110, -330), go(end_card, LIST_SCENE), size=140),
        ]),
    ], layer=L_UI, active=False)

    missed_card = "Canvas/MissedTable/Card:Image"
    missed_table = obj("MissedTable", [stretch(), comp("CanvasGroup", alpha=0),
                                       comp("Animation", clip="Anim/PanelIn", playAutomatically=True)], [
        obj("Dim", [stretch(), img(None, DIM + "66", raycast=True)], layer=L_UI),
        ui("Card", (0, 0), CARDS["MissedCard"], comps=[img("Sprites/MissedCard", "#ffffff00", filled="Vertical", fill=0)], children=[
            label("Heading", "THE GATE HELD", (0, 280), (760, 120), 80, INK),
            label("Why", "Break the gold crystal before you reach the gate.", (0, 130), (700, 150), 44, MUTED,
                  bold=False, wrap=True),
            pill("Retry", "TRY AGAIN", (0, -60), (600, 160), RED,
                 [comp("PauseGame", **go(missed_card, scene)), synth_source()]),
            round_btn("Levels", "list", (0, -260), go(missed_card, LIST_SCENE), size=140),
        ]),
    ], layer=L_UI, active=False)

    hint = LEVEL_HINTS[level_index]
    hud = ui("Hud", (0, -110), (640, 90), (0.5, 1), [txt("%d  ·  %s" % (level_index + 1, LEVEL_TITLES[level_index]),
                                                          46, NAVY)],
             # The hint lies on a backing of the sky's own colour: on the sky it does not show,
             # and where a wide screen brings the level's frame up behind the hint (the
             # gantry's beam at 1200x1600) the text still reads on it and lies across no edge.
             [ui("HintBack", (0, -80), (len(hint) * 19 + 80, 64), comps=[img("UI/Round", SKY + "e6", sliced=True,
                                                                             raycast=False)]),
              label("Hint", hint, (0, -80), (900, 60), 38, MUTED, bold=False)] if hint else None)
    pause = ui("Pause", (110, -110), (130, 130), (0, 1), comps=[
        img("UI/Icons/pause", NAVY),
        comp("PauseGame", **dict(pg_common, Pause=True, FonRend=True, TableAll="Canvas/PauseTable",
                                 TableRT=pause_card, Vol=1)),
        synth_source()])
    children = [hud, pause]
    if lessons:
        children.append(lessons)
    children += [
        obj("RedFon", [stretch(), img(None, "#ff1e3c00", raycast=False),
                       comp("Animation", clip="Anim/RedFlash", playAutomatically=True)], layer=L_UI, active=False),
        pause_table, end_table, missed_table,
        obj("Black1", [stretch(), img(None, "#0b1426", raycast=False)], layer=L_UI),
        obj("Black2", [stretch(), img(None, "#0b1426", raycast=False)], layer=L_UI),
    ]
    return canvas(children)


def finishes(level_index, gate_z, gold_fx, gold_burst):
    """The finish that counts (blocked while the field shows) and the missed one (blocked once
    the gold crystal has burst), both across the lane just in front of the gate."""
    trigger_z = gate_z - 4.0
    common = {"CamObject": "Main Camera", "PauseButton": "Canvas/Pause", "Fon1": "Canvas/Hud",
              "Music": "Music:AudioSource"}
    if level_index == 0:
        common["Fon2"] = "Canvas/Lessons"
    # The glide: the camera enters the trigger about 9.5 units before its stop at a speed
    # of (stop - z) / Dist units per step, and slows to rest.
    won_stop, won_dist = gate_z + 6.0, 80.0
    won_z = won_stop - won_dist
    won = obj("Finish", [
        comp("BoxCollider3D", isTrigger=True, size=[LANE, 8, 0.2], center=[0, 3, r(trigger_z - won_z)]),
        comp("Finish", **dict(common, EndFon=gold_fx, Table="Canvas/EndTable/Card:Image",
                              TableAll="Canvas/EndTable", Salut="Salut", ReserveDist=won_stop, ResetFloatAdd=0,
                              NewAssembleL=level_index + 1, AssembleName=RECORD_PREFIX + str(level_index + 1)))],
        pos=(0, 0, won_z))
    missed_stop, missed_dist = gate_z - 1.0, 25.0
    missed_z = missed_stop - missed_dist
    missed = obj("Missed", [
        comp("BoxCollider3D", isTrigger=True, size=[LANE, 8, 0.2], center=[0, 3, r(trigger_z - missed_z)]),
        comp("Finish", **dict(common, EndFon=gold_burst, Table="Canvas/MissedTable/Card:Image",
                              TableAll="Canvas/MissedTable", ReserveDist=missed_stop, ResetFloatAdd=0,
                              NewAssembleL=0, AssembleName=MISSED_PREFIX + str(level_index + 1)))],
        pos=(0, 0, missed_z))
    salut = obj("Salut", [], [
        obj("Burst%d" % k, [comp("ParticleSystem", playOnAwake=True, looping=True, duration=1.2 + 0.3 * k,
                                 rateOverTime=0, bursts=[{"time": 0.2 * k, "count": 70}], shape="Sphere",
                                 shapeRadius=0.2, startSpeed=6, startLifetime=1.1, startSize=0.4, startColor=c,
                                 colorOverLifetime=True, endColor=c + "00", endSize=0.3, gravityModifier=0.4,
                                 material="Materials/Spark", simulationSpace="World")],
            pos=p)
        for k, (p, c) in enumerate([((-3, 7, gate_z + 16), GOLD), ((3, 8, gate_z + 18), BLUE),
                                    ((0, 9.5, gate_z + 20), RED), ((-1.5, 6.5, gate_z + 22), GREEN)])
    ], active=False)
    return [won, missed, salut]


def lights():
    return obj("Directional Light", [comp("Light", color="#fff6e8", intensity=0.85)], pos=(0, 10, 0),
               rot=(55, -30, 0))


def level_scene(level_index, length, gate_z, travel, level_objects, gold_fx, gold_burst, lessons=None):
    scene = LEVELS[level_index]
    music = obj("Music", [comp("AudioSource", clip="Audio/Music", loop=True, playOnAwake=True, volume=0)])
    objects = [camera_rig(travel), lights(), obj("EventSystem", [comp("EventSystem")]), music, ground(length),
               gate(gate_z)] + level_objects + finishes(level_index, gate_z, gold_fx, gold_burst) + \
              [screens(level_index, scene, lessons)]
    return {"name": scene,
            "render": {"fog": {"enabled": True, "color": SKY, "start": 30, "end": 95},
                       "ambient": {"color": "#9fb3cc", "intensity": 1}},
            "objects": objects}


def travel(speed, end, keys, other=0.5):
    """Camera travel: `speed` units per step plus the curve over z in [0, end]."""
    return {"speed": speed, "DoubleSpeed": speed, "Go": False, "EndDistance": end, "OtherDistance": other,
            "AnimSpeed": [[r(z / end, 5), v, 0, 0] for z, v in keys]}


# ---------------------------------------------------------------- level 1: two timed shots

L1 = {
    "gate": 70,
    "ballA": (0, 0.9, 24), "ballA_range": 2.5, "ballA_half": 1.2,
    "blue": (0, 0.95, 36),
    "ballB": (0, 0.9, 46), "ballB_range": 2.5, "ballB_half": 0.9,
    "gold": (0, 0.95, 58),
    "shot": (0, 4.6, 13),
}


def level1():
    p = L1
    a_clip = slider_clip("SliderA", -p["ballA_range"], p["ballA_range"], p["ballA_half"])
    b_clip = slider_clip("SliderB", p["ballB_range"], -p["ballB_range"], p["ballB_half"])
    shot = {"ForceAdd": True, "ForceVel": list(p["shot"]), "ForceRot": [400, 0, 0], "AudioList": ["Audio/Launch"]}
    objects = obj("Level", [], [
        box("RailA", (0, 0.25, p["ballA"][2]), (5.6, 0.16, 0.3), "Steel", collider=False),
        red_ball("BallA", p["ballA"], shot, a_clip,
                 extra=[comp("Lessons", TapBox=True, SendCall="Canvas/Lessons")]),
        box("PostBlue", (0, 0.2, p["blue"][2]), (0.6, 0.4, 0.6), "Pillar"),
        crystal("BlueCrystal", p["blue"], "Blue", "Level/GoldCase", "Level/BlueBurst", scale=0.65),
        burst("BlueBurst", p["blue"], BLUE),
        box("RailB", (0, 0.25, p["ballB"][2]), (5.8, 0.16, 0.3), "Steel", collider=False),
        red_ball("BallB", p["ballB"], shot, b_clip),
        box("PostGold", (0, 0.2, p["gold"][2]), (0.6, 0.4, 0.6), "Pillar"),
        crystal("GoldCrystal", p["gold"], "Gold", "Gate/Field", "Level/GoldBurst", scale=0.65),
        burst("GoldBurst", p["gold"], GOLD),
        glass_case("GoldCase", (0, 1.3, p["gold"][2])),
    ])
    # The tutorial: a first hint, then the tap hint with its pointer, then a closing word.
    lessons = obj("Lessons", [stretch(), comp(
        "Lessons", LinePGO="Canvas/Lessons/Pointer", TextPGO="Canvas/Lessons/FirstHint",
        TextTGO="Canvas/Lessons/TapHint", TextGGO="Canvas/Lessons/Closing", Message=2, TimeTapBox=3)], children=[
        label("FirstHint", "Break the gold crystal\nto open the gate", (0, -330), (980, 170), 54, "#13294b00",
              anchor=(0.5, 1), active=False),
        label("TapHint", "Tap the red ball as it passes\nin front of the blue crystal", (0, -330), (980, 170), 54,
              NAVY, anchor=(0.5, 1), active=False),
        ui("Pointer", (0, -560), (64, 256), (0.5, 1), [img("Sprites/Pointer", "#13294b00", raycast=False)],
           active=False),
        label("Closing", "Blue opens the glass,\ngold opens the gate", (0, -330), (980, 170), 54, "#13294b00",
              anchor=(0.5, 1), active=False),
    ], layer=L_UI)
    cam = travel(0.07, p["gate"], [(0, -0.05), (10, -0.05), (18, -0.03), (30, -0.03), (38, -0.01), (44, -0.03),
                                    (56, -0.03), (62, 0.0), (70, 0.0)])
    return level_scene(0, p["gate"] + 40, p["gate"], cam, [objects],
                       "Gate/Field", "Level/GoldBurst", lessons)


# ---------------------------------------------------------------- level 2: a swing and a drift

L2 = {
    "gate": 72,
    "anchor": (-1.7, 5.6, 26), "links": 11, "link_gap": 0.2, "push": 3.0,
    "blue_angle": 52,
    "drift": (2.2, 1.1, 92), "drift_vel": (0, 0, -1.5), "drift_push": (-5.5, 0, 0),
    "gold": (0, 1.0, 58),
    "rocks": [((0.3, 3.1, 46), (0, 0, -1.0)), ((-0.4, 3.2, 64), (0, 0, -1.2))],
}


def rope(anchor, links, gap, push):
    ax, ay, az = anchor
    children = []
    names = []
    for i in range(links):
        name = "Link%d" % i
        names.append("Level/Rope/" + name)
        joint = {"anchor": [0, r(gap / 2 / 0.16), 0]}
        if i > 0:
            joint["connectedBody"] = "Level/Rope/Link%d:Body3D" % (i - 1)
        children.append(obj(name, [mesh("Sphere", "Steel"), comp("SphereCollider3D", radius=0.5),
                                   comp("Body3D", mass=0.2, drag=0.05, angularDrag=0.5),
                                   comp("BallJoint3D", **joint)],
                            pos=(0, r(-gap * (i + 0.5)), 0), scale=0.16))
    ball_y = -gap * links - 0.55
    children.append(obj("Ball", [
        mesh("Sphere", "Ball"), comp("SphereCollider3D", radius=0.5, material="Materials/Bouncy"),
        comp("Body3D", mass=2, drag=0.02, angularDrag=0.3),
        comp("BallJoint3D", connectedBody="Level/Rope/Link%d:Body3D" % (links - 1), anchor=[0, 0.55 / 1.0, 0]),
        comp("RopeSett", Rope="Level/Rope/Line", LineRope="Level/Rope/Line:LineRenderer", ArrayPoint=names,
             AddForce=[0, 0, push], Sound="Audio/Swing"),
        synth_source()], pos=(0, r(ball_y), 0), scale=1.0, tag="Badly"))
    children.append(obj("Line", [comp("LineRenderer", useWorldSpace=True, startWidth=0.09, endWidth=0.09,
                                      material="Materials/Rope")], active=False))
    return obj("Rope", [], children, pos=anchor)


def level2():
    p = L2
    ax, ay, az = p["anchor"]
    # The blue crystal sits on the swing's arc, `blue_angle` degrees forward of hanging.
    arm = p["link_gap"] * p["links"] + 0.55
    a = math.radians(p["blue_angle"])
    p["blue"] = (ax, r(ay - arm * math.cos(a)), r(az + arm * math.sin(a)))
    objects = [
        box("Beam", (0, ay + 0.25, az), (LANE, 0.4, 0.4), "Steel", collider=False),
        box("PostL", (-LANE / 2 + 0.25, ay / 2, az), (0.4, ay, 0.4), "Steel", collider=False),
        box("PostR", (LANE / 2 - 0.25, ay / 2, az), (0.4, ay, 0.4), "Steel", collider=False),
        rope(p["anchor"], p["links"], p["link_gap"], p["push"]),
        crystal("BlueCrystal", p["blue"], "Blue", "Level/GoldCase", "Level/BlueBurst"),
        burst("BlueBurst", p["blue"], BLUE),
        obj("Drifter", [mesh("Sphere", "Ball"), comp("SphereCollider3D", radius=0.5, material="Materials/Bouncy"),
                        comp("Body3D", isKinematic=True, useGravity=False, mass=1, drag=0, angularDrag=0),
                        comp("NonGravity", ForceAdd=True, ForceVel=list(p["drift_vel"]), ForceRot=[0, 90, 0],
                             ForceVelDoing=list(p["drift_push"]), ForceRotDoing=[300, 0, 0], Sound="Audio/Drift"),
                        synth_source()], pos=p["drift"], scale=0.9, tag="Badly"),
        box("PostGold", (0, 0.25, p["gold"][2]), (0.6, 0.5, 0.6), "Pillar"),
        crystal("GoldCrystal", p["gold"], "Gold", "Gate/Field", "Level/GoldBurst"),
        burst("GoldBurst", p["gold"], GOLD),
        glass_case("GoldCase", (0, 1.3, p["gold"][2])),
    ]
    for k, (pos, vel) in enumerate(p["rocks"]):
        objects.append(obj("Rock%d" % (k + 1), [
            mesh("Sphere", "Rock"), comp("SphereCollider3D", radius=0.5),
            comp("Body3D", isKinematic=True, useGravity=False, mass=1, drag=0),
            comp("NonGravity", ForceAdd=True, ForceVel=list(vel), ForceRot=[40, 70, 0],
                 ForceVelDoing=[3.5 if pos[0] > 0 else -3.5, 2.5, 0], ForceRotDoing=[0, 0, 200],
                 Sound="Audio/Knock"),
            synth_source()], pos=pos, scale=0.8, tag="Badly"))
    cam = travel(0.07, p["gate"], [(0, -0.04), (6, -0.04), (9, -0.055), (20, -0.055), (25, -0.03), (32, -0.04),
                                   (40, -0.05), (48, -0.05), (56, 0.0), (72, 0.0)])
    return level_scene(1, p["gate"] + 40, p["gate"], cam, [obj("Level", [], objects)], "Gate/Field",
                       "Level/GoldBurst")


# ---------------------------------------------------------------- level 3: lever, block, cannon

L3 = {
    "gate": 74,
    "ramp_x": 1.9, "ramp_top": (1.9, 3.0, 31), "ramp_len": 7.0, "ramp_angle": 22,
    "barrier_z": 21, "blue": (1.9, 0.55, 16),
    "lever": (-1.5, 0.9, 14),
    "cannon": (0, 0.9, 48), "shot": (0, 4.4, 12.5),
    "gold": (0, 0.95, 60), "gold_range": 2.4, "gold_half": 0.9,
}


def level3():
    """The ramp runs down toward the camera: the block holds a ball at its top and the
    barrier at its foot keeps it from the blue crystal until the lever lowers it."""
    p = L3
    rx = p["ramp_x"]
    angle = math.radians(p["ramp_angle"])
    top_x, top_y, top_z = p["ramp_top"]
    length = p["ramp_len"]
    mid_z = top_z - math.cos(angle) * length / 2
    mid_y = top_y - math.sin(angle) * length / 2
    ball_z = top_z - 0.7
    ball_y = top_y - math.sin(angle) * 0.7 + 0.62
    tilt = (-p["ramp_angle"], 0, 0)
    write(os.path.join(RESOURCES, "Anim", "BarrierDown.anim"),
          {"length": 0.6, "wrap": "once",
           "curves": [{"path": "", "property": "position.y", "keys": [[0, 0.6, 0, 0], [0.6, -0.62, 0, 0]]}]})
    gold_clip = slider_clip("SliderGold", -p["gold_range"], p["gold_range"], p["gold_half"])
    objects = [
        box("Ramp", (rx, r(mid_y), r(mid_z)), (1.6, 0.2, length), "Wood", rot=tilt),
        box("RampWallL", (rx - 0.85, r(mid_y + 0.3), r(mid_z)), (0.1, 0.6, length), "Wood", rot=tilt),
        box("RampWallR", (rx + 0.85, r(mid_y + 0.3), r(mid_z)), (0.1, 0.6, length), "Wood", rot=tilt),
        box("RampLeg", (rx, r(top_y / 2 - 0.1), r(top_z - 0.3)), (1.2, top_y - 0.2, 0.3), "Wood", collider=False),
        obj("RampBall", [mesh("Sphere", "Ball"), comp("SphereCollider3D", radius=0.5, material="Materials/Smooth"),
                         comp("Body3D", mass=1, drag=0.02, angularDrag=0.05)],
            pos=(rx, r(ball_y), r(ball_z)), scale=0.9, tag="Badly"),
        # The block that holds the ball: shrinks away when tapped.
        obj("Block", [mesh("Cube", "Block"), comp("BoxCollider3D"),
                      comp("Body3D", isKinematic=True, mass=0.6),
                      comp("ScaleBox", Glow="Level/Block/Glow:ParticleSystem", ScaleEnd=[0.2, 0.2, 0.2],
                           speedScale=0.02, speedParticle=0.02, AddForce=[-3, 4, 0], AddRotation=[0, 0, 300],
                           Sound="Audio/Pop"),
                      synth_source()],
            [obj("Glow", [comp("ParticleSystem", playOnAwake=True, looping=True, rateOverTime=14, startSpeed=1,
                               startLifetime=0.8, startSize=0.5, startColor="#7fffd4", shape="Sphere",
                               shapeRadius=0.5, material="Materials/Spark")])],
            pos=(rx, r(ball_y + 0.05 - math.sin(angle) * 1.0), r(ball_z - 1.0)), rot=tilt, scale=(1.5, 1.2, 0.6)),
        box("BarrierPostL", (rx - 1.0, 0.7, p["barrier_z"]), (0.2, 1.4, 0.2), "Steel"),
        box("BarrierPostR", (rx + 1.0, 0.7, p["barrier_z"]), (0.2, 1.4, 0.2), "Steel"),
        box("Barrier", (rx, 0.6, p["barrier_z"]), (1.8, 1.1, 0.25), "Steel",
            comps=[comp("Body3D", isKinematic=True),
                   comp("Animation", clip="Anim/BarrierDown", playAutomatically=False)]),
        # The lever that lowers the barrier into the floor.
        box("LeverBase", (p["lever"][0], 0.3, p["lever"][2]), (0.7, 0.6, 0.7), "Steel"),
        obj("Lever", [mesh("Cube", "Lever"), comp("BoxCollider3D"), comp("Body3D", isKinematic=True),
                      comp("AnimSettings", AnimNew=True, AnimPlay="Anim/BarrierDown", ObjParent="Level/Barrier",
                           Sound="Audio/Lever"),
                      synth_source()], pos=p["lever"], rot=(0, 0, 20), scale=(0.35, 1.2, 0.35)),
        box("PostBlue", (p["blue"][0], 0.12, p["blue"][2]), (0.6, 0.24, 0.6), "Pillar"),
        crystal("BlueCrystal", p["blue"], "Blue", "Level/GoldCase", "Level/BlueBurst", scale=0.7),
        burst("BlueBurst", p["blue"], BLUE),
        box("CannonBase", (0, 0.25, p["cannon"][2]), (1.2, 0.5, 1.2), "Steel"),
        red_ball("CannonBall", p["cannon"], {"ForceAdd": True, "ForceVel": list(p["shot"]),
                                             "ForceRot": [500, 0, 0], "RotationAdd": True,
                                             "RotationSpeed": [0, 4, 0], "AudioList": ["Audio/Launch"]}),
        box("GoldTrack", (0, 0.1, p["gold"][2]), (5.0, 0.2, 0.5), "Steel", collider=False),
        obj("GoldSlider", [comp("Animation", clip=gold_clip, playAutomatically=True)], [
            crystal("GoldCrystal", (0, p["gold"][1], 0), "Gold", "Gate/Field", "Level/GoldBurst", scale=0.65,
                    con_parent="Level/GoldSlider")],
            pos=(0, 0, p["gold"][2])),
        burst("GoldBurst", p["gold"], GOLD),
        glass_case("GoldCase", (0, 1.3, p["gold"][2]), half=(2.8, 1.3, 1.1)),
    ]
    cam = travel(0.07, p["gate"], [(0, -0.055), (9, -0.055), (14, -0.03), (30, -0.03), (34, -0.05), (44, -0.05),
                                   (56, 0.0), (74, 0.0)])
    return level_scene(2, p["gate"] + 40, p["gate"], cam, [obj("Level", [], objects)], "Gate/Field",
                       "Level/GoldBurst")


def main():
    resources()
    write(os.path.join(SCENES, "index.json"), [LIST_SCENE] + LEVELS)
    write(os.path.join(SCENES, LIST_SCENE + ".json"), list_scene())
    write(os.path.join(SCENES, LEVELS[0] + ".json"), level1())
    write(os.path.join(SCENES, LEVELS[1] + ".json"), level2())
    write(os.path.join(SCENES, LEVELS[2] + ".json"), level3())


if __name__ == "__main__":
    main()

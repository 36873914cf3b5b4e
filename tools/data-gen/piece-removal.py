#!/usr/bin/env python3
"""Writes the piece-removal game's scene data: scenes, templates and resources.

The files under data/ are the source of truth that the game loads; this program only
saves typing them by hand (the stack geometry, twelve skins, five levels and three
screens share a lot). Run it from anywhere and commit what it writes:

    python3 tools/data-gen/piece-removal.py
"""
import math
import functools
import os

import scenekit
from scenekit import data_dir, write_file as write, r, comp, call, rt, stretch, ui_at as ui

obj = functools.partial(scenekit.obj, digits=4)  # world positions rounded to 4 decimals

SCENES = data_dir("scenes", "piece-removal")
TEMPLATES = data_dir("templates", "piece-removal")
RESOURCES = data_dir("resources", "piece-removal")

# ---------------------------------------------------------------- look

BG = "#1b1f3b"
PANEL = "#262b52"
CARD = "#313768"
INK = "#1b1f3b"
WHITE = "#ffffff"
MUTED = "#9aa3d9"
CORAL = "#ff6b6b"
TEAL = "#2ec4b6"
AMBER = "#ffd166"
INDIGO = "#5c6bc0"
STAR = "#ffd32b"
STAR_DIM = "#1b1f3b40"  # on light cards
STAR_DIM_DARK = "#ffffff30"  # on the dark top bar

PALETTE = ["#ff6b6b", "#ffd166", "#06d6a0", "#4cc9f0", "#b388ff", "#f78c6b"]

# Physics layers: pieces, the base, the player block, trigger zones.
L_PIECE, L_GROUND, L_PLAYER, L_ZONE, L_UI = 8, 9, 10, 11, 5
PIECE_MASK = 1 << L_PIECE
SUPPORT_MASK = (1 << L_PIECE) | (1 << L_GROUND)

BLOCK_W = 4.0
BLOCK_H = 3.1
HEX_R = 0.866  # circumradius: flat top and bottom, apothem 0.75
CAM_Y = -1.22
CAM_SIZE = 6.4
GRAVITY = -16


# ---------------------------------------------------------------- UI helpers

def img(sprite=None, color=WHITE, sliced=False, raycast=True):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if sliced:
        f["type"] = "Sliced"
    return comp("Image", **f)


def txt(text, size=48, color=WHITE, align="MiddleCenter", bold=True):
    f = {"text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        f["font"] = "Fonts/Bold"
    return comp("Text", **f)


def label(name, text, pos, size, fsize=48, color=WHITE, anchor=(0.5, 0.5), align="MiddleCenter", bold=True,
          active=None):
    return ui(name, pos, size, anchor, [txt(text, fsize, color, align, bold)], active=active)


def icon(name, icon_name, pos=(0, 0), size=(90, 90), color=WHITE, anchor=(0.5, 0.5), active=None):
    return ui(name, pos, size, anchor, [img("UI/Icons/" + icon_name, color, raycast=False)], active=active)


def button(name, path, pos, size, color, anchor=(0.5, 0.5), on_click=None, children=None, sprite="UI/Round",
           sliced=True, active=None):
    return ui(name, pos, size, anchor,
              [img(sprite, color, sliced=sliced),
               comp("Button", targetGraphic=path + ":Image", onClick=on_click or [])],
              children, active)


def text_button(name, path, caption, pos, size, color, fsize=64, text_color=WHITE, on_click=None, icon_name=None,
                anchor=(0.5, 0.5)):
    if icon_name:
        kids = [icon("Icon", icon_name, (-size[0] / 2 + 76, 0), (72, 72), text_color),
                label("Caption", caption, (44, 0), (size[0] - 152, size[1]), fsize, text_color)]
    else:
        kids = [obj("Caption", [stretch(), txt(caption, fsize, text_color)], layer=L_UI)]
    return button(name, path, pos, size, color, anchor, on_click, kids)


def round_button(name, path, icon_name, pos, color, diameter=150, anchor=(0.5, 0.5), on_click=None, icon_color=WHITE,
                 icon_path_sprite=None):
    return button(name, path, pos, (diameter, diameter), color, anchor, on_click,
                  [icon("Icon", icon_name, (0, 0), (diameter * 0.56, diameter * 0.56), icon_color)],
                  sprite="Sprites/Circle", sliced=False)


def pill(name, icon_name, text_name, text, pos, anchor, width=260, color="#00000040", icon_color=STAR,
         pivot=(0.5, 0.5)):
    return obj(name, [rt(pos, (width, 100), anchor, pivot), img("UI/Round", color, sliced=True, raycast=False)],
               [icon("Icon", icon_name, (-width / 2 + 55, 0), (64, 64), icon_color),
                label(text_name, text, (30, 0), (width - 110, 90), 52)], layer=L_UI)


def points_pill():
    # Top right: the game points.
    return pill("Points", "star", "Value", "10", (-40, -110), (1, 1), width=240, pivot=(1, 0.5))


def top_bar(children):
    return obj("Top", [stretch()], children, layer=L_UI)


def dim(name, children, active=False):
    return obj(name, [stretch(), img(None, "#0b0d1fcc")], children, layer=L_UI, active=active)


def canvas(children, name="Canvas", order=0):
    return obj(name, [comp("RectTransform"),
                      comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=order),
                      comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
                           matchWidthOrHeight=1)],
               children, layer=L_UI)


def camera(children=None, comps=None, y=CAM_Y):
    return obj("Main Camera", [comp("Camera", orthographic=True, orthographicSize=CAM_SIZE, backgroundColor=BG,
                                    nearClipPlane=0.3, farClipPlane=100)] + (comps or []) + [comp("AudioListener")],
               children, pos=(0, y, -10), tag="MainCamera")


def manager(current_level=0, play=False):
    comps = [comp("Kestrune.GameManager", totalLevel=5, currentLevel=current_level)]
    if play:
        # Pieces and the hex fall briskly at this scale (a block is 3.1 units tall).
        comps.append(comp("Kestrune.PhysicsSettings", gravity=[0, GRAVITY]))
    return obj("GameManager", comps)


def click_source(name="Audio/Click"):
    return comp("AudioSource", clip=name, playOnAwake=False, volume=0.8)


SOUND_SPRITES = ["UI/Icons/volume-off", "UI/Icons/volume-up"]

# ---------------------------------------------------------------- resources


def shape(size, shapes, ppu=100, **extra):
    d = {"size": size, "pixelsPerUnit": ppu, "shapes": shapes}
    d.update(extra)
    return d


def piece_sprite_name(w, h):
    return "Piece%dx%d" % (round(w * 100), round(h * 100))


def piece_shape(w, h):
    pw, ph = round((w - 0.06) * 100), round((h - 0.06) * 100)
    rad = 14
    return shape([pw, ph], [
        {"type": "box", "size": [pw - 2, ph - 2], "radius": rad, "color": "#ffffff"},
        {"type": "box", "size": [pw - 2, 12], "radius": 6, "center": [pw / 2, 8], "color": "#00000030"},
        {"type": "box", "size": [pw - 28, 8], "radius": 4, "center": [pw / 2, ph - 12], "color": "#ffffff70"},
    ])


def hexagon_points(radius, cx, cy):
    return [[r(cx + radius * math.cos(math.radians(a)), 2), r(cy + radius * math.sin(math.radians(a)), 2)]
            for a in range(0, 360, 60)]


SKINS = [
    # colour, emblem icon (None: a face), emblem colour, price
    ("#f8f9fa", None, INK, 0),
    ("#4cc9f0", "star", WHITE, 10),
    ("#ff6b6b", "heart", WHITE, 15),
    ("#06d6a0", "leaf", WHITE, 20),
    ("#ffd166", "bolt", INK, 25),
    ("#b388ff", "moon-o", WHITE, 30),
    ("#f78c6b", "fire", WHITE, 40),
    ("#2ec4b6", "anchor", WHITE, 50),
    ("#ef476f", "diamond", WHITE, 60),
    ("#118ab2", "snowflake-o", WHITE, 75),
    ("#8d99ae", "cog", WHITE, 90),
    ("#ffbe0b", "trophy", INK, 100),
]
SKIN_PX = 200
SKIN_PPU = SKIN_PX / (2 * HEX_R)


def darker(hex_color, k=0.72):
    v = [int(hex_color[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(c * k) for c in v)


def skin_shape(color, emblem, ecolor):
    c = SKIN_PX / 2
    shapes = [
        {"type": "polygon", "points": hexagon_points(99, c, c), "color": darker(color)},
        {"type": "polygon", "points": hexagon_points(88, c, c), "color": color},
        {"type": "polygon", "points": hexagon_points(70, c, c + 4), "color": "#ffffff22"},
    ]
    if emblem is None:
        shapes += [
            {"type": "circle", "center": [c - 26, c + 14], "radius": 11, "color": ecolor},
            {"type": "circle", "center": [c + 26, c + 14], "radius": 11, "color": ecolor},
            {"type": "line", "from": [c - 20, c - 20], "to": [c + 20, c - 20], "width": 8, "color": ecolor},
        ]
    else:
        shapes.append({"type": "icon", "name": emblem, "size": 84, "center": [c, c], "color": ecolor})
    return {"size": SKIN_PX, "pixelsPerUnit": r(SKIN_PPU, 3), "shapes": shapes}


ICONS = ["pause", "play", "home", "refresh", "volume-up", "volume-off", "star", "lock", "check", "shopping-cart",
         "trophy", "bar-chart", "share-alt", "camera", "arrow-left", "thumbs-up", "twitter", "times", "th-large",
         "flag-checkered"]


def write_resources():
    write(os.path.join(RESOURCES, "Fonts", "Bold.font"), {"ttf": "DejaVuSans-Bold.ttf", "size": 64})
    write(os.path.join(RESOURCES, "Sprites", "Round.shape"),
          shape(128, [{"type": "box", "size": [126, 126], "radius": 44}]))
    write(os.path.join(RESOURCES, "UI", "Round.sprite"),
          {"texture": "Sprites/Round", "border": [48, 48, 48, 48], "pixelsPerUnit": 100})
    write(os.path.join(RESOURCES, "Sprites", "Circle.shape"), shape(160, [{"type": "circle", "radius": 78}]))
    write(os.path.join(RESOURCES, "Sprites", "Chip.shape"),
          shape(32, [{"type": "box", "size": [28, 28], "radius": 7}], ppu=32))
    # The base: a dark slab with a chequered finish band on top.
    checks = []
    for i in range(30):
        checks.append({"type": "box", "size": [20, 10], "radius": 0,
                       "center": [10 + i * 20, 113 if i % 2 == 0 else 103], "color": "#ffffff"})
    write(os.path.join(RESOURCES, "Sprites", "Base.shape"),
          shape([600, 120], [{"type": "box", "size": [600, 120], "radius": 16, "color": "#3a4078"},
                             {"type": "box", "size": [600, 20], "radius": 0, "center": [300, 108],
                              "color": "#1b1f3b"}] + checks))
    dashes = [{"type": "box", "size": [26, 8], "radius": 4, "center": [20 + i * 40, 8], "color": "#ffffff"}
              for i in range(13)]
    write(os.path.join(RESOURCES, "Sprites", "StarLine.shape"), shape([520, 16], dashes))
    write(os.path.join(RESOURCES, "Sprites", "Star.shape"),
          shape(128, [{"type": "star", "radius": 60, "innerRadius": 27, "points": 5}], ppu=200))
    sizes = set()
    for design in BLOCK_DESIGNS.values():
        for row_h, widths in design:
            for w in widths:
                sizes.add((w, row_h))
    for w, h in sorted(sizes):
        write(os.path.join(RESOURCES, "Sprites", piece_sprite_name(w, h) + ".shape"), piece_shape(w, h))
    write(os.path.join(RESOURCES, "UI", "Skins.atlas"),
          {"padding": 2, "sprites": {"skin%d" % i: skin_shape(c, e, ec) for i, (c, e, ec, _) in enumerate(SKINS)}})
    write(os.path.join(RESOURCES, "UI", "Icons.atlas"),
          {"padding": 2, "sprites": {n: {"size": 96, "shapes": [{"type": "icon", "name": n, "size": 80,
                                                                   "color": "#ffffff"}]} for n in ICONS}})
    write(os.path.join(RESOURCES, "Materials", "Chip.mat"), {"shader": "Particles/Alpha", "mainTexture": "Sprites/Chip"})
    write(os.path.join(RESOURCES, "Audio", "Click.synth"),
          {"volume": 0.6, "tones": [{"wave": "sine", "freq": 1400, "to": 900, "duration": 0.04, "decay": 0.012,
                                     "release": 0.01},
                                    {"wave": "noise", "duration": 0.015, "decay": 0.004, "lowpass": 4000,
                                     "volume": 0.4}]})
    write(os.path.join(RESOURCES, "Audio", "Pop.synth"),
          {"volume": 0.7, "tones": [{"wave": "sine", "freq": 520, "to": 160, "duration": 0.12, "attack": 0.002,
                                     "decay": 0.05, "release": 0.03},
                                    {"wave": "noise", "duration": 0.06, "decay": 0.02, "lowpass": 2500,
                                     "volume": 0.5}]})
    write(os.path.join(RESOURCES, "Audio", "Unlock.synth"),
          {"volume": 0.6, "melody": [{"wave": "triangle", "tempo": 240, "volume": 0.8, "attack": 0.005,
                                      "release": 0.08, "decay": 0.2, "notes": "C5:8 E5:8 G5:8 C6:4"}]})


# ---------------------------------------------------------------- templates

# Block designs: rows from the top, each (row height, piece widths left to right).
H2, H3 = BLOCK_H / 2, BLOCK_H / 3
BLOCK_DESIGNS = {
    "Grid": [(H2, [1, 1, 1, 1]), (H2, [1, 1, 1, 1])],
    "Bricks": [(H2, [2, 2]), (H2, [1, 2, 1])],
    "Slabs": [(H2, [4]), (H2, [2, 2])],
    "Pillars": [(BLOCK_H, [1, 1, 1, 1])],
    "Mixed": [(H2, [1, 1, 2]), (H2, [2, 1, 1])],
    "Thirds": [(H3, [2, 2]), (H3, [1, 1, 1, 1]), (H3, [1, 2, 1])],
    # Off-centre pieces: no way down is symmetric, so the hex leans as it sinks.
    "Offset": [(H2, [3, 1]), (H2, [1, 3])],
    "Steps": [(H3, [1, 3]), (H3, [2, 2]), (H3, [3, 1])],
    # The levels' own designs. A piece one and a half wide feels at its two ends, which lie
    # on a seam or on the stack's edge: it rests on what is below as a loose body, and
    # slides or tips when that goes, so the order in which its neighbours go matters.
    "Beam": [(H3, [4]), (H3, [2, 2]), (H3, [1, 1, 1, 1])],
    "Ladder": [(H2, [2, 1, 1]), (H2, [1, 1, 2])],
    "Cup": [(H3, [1, 2, 1]), (H3, [1, 2, 1]), (H3, [4])],
    "Pit": [(H2, [1, 1, 1, 1]), (H2, [4])],
    "Gap": [(H2, [1.5, 1, 1.5]), (H2, [1.5, 1, 1.5])],
    "Gap3": [(H3, [1.5, 1, 1.5]), (H3, [2, 2]), (H3, [1.5, 1, 1.5])],
    "GapSlab": [(H2, [1.5, 1, 1.5]), (H2, [4])],
}
ENDLESS_BLOCKS = ["Grid", "Bricks", "Slabs", "Pillars", "Mixed", "Thirds", "Offset", "Steps"]


# A loose piece is a little shorter than its row, so that the frozen piece above it does not
# press on it and set it askew before anything moved.
LOOSE_GAP = 0.02


def ray_offsets(w):
    # Away from the seams between the pieces below (they fall on whole units).
    if w <= 1:
        return [-0.25, 0.25]
    if w <= 2:
        return [-0.75, 0.75]
    if w <= 3:
        return [-1.25, 0.25, 1.25]
    return [-1.75, -0.75, 0.75, 1.75]


def block_template(design):
    pieces, refs = [], []
    top = 0.0
    n = 0
    for row_h, widths in BLOCK_DESIGNS[design]:
        left = -BLOCK_W / 2
        for w in widths:
            n += 1
            path = "Block/Piece" + ("" if n == 1 else "#%d" % n)
            rays = ray_offsets(w)
            ray_objs = [obj("Ray%d" % k, pos=(x, -row_h / 2 + 0.02, 0)) for k, x in enumerate(rays)]
            pieces.append(obj(
                "Piece",
                [comp("Body2D", bodyType="Kinematic", mass=r(w * row_h, 3), angularDamping=0.5),
                 comp("BoxCollider2D", size=[r(w - 0.04), r(row_h - (LOOSE_GAP if w == 1.5 else 0))]),
                 comp("Kestrune.PieceScript", pieceSprite=path + "/Sprite:SpriteRenderer",
                      rayPos=[path + "/Ray%d" % k for k in range(len(rays))], rayHitting=[True] * len(rays),
                      pieceLayer=SUPPORT_MASK)],
                [obj("Sprite", [comp("SpriteRenderer", sprite="Sprites/" + piece_sprite_name(w, row_h),
                                     sortingOrder=0)], layer=L_PIECE)] + ray_objs,
                pos=(left + w / 2, -(top + row_h / 2), 0), layer=L_PIECE))
            refs.append(path + ":Kestrune.PieceScript")
            left += w
        top += row_h
    root = obj("Block", [comp("Kestrune.BlockScript", pieces=refs)], pieces)
    write(os.path.join(TEMPLATES, "Blocks", design + ".json"), {"root": root})


def player_template(i):
    pts = [[r(HEX_R * math.cos(math.radians(a))), r(HEX_R * math.sin(math.radians(a)))] for a in range(0, 360, 60)]
    root = obj("Player", [comp("Body2D", bodyType="Dynamic", mass=1.5, angularDamping=0.4),
                          comp("PolygonCollider2D", points=pts),
                          comp("Kestrune.PlayerOndrel"),
                          comp("SpriteRenderer", sprite="UI/Skins/skin%d" % i, sortingOrder=5)],
               tag="Player", layer=L_PLAYER)
    write(os.path.join(TEMPLATES, "Players", "Player%d.json" % i), {"root": root})


def write_templates():
    for d in BLOCK_DESIGNS:
        block_template(d)
    for i in range(len(SKINS)):
        player_template(i)
    write(os.path.join(TEMPLATES, "Base.json"), {"root": obj(
        "Base", [comp("BoxCollider2D", size=[6, 1.2], offset=[0, -0.6])],
        [obj("Sprite", [comp("SpriteRenderer", sprite="Sprites/Base", sortingOrder=0)], pos=(0, -0.6, 0))],
        tag="Base", layer=L_GROUND)})
    write(os.path.join(TEMPLATES, "StarLine.json"), {"root": obj(
        "StarLine", [comp("BoxCollider2D", isTrigger=True, size=[8, 1.0]), comp("Kestrune.StarLineScript")],
        [obj("Line", [comp("SpriteRenderer", sprite="Sprites/StarLine", color="#ffd32b99", sortingOrder=3)]),
         obj("Star", [comp("SpriteRenderer", sprite="Sprites/Star", color=STAR, sortingOrder=3)], pos=(2.62, 0, 0))],
        layer=L_ZONE)})
    # The effect is placed where the tap's ray starts, on the camera's near plane; the
    # burst itself sits back in the plane of the pieces so that it is drawn.
    write(os.path.join(TEMPLATES, "Effect.json"), {"root": obj(
        "Effect", [comp("Kestrune.DeactivateWithTime", timeToDeactive=1.0)],
        [obj("Burst", [comp("ParticleSystem", material="Materials/Chip", duration=1, looping=False, playOnAwake=True,
                            startLifetime=0.7, startSpeed=3.2, startSize=0.2, gravityModifier=0.7, maxParticles=64,
                            rateOverTime=0, bursts=[{"time": 0, "count": 18}], shape="Circle", shapeRadius=0.25,
                            colorOverLifetime=True, endColor=[1, 1, 1, 0], endSize=0.5, sortingOrder=10)],
             pos=(0, 0, 9.6))])})
    write_level_button()
    write_skin_button()


def write_level_button():
    p = "LevelButton"
    stars = [icon("Star%d" % k, "star", (150 + k * 105, 0), (90, 90), STAR_DIM) for k in range(3)]
    root = obj(p, [rt(size=(860, 190)), img("UI/Round", WHITE, sliced=True),
                   comp("Button", targetGraphic=p + ":Image", interactable=False,
                        disabledColor=[0.55, 0.58, 0.8, 0.45]),
                   comp("Kestrune.SampleButton", lockObj=p + "/Lock", levelNum=p + "/Num:Text", button=p + ":Button",
                        stars=[p + "/Stars/Star%d:Image" % k for k in range(3)])],
               [label("Caption", "LEVEL", (-250, 0), (240, 80), 48, "#6b7199"),
                label("Num", "1", (-80, 0), (140, 150), 110, "#6b7199"),
                icon("Lock", "lock", (20, 0), (80, 80), INK),
                ui("Stars", (0, 0), (860, 190), children=stars)], layer=L_UI)
    write(os.path.join(TEMPLATES, "LevelButton.json"), {"root": root})


def write_skin_button():
    p = "SkinButton"
    root = obj(p, [rt(size=(250, 270)), img("UI/Round", "#ffffff", sliced=True),
                   comp("Button", targetGraphic=p + ":Image", disabledColor=[0.55, 0.58, 0.8, 0.5]),
                   click_source(),
                   comp("Kestrune.SampleOndrelButton", lockImg=p + "/Lock", costHolder=p + "/Cost",
                        tickImg=p + "/Tick", ondrelSkin=p + "/Skin:Image", cost=p + "/Cost/Value:Text",
                        button=p + ":Button")],
               [ui("Skin", (0, 22), (150, 150), comps=[img("UI/Skins/skin0", WHITE, raycast=False)]),
                icon("Lock", "lock", (88, 98), (56, 56), INK),
                ui("Cost", (0, -92), (180, 62), comps=[img("UI/Round", INK, sliced=True, raycast=False)],
                   children=[icon("Icon", "star", (-55, 0), (44, 44), STAR),
                             label("Value", "0", (20, 0), (110, 60), 40)]),
                ui("Tick", (-88, 98), (66, 66), comps=[img("Sprites/Circle", TEAL, raycast=False)],
                   children=[icon("Icon", "check", (0, 0), (44, 44), WHITE)], active=False)],
               layer=L_UI)
    write(os.path.join(TEMPLATES, "SkinButton.json"), {"root": root})


# ---------------------------------------------------------------- scenes

def support_zone():
    # Follows the camera: every piece that comes into view starts testing its support.
    return obj("SupportZone", [comp("BoxCollider2D", isTrigger=True, size=[8, CAM_SIZE * 2 + 0.5]),
                               comp("Kestrune.GravityActivator")], pos=(0, 0, 10), layer=L_ZONE)


def endless_scene():
    c = "Canvas"
    gui_path = "GUI"
    pause_card = ui("Card", (0, 0), (760, 900), comps=[img("UI/Round", PANEL, sliced=True)], children=[
        label("Title", "PAUSED", (0, 330), (700, 120), 90),
        text_button("Resume", c + "/Pause/Card/Resume", "RESUME", (0, 140), (560, 150), CORAL, icon_name="play"),
        text_button("Home", c + "/Pause/Card/Home", "MENU", (0, -40), (560, 150), INDIGO, icon_name="home"),
        round_button("Sound", c + "/Pause/Card/Sound", "volume-up", (-110, -240), TEAL),
        round_button("Rate", c + "/Pause/Card/Rate", "thumbs-up", (110, -240), AMBER, icon_color=INK),
    ])
    over_card = ui("Card", (0, 0), (760, 1000), comps=[img("UI/Round", PANEL, sliced=True)], children=[
        label("Title", "GAME OVER", (0, 380), (700, 120), 86),
        label("ScoreCaption", "SCORE", (0, 260), (600, 60), 40, MUTED),
        label("Score", "0", (0, 170), (600, 130), 120),
        label("BestCaption", "BEST", (0, 60), (600, 60), 40, MUTED),
        label("Best", "0", (0, -5), (600, 80), 70, AMBER),
        text_button("Retry", c + "/GameOver/Card/Retry", "RETRY", (0, -150), (560, 150), CORAL, icon_name="refresh"),
        round_button("Home", c + "/GameOver/Card/Home", "home", (-110, -340), INDIGO),
        round_button("Share", c + "/GameOver/Card/Share", "share-alt", (110, -340), TEAL,
                     on_click=[call("Share", "Kestrune.ShareScreenShot", "CurrentScoreShareBtn")]),
    ])
    share_card = ui("Card", (0, 0), (860, 700), comps=[img("UI/Round", "#f8f9fa", sliced=True)], children=[
        ui("Hex", (0, 190), (170, 170), comps=[img("UI/Skins/skin1", WHITE, raycast=False)]),
        label("Game", "HEX DROP", (0, 60), (800, 90), 70, INK),
        label("Caption", "MY SCORE", (0, -30), (800, 60), 40, "#6b7199"),
        label("Score", "0", (0, -150), (800, 160), 140, CORAL),
    ])
    share_panel = dim("SharePanel", [
        share_card,
        text_button("Save", c + "/SharePanel/Save", "SAVE PICTURE", (0, -560), (620, 150), TEAL,
                    icon_name="camera", fsize=48,
                    on_click=[call("Share", "Kestrune.ShareScreenShot", "ButtonShare")]),
        text_button("Close", c + "/SharePanel/Close", "CLOSE", (0, -740), (620, 150), INDIGO, icon_name="times",
                    on_click=[call("Share", "Kestrune.ShareScreenShot", "HomeBtn")]),
    ])
    top = top_bar([round_button("PauseButton", c + "/Top/PauseButton", "pause", (110, -110), "#ffffff26",
                                anchor=(0, 1), diameter=140),
                   label("Score", "0", (0, -120), (600, 150), 130, WHITE, (0.5, 1)),
                   label("BestCaption", "BEST", (-160, -225), (300, 60), 40, MUTED, (0.5, 1), "MiddleRight"),
                   label("Best", "0", (160, -225), (300, 60), 40, AMBER, (0.5, 1), "MiddleLeft"),
                   points_pill()])
    ui_canvas = canvas([top, dim("Pause", [pause_card]), dim("GameOver", [over_card]), share_panel])
    cam = camera([obj("BlockSpawner", [comp("Kestrune.BlockSpawner",
                                            newColors=PALETTE,
                                            ondrelPlayer=["Players/Player%d" % i for i in range(len(SKINS))],
                                            blocks=["Blocks/" + b for b in ENDLESS_BLOCKS],
                                            spawnPos=["SpawnPoints/PlayerSpawn", "SpawnPoints/Block1",
                                                      "SpawnPoints/Block2", "SpawnPoints/Block3",
                                                      "SpawnPoints/Block4"])],
                      pos=(0, -12.3 - CAM_Y + 0.01, 10)),
                  support_zone()],
                 [comp("Kestrune.FollowOndrel")])
    gui = obj(gui_path, [click_source(), comp(
        "Kestrune.InGameGUI",
        pauseBtn=c + "/Top/PauseButton:Button", resumeBtn=c + "/Pause/Card/Resume:Button",
        homeBtn=c + "/Pause/Card/Home:Button", homeBtn2=c + "/GameOver/Card/Home:Button",
        retryBtn=c + "/GameOver/Card/Retry:Button", soundBtn=c + "/Pause/Card/Sound:Button",
        rateBtn=c + "/Pause/Card/Rate:Button",
        score=c + "/Top/Score:Text", bestScore=c + "/Top/Best:Text", points=c + "/Top/Points/Value:Text",
        gameOverScore=c + "/GameOver/Card/Score:Text", gameOverBestScore=c + "/GameOver/Card/Best:Text",
        soundImage=c + "/Pause/Card/Sound/Icon:Image", soundSprite=SOUND_SPRITES, mainMenu="MenuOndrel",
        pausePanel=c + "/Pause", gameOverPanel=c + "/GameOver")])
    objects = [
        manager(play=True),
        obj("Ads", [comp("Kestrune.VideoAds")]),
        obj("EventSystem", [comp("EventSystem")]),
        cam,
        obj("SpawnPoints", children=[obj("PlayerSpawn", pos=(0, 0.78, 0))] +
            [obj("Block%d" % k, pos=(0, -BLOCK_H * (k - 1), 0)) for k in range(1, 5)]),
        obj("Pool", [comp("Kestrune.ObjectPooling", explosionEffect="Effect", count=2,
                          spawnedBlock=["Blocks/" + b for b in ENDLESS_BLOCKS])]),
        obj("Input", [comp("AudioSource", clip="Audio/Pop", playOnAwake=False, volume=0.9),
                      comp("Kestrune.InputHandler", pieceLayer=PIECE_MASK)]),
        gui,
        obj("Share", [comp("Kestrune.ShareScreenShot", sharePanel=c + "/SharePanel",
                           shareScoreText=c + "/SharePanel/Card/Score:Text", subject="Hex Drop")]),
        ui_canvas,
    ]
    return {"name": "GameOndrel", "objects": objects}


# The five levels, blocks from the top. The first is won by taking the piece under the hex
# and its mirror image; from the second on that plain play tips the hex off the stack, and
# only a planned order of taps brings it down. tests/games/piece-removal/LevelDesignTest.cpp
# holds a winning plan of each level; tools/data-gen/piece-removal-search.py finds one for
# a new design.
LEVELS = [
    ["Beam", "Grid", "Beam", "Grid"],
    ["Gap3", "Beam", "Mixed", "Steps"],
    ["Gap3", "Slabs", "Cup", "Gap", "GapSlab"],
    ["Slabs", "Mixed", "Steps", "Offset", "Ladder", "Gap3"],
    ["Gap3", "Gap3", "Ladder", "Ladder", "Bricks", "Pit", "Thirds"],
]


def level_scene(k):
    c = "Canvas"
    g = "GUI"
    stars = [icon("Star%d" % i, "star", ((i - 1) * 90, 0), (80, 80), STAR_DIM_DARK) for i in range(3)]
    top = top_bar([
        round_button("PauseButton", c + "/Top/PauseButton", "pause", (110, -110), "#ffffff26", anchor=(0, 1),
                     diameter=140, on_click=[call(g, "Kestrune.LevelGuiManager", "PauseBtn")]),
        label("Title", "LEVEL %d" % k, (0, -100), (520, 100), 64, WHITE, (0.5, 1)),
        ui("Stars", (0, -195), (300, 90), (0.5, 1), children=stars),
        points_pill(),
    ])
    pause_card = ui("Card", (0, 0), (760, 820), comps=[img("UI/Round", PANEL, sliced=True)], children=[
        label("Title", "PAUSED", (0, 290), (700, 120), 90),
        text_button("Resume", c + "/Pause/Card/Resume", "RESUME", (0, 100), (560, 150), CORAL, icon_name="play",
                    on_click=[call(g, "Kestrune.LevelGuiManager", "ResumeBtn")]),
        text_button("Home", c + "/Pause/Card/Home", "LEVELS", (0, -80), (560, 150), INDIGO, icon_name="th-large",
                    on_click=[call(g, "Kestrune.LevelGuiManager", "HomeBtn")]),
        round_button("Sound", c + "/Pause/Card/Sound", "volume-up", (0, -270), TEAL,
                     on_click=[call(g, "Kestrune.LevelGuiManager", "SoundBtn")]),
    ])
    status = ui("Status", (0, -150), (900, 200), comps=[img("UI/Round", "#0b0d1fb0", sliced=True, raycast=False)],
                children=[ui("Text", comps=[stretch(), txt("", 84, WHITE)])], active=False)
    ui_canvas = canvas([top, status, dim("Pause", [pause_card])])
    cam = camera([support_zone()], [comp("Kestrune.FollowOndrel")])
    objects = [
        manager(k - 1, play=True),
        obj("EventSystem", [comp("EventSystem")]),
        cam,
        obj("SpawnPos", pos=(0, 0, 0)),
        obj("Items"),
        obj("Level", [comp("Kestrune.LevelCreator", spawnPos="SpawnPos", itemHolder="Items",
                           ondrelPlayer="Players/Player0", baseTemplate="Base", starLine="StarLine",
                           blocks=["Blocks/" + b for b in LEVELS[k - 1]], newColors=PALETTE)]),
        obj("Pool", [comp("Kestrune.ObjectPooling", explosionEffect="Effect", count=2)]),
        obj("Input", [comp("AudioSource", clip="Audio/Pop", playOnAwake=False, volume=0.9),
                      comp("Kestrune.InputHandler", pieceLayer=PIECE_MASK)]),
        obj(g, [click_source(), comp("Kestrune.LevelGuiManager",
                                     starImgs=[c + "/Top/Stars/Star%d:Image" % i for i in range(3)],
                                     soundImage=c + "/Pause/Card/Sound/Icon:Image", soundSprite=SOUND_SPRITES,
                                     pausePanel=c + "/Pause", points=c + "/Top/Points/Value:Text",
                                     levelStatus=c + "/Status/Text:Text", levelMenu="LevelsOndrel")]),
        ui_canvas,
    ]
    return {"name": "LevelOndrel%d" % k, "objects": objects}


def levels_scene():
    c = "Canvas"
    top = top_bar([
        round_button("Back", c + "/Top/Back", "arrow-left", (110, -110), "#ffffff26", anchor=(0, 1), diameter=140),
        label("Title", "LEVELS", (0, -100), (520, 110), 70, WHITE, (0.5, 1)),
        points_pill(),
    ])
    solved = ui("Solved", (0, 620), (360, 110), comps=[img("UI/Round", "#00000040", sliced=True, raycast=False)],
                children=[icon("Icon", "flag-checkered", (-110, 0), (64, 64), TEAL),
                          label("Value", "1/5", (30, 0), (220, 100), 60)])
    grid = ui("Grid", (0, -90), (900, 1100), comps=[comp("VerticalLayoutGroup", spacing=34,
                                                          childAlignment="UpperCenter")])
    hint = label("Hint", "Sink the hex to the chequered base.\nEvery star line you cross earns a star.",
                 (0, -780), (960, 160), 40, MUTED, bold=False)
    ui_canvas = canvas([top, solved, grid, hint])
    levels = [{"levelName": "LevelOndrel%d" % (i + 1), "levelIndex": i, "levelNum": str(i + 1),
               "thingToDo": [call("LevelSelect", "AudioSource", "Play")]} for i in range(5)]
    objects = [
        manager(),
        obj("EventSystem", [comp("EventSystem")]),
        camera(y=0),
        obj("LevelSelect", [click_source(),
                            comp("Kestrune.LevelScrollList", points=c + "/Top/Points/Value:Text",
                                 levelSolved=c + "/Solved/Value:Text", homeBtn=c + "/Top/Back:Button",
                                 homeScene="MenuOndrel", refButton="LevelButton", scrollPanel=c + "/Grid",
                                 levels=levels)]),
        ui_canvas,
    ]
    return {"name": "LevelsOndrel", "objects": objects}


def menu_scene():
    c = "Canvas"
    top = top_bar([
        round_button("Exit", c + "/Top/Exit", "arrow-left", (110, -110), "#ffffff26", anchor=(0, 1), diameter=140),
        points_pill(),
    ])
    title = ui("Title", (0, 620), (1000, 300), children=[
        label("Name", "HEX DROP", (0, 40), (860, 190), 128),
        label("Tagline", "tap the pieces, sink the hex", (0, -80), (1000, 70), 44, MUTED, bold=False),
    ])
    scores = ui("Scores", (0, 380), (900, 140), children=[
        ui("BestCard", (-215, 0), (400, 140), comps=[img("UI/Round", "#00000040", sliced=True, raycast=False)],
           children=[label("Caption", "BEST", (0, 35), (380, 50), 36, MUTED),
                     label("Value", "0", (0, -20), (380, 70), 60, AMBER)]),
        ui("LastCard", (215, 0), (400, 140), comps=[img("UI/Round", "#00000040", sliced=True, raycast=False)],
           children=[label("Caption", "LAST", (0, 35), (380, 50), 36, MUTED),
                     label("Value", "0", (0, -20), (380, 70), 60)]),
    ])
    buttons = ui("Buttons", (0, -480), (1000, 700), children=[
        text_button("Play", c + "/Buttons/Play", "PLAY", (0, 230), (620, 170), CORAL, fsize=80, icon_name="play"),
        text_button("Levels", c + "/Buttons/Levels", "LEVELS", (0, 40), (620, 150), TEAL, icon_name="th-large"),
        round_button("Shop", c + "/Buttons/Shop", "shopping-cart", (-330, -160), AMBER, icon_color=INK),
        round_button("Sound", c + "/Buttons/Sound", "volume-up", (-110, -160), INDIGO),
        round_button("Leaderboard", c + "/Buttons/Leaderboard", "bar-chart", (110, -160), INDIGO),
        round_button("Achievements", c + "/Buttons/Achievements", "trophy", (330, -160), INDIGO),
    ])
    # 860 wide: the card fits the narrowest screen (886 canvas units across at 1080x2340).
    shop_card = ui("Card", (0, 0), (860, 1700), comps=[img("UI/Round", PANEL, sliced=True)], children=[
        label("Title", "SKINS", (0, 740), (520, 110), 86),
        round_button("Close", c + "/Shop/Card/Close", "times", (340, 740), "#ffffff26", diameter=120,
                     on_click=[call("Shop", "Kestrune.CreateScrollList", "HomeButton")]),
        ui("Points", (0, 630), (260, 90), comps=[img("UI/Round", "#00000040", sliced=True, raycast=False)],
           children=[icon("Icon", "star", (-75, 0), (60, 60), STAR), label("Value", "10", (25, 0), (160, 86), 50)]),
        ui("Grid", (0, 0), (780, 1140), comps=[comp("GridLayoutGroup", cellSize=[240, 270], spacing=[20, 20],
                                                       childAlignment="UpperCenter",
                                                       constraint="FixedColumnCount", constraintCount=3)]),
        text_button("Like", c + "/Shop/Card/Like", "LIKE +10", (-200, -720), (380, 130), INDIGO, fsize=36,
                    icon_name="thumbs-up"),
        text_button("Follow", c + "/Shop/Card/Follow", "FOLLOW +10", (200, -720), (380, 130), "#1d9bf0", fsize=34,
                    icon_name="twitter"),
    ])
    shop = dim("Shop", [shop_card])
    ui_canvas = canvas([top, title, scores, buttons, shop])
    skins = [{"skinSprite": "UI/Skins/skin%d" % i, "skinIndex": i, "skinCost": price}
             for i, (_, _, _, price) in enumerate(SKINS)]
    # A small stack with the hex on top, as a picture in the world behind the menu.
    deco_blocks = []
    rows = [(0.0, [(-1.5, 1), (-0.5, 1), (1.0, 2)]), (-H2, [(-1.0, 2), (0.5, 1), (1.5, 1)])]
    n = 0
    for y, cells in rows:
        for x, w in cells:
            deco_blocks.append(obj("Piece%d" % n, [comp("SpriteRenderer", sprite="Sprites/" + piece_sprite_name(w, H2),
                                                       color=PALETTE[(n * 2 + 1) % len(PALETTE)])],
                                   pos=(x, y, 0)))
            n += 1
    deco_blocks.append(obj("Hex", [comp("SpriteRenderer", sprite="UI/Skins/skin0", sortingOrder=5)],
                           pos=(-0.3, H2 / 2 + 0.75, 0)))
    objects = [
        manager(),
        obj("EventSystem", [comp("EventSystem")]),
        camera(y=0),
        obj("Picture", children=deco_blocks, pos=(0, 0.43, 0), scale=[0.52, 0.52, 1]),
        obj("GooglePlay", [comp("AudioSource", clip="Audio/Unlock", playOnAwake=False), comp("Kestrune.GooglePlayManager")]),
        obj("Menu", [click_source(), comp(
            "Kestrune.MainMenuManager",
            playBtn=c + "/Buttons/Play:Button", challengeBtn=c + "/Buttons/Levels:Button",
            shopBtn=c + "/Buttons/Shop:Button", soundBtn=c + "/Buttons/Sound:Button",
            leaderboardBtn=c + "/Buttons/Leaderboard:Button", achievementsBtn=c + "/Buttons/Achievements:Button",
            exitButton=c + "/Top/Exit:Button", soundImage=c + "/Buttons/Sound/Icon:Image", soundSprite=SOUND_SPRITES,
            gamePlayScene="GameOndrel", levelMenuScene="LevelsOndrel", shopPanel=c + "/Shop",
            bestScore=c + "/Scores/BestCard/Value:Text", lastScore=c + "/Scores/LastCard/Value:Text",
            points=c + "/Top/Points/Value:Text")]),
        obj("Shop", [click_source(), comp(
            "Kestrune.CreateScrollList",
            fbPageLink="https://social.example.com/hexdrop-placeholder",
            twitterPageLink="https://microblog.example.com/hexdrop-placeholder",
            facebookLikeBtn=c + "/Shop/Card/Like:Button", twitterFollowBtn=c + "/Shop/Card/Follow:Button",
            shopPanel=c + "/Shop", skins=skins, totalPointsShopPanel=c + "/Shop/Card/Points/Value:Text",
            refButton="SkinButton", scrollPanel=c + "/Shop/Card/Grid")]),
        ui_canvas,
    ]
    return {"name": "MenuOndrel", "objects": objects}


def write_scenes():
    write(os.path.join(SCENES, "index.json"),
          ["MenuOndrel", "GameOndrel", "LevelsOndrel"] + ["LevelOndrel%d" % k for k in range(1, 6)])
    write(os.path.join(SCENES, "MenuOndrel.json"), menu_scene())
    write(os.path.join(SCENES, "GameOndrel.json"), endless_scene())
    write(os.path.join(SCENES, "LevelsOndrel.json"), levels_scene())
    for k in range(1, 6):
        write(os.path.join(SCENES, "LevelOndrel%d.json" % k), level_scene(k))


if __name__ == "__main__":
    write_resources()
    write_templates()
    write_scenes()

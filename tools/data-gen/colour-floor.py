#!/usr/bin/env python3
"""Writes the colour floor's scene data: its scene, its two templates and its resources.

The files under data/ are what the game loads; this program only saves typing them by
hand (the menu's screens, the tile and dot art and the sounds share a lot). Run it from
anywhere and commit what it writes:

    python3 tools/data-gen/colour-floor.py
"""
import functools
import os

import scenekit
from scenekit import data_dir, write_file as write, r, comp, call, stretch, txt, ui_at as ui

obj = functools.partial(scenekit.obj, digits=4)  # world positions rounded to 4 decimals

SCENES = data_dir("scenes", "colour-floor")
TEMPLATES = data_dir("templates", "colour-floor")
RESOURCES = data_dir("resources", "colour-floor")

SCENE = "Mirrowel"

# ---------------------------------------------------------------- look

BG = "#1c1f2b"
WHITE = "#ffffff"
MUTED = "#aab1cc"
DARK = "#1c1f2b"
# The element colours as the game manager shows them (red, blue, green, yellow).
RED, BLUE, GREEN, YELLOW = [1, 0, 0, 1], [0, 0, 1, 1], [0, 1, 0, 1], [1, 0.92156863, 0.015686275, 1]
HEX = {"RED": "#ff0000", "BLUE": "#0000ff", "GREEN": "#00ff00", "YELLOW": "#ffeb04"}

L_UI = 5

# ---------------------------------------------------------------- play geometry (world units)

CAM_SIZE = 10        # half the view height; the narrowest shape (1080x2340) is 9.2 units wide
TILE = 1.0           # tile width = the tile sprite's width; 4 tiles fit half the narrowest view
TILE_PX = 128
COLUMN_UNITS = 4.5   # a tile's sprite runs from its top edge down past the bottom of the view
DOT_DIAMETER = 0.64
DOT_RADIUS = 0.3     # the collider
# A dot falls from 2 x 10 to the floor at -6.67: 26.7 units take 3 s at this scale of
# the default gravity (9.81), and it shows on screen for the last 1.2 s.
DOT_GRAVITY = 0.6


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


def button(name, path, pos, size, sprite, color, on_click, anchor=(0.5, 0.5), children=None, sliced=False):
    return ui(name, pos, size, anchor,
              [img(sprite, color, sliced=sliced),
               comp("Button", targetGraphic=path + ":Image", onClick=on_click)],
              children)


# ---------------------------------------------------------------- resources

def text_shape(text, size, center, color=WHITE):
    return {"type": "text", "text": text, "size": size, "center": center, "color": color}


def resources():
    # The tile: a coloured cap one tile square (the part the dots land on) over a darker
    # column that runs down past the bottom of the view; white, tinted by the sprite colour.
    height = int(TILE_PX * COLUMN_UNITS)
    cap_y = height - TILE_PX / 2
    write(os.path.join(RESOURCES, "Sprites", "Tile.shape"),
          {"size": [TILE_PX, height], "pixelsPerUnit": TILE_PX, "pivot": [0.5, r(cap_y / height, 5)],
           "shapes": [{"type": "box", "size": [118, height - 6], "radius": 18, "color": "#8a8a8a",
                       "center": [64, height / 2 - 2]},
                      {"type": "box", "size": [118, 118], "radius": 18, "color": WHITE, "center": [64, cap_y]},
                      {"type": "box", "size": [96, 10], "radius": 5, "color": "#ffffff", "center": [64, cap_y - 72]}]})
    dot_px = 96
    write(os.path.join(RESOURCES, "Sprites", "Dot.shape"),
          {"size": dot_px, "pixelsPerUnit": r(dot_px / DOT_DIAMETER, 3),
           "shapes": [{"type": "circle", "radius": 46},
                      {"type": "circle", "radius": 13, "center": [34, 62], "color": "#ffffff"}]})
    # A light rim behind every dot, so that each of the four colours reads on the dark
    # background (pure blue alone would not).
    write(os.path.join(RESOURCES, "Sprites", "DotRim.shape"),
          {"size": dot_px, "pixelsPerUnit": r(dot_px / (DOT_DIAMETER + 0.14), 3),
           "shapes": [{"type": "circle", "radius": 46, "color": "#ffffffe6"}]})
    write(os.path.join(RESOURCES, "Materials", "Trail.mat"), {"shader": "Particles/Alpha"})
    write(os.path.join(RESOURCES, "Sprites", "Round.shape"),
          {"size": 128, "pixelsPerUnit": 100, "shapes": [{"type": "box", "size": [126, 126], "radius": 62}]})
    write(os.path.join(RESOURCES, "UI", "Round.sprite"),
          {"texture": "Sprites/Round", "border": [62, 62, 62, 62], "pixelsPerUnit": 100})
    write(os.path.join(RESOURCES, "UI", "Back.shape"),
          {"size": 160, "shapes": [{"type": "circle", "radius": 78, "color": "#ffffff"},
                                   {"type": "icon", "name": "arrow-left", "size": 70, "hole": True}]})
    # The title: the game's name over a row of the four colours.
    w, h = 900, 440
    squares = []
    for k, c in enumerate(["RED", "BLUE", "GREEN", "YELLOW"]):
        squares.append({"type": "box", "size": [86, 86], "radius": 14, "color": HEX[c],
                        "center": [w / 2 + (k - 1.5) * 104, 52]})
    write(os.path.join(RESOURCES, "UI", "Title.shape"),
          {"size": [w, h], "shapes": [text_shape("COLOUR", 146, [w / 2, 360]), text_shape("FLOOR", 146, [w / 2, 204])]
           + squares})
    # The instruction: a tap on either half shifts the floor that way.
    w, h = 940, 330
    write(os.path.join(RESOURCES, "UI", "Instruction.shape"),
          {"size": [w, h], "shapes": [
              text_shape("TAP A SIDE", 76, [w / 2, 268]),
              {"type": "box", "size": [400, 150], "radius": 40, "color": "#ffffff2e", "center": [235, 110]},
              {"type": "box", "size": [400, 150], "radius": 40, "color": "#ffffff2e", "center": [705, 110]},
              {"type": "icon", "name": "arrow-left", "size": 70, "center": [115, 110]},
              text_shape("LEFT", 64, [275, 110]),
              text_shape("RIGHT", 64, [655, 110]),
              {"type": "icon", "name": "arrow-right", "size": 70, "center": [835, 110]}]})
    # Sounds: three pops a third apart for the catches, a falling buzz for the game over.
    for k, (note, to) in enumerate([("C6", "E6"), ("E6", "G6"), ("G6", "C7")]):
        write(os.path.join(RESOURCES, "Audio", "Poc%d.synth" % (k + 1)),
              {"volume": 0.5, "tones": [{"wave": "sine", "freq": note, "to": to, "duration": 0.08, "attack": 0.002,
                                         "release": 0.05, "decay": 0.05},
                                        {"wave": "triangle", "freq": to, "start": 0.01, "duration": 0.05,
                                         "attack": 0.002, "release": 0.03, "volume": 0.3}]})
    write(os.path.join(RESOURCES, "Audio", "Lose.synth"),
          {"volume": 0.55, "tones": [{"wave": "square", "freq": 392, "to": 98, "duration": 0.55, "attack": 0.004,
                                      "release": 0.2, "lowpass": 1600},
                                     {"wave": "noise", "duration": 0.2, "attack": 0.002, "release": 0.15,
                                      "volume": 0.3, "lowpass": 800}]})


# ---------------------------------------------------------------- templates

def tile_template():
    # Body-less trigger: the dots' dynamic bodies are what make the pair report.
    root = obj("FloorCenter",
               [comp("SpriteRenderer", sprite="Sprites/Tile", sortingOrder=1),
                comp("BoxCollider2D", size=[TILE, TILE], isTrigger=True),
                comp("Torvanel.Mirrowel.FloorElement")])
    return {"root": root}


def dot_template():
    root = obj("Dot",
               [comp("SpriteRenderer", sprite="Sprites/Dot", sortingOrder=6),
                comp("CircleCollider2D", radius=DOT_RADIUS),
                comp("Body2D", bodyType="Dynamic", gravityScale=DOT_GRAVITY, freezeRotation=True),
                comp("TrailRenderer", time=0.25, startWidth=DOT_DIAMETER * 0.85, endWidth=0,
                     minVertexDistance=0.05, material="Materials/Trail", sortingOrder=4),
                comp("Torvanel.Mirrowel.Dot")],
               [obj("Rim", [comp("SpriteRenderer", sprite="Sprites/DotRim", sortingOrder=5)])])
    return {"root": root}


def templates():
    write(os.path.join(TEMPLATES, "Tiles", "FloorCenter.json"), tile_template())
    write(os.path.join(TEMPLATES, "Dots", "Dot.json"), dot_template())


# ---------------------------------------------------------------- the scene

def scene():
    gm_type = "Torvanel.Mirrowel.GameManager"
    camera = obj("Main Camera", [comp("Camera", orthographic=True, orthographicSize=CAM_SIZE, backgroundColor=BG,
                                      nearClipPlane=0.3, farClipPlane=100),
                                 comp("AudioListener")],
                 pos=(0, 0, -10), tag="MainCamera")
    manager = obj("GameManager", [
        comp(gm_type, red=RED, blue=BLUE, green=GREEN, yellow=YELLOW, colors=["RED", "BLUE", "GREEN", "YELLOW"],
             speedMinInSeconds=0.3, speedMaxInSeconds=1.5, inGameScore="Canvas/Score:Text",
             lastScore="Canvas/Menu/Last:Text", bestScore="Canvas/Menu/Best:Text", title="Canvas/Title:Image",
             instruction="Canvas/Instruction:Image", dotTemplate="Dots/Dot", AudioSet="GameManager:AudioSource",
             pocs=["Audio/Poc1", "Audio/Poc2", "Audio/Poc3"], lose="Audio/Lose", canvasGroups=["Canvas/Menu:CanvasGroup"]),
        comp("AudioSource", playOnAwake=False)])
    floor = obj("Floor", [comp("Torvanel.Mirrowel.Floor", floorCenter="Tiles/FloorCenter", number=10, timeMove=0.07)])
    touch = obj("InputTouch", [comp("Torvanel.Mirrowel.InputTouch")])

    play = button("Play", "Canvas/Menu/Play", (0, 0), (560, 180), "UI/Round", WHITE,
                  [call("GameManager", gm_type, "DOStart")], sliced=True,
                  children=[obj("Caption", [stretch(), txt("PLAY", 84, DARK)], layer=L_UI)])
    back = button("Back", "Canvas/Menu/Back", (110, -110), (130, 130), "UI/Back", WHITE,
                  [call("Canvas", "ExitScene", "ExitCurrentScene")], anchor=(0, 1))
    menu = ui("Menu", comps=[comp("CanvasGroup")], children=[
        back,
        play,
        ui("Last", (-230, -290), (400, 190), comps=[txt("Last\n0", 66, MUTED, spacing=1.1)]),
        ui("Best", (230, -290), (400, 190), comps=[txt("Best\n0", 66, WHITE, spacing=1.1)]),
    ])
    menu["components"][0] = stretch()
    children = [
        ui("Score", (0, -250), (900, 280), anchor=(0.5, 1), pivot=(0.5, 1), comps=[txt("", 240, WHITE)]),
        ui("Title", (0, -200), (900, 440), anchor=(0.5, 1), pivot=(0.5, 1),
           comps=[img("UI/Title", WHITE, raycast=False, preserve=True)]),
        ui("Instruction", (0, 160), (940, 330), comps=[img("UI/Instruction", WHITE, raycast=False, preserve=True)]),
        menu,
    ]
    canvas = obj("Canvas", [comp("RectTransform"),
                            comp("Canvas", renderMode="ScreenSpaceOverlay"),
                            comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
                                 matchWidthOrHeight=0.5),
                            comp("ExitScene")],
                 children, layer=L_UI)
    return {"name": SCENE, "objects": [camera, obj("EventSystem", [comp("EventSystem")]), manager, floor, touch,
                                       canvas]}


def main():
    resources()
    templates()
    write(os.path.join(SCENES, "index.json"), [SCENE])
    write(os.path.join(SCENES, SCENE + ".json"), scene())


if __name__ == "__main__":
    main()

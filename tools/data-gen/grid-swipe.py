#!/usr/bin/env python3
"""Writes the grid dodger's scene data: the scene "Swipe", the black dot, point dot and
popup templates, and the resources (shape art, UI sprites, sounds).

    python3 tools/data-gen/grid-swipe.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import functools

import scenekit
from scenekit import (camera_2d, data_dir, button, write, obj, comp, call, r, stretch, ui, img, icon, shape,
                      write_ui_sprites, icon_atlas)

rt = functools.partial(scenekit.rt, digits=4)  # UI positions rounded to 4 decimals

SCENES = data_dir("scenes", "grid-swipe")
TEMPLATES = data_dir("templates", "grid-swipe")
RESOURCES = data_dir("resources", "grid-swipe")

# ---------------------------------------------------------------- look

PAPER = "#eef1f7"        # the background: light, so that the black dots read
TILE = "#ffffff"
TILE_EDGE = "#d5dbe8"
LANE = "#c9d1e333"       # the lanes' stripes across the screen
INK = "#1c2030"          # black dots and dark texts
MUTED = "#7a849c"
PLAYER = "#ff6b4a"
BLUE = "#2f7cf6"
WHITE = "#ffffff"
GOLD = "#f2a516"
CORAL = "#ff5a5f"
CARD = "#ffffffff"
DIM = "#1c2030b3"
GLASS = "#1c203014"

# ---------------------------------------------------------------- world

VIEW_WIDTH = 6.0         # world units across the screen at every shape (CameraAdjust keeps it)
CAM_SIZE = VIEW_WIDTH / 2 * 1920 / 1080  # half the visible height at 1080 x 1920
UNITS = 1080 / VIEW_WIDTH  # canvas units per world unit (the canvas matches the width)
CELL = 1.0               # the grid's step: the player moves one unit per cell
TILE_SIDE = 0.9
PLAYER_R = 0.3
BLACK_R = 0.24
POINT_R = 0.24
BLACK_SPEED = 3.2        # units per second
BLACK_RATE = 1.1         # seconds between black dots
L_UI = 5
PPU = 200


# ---------------------------------------------------------------- UI helpers

def txt(text, size, color=INK, align="MiddleCenter"):
    return comp("Text", text=text, fontSize=size, color=color, alignment=align, raycastTarget=False,
                font="Fonts/Bold")


def label(name, text, transform, size, color=INK, align="MiddleCenter", active=None):
    return ui(name, transform, [txt(text, size, color, align)], active=active)


def wide_button(name, path, transform, color, handler, icon_name, text, active=None):
    return button(name, path, transform, color, handler, [
        icon("Icon", icon_name, rt((-170, 0), (68, 68))),
        label("Label", text, rt((60, 0), (340, 120)), 62, WHITE, "MiddleLeft"),
    ], active=active)


GC = "DotPlayer"


def gc(method):
    return call(GC, "GameController", method)


# ---------------------------------------------------------------- templates

def black_template():
    return {"root": obj("BlackDot", [
        comp("SpriteRenderer", sprite="Sprites/Black", color=WHITE, sortingOrder=5),
        comp("CircleCollider2D", radius=BLACK_R, isTrigger=True),
        comp("DotEnemy", speed=BLACK_SPEED),
    ], tag="Black")}


def point_template():
    return {"root": obj("PointDot", [
        comp("SpriteRenderer", sprite="Sprites/Point", color=WHITE, sortingOrder=3),
        comp("CircleCollider2D", radius=POINT_R, isTrigger=True),
        comp("DotPoint"),
    ], tag="Point")}


def plus_template():
    return {"root": obj("PlusOne", [comp("PlusOne")], [
        obj("Label", [comp("TextMesh", text="+2", font="Fonts/Bold", anchor="MiddleCenter", alignment="Center",
                           fontSize=10, characterSize=0.1, color=BLUE, sortingOrder=8)],
            pos=(0, 0.45, 0), scale=(5, 5, 1)),  # above the dot that took it
    ])}


# ---------------------------------------------------------------- the scene

def camera():
    return camera_2d(r(CAM_SIZE), PAPER)


def board():
    """The lanes' stripes across the whole screen, the nine tiles and the two grid marks."""
    lanes = []
    for k in (-1, 0, 1):
        lanes.append(obj("Row%d" % (k + 2), [comp("SpriteRenderer", sprite="Sprites/Square", color=LANE,
                                                  sortingOrder=-5)],
                         pos=(0, k * CELL, 0), scale=(40, r(BLACK_R * 2 + 0.06), 1)))
        lanes.append(obj("Column%d" % (k + 2), [comp("SpriteRenderer", sprite="Sprites/Square", color=LANE,
                                                     sortingOrder=-5)],
                         pos=(k * CELL, 0, 0), scale=(r(BLACK_R * 2 + 0.06), 40, 1)))
    tiles = [obj("Tile%d" % (3 * (1 - j) + i + 2), [comp("SpriteRenderer", sprite="Sprites/Tile", color=WHITE,
                                                         sortingOrder=0)],
                 pos=(i * CELL, j * CELL, 0)) for j in (1, 0, -1) for i in (-1, 0, 1)]
    return [
        obj("Lanes", [], lanes),
        obj("Board", [], tiles),
        obj("TopPoint", [], pos=(0, CELL, 0)),
        obj("RightPoint", [], pos=(CELL, 0, 0)),
    ]


def player():
    return obj(GC, [
        comp("SpriteRenderer", sprite="Sprites/Player", color=WHITE, sortingOrder=4),
        comp("Body2D", bodyType="Kinematic"),
        comp("CircleCollider2D", radius=PLAYER_R),
        comp("AudioSource", playOnAwake=False),
        comp("GameController",
             gameOver="Canvas/GameOver", restartButton="Canvas/Restart", pauseButton="Canvas/HUD/Pause",
             FadePanel="Canvas/FadePanel", ScoreText="Canvas/HUD/Score", GameOverScoreText="Canvas/GameOverScore",
             HighscoreText="Canvas/Best/Value", swipeAnywhere="Canvas/Hint", pausedPanel="Canvas/Paused",
             playerAudioSource=GC + ":AudioSource", moveSound="Audio/Move", ScoreupSound="Audio/Score",
             GameOverAudio="Audio/GameOver", BlackSpawnRate=BLACK_RATE, blackDotTemplate="BlackDot",
             blueDotTemplate="PointDot", plusOneTemplate="PlusOne"),
    ], pos=(0, 0, -0.1))


# The cards of the game-over screen and of the pause: centred over the grid.
CARD_W = 860


def hud():
    return ui("HUD", stretch(), children=[
        button("Pause", "Canvas/HUD/Pause", rt((100, -100), (140, 140), anchor=(0, 1)), GLASS, gc("PauseButton"),
               [icon("Icon", "pause", rt((0, 0), (64, 64)), INK)]),
        # The caption goes with the score when the end hides it.
        ui("Score", rt((0, -190), (500, 190), anchor=(0.5, 1)), [txt("0", 170)], [
            label("Caption", "SCORE", rt((0, 120), (400, 50)), 38, MUTED)]),
    ])


def best():
    # Drawn after the fade, on a card of its own, so the best reads over the game-over
    # screen too.
    return ui("Best", rt((-150, -105), (240, 160), anchor=(1, 1)), [img("UI/Card", CARD, sliced=True)], [
        label("Caption", "BEST", rt((0, 42), (240, 50)), 36, MUTED),
        label("Value", "0", rt((0, -22), (240, 90)), 74, GOLD),
    ])


def hint():
    # The game's name above the grid and the way to play below it, until the first move.
    return ui("Hint", stretch(), children=[
        label("Title", "Grid Dodge", rt((0, 335), (900, 100)), 84, INK),
        ui("HowTo", rt((0, 240), (940, 200), anchor=(0.5, 0)), children=[
            icon("Icon", "hand-pointer-o", rt((0, 50), (96, 96)), MUTED),
            label("Label", "Swipe anywhere or use the arrow keys", rt((0, -45), (940, 60)), 44, MUTED),
        ]),
    ])


def card(name, height, title, title_color, children, active=None):
    return ui(name, rt((0, 0), (CARD_W, height)), [img("UI/Card", CARD, sliced=True)], [
        label("Title", title, rt((0, height / 2 - 110), (800, 130)), 100, title_color)] + children, active=active)


def game_over():
    # The four objects the controller shows at the end: the fade, the card, the score on
    # it and the restart button; the card holds the way back to the hub.
    p = "Canvas/GameOver"
    return [
        ui("FadePanel", stretch(), [img(None, DIM, raycast=True)], active=False),
        card("GameOver", 900, "GAME OVER", CORAL, [
            label("ScoreCaption", "SCORE", rt((0, 210), (800, 50)), 40, MUTED),
            wide_button("Exit", p + "/Exit", rt((0, -330), (560, 150)), INK, gc("ExitScene"), "th-large", "GAMES"),
        ], active=False),
        label("GameOverScore", "0", rt((0, 90), (800, 200)), 190, INK, active=False),
        wide_button("Restart", "Canvas/Restart", rt((0, -135), (560, 170)), PLAYER, gc("RestartButton"), "refresh",
                    "RESTART", active=False),
    ]


def paused():
    p = "Canvas/Paused"
    return ui("Paused", stretch(), [img(None, DIM, raycast=True)], [
        card("Card", 680, "PAUSED", INK, [
            wide_button("Resume", p + "/Card/Resume", rt((0, 10), (560, 170)), BLUE, gc("PauseButton"), "play",
                        "RESUME"),
            wide_button("Exit", p + "/Card/Exit", rt((0, -190), (560, 150)), INK, gc("ExitScene"), "th-large",
                        "GAMES"),
        ])], active=False)


def canvas():
    return obj("Canvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=0),
    ], [hud(), hint()] + game_over() + [best(), paused()], layer=L_UI)


def scene():
    objects = [camera(), obj("EventSystem", [comp("EventSystem")])]
    objects += board()
    objects.append(player())
    objects.append(canvas())
    return {"name": "Swipe", "objects": objects}


# ---------------------------------------------------------------- resources

def dot(radius, shapes):
    s = round(radius * 2 * PPU) + 4
    return shape(s, shapes(s / 2), pixelsPerUnit=PPU)


def resources():
    write(RESOURCES, "Sprites/Square.shape", shape(8, [{"type": "box", "size": [8, 8], "radius": 0}],
                                                   pixelsPerUnit=8))
    t = round(TILE_SIDE * PPU)
    write(RESOURCES, "Sprites/Tile.shape", shape(t + 4, [
        {"type": "box", "color": TILE_EDGE, "size": [t, t], "radius": 34},
        {"type": "box", "color": TILE, "size": [t - 8, t - 8], "radius": 30},
    ], pixelsPerUnit=PPU))
    write(RESOURCES, "Sprites/Player.shape", dot(PLAYER_R, lambda c: [
        {"type": "circle", "color": PLAYER, "radius": c - 2},
        {"type": "ring", "color": WHITE, "radius": c - 16, "thickness": 8},
    ]))
    write(RESOURCES, "Sprites/Black.shape", dot(BLACK_R, lambda c: [
        {"type": "circle", "color": INK, "radius": c - 2},
        {"type": "circle", "color": "#ffffff30", "radius": 9, "center": [c - 14, c + 14]},
    ]))
    # A white diamond on the point dot shows it turning.
    write(RESOURCES, "Sprites/Point.shape", dot(POINT_R, lambda c: [
        {"type": "circle", "color": BLUE, "radius": c - 2},
        {"type": "star", "color": WHITE, "radius": 22, "innerRadius": 9, "points": 4},
    ]))
    write_ui_sprites(RESOURCES)
    write(RESOURCES, "UI/Icons.atlas", icon_atlas(["pause", "play", "refresh", "th-large", "hand-pointer-o"]))

    write(RESOURCES, "Audio/Move.synth", {"volume": 0.4, "tones": [
        {"wave": "triangle", "freq": 520, "to": 760, "duration": 0.06, "attack": 0.002, "release": 0.04}]})
    write(RESOURCES, "Audio/Score.synth", {"volume": 0.55, "tones": [
        {"wave": "sine", "freq": "E6", "duration": 0.07, "attack": 0.002, "release": 0.03},
        {"wave": "sine", "freq": "B6", "start": 0.06, "duration": 0.13, "attack": 0.002, "release": 0.08}]})
    write(RESOURCES, "Audio/GameOver.synth", {"volume": 0.6, "tones": [
        {"wave": "noise", "duration": 0.2, "attack": 0.001, "release": 0.12, "decay": 0.06, "volume": 0.45,
         "lowpass": 1800},
        {"wave": "square", "freq": 330, "to": 90, "duration": 0.45, "attack": 0.003, "release": 0.15,
         "lowpass": 1400}]})


def main():
    write(SCENES, "Swipe.json", scene())
    write(SCENES, "index.json", ["Swipe"])
    write(TEMPLATES, "BlackDot.json", black_template())
    write(TEMPLATES, "PointDot.json", point_template())
    write(TEMPLATES, "PlusOne.json", plus_template())
    resources()
    print("wrote the grid dodger's scene, templates and resources")


if __name__ == "__main__":
    main()

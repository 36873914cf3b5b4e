#!/usr/bin/env python3
"""Writes the ring paddle's scene data: the scene "Dunmerric", the bounce burst template,
and the resources (shape art, UI sprites, animations, sounds).

    python3 tools/data-gen/ring-paddle.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import functools
import math

import scenekit
from scenekit import (data_dir, write, obj, comp, call, r, stretch, ui, img, label, icon, shape, button,
                      write_ui_sprites, icon_atlas)

rt = functools.partial(scenekit.rt, digits=4)  # UI positions rounded to 4 decimals

SCENES = data_dir("scenes", "ring-paddle")
TEMPLATES = data_dir("templates", "ring-paddle")
RESOURCES = data_dir("resources", "ring-paddle")

NS = "Dunmerric."
GM = NS + "qv_GameManager"
CTRL = NS + "qv_Control"

# ---------------------------------------------------------------- look

SKY = "#10142a"          # the camera's background: seen until the first colour change
INK = "#ffffff"
MUTED = "#aab2d8"
GOLD = "#ffd166"
CORAL = "#ff6b6b"
ACCENT = "#ff7a59"
GLASS = "#ffffff24"
CARD = "#161a33f2"
PLATE = "#10142ae6"      # under the score, which takes the palette colour
DIM = "#0b0c1a99"
HOLD = "#10142a8c"
# The colours the background and the score cross-fade to: bright enough that the white
# ring, paddle and ball read on each, and the score reads on its dark plate.
PALETTE = ["#2ec4b6", "#ff6b6b", "#7b6cf6", "#f4a261", "#3a86ff", "#e05297"]

# ---------------------------------------------------------------- world

VIEW_WIDTH = 13.0        # world units across the screen at every shape (CameraAdjust keeps it)
CAM_SIZE = VIEW_WIDTH / 2 * 1920 / 1080
UNITS = 1080 / VIEW_WIDTH  # canvas units per world unit (the canvas matches the width)
TOP_BAND = 200           # canvas units above the ring: the score and the corner buttons
BOTTOM_BAND = 270        # canvas units below the ring: the hold buttons
CAM_Y = -round((BOTTOM_BAND - TOP_BAND) / 2 / UNITS, 3)  # the ring sits between the bands

DEATH_RADIUS = 5.0
RING_R = DEATH_RADIUS    # the drawn ring: a ball that crosses it is out
RING_W = 0.12
BALL_R = 0.25
PADDLE_R = 4.5           # the paddle arc's middle line
PADDLE_W = 0.3
PADDLE_SPAN = 100        # degrees of arc, centred at the bottom of the ring
PADDLE_SEGMENTS = 10     # convex colliders along the arc
PPU = 100
L_UI = 5


# ---------------------------------------------------------------- UI helpers

def wide_button(name, path, y, color, handler, icon_name, text):
    return button(name, path, rt((0, y), (640, 170)), color, handler, [
        icon("Icon", icon_name, rt((-215, 0), (68, 68))),
        label("Label", text, rt((55, 0), (420, 120)), 62, INK, "MiddleLeft"),
    ])


def card(children, size):
    return ui("Card", rt((0, 0), size), [img("UI/Card", CARD, sliced=True)], children)


# ---------------------------------------------------------------- the field

def cameras():
    # The background camera draws only the background canvas; the main one draws the
    # field over it without clearing.
    return [obj("Background Camera", [
        comp("Camera", orthographic=True, orthographicSize=r(CAM_SIZE), backgroundColor=SKY, nearClipPlane=0.3,
             farClipPlane=100, depth=-1, cullingMask=0),
    ], pos=(0, CAM_Y, -10)), obj("Main Camera", [
        comp("Camera", orthographic=True, orthographicSize=r(CAM_SIZE), backgroundColor=SKY, nearClipPlane=0.3,
             farClipPlane=100, clearFlags="Depth"),
        comp("CameraAdjust", width=1080, height=1920, startFOV=r(CAM_SIZE)),
        comp("AudioListener"),
    ], pos=(0, CAM_Y, -10), tag="MainCamera")]


def backdrop():
    # The background image the colour changer fades: on a canvas in front of the camera,
    # far behind the field. Transparent until the first change.
    return obj("BackgroundCanvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceCamera", worldCamera="Background Camera:Camera", planeDistance=60),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=0),
    ], [ui("Background", stretch(), [img(None, "#00000000")])], layer=L_UI)


def paddle_colliders():
    out = []
    half = math.radians(PADDLE_SPAN / 2)
    r0, r1 = PADDLE_R - PADDLE_W / 2, PADDLE_R + PADDLE_W / 2
    for i in range(PADDLE_SEGMENTS):
        a0 = -half + 2 * half * i / PADDLE_SEGMENTS
        a1 = -half + 2 * half * (i + 1) / PADDLE_SEGMENTS
        # Angles from straight down, counter-clockwise.
        pts = [[r(rad * math.sin(a)), r(-rad * math.cos(a))] for rad, a in ((r0, a0), (r1, a0), (r1, a1), (r0, a1))]
        out.append(comp("PolygonCollider2D", points=pts))
    return out


def field():
    ring = obj("Ring", [], [
        obj("Circle", [
            comp("SpriteRenderer", sprite="Sprites/Ring", color=INK, sortingOrder=1),
            comp("Animator", controller="Anim/Circle"),
        ]),
        obj("Ball", [
            comp(NS + "qv_Ball", DeathRadius=DEATH_RADIUS, VariantRange=[-0.5, 0.5], BounceSound="Audio/Bounce",
                 BounceParticles="BounceBurst"),
            comp("Body2D", bodyType="Kinematic"),
            comp("CircleCollider2D", radius=BALL_R, isTrigger=True),
            comp("AudioSource"),
            comp("Animator", controller="Anim/Ball"),
        ], [obj("Sprite", [comp("SpriteRenderer", sprite="Sprites/Ball", color=INK, sortingOrder=4)])]),
    ])
    arc_mid = (PADDLE_R - PADDLE_W / 2) * math.cos(math.radians(PADDLE_SPAN / 2))
    bar_y = -(arc_mid + PADDLE_R + PADDLE_W / 2) / 2
    paddle = obj("Paddle", [comp(CTRL)] + paddle_colliders(), [
        obj("Bar", [comp("SpriteRenderer", sprite="Sprites/Paddle", color=INK, sortingOrder=3)], pos=(0, r(bar_y), 0)),
    ], tag="Player")
    return obj("GameRoot", [], [ring, paddle])


def burst_template():
    return {"root": obj("BounceBurst", [
        comp("ParticleSystem", playOnAwake=True, looping=False, duration=0.5, rateOverTime=0,
             bursts=[{"time": 0, "count": 16}], shape="Circle", shapeRadius=0.1, startSpeed=3,
             startLifetime=0.45, startSize=0.14, startColor=INK, colorOverLifetime=True, endColor=[1, 1, 1, 0],
             endSize=0.04, simulationSpace="World", maxParticles=64, sortingOrder=5),
    ])}


# ---------------------------------------------------------------- the canvas

def hud():
    return [
        ui("ScorePlate", rt((0, -30), (360, 150), anchor=(0.5, 1), pivot=(0.5, 1)), [img("UI/Card", PLATE, sliced=True)],
           [label("Score", "0", stretch(), 110, "#00000000")]),
        ui("Hold", stretch(), children=[
            hold_button("Left", "rotate-left", -1),
            hold_button("Right", "rotate-right", 1),
        ]),
    ]


def hold_button(name, icon_name, side):
    anchor = (0 if side < 0 else 1, 0)
    return ui(name, rt((side * -230, 30), (400, 220), anchor=anchor, pivot=(0.5, 0)), [
        img("UI/Pill", HOLD, sliced=True, raycast=True),
        comp("EventTrigger", onPointerDown=[call("GameRoot/Paddle", CTRL, "SetButton", side < 0)],
             onPointerUp=[call("GameRoot/Paddle", CTRL, "SetButtonUp")]),
    ], [icon("Icon", icon_name, rt((0, 0), (110, 110)))])


def menu():
    p = "Canvas/Menu"
    c = p + "/Card"
    return ui("Menu", stretch(), [img(None, DIM, raycast=True), comp("CanvasGroup"),
                                  comp("Animator", controller="Anim/Menu")], [card([
        label("Title", "Ring Paddle", rt((0, 390), (860, 150)), 116),
        ui("Picture", rt((0, 190), (240, 240)), [img("UI/Emblem")]),
        label("Hint", "Hold a button to turn the paddle", rt((0, 20), (860, 60)), 40, MUTED),
        label("Best", "BEST SCORE: 0", rt((0, -80), (860, 80)), 58, GOLD),
        label("Played", "GAMES PLAYED: 0", rt((0, -160), (860, 70)), 46, MUTED),
        wide_button("Play", c + "/Play", -340, ACCENT, call("GameManager", GM, "StartGame"), "play", "PLAY"),
    ], (900, 1020))])


def game_over():
    p = "Canvas/GameOver"
    c = p + "/Card"
    return ui("GameOver", stretch(), [img(None, DIM, raycast=True), comp("CanvasGroup"),
                                      comp("Animator", controller="Anim/GameOver")], [card([
        label("Title", "GAME OVER", rt((0, 330), (860, 140)), 100, CORAL),
        label("ScoreCaption", "SCORE", rt((0, 210), (860, 50)), 40, MUTED),
        label("Score", "0", rt((0, 100), (860, 170)), 160),
        label("Best", "BEST SCORE: 0", rt((0, -50), (860, 80)), 58, GOLD),
        wide_button("TryAgain", c + "/TryAgain", -260, ACCENT, call("GameManager", GM, "TryAgain"), "refresh",
                    "TRY AGAIN"),
    ], (900, 880))])


def corner_button(name, icon_name, side, handler):
    anchor = (0 if side < 0 else 1, 1)
    return ui(name, rt((side * -100, -40), (130, 130), anchor=anchor, pivot=(0.5, 1)), [
        img("UI/Pill", GLASS, sliced=True, raycast=True),
        comp("Button", targetGraphic="Canvas/Corner/" + name + ":Image", onClick=[handler]),
    ], [icon("Icon", icon_name, rt((0, 0), (70, 70)))])


def canvas():
    return obj("Canvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=0),
    ], hud() + [menu(), game_over(), ui("Corner", stretch(), children=[
        corner_button("Exit", "home", -1, call("GameManager", GM, "ExitScene")),
        corner_button("Sound", "volume-up", 1, call("GameManager", GM, "SetAudio")),
    ])], layer=L_UI)


def managers():
    return [
        obj("GameManager", [
            comp(GM, PlatformSpeed=75, BallSpeed=3.3, IncreaseBallSpeedEach=5, IncreaseBallSpeedPerHit=2,
                 ScoreText="Canvas/ScorePlate/Score:Text", BestScoreMenuText="Canvas/Menu/Card/Best:Text",
                 GamePlayedText="Canvas/Menu/Card/Played:Text", GameOverScoreText="Canvas/GameOver/Card/Score:Text",
                 BestScoreText="Canvas/GameOver/Card/Best:Text", AudioImage="Canvas/Corner/Sound/Icon:Image",
                 AudioEnableIcon="UI/Icons/volume-up", AudioDisableIcon="UI/Icons/volume-off",
                 CircleAnim="GameRoot/Ring/Circle:Animator", MenuAnim="Canvas/Menu:Animator",
                 GameOverAnim="Canvas/GameOver:Animator", GameRoot="GameRoot", GameOverSound="Audio/GameOver"),
            comp("AudioSource"),
        ]),
        obj("ColorChanger", [
            comp(NS + "qv_ColorChanger", ChangeEach=5, ColorPalette=PALETTE, ScoreText="Canvas/ScorePlate/Score:Text",
                 Background="BackgroundCanvas/Background:Image", ChangeColorSound="Audio/Change"),
            comp("AudioSource"),
        ]),
        obj("Ad", [comp(NS + "qv_Ad", ShowEachTry=5)]),
    ]


def scene():
    objects = cameras() + [obj("EventSystem", [comp("EventSystem")]), backdrop()]
    objects += managers()
    objects.append(field())
    objects.append(canvas())
    return {"name": "Dunmerric", "objects": objects}


# ---------------------------------------------------------------- animations

def curve(path, prop, keys, component=None):
    c = {"path": path, "property": prop, "keys": keys}
    if component:
        c["component"] = component
    return c


def scale_pulse(path, peak, length):
    keys = [[0, 1], [length * 0.35, peak], [length, 1]]
    return [curve(path, "scale.x", keys), curve(path, "scale.y", keys)]


def animations():
    write(RESOURCES, "Anim/MenuIdle.anim", {"length": 0.5, "wrap": "once", "curves": [
        curve("", "alpha", [[0, 1], [0.5, 1]], "CanvasGroup")]})
    write(RESOURCES, "Anim/MenuHide.anim", {"length": 0.5, "wrap": "once", "curves": [
        curve("", "alpha", [[0, 1], [0.5, 0]], "CanvasGroup"),
        curve("Card", "scale.x", [[0, 1], [0.5, 0.9]]), curve("Card", "scale.y", [[0, 1], [0.5, 0.9]])]})
    write(RESOURCES, "Anim/Menu.controller", {
        "parameters": [{"name": "start", "type": "trigger"}],
        "states": [{"name": "Idle", "clip": "Anim/MenuIdle"}, {"name": "Hide", "clip": "Anim/MenuHide", "loop": False}],
        "defaultState": "Idle",
        "transitions": [{"from": "Idle", "to": "Hide", "conditions": [{"parameter": "start"}]}]})
    write(RESOURCES, "Anim/GameOverShow.anim", {"length": 0.5, "wrap": "once", "curves": [
        curve("", "alpha", [[0, 0], [0.3, 1]], "CanvasGroup"),
        curve("Card", "scale.x", [[0, 0.85], [0.3, 1.03], [0.5, 1]]),
        curve("Card", "scale.y", [[0, 0.85], [0.3, 1.03], [0.5, 1]])]})
    write(RESOURCES, "Anim/GameOverHide.anim", {"length": 0.4, "wrap": "once", "curves": [
        curve("", "alpha", [[0, 1], [0.4, 0]], "CanvasGroup")]})
    write(RESOURCES, "Anim/GameOver.controller", {
        "parameters": [{"name": "hide", "type": "trigger"}],
        "states": [{"name": "Show", "clip": "Anim/GameOverShow", "loop": False},
                   {"name": "Hide", "clip": "Anim/GameOverHide", "loop": False}],
        "defaultState": "Show",
        "transitions": [{"from": "Show", "to": "Hide", "conditions": [{"parameter": "hide"}]}]})
    write(RESOURCES, "Anim/Point.anim", {"length": 0.3, "wrap": "once", "curves": scale_pulse("", 1.05, 0.3)})
    write(RESOURCES, "Anim/Circle.controller", {
        "states": [{"name": "Idle"}, {"name": "Point", "clip": "Anim/Point", "loop": False}],
        "defaultState": "Idle",
        "transitions": [{"from": "Point", "to": "Idle", "exitTime": 1.0}]})
    write(RESOURCES, "Anim/Hit.anim", {"length": 0.25, "wrap": "once", "curves": scale_pulse("Sprite", 1.5, 0.25)})
    write(RESOURCES, "Anim/Ball.controller", {
        "states": [{"name": "Idle"}, {"name": "hit", "clip": "Anim/Hit", "loop": False}],
        "defaultState": "Idle",
        "transitions": [{"from": "hit", "to": "Idle", "exitTime": 1.0}]})


# ---------------------------------------------------------------- resources

def arc_lines(cx, cy, radius, a0, a1, width, color, steps):
    out = []
    for i in range(steps):
        t0 = math.radians(a0 + (a1 - a0) * i / steps)
        t1 = math.radians(a0 + (a1 - a0) * (i + 1) / steps)
        out.append({"type": "line", "color": color, "width": width,
                    "from": [r(cx + radius * math.sin(t0)), r(cy - radius * math.cos(t0))],
                    "to": [r(cx + radius * math.sin(t1)), r(cy - radius * math.cos(t1))]})
    return out


def resources():
    ring_ppu = 60
    s = round(2 * (RING_R + RING_W) * ring_ppu) + 8
    write(RESOURCES, "Sprites/Ring.shape", shape(s, [
        {"type": "circle", "color": "#ffffff14", "center": [s / 2, s / 2], "radius": r((RING_R - RING_W / 2) * ring_ppu)},
        {"type": "ring", "center": [s / 2, s / 2], "radius": r(RING_R * ring_ppu), "thickness": r(RING_W * ring_ppu)},
        {"type": "circle", "color": "#ffffff30", "center": [s / 2, s / 2], "radius": r(0.12 * ring_ppu)},
    ], pixelsPerUnit=ring_ppu))
    b = round(2 * BALL_R * PPU) + 4
    write(RESOURCES, "Sprites/Ball.shape", shape(b, [
        {"type": "circle", "color": SKY, "center": [b / 2, b / 2], "radius": r(BALL_R * PPU)},
        {"type": "circle", "color": INK, "center": [b / 2, b / 2], "radius": r(BALL_R * PPU - 5)},
    ], pixelsPerUnit=PPU))
    # The paddle: its arc drawn in round-capped strokes, in a picture centred on the Bar.
    half = PADDLE_SPAN / 2
    outer = PADDLE_R + PADDLE_W / 2
    top = (PADDLE_R - PADDLE_W / 2) * math.cos(math.radians(half)) - PADDLE_W / 2
    w = round(2 * outer * math.sin(math.radians(half)) * PPU + PADDLE_W * PPU) + 8
    h = round((outer - top) * PPU) + 8
    cy = h / 2 + (outer + top) / 2 * PPU  # the ring's centre in the picture's pixels (y up)
    write(RESOURCES, "Sprites/Paddle.shape", shape([w, h],
        arc_lines(w / 2, cy, PADDLE_R * PPU, -half + 1, half - 1, (PADDLE_W - 0.02) * PPU, SKY, 24) +
        arc_lines(w / 2, cy, PADDLE_R * PPU, -half + 1, half - 1, (PADDLE_W - 0.1) * PPU, INK, 24),
        pixelsPerUnit=PPU))

    e = 240
    write(RESOURCES, "UI/Emblem.shape", shape(e, [
        {"type": "ring", "center": [e / 2, e / 2], "radius": 104, "thickness": 10},
        {"type": "circle", "color": INK, "center": [e / 2 + 26, e / 2 + 30], "radius": 20},
    ] + arc_lines(e / 2, e / 2, 86, -50, 50, 16, ACCENT, 12)))
    write_ui_sprites(RESOURCES)
    write(RESOURCES, "UI/Icons.atlas", icon_atlas([
        "play", "home", "refresh", "volume-up", "volume-off", "rotate-left", "rotate-right"]))

    write(RESOURCES, "Audio/Bounce.synth", {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": 660, "to": 990, "duration": 0.08, "attack": 0.002, "release": 0.05}]})
    write(RESOURCES, "Audio/Change.synth", {"volume": 0.45, "tones": [
        {"wave": "sine", "freq": "E6", "duration": 0.08, "attack": 0.002, "release": 0.04},
        {"wave": "sine", "freq": "B6", "start": 0.07, "duration": 0.16, "attack": 0.002, "release": 0.1}]})
    write(RESOURCES, "Audio/GameOver.synth", {"volume": 0.6, "tones": [
        {"wave": "saw", "freq": 330, "to": 90, "duration": 0.45, "attack": 0.003, "release": 0.2, "lowpass": 1600},
        {"wave": "noise", "duration": 0.2, "attack": 0.001, "release": 0.12, "decay": 0.06, "volume": 0.3,
         "lowpass": 1800}]})


def main():
    write(SCENES, "Dunmerric.json", scene())
    write(SCENES, "index.json", ["Dunmerric"])
    write(TEMPLATES, "BounceBurst.json", burst_template())
    animations()
    resources()
    print("wrote the ring paddle's scene, template and resources")


if __name__ == "__main__":
    main()

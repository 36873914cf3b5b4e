#!/usr/bin/env python3
"""Writes the gate flapper's scene data: its scene, its bar template and its resources.

The files under data/ are what the game loads; this program only saves typing them by
hand (the segments, the border combs and the canvases share a lot). Run it from anywhere
and commit what it writes:

    python3 tools/data-gen/segment-gate.py
"""

from scenekit import data_dir, write, comp, obj, rect, text

SCENES = data_dir("scenes", "segment-gate")
TEMPLATES = data_dir("templates", "segment-gate")
RESOURCES = data_dir("resources", "segment-gate")

NS = "Torvanel.Drumbeck."

# ---------------------------------------------------------------- look

COLORS = ["#ff4d6d", "#ffd23f", "#3bceac", "#4d96ff"]  # pink, yellow, green, blue
SKY = "#0d1120"       # the camera's background, around the play square
SQUARE = "#1c2442"    # the play square
WHITE = "#ffffff"
HINT = "#b9c3e6"
CARD = "#0b0f1ef2"    # dark glass behind the title

# ---------------------------------------------------------------- world

VIEW_WIDTH = 5.0      # world units across the screen at every shape (CameraAdjust keeps it)
CAM_SIZE = VIEW_WIDTH / 2 / (1080 / 1920)  # half the visible height at 1080x1920
SEGMENTS = len(COLORS)
BAR_HEIGHT = 4.0      # a bar in its own units; the game scales it by a quarter of the square
BAR_WIDTH = 0.18      # x 1.25 = 0.225 world units: just off screen when it comes in
SEG_HEIGHT = BAR_HEIGHT / SEGMENTS
BORDER_S = 0.25       # height of a border bar (world units)
COMB_PERIOD = 2.0     # the border bars scroll over a period of two units
COMB_LENGTH = 12.0    # covers the screen at any scroll offset
COMB_PPU = 64
BALL_DIAMETER = 0.36
BALL_COLLIDER = 0.17
GRAVITY_SCALE = 1.0   # with the game's (0, -20) and the flap's 5: a 0.63 hop in 0.25 s
HUD_Y = 540 + BORDER_S * 1080 / VIEW_WIDTH + 62  # just above the top border (width-matched canvas)


# ---------------------------------------------------------------- object helpers

def canvas(name, order, match, children):
    return obj(name, [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=order),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=match),
    ], children, layer=5)


# ---------------------------------------------------------------- resources

def resources():
    px = 200  # segment sprite: pixels per bar unit
    seg_w, seg_h = round(BAR_WIDTH * px), round(SEG_HEIGHT * px)
    write(RESOURCES, "Sprites/Segment.shape", {
        "size": [seg_w, seg_h], "pixelsPerUnit": px,
        "shapes": [{"type": "box", "color": WHITE, "size": [seg_w - 2, seg_h - 10], "radius": 9}]})
    write(RESOURCES, "Sprites/Square.shape", {
        "size": 16, "pixelsPerUnit": 16, "shapes": [{"type": "box", "color": WHITE, "size": [16, 16], "radius": 0}]})
    d = round(BALL_DIAMETER * 320)
    write(RESOURCES, "Sprites/Ball.shape", {
        "size": d, "pixelsPerUnit": 320, "shapes": [{"type": "circle", "color": WHITE}]})
    # A border comb: one block of every period, so four combs half a unit apart tile it.
    w, h = round(COMB_LENGTH * COMB_PPU), round(BORDER_S * COMB_PPU)
    period, block = COMB_PERIOD * COMB_PPU, (COMB_PERIOD / SEGMENTS) * COMB_PPU
    shapes = []
    k = 0
    while k * period < w:
        cx = k * period + block / 2
        shapes.append({"type": "box", "color": WHITE, "center": [cx, h / 2], "size": [block - 4, h - 2],
                       "radius": 4})
        k += 1
    write(RESOURCES, "Sprites/Comb.shape", {"size": [w, h], "pixelsPerUnit": COMB_PPU, "shapes": shapes})
    write(RESOURCES, "UI/CardShape.shape", {
        "size": 96, "shapes": [{"type": "box", "color": WHITE, "size": [94, 94], "radius": 36}]})
    write(RESOURCES, "UI/Card.sprite", {"texture": "UI/CardShape", "border": [40, 40, 40, 40]})

    write(RESOURCES, "Audio/Jump.synth", {"volume": 0.45, "tones": [
        {"wave": "triangle", "freq": 380, "to": 760, "duration": 0.08, "attack": 0.002, "release": 0.04}]})
    write(RESOURCES, "Audio/Point.synth", {"volume": 0.55, "tones": [
        {"wave": "sine", "freq": "E6", "duration": 0.07, "attack": 0.002, "release": 0.03},
        {"wave": "sine", "freq": "B6", "start": 0.06, "duration": 0.12, "attack": 0.002, "release": 0.08},
        {"wave": "triangle", "freq": "E7", "start": 0.06, "duration": 0.08, "attack": 0.001, "release": 0.05,
         "volume": 0.2}]})
    write(RESOURCES, "Audio/Fail.synth", {"volume": 0.6, "tones": [
        {"wave": "saw", "freq": 330, "to": 70, "duration": 0.45, "attack": 0.003, "release": 0.15,
         "lowpass": 1800},
        {"wave": "noise", "duration": 0.18, "attack": 0.001, "release": 0.12, "decay": 0.06, "volume": 0.35}]})
    bass = " ".join(n + ":8" for n in ["A2", "A2", "A3", "A2"] * 2 + ["F2", "F2", "F3", "F2"] * 2 +
                    ["C3", "C3", "C4", "C3"] * 2 + ["G2", "G2", "G3", "G2"] * 2)
    lead = ("E5:8 R:8 A5:8 E5:8 C6:8 B5:8 A5:8 R:8 "
            "F5:8 R:8 A5:8 F5:8 C6:8 A5:8 F5:8 R:8 "
            "G5:8 R:8 C6:8 G5:8 E6:8 D6:8 C6:8 R:8 "
            "D5:8 R:8 G5:8 D5:8 B5:8 A5:8 G5:8 R:8")
    write(RESOURCES, "Audio/Music.synth", {"volume": 0.35, "length": 7.5, "melody": [
        {"wave": "square", "tempo": 128, "volume": 0.14, "attack": 0.004, "release": 0.05, "decay": 0.09,
         "lowpass": 2600, "notes": lead},
        {"wave": "triangle", "tempo": 128, "volume": 0.5, "attack": 0.005, "release": 0.05, "notes": bass},
        {"wave": "noise", "tempo": 128, "volume": 0.05, "attack": 0.001, "release": 0.02, "decay": 0.02,
         "notes": " ".join(["C7:8 R:8"] * 16)}]})


# ---------------------------------------------------------------- the bar template

def segment(name, y):
    return obj(name, [
        comp("SpriteRenderer", sprite="Sprites/Segment", color=WHITE, sortingOrder=3),
        comp("BoxCollider2D", size=[BAR_WIDTH, SEG_HEIGHT], isTrigger=True),
        comp(NS + "Brick"),
    ], pos=(0, y, 0))


def bar_template():
    names = ["Segment%d" % i for i in range(SEGMENTS)]
    ys = [-BAR_HEIGHT / 2 + SEG_HEIGHT * (i + 0.5) for i in range(SEGMENTS)]
    root = obj("Bar", [comp(NS + "Obstacle", srs=["Bar/%s:SpriteRenderer" % n for n in names],
                            isUp=False, isDown=False)],
               [segment(n, y) for n, y in zip(names, ys)])
    root["comment"] = ("One sliding bar: a segment per colour, stacked over four bar units; the game "
                       "scales it by a quarter of the play square, so it spans the square's height.")
    write(TEMPLATES, "Bar.json", {"root": root})


# ---------------------------------------------------------------- the scene

def border(name, up):
    names = ["Comb%d" % i for i in range(SEGMENTS)]
    step = COMB_PERIOD / SEGMENTS
    combs = [obj(n, [
        comp("SpriteRenderer", sprite="Sprites/Comb", color=WHITE, sortingOrder=3),
        comp("BoxCollider2D", size=[COMB_LENGTH, BORDER_S], isTrigger=True),
        comp(NS + "Brick"),
    ], pos=(i * step, 0, 0)) for i, n in enumerate(names)]
    return obj(name, [comp(NS + "Obstacle", srs=["%s/%s:SpriteRenderer" % (name, n) for n in names],
                           isUp=up, isDown=not up)], combs, pos=(0, (1 if up else -1) * (VIEW_WIDTH + BORDER_S) / 2, 0))


def player():
    return obj("Player", [
        comp("SpriteRenderer", sprite="Sprites/Ball", color=WHITE, sortingOrder=5),
        comp("Body2D", bodyType="Dynamic", mass=1, gravityScale=GRAVITY_SCALE, freezeRotation=True),
        comp("CircleCollider2D", radius=BALL_COLLIDER, isTrigger=False),
        comp(NS + "Player", sr="Player:SpriteRenderer", particle="Player/Burst:ParticleSystem",
             text3D="Player/PopHolder/Pop:TextMesh"),
    ], [
        obj("Burst", [comp("ParticleSystem", playOnAwake=False, looping=False, duration=1, rateOverTime=0,
                           shape="Circle", shapeRadius=0.12, startSpeed=1.8, startLifetime=0.45,
                           startSize=0.16, startColor=WHITE, colorOverLifetime=True, endColor=[1, 1, 1, 0],
                           endSize=0.35, simulationSpace="World", maxParticles=600, sortingOrder=4)]),
        obj("PopHolder", [], [
            obj("Pop", [comp("TextMesh", text="+2", font="Fonts/Bold", anchor="MiddleCenter",
                             alignment="Center", fontSize=10, characterSize=0.1, color="#ffffff00",
                             sortingOrder=6)]),
        ], pos=(0, 0.3, 0), scale=(4, 4, 1)),
    ], active=False)


def title_canvas():
    return canvas("TitleCanvas", 5, 0.5, [
        obj("TitleHolder", [rect((0.5, 1), pos=(0, -40 - 100), size=(920, 200))], [
            obj("Title", [
                rect(size=(920, 200)),
                comp("Image", sprite="UI/Card", type="Sliced", color=CARD, raycastTarget=False),
                comp("CanvasGroup", alpha=1),
            ], [
                obj("Name", [rect(pos=(0, 24), size=(880, 120)), text("Gate Flapper", 100)]),
                obj("Hint", [rect(pos=(0, -56), size=(880, 52)),
                             text("tap to flap through your colour", 38, HINT)]),
            ]),
        ]),
    ])


def hud_canvas():
    # Width-matched: the play square is 1080 canvas units tall at every shape, so the score
    # sits just above its top border whatever the screen's height.
    return canvas("HudCanvas", 4, 0, [
        obj("ScoreHolder", [rect(pos=(0, HUD_Y), size=(600, 130))], [
            obj("Score", [rect(size=(600, 130)), text("0", 104)]),
        ]),
    ])


def panel():
    return {
        "template": "shared/ScorePanel",
        "name": "ScorePanel",
        "set": {
            # The run's score is the HUD's, placed above the play square; the panel's own
            # in-game text stays empty.
            "ScoreHolder/ScoreIngame:Text": {"text": ""},
            ":Torvanel.UI.UIController": {
                "doAnimInAtStart": False,
                "scoreIngame": "HudCanvas/ScoreHolder/Score:Text",
                "toAnimateFromTop": [
                    "TitleCanvas/TitleHolder/Title:RectTransform",
                    "ScorePanel/Menu/BestHolder/Best:RectTransform",
                    "ScorePanel/Menu/LastHolder/Last:RectTransform",
                    "ScorePanel/Menu/PlayHolder/Play:RectTransform",
                ],
                "OnUIAnimOutStart": [
                    {"target": "GameManager", "type": NS + "GameManager", "method": "OnUIAnimOutStarted"},
                ],
                "OnUIAnimOutEnd": [
                    {"target": "GameManager", "type": NS + "GameManager", "method": "DOStart"},
                ],
            }
        },
    }


def scene():
    objects = [
        obj("Main Camera", [
            comp("Camera", orthographic=True, orthographicSize=CAM_SIZE, backgroundColor=SKY,
                 nearClipPlane=0.3, farClipPlane=100),
            comp("CameraAdjust", width=1080, height=1920, startFOV=CAM_SIZE),
            comp("AudioListener"),
        ], pos=(0, 0, -10), tag="MainCamera"),
        obj("EventSystem", [comp("EventSystem")]),
        # Before the manager, which finds it at creation; it waits off until play.
        player(),
        title_canvas(),
        hud_canvas(),
        # Before the manager, whose creation plays the menu's way in.
        panel(),
        obj("GameManager", [
            comp("AudioSource", playOnAwake=False),
            comp(NS + "GameManager", numberOfPlayToShowInterstitial=5, colors=COLORS,
                 background="Background", obtacleTemplate="Bar",
                 soundJump="Audio/Jump", soundFail="Audio/Fail", soundPoint="Audio/Point", MUSIC="Audio/Music",
                 pointText="HudCanvas/ScoreHolder/Score:Text",
                 textLast="ScorePanel/Menu/LastHolder/Last/Text:Text",
                 textBest="ScorePanel/Menu/BestHolder/Best/Text:Text"),
            comp(NS + "InputTouch"),
        ]),
        # After the manager (it copies the colours) and before the border bars (they are
        # placed from its size, which it takes at start).
        obj("Background", [
            comp("SpriteRenderer", sprite="Sprites/Square", color=SQUARE, sortingOrder=0),
            comp(NS + "Background", srToBlink="Background/Blink:SpriteRenderer", alpha=0.1),
        ], [
            obj("Blink", [comp("SpriteRenderer", sprite="Sprites/Square", color=SQUARE + "1a", sortingOrder=1)]),
        ], scale=(VIEW_WIDTH, VIEW_WIDTH, 0)),
        border("BorderUp", True),
        border("BorderDown", False),
    ]
    write(SCENES, "Drumbeck.json", {"name": "Drumbeck", "objects": objects})
    write(SCENES, "index.json", ["Drumbeck"])


if __name__ == "__main__":
    resources()
    bar_template()
    scene()

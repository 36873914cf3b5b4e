#!/usr/bin/env python3
"""Writes the brick hop's scene data: the scenes "MenuFawnridge" and "GameFawnridge", the
long and short obstacle templates, and the resources (shape art, UI sprites, sounds, music).

    python3 tools/data-gen/hop-climber.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import functools

import scenekit
from scenekit import (camera_2d, data_dir, write, comp, r, stretch, ui, img, label, icon, shape, button,
                      write_ui_sprites)

rt = functools.partial(scenekit.rt, digits=4)  # UI positions rounded to 4 decimals
obj = functools.partial(scenekit.obj, digits=4)  # world positions rounded to 4 decimals

SCENES = data_dir("scenes", "hop-climber")
TEMPLATES = data_dir("templates", "hop-climber")
RESOURCES = data_dir("resources", "hop-climber")

# ---------------------------------------------------------------- look

SKY = "#172039"
LONG = "#4cc9f0"
SHORT = "#b8a1ff"
BRICK = "#ff7a59"
BRICK_DARK = "#c2452a"
INK = "#ffffff"
MUTED = "#aab2d8"
GOLD = "#ffd166"
CORAL = "#ff6b6b"
ACCENT = "#ff7a59"
GLASS = "#ffffff24"
CARD = "#101629f2"
DIM = "#070a14b3"

# ---------------------------------------------------------------- world

VIEW_WIDTH = 10.8        # world units across the screen at every shape (CameraAdjust keeps it)
CAM_SIZE = VIEW_WIDTH / 2 * 1920 / 1080  # half the visible height at 1080 x 1920
BRICK_W, BRICK_H = 0.8, 0.5
BRICK_Y = -3.0           # the camera starts at 0, so the brick starts low on the screen
JUMP_HEIGHT = 7.5        # a hop's speed up: 1.6 units from rest at this gravity
MOVE_SPEED = 3.2         # a hop's speed to the side: a wall to the other in about two seconds
GRAVITY_SCALE = 1.8
BAR_H = 0.4              # the obstacles' thickness
LONG_W = 6.6             # the larger gap beside a long bar is at least (10.8 - 6.6) / 2 = 2.1
SHORT_W = 2.4
L = 6.0                  # between long bars
S = 3.0                  # between short bars: two stand between each pair of long ones
RANGE_LONG = 2.4        # a long bar near one wall closes it: the brick must cross over
RANGE_SHORT = 4.0       # short bars reach the walls too
TRIGGER_Y = 0.5          # the score line above a long bar: crossed once the brick is past it
L_UI = 5
PPU = 100


# ---------------------------------------------------------------- UI helpers

def handler(target, type_, method, arg=None):
    h = {"target": target, "type": type_, "method": method}
    if arg is not None:
        h["arg"] = arg
    return h


def wide_button(name, path, y, color, on_click, icon_name, text):
    return button(name, path, rt((0, y), (560, 170)), color, on_click, [
        icon("Icon", icon_name, rt((-185, 0), (68, 68))),
        label("Label", text, rt((60, 0), (370, 120)), 66, INK, "MiddleLeft"),
    ])


def round_button(name, holder_path, x, y, on_click, icon_name, caption):
    """A round button inside a holder that also carries its caption; the button keeps
    its own name (it is what OnClick is called with)."""
    path = holder_path + name + "Holder/" + name
    return ui(name + "Holder", rt((x, y), (220, 230)), children=[
        button(name, path, rt((0, 30), (150, 150)), GLASS, on_click, [icon("Icon", icon_name, rt((0, 0), (76, 76)))]),
        label("Caption", caption, rt((0, -82), (220, 50)), 32, MUTED),
    ])


def card(children, size=(900, 1180)):
    return ui("Card", rt((0, 0), size), [img("UI/Card", CARD, sliced=True)], children)


def canvas(name, children, active=None):
    return obj(name, [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=0.5),
    ], children, layer=L_UI, active=active)


# ---------------------------------------------------------------- shared scene parts

def camera(extra=None):
    return camera_2d(r(CAM_SIZE), SKY, extra=extra)


def sound_manager(toggle=None):
    fields = {"efxSource": "SoundManager/Effects:AudioSource", "musicSource": "SoundManager/Music:AudioSource"}
    if toggle:
        fields["SetToggle"] = toggle
    return obj("SoundManager", [comp("Fawnridge.SoundManager", **fields)], [
        obj("Effects", [comp("AudioSource", playOnAwake=False, volume=0.9)]),
        obj("Music", [comp("AudioSource", clip="Audio/Music", loop=True, playOnAwake=True, volume=0.45)]),
    ])


# ---------------------------------------------------------------- the menu

MENU_FN = "Fawnridge.StartMenu_ButtonFunctions"


def menu_scene():
    c = "Canvas/Card"
    on = lambda name: handler("Canvas", MENU_FN, "OnClick", name)
    art = ui("Picture", rt((0, 220), (600, 300)), children=[
        ui("BarLeft", rt((-190, 120), (300, 44)), [img("UI/Bar", LONG, sliced=True)]),
        ui("BarRight", rt((200, 10), (200, 44)), [img("UI/Bar", SHORT, sliced=True)]),
        ui("Brick", rt((-10, -100), (128, 80)), [img("Sprites/Brick")]),
        ui("HopLeft", rt((-110, -60), (64, 64)), [img("UI/Icons/chevron-left", MUTED)]),
        ui("HopRight", rt((100, -60), (64, 64)), [img("UI/Icons/chevron-right", MUTED)]),
    ])
    menu = canvas("Canvas", [
        card([
            label("Title", "Brick Hop", rt((0, 450), (860, 150)), 120),
            art,
            label("Hint", "Tap left or right to hop up", rt((0, 20), (860, 60)), 44, MUTED),
            wide_button("Play", c + "/Play", -150, ACCENT, on("Play"), "play", "PLAY"),
            round_button("MuteMusic", c + "/", -315, -400, on("MuteMusic"), "music", "MUSIC"),
            round_button("MuteSoundEffect", c + "/", -105, -400, on("MuteSoundEffect"), "volume-up", "SOUND"),
            round_button("Rate", c + "/", 105, -400, on("Rate"), "star", "RATE"),
            round_button("Exit", c + "/", 315, -400, handler("Canvas", MENU_FN, "ExitScene"), "th-large", "GAMES"),
        ]),
    ])
    menu["components"] += [
        comp(MENU_FN, clickSound="Audio/Click", soundManager="SoundManager:Fawnridge.SoundManager"),
        comp("Fawnridge.ToggleSound", musicImage=c + "/MuteMusicHolder/MuteMusic/Icon:Image",
             soundEffectImage=c + "/MuteSoundEffectHolder/MuteSoundEffect/Icon:Image",
             musicOff="UI/Icons/music-off", musicOn="UI/Icons/music", soundEffectOff="UI/Icons/volume-off",
             soundEffectOn="UI/Icons/volume-up"),
    ]
    objects = [camera(), obj("EventSystem", [comp("EventSystem")]), sound_manager("Canvas:Fawnridge.ToggleSound"),
               menu]
    return {"name": "MenuFawnridge", "objects": objects}


# ---------------------------------------------------------------- the game

GAME_FN = "Fawnridge.Game_ButtonFunctions"


def brick():
    return obj("Brick", [
        comp("SpriteRenderer", sprite="Sprites/Brick", color=INK, sortingOrder=4),
        comp("Body2D", bodyType="Dynamic", gravityScale=GRAVITY_SCALE, freezeRotation=True),
        comp("BoxCollider2D", size=[BRICK_W - 0.04, BRICK_H - 0.04]),
        comp("Fawnridge.BrickController", jumpHeight=JUMP_HEIGHT, moveSpeed=MOVE_SPEED, deadSound="Audio/Dead",
             moveSound="Audio/Hop", scoreSound="Audio/Score", soundManager="SoundManager:Fawnridge.SoundManager"),
    ], pos=(0, BRICK_Y, 0), tag="Player")


def game_canvases():
    on = lambda name: handler("Canvas", GAME_FN, "OnClick", name)
    # Between the hanging brick and the first stage, at every shape.
    pre = canvas("PreGame", [
        label("Title", "Brick Hop", rt((0, 330), (900, 150)), 110),
        label("Hint", "Tap left or right to hop", rt((0, 180), (900, 70)), 50),
        ui("Keys", rt((0, 80), (600, 90)), children=[
            icon("Left", "arrow-left", rt((-240, 0), (72, 72)), MUTED),
            label("Or", "or the arrow keys", rt((0, 0), (380, 60)), 38, MUTED),
            icon("Right", "arrow-right", rt((240, 0), (72, 72)), MUTED),
        ]),
    ])
    ingame = canvas("InGame", [
        label("Score", "0", rt((0, -150), (600, 170), anchor=(0.5, 1)), 150),
        button("Pause", "Canvas/InGame/Pause", rt((-110, -110), (140, 140), anchor=(1, 1)), GLASS, on("Pause"),
               [icon("Icon", "pause", rt((0, 0), (64, 64)))]),
    ], active=False)
    pause = canvas("PauseMenu", [ui("Dim", stretch(), [img(None, DIM, raycast=True)]), card([
        label("Title", "PAUSED", rt((0, 130), (800, 140)), 100),
        wide_button("Resume", "Canvas/PauseMenu/Card/Resume", -90, ACCENT, on("Resume"), "play", "RESUME"),
    ], size=(800, 560))], active=False)
    p = "Canvas/GameOver/Card"
    over = canvas("GameOver", [ui("Dim", stretch(), [img(None, DIM, raycast=True)]), card([
        label("Title", "GAME OVER", rt((0, 450), (860, 140)), 100, CORAL),
        label("ScoreCaption", "SCORE", rt((0, 335), (860, 50)), 40, MUTED),
        label("Score", "0", rt((0, 220), (860, 180)), 170),
        label("NewBest", "NEW BEST!", rt((0, 100), (860, 70)), 56, GOLD, active=False),
        label("Best", "BEST: ", rt((0, 20), (860, 70)), 56, GOLD),
        label("GamesPlayed", "GAMES PLAYED: ", rt((0, -55), (860, 60)), 40, MUTED),
        wide_button("Restart", p + "/Restart", -220, ACCENT, on("Restart"), "refresh", "RESTART"),
        wide_button("Home", p + "/Home", -420, GLASS, on("Home"), "home", "MENU"),
    ])], active=False)
    holder = obj("Canvas", [
        comp(GAME_FN, clickSound="Audio/Click", soundManager="SoundManager:Fawnridge.SoundManager"),
    ], [pre, ingame, pause, over])
    return holder


def game_scene():
    camera_extra = [
        comp("Fawnridge.CameraFollow", target="Brick"),
        comp("Fawnridge.CameraShake", shakeTime=0.35, shakeAmount=0.08),
    ]
    controller = obj("GameController", [comp(
        "Fawnridge.GameController", scoreText="Canvas/InGame/Score:Text",
        newBestScoreText="Canvas/GameOver/Card/NewBest:Text", gameoverScoreText="Canvas/GameOver/Card/Score:Text",
        gameoverBestScoreText="Canvas/GameOver/Card/Best:Text",
        gamesPlayedText="Canvas/GameOver/Card/GamesPlayed:Text", pregameCanvas="Canvas/PreGame",
        gameoverCanvas="Canvas/GameOver", ingameCanvas="Canvas/InGame", pauseCanvas="Canvas/PauseMenu")])
    spawner = obj("ObstacleSpawner", [comp(
        "Fawnridge.ObstacleSpawner", longObstacle="LongObstacle", shortObstacle="ShortObstacle",
        distanceYPositionOfLongObstacle=L, distanceYPositionOfShortObstacle=S,
        rangeXPositionOfLongObstacle=RANGE_LONG, rangeXPositionOfShortObstacle=RANGE_SHORT)])
    objects = [camera(camera_extra), obj("EventSystem", [comp("EventSystem")]), controller,
               sound_manager(), spawner, brick(), game_canvases()]
    return {"name": "GameFawnridge", "objects": objects}


# ---------------------------------------------------------------- obstacles

def obstacle_template(name, width, trigger):
    children = []
    if trigger:
        # The score line spans the whole screen whatever the bar's offset.
        children.append(obj("ScoreChecker", [comp("BoxCollider2D", size=[40, 0.2], isTrigger=True)],
                            pos=(0, TRIGGER_Y, 0), tag="scoreChecker"))
    root = obj(name, [
        comp("SpriteRenderer", sprite="Sprites/" + name, color=INK, sortingOrder=3),
        comp("BoxCollider2D", size=[width, BAR_H]),
        comp("Fawnridge.Obstacle"),
    ], children, tag="Obstacle")
    return {"root": root}


# ---------------------------------------------------------------- resources

def resources():
    w, h = round(BRICK_W * 160), round(BRICK_H * 160)
    write(RESOURCES, "Sprites/Brick.shape", shape([w, h], [
        {"type": "box", "color": BRICK_DARK, "size": [w - 2, h - 2], "radius": 16},
        {"type": "box", "color": BRICK, "size": [w - 14, h - 14], "radius": 11},
        {"type": "box", "color": "#ffffff55", "center": [w / 2, h - 18], "size": [w - 34, 7], "radius": 3},
        {"type": "line", "color": BRICK_DARK, "from": [w / 2, 14], "to": [w / 2, h - 30], "width": 5},
    ], pixelsPerUnit=160))
    for name, width, color in [("LongObstacle", LONG_W, LONG), ("ShortObstacle", SHORT_W, SHORT)]:
        bw, bh = round(width * PPU), round(BAR_H * PPU)
        write(RESOURCES, "Sprites/%s.shape" % name, shape([bw, bh], [
            {"type": "box", "color": color, "size": [bw - 2, bh - 2], "radius": 12},
            {"type": "box", "color": "#ffffff55", "center": [bw / 2, bh - 10], "size": [bw - 30, 5], "radius": 2},
        ], pixelsPerUnit=PPU))
    write(RESOURCES, "UI/BarShape.shape", shape([64, 40], [
        {"type": "box", "size": [62, 38], "radius": 12},
        {"type": "box", "color": "#ffffff66", "center": [32, 30], "size": [46, 5], "radius": 2},
    ]))
    write(RESOURCES, "UI/Bar.sprite", {"texture": "UI/BarShape", "border": [16, 16, 16, 16]})
    write_ui_sprites(RESOURCES)
    icons = {name: shape(128, [{"type": "icon", "name": name, "size": 112}])
             for name in ["play", "pause", "home", "refresh", "star", "th-large", "volume-up", "volume-off", "music",
                          "chevron-left", "chevron-right", "arrow-left", "arrow-right"]}
    icons["music-off"] = shape(128, [{"type": "icon", "name": "music", "size": 112},
                                     {"type": "line", "from": [18, 18], "to": [110, 110], "width": 20, "hole": True},
                                     {"type": "line", "from": [22, 22], "to": [106, 106], "width": 10}])
    write(RESOURCES, "UI/Icons.atlas", {"padding": 2, "pixelsPerUnit": 100, "sprites": icons})

    write(RESOURCES, "Audio/Click.synth", {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": 1200, "to": 900, "duration": 0.05, "attack": 0.001, "release": 0.03}]})
    write(RESOURCES, "Audio/Hop.synth", {"volume": 0.4, "tones": [
        {"wave": "square", "freq": 420, "to": 820, "duration": 0.08, "attack": 0.002, "release": 0.04,
         "lowpass": 2600}]})
    write(RESOURCES, "Audio/Score.synth", {"volume": 0.55, "tones": [
        {"wave": "sine", "freq": "E6", "duration": 0.07, "attack": 0.002, "release": 0.03},
        {"wave": "sine", "freq": "B6", "start": 0.06, "duration": 0.14, "attack": 0.002, "release": 0.08}]})
    write(RESOURCES, "Audio/Dead.synth", {"volume": 0.6, "tones": [
        {"wave": "noise", "duration": 0.22, "attack": 0.001, "release": 0.14, "decay": 0.08, "volume": 0.5,
         "lowpass": 2000},
        {"wave": "saw", "freq": 300, "to": 70, "duration": 0.45, "attack": 0.003, "release": 0.15,
         "lowpass": 1400}]})
    bass = " ".join(n + ":8" for n in ["D3", "D3", "A3", "D3"] * 2 + ["B2", "B2", "F#3", "B2"] * 2 +
                    ["G2", "G2", "D3", "G2"] * 2 + ["A2", "A2", "E3", "A2"] * 2)
    lead = ("F#5:8 A5:8 D6:8 A5:8 F#5:8 E5:8 D5:4 "
            "D5:8 F#5:8 B5:8 F#5:8 D5:8 C#5:8 B4:4 "
            "B4:8 D5:8 G5:8 D5:8 B4:8 A4:8 G4:4 "
            "C#5:8 E5:8 A5:8 E5:8 C#5:8 E5:8 A5:4")
    write(RESOURCES, "Audio/Music.synth", {"volume": 0.35, "length": 7.5, "melody": [
        {"wave": "triangle", "tempo": 128, "volume": 0.16, "attack": 0.004, "release": 0.05, "decay": 0.1,
         "notes": lead},
        {"wave": "sine", "tempo": 128, "volume": 0.5, "attack": 0.005, "release": 0.05, "notes": bass}]})


def main():
    write(SCENES, "MenuFawnridge.json", menu_scene())
    write(SCENES, "GameFawnridge.json", game_scene())
    write(SCENES, "index.json", ["MenuFawnridge", "GameFawnridge"])
    write(TEMPLATES, "LongObstacle.json", obstacle_template("LongObstacle", LONG_W, True))
    write(TEMPLATES, "ShortObstacle.json", obstacle_template("ShortObstacle", SHORT_W, False))
    resources()
    print("wrote the brick hop's scenes, templates and resources")


if __name__ == "__main__":
    main()

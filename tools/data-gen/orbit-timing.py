#!/usr/bin/env python3
"""Writes the orbit tap game's scene data: the scene "OrbitTiming", the target, perfect
effect and floating text templates, and the resources (shape art, UI sprites, animation
clips and controllers, sounds).

    python3 tools/data-gen/orbit-timing.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import functools

import scenekit
from scenekit import (camera_2d, data_dir, write, comp, call, r, stretch, ui, img, txt, label, icon, shape, button,
                      write_ui_sprites, icon_atlas)

rt = functools.partial(scenekit.rt, digits=4)  # UI positions rounded to 4 decimals
obj = functools.partial(scenekit.obj, digits=4)  # world positions rounded to 4 decimals

SCENES = data_dir("scenes", "orbit-timing")
TEMPLATES = data_dir("templates", "orbit-timing")
RESOURCES = data_dir("resources", "orbit-timing")

# ---------------------------------------------------------------- look

SKY = "#141a33"
INK = "#ffffff"
MUTED = "#aab2d8"
GOLD = "#ffd166"
CORAL = "#ff6b6b"
CYAN = "#4cc9f0"
ACCENT = "#ff7a59"
GLASS = "#ffffff24"
CARD = "#1d2447f2"
DIM = "#0b0e1fb3"

# ---------------------------------------------------------------- world

ORBIT = 1.6            # distance between the two dots: the orbit's radius
DOT = 0.66             # a dot's diameter
TARGET = 0.66          # a target's diameter (its ring)
TARGET_COLLIDER = 0.27
CATCH_RADIUS = 0.3
PERFECT = 0.1
# The view is 6.8 units wide at every shape (CameraAdjust): the pair (the camera follows
# its middle), a target one orbit beyond the pivot (1.5 orbits from the middle) and the
# camera's lag stay within 3.1 units of the centre.
VIEW_WIDTH = 6.8
CAM_SIZE = VIEW_WIDTH / 2 * 1920 / 1080
L_TARGET = 8
L_UI = 5
PPU = 200


# ---------------------------------------------------------------- UI helpers

def wide_button(name, path, transform, color, handler, icon_name, text):
    return button(name, path, transform, color, handler, [
        icon("Icon", icon_name, rt((-185, 0), (68, 68))),
        label("Label", text, rt((60, 0), (370, 120)), 66, INK, "MiddleLeft"),
    ])


def text_button(name, path, transform, handler, text, width):
    return button(name, path, transform, GLASS, handler, [
        label("Label", text, rt((0, 0), (width - 30, 100)), 44)])


def round_button(name, path, x, y, handler, icon_name, caption):
    return ui(name + "Holder", rt((x, y), (220, 230)), children=[
        button(name, path + name + "Holder/" + name, rt((0, 30), (150, 150)), GLASS, handler,
               [icon("Icon", icon_name, rt((0, 0), (76, 76)))]),
        label("Caption", caption, rt((0, -82), (220, 50)), 32, MUTED),
    ])


# ---------------------------------------------------------------- templates

def target_template():
    return {"root": obj("Target", [
        comp("SpriteRenderer", sprite="Sprites/Target", color=INK, sortingOrder=1),
        comp("CircleCollider2D", radius=TARGET_COLLIDER),
        comp("Animator", controller="Anim/Target"),
    ], layer=L_TARGET)}


def perfect_template():
    return {"root": obj("PerfectFx", [
        comp("SpriteRenderer", sprite="Sprites/Halo", color=INK, sortingOrder=2),
        comp("Animator", controller="Anim/PerfectFx"),
    ])}


def floating_text_template():
    return {"root": obj("FloatingText", [
        rt((0, 0), (700, 140)),
        comp("FloatingText", floatingText="FloatingText/Label:Text", livingTime=2),
        comp("Animator", controller="Anim/FloatingText"),
    ], [label("Label", "Perfect", rt((0, 90), (700, 140)), 76, INK)], layer=L_UI)}


# ---------------------------------------------------------------- the scene

def camera():
    return camera_2d(r(CAM_SIZE), SKY, extra=[comp("CameraFollow", smoothFollow=0.1)])


def dots():
    half = ORBIT / 2
    return obj("Dots", [
        comp("Dots", DotID1="Dots/DotID1", DotID2="Dots/DotID2", radius=CATCH_RADIUS, PerfectDistance=PERFECT,
             targetLayer=1 << L_TARGET, speed1=150, nextSpeed2Points=75, speed2=180, nextSpeed3Points=150,
             speed3=230, nextSpeed4Points=250, speed4=260, nextSpeed5Points=400, speed5=300,
             soundCatched="Audio/Catch", soundFail="Audio/Fail", soundPerfect="Audio/Perfect",
             soundSet="SoundManager:Dot.SoundManager"),
    ], [
        obj("Link", [comp("SpriteRenderer", sprite="Sprites/Link", color="#ffffff59", sortingOrder=3)],
            scale=(r(ORBIT), 1, 1)),
        obj("DotID1", [comp("SpriteRenderer", sprite="Sprites/Dot", color=CORAL, sortingOrder=4)], pos=(-half, 0, 0)),
        obj("DotID2", [comp("SpriteRenderer", sprite="Sprites/Dot", color=CYAN, sortingOrder=4)], pos=(half, 0, 0)),
    ])


def spawner():
    # The spawner moves to the pivot before each target; its SpawnPoint lies one orbit
    # away, opposite the orbiting dot at the start (the first turn is half an orbit,
    # give or take maxAngle, like every later one).
    return obj("DotSpawner", [
        comp("DotSpawner", Dot="Target", SpawnPoint="DotSpawner/SpawnPoint", maxAngle=45, PerfectFx="PerfectFx"),
    ], [obj("SpawnPoint", pos=(-ORBIT, 0, 0))], pos=(-ORBIT / 2, 0, 0))


def sound_manager():
    return obj("SoundManager", [
        comp("AudioSource", playOnAwake=False),
        comp("Dot.SoundManager", audioSet="SoundManager:AudioSource", click="Audio/Click", Over="Audio/Over"),
    ])


def managers():
    return [
        obj("GameManager", [comp("GameManager", FloatingText="FloatingText",
                                 MainUISet="Canvas/GUI/Counter:MainMenuUI")]),
    ]


def start_menu():
    p = "Canvas/Startmenu"
    return ui("Startmenu", stretch(), [comp("MainMenuStartMenu", soundTxt=p + "/Buttons/Sound/Label:Text",
                                            sound="SoundManager:Dot.SoundManager")], [
        label("Title", "Orbit Tap", rt((0, -200), (1000, 160), anchor=(0.5, 1)), 124),
        label("Hint", "Tap when the moving dot\nis over the ring", rt((0, -335), (1000, 110), anchor=(0.5, 1)), 44,
              MUTED),
        wide_button("Play", p + "/Play", rt((0, 330), (560, 170), anchor=(0.5, 0)), ACCENT,
                    call("Canvas", "MenuManager", "StartGame"), "play", "PLAY"),
        ui("Buttons", rt((0, 130), (1000, 130), anchor=(0.5, 0)), children=[
            text_button("Sound", p + "/Buttons/Sound", rt((-330, 0), (320, 120)),
                        call(p, "MainMenuStartMenu", "Sound"), "Sound: On", 320),
            text_button("Rate", p + "/Buttons/Rate", rt((0, 0), (280, 120)),
                        call(p, "MainMenuStartMenu", "Store"), "Rate", 280),
            text_button("Back", p + "/Buttons/Back", rt((330, 0), (280, 120)),
                        call(p, "MainMenuStartMenu", "Back"), "Games", 280),
        ]),
    ])


def gui():
    p = "Canvas/GUI"
    return ui("GUI", stretch(), children=[
        ui("Counter", rt((0, -190), (700, 200), anchor=(0.5, 1)), [
            txt("0", 150),
            comp("Animator", controller="Anim/Counter"),
            comp("MainMenuUI", pointTxt=p + "/Counter:Text", pointAnim=p + "/Counter:Animator"),
        ]),
        button("Pause", p + "/Pause", rt((-120, -120), (140, 140), anchor=(1, 1)), GLASS,
               call("Canvas", "MenuManager", "Pause"), [icon("Icon", "pause", rt((0, 0), (64, 64)))]),
    ])


def pause_menu():
    p = "Canvas/Pausemenu"
    return ui("Pausemenu", stretch(), [img(None, DIM, raycast=True)], [
        label("Title", "PAUSED", rt((0, 260), (900, 160)), 110),
        button("Resume", p + "/Resume", rt((0, -20), (260, 260)), ACCENT, call("Canvas", "MenuManager", "Pause"),
               [icon("Icon", "play", rt((12, 0), (120, 120)))]),
        label("Caption", "RESUME", rt((0, -210), (600, 70)), 44, MUTED),
    ], active=False)


def game_over():
    p = "Canvas/Gameover"
    c = p + "/Card"
    return ui("Gameover", stretch(), [img(None, DIM, raycast=True),
                                      comp("MainMenuGameOver", bestTxt=c + "/Best:Text", scoreTxt=c + "/Score:Text",
                                           facebookLink="")], [
        ui("Card", rt((0, -80), (880, 960)), [img("UI/Card", CARD, sliced=True)], [
            label("Title", "GAME OVER", rt((0, 375), (840, 130)), 96, CORAL),
            label("ScoreCaption", "SCORE", rt((0, 275), (840, 50)), 40, MUTED),
            label("Score", "0", rt((0, 175), (840, 160)), 140),
            label("Best", "BEST: 0", rt((0, 55), (840, 80)), 60, GOLD),
            wide_button("Restart", c + "/Restart", rt((0, -90), (560, 170)), ACCENT,
                        call("Canvas", "MenuManager", "RestartGame"), "refresh", "RESTART"),
            round_button("Home", c + "/", -140, -335, call("Canvas", "MenuManager", "HomeScene"), "home", "HOME"),
            round_button("Social", c + "/", 140, -335, call(p, "MainMenuGameOver", "Facebook"), "thumbs-up", "LIKE"),
        ]),
    ], active=False)


def canvas():
    return obj("Canvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=0),
        comp("MenuManager", Startmenu="Canvas/Startmenu", GUI="Canvas/GUI", Gameover="Canvas/Gameover",
             Pausemenu="Canvas/Pausemenu", soundSet="SoundManager:Dot.SoundManager"),
    ], [start_menu(), gui(), pause_menu(), game_over()], layer=L_UI)


def scene():
    objects = [camera(), obj("EventSystem", [comp("EventSystem")]), sound_manager()]
    objects += managers()
    objects += [dots(), spawner(), canvas()]
    return {"name": "OrbitTiming", "objects": objects}


# ---------------------------------------------------------------- resources

def curve(path, component, prop, keys):
    c = {"path": path, "property": prop, "keys": [list(k) for k in keys]}
    if component:
        c["component"] = component
    return c


def clip(length, curves, wrap="clampForever"):
    return {"length": length, "wrap": wrap, "curves": curves}


def controller(states, transitions, default=None, params=("hide",)):
    return {"parameters": [{"name": p, "type": "trigger"} for p in params], "states": states,
            "defaultState": default or states[0]["name"], "transitions": transitions}


def scale_keys(path, keys):
    return [curve(path, None, "scale." + axis, keys) for axis in "xy"]


def animations():
    # A target pops in, and fades and shrinks once "hide" is set.
    write(RESOURCES, "Anim/TargetAppear.anim", clip(0.25, scale_keys("", [(0, 0), (0.16, 1.15), (0.25, 1)])))
    write(RESOURCES, "Anim/TargetHide.anim", clip(0.5, scale_keys("", [(0, 1), (0.5, 0.4)]) + [
        curve("", "SpriteRenderer", "color.a", [(0, 1), (0.5, 0)])]))
    write(RESOURCES, "Anim/Target.controller", controller(
        [{"name": "Appear", "clip": "Anim/TargetAppear", "loop": False},
         {"name": "Hide", "clip": "Anim/TargetHide", "loop": False}],
        [{"from": "*", "to": "Hide", "conditions": [{"parameter": "hide"}]}]))
    # The perfect effect: a halo that flares out and settles round the caught target.
    write(RESOURCES, "Anim/PerfectPop.anim", clip(0.4, scale_keys("", [(0, 0.6), (0.15, 2.2), (0.4, 1.6)]) + [
        curve("", "SpriteRenderer", "color.a", [(0, 1), (0.4, 0.55)])]))
    write(RESOURCES, "Anim/PerfectHide.anim", clip(0.4, [
        curve("", "SpriteRenderer", "color.a", [(0, 0.55), (0.4, 0)])]))
    write(RESOURCES, "Anim/PerfectFx.controller", controller(
        [{"name": "Pop", "clip": "Anim/PerfectPop", "loop": False},
         {"name": "Hide", "clip": "Anim/PerfectHide", "loop": False}],
        [{"from": "*", "to": "Hide", "conditions": [{"parameter": "hide"}]}]))
    # The counter's bump on "add".
    write(RESOURCES, "Anim/CounterBump.anim", clip(0.22, scale_keys("", [(0, 1), (0.08, 1.3), (0.22, 1)])))
    write(RESOURCES, "Anim/Counter.controller", controller(
        [{"name": "Idle"}, {"name": "Bump", "clip": "Anim/CounterBump", "loop": False}],
        [{"from": "*", "to": "Bump", "conditions": [{"parameter": "add"}], "canTransitionToSelf": True},
         {"from": "Bump", "to": "Idle", "exitTime": 1.0}], params=("add",)))
    # A floating text rises and fades out before it goes.
    write(RESOURCES, "Anim/FloatingRise.anim", clip(2.0, [
        curve("Label", "RectTransform", "anchoredPosition.y", [(0, 90), (2.0, 260)]),
        curve("Label", "Text", "color.a", [(0, 1), (1.2, 1), (1.9, 0)]),
    ] + scale_keys("Label", [(0, 0.6), (0.15, 1.15), (0.3, 1)])))
    write(RESOURCES, "Anim/FloatingText.controller", controller(
        [{"name": "Rise", "clip": "Anim/FloatingRise", "loop": False}], [], params=()))


def resources():
    d = round(DOT * PPU)
    write(RESOURCES, "Sprites/Dot.shape", shape(d, [
        {"type": "circle", "radius": d / 2 - 1},
        {"type": "circle", "radius": d / 2 - 16, "color": "#ffffff66"},
        {"type": "circle", "radius": d / 2 - 26},
    ], pixelsPerUnit=PPU))
    t = round(TARGET * PPU)
    write(RESOURCES, "Sprites/Target.shape", shape(t, [
        {"type": "ring", "radius": t / 2 - 4, "thickness": 12, "color": GOLD},
        {"type": "circle", "radius": t / 2 - 16, "color": "#ffd16630"},
        # The centre a perfect catch lands within.
        {"type": "circle", "radius": round(PERFECT * PPU), "color": GOLD},
    ], pixelsPerUnit=PPU))
    write(RESOURCES, "Sprites/Halo.shape", shape(t, [
        {"type": "ring", "radius": t / 2 - 6, "thickness": 8, "color": INK, "feather": 3},
    ], pixelsPerUnit=PPU))
    write(RESOURCES, "Sprites/Link.shape", shape([PPU, 16], [{"type": "box", "size": [PPU, 14], "radius": 7}],
                                                 pixelsPerUnit=PPU))

    write_ui_sprites(RESOURCES)
    write(RESOURCES, "UI/Icons.atlas", icon_atlas(["play", "pause", "home", "refresh", "thumbs-up"]))

    write(RESOURCES, "Audio/Click.synth", {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": 1200, "to": 900, "duration": 0.05, "attack": 0.001, "release": 0.03}]})
    write(RESOURCES, "Audio/Catch.synth", {"volume": 0.5, "tones": [
        {"wave": "sine", "freq": "E6", "duration": 0.09, "attack": 0.002, "release": 0.06},
        {"wave": "triangle", "freq": "B6", "start": 0.03, "duration": 0.06, "attack": 0.001, "release": 0.04,
         "volume": 0.25}]})
    write(RESOURCES, "Audio/Perfect.synth", {"volume": 0.55, "tones": [
        {"wave": "sine", "freq": "C6", "duration": 0.07, "attack": 0.002, "release": 0.03},
        {"wave": "sine", "freq": "G6", "start": 0.06, "duration": 0.13, "attack": 0.002, "release": 0.08},
        {"wave": "triangle", "freq": "C7", "start": 0.06, "duration": 0.1, "attack": 0.001, "release": 0.06,
         "volume": 0.25}]})
    write(RESOURCES, "Audio/Fail.synth", {"volume": 0.6, "tones": [
        {"wave": "noise", "duration": 0.2, "attack": 0.001, "release": 0.12, "decay": 0.08, "volume": 0.4,
         "lowpass": 2000},
        {"wave": "saw", "freq": 300, "to": 70, "duration": 0.4, "attack": 0.003, "release": 0.15,
         "lowpass": 1500}]})
    write(RESOURCES, "Audio/Over.synth", {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": "G5", "duration": 0.12, "attack": 0.002, "release": 0.06},
        {"wave": "triangle", "freq": "E5", "start": 0.12, "duration": 0.12, "attack": 0.002, "release": 0.06},
        {"wave": "triangle", "freq": "C5", "start": 0.24, "duration": 0.25, "attack": 0.002, "release": 0.15}]})
    animations()


def main():
    write(SCENES, "OrbitTiming.json", scene())
    write(SCENES, "index.json", ["OrbitTiming"])
    write(TEMPLATES, "Target.json", target_template())
    write(TEMPLATES, "PerfectFx.json", perfect_template())
    write(TEMPLATES, "FloatingText.json", floating_text_template())
    resources()
    print("wrote the orbit tap game's scene, templates and resources")


if __name__ == "__main__":
    main()

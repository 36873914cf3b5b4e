#!/usr/bin/env python3
"""Writes the planet guard's scene data: the scene "Varnholt", the templates (two enemies,
the floating score text, the hit burst, the planet's explosion) and the resources (shape
art, UI sprites, animations, sounds).

    python3 tools/data-gen/planet-guard.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import math
import random

from scenekit import (camera_2d, data_dir, write, obj, comp, call, rt, stretch, ui, img, txt, label, icon, shape,
                      icon_atlas)

SCENES = data_dir("scenes", "planet-guard")
TEMPLATES = data_dir("templates", "planet-guard")
RESOURCES = data_dir("resources", "planet-guard")

# ---------------------------------------------------------------- look

SPACE = "#0b1026"
BACKGROUNDS = ["#141a3d", "#1d1240", "#0f2a3a", "#2a1030", "#10263a"]
INK = "#ffffff"
MUTED = "#b8c2ea"
GOLD = "#ffd166"
CRAFT = "#e9f6ff"
CRAFT_GLOW = "#61e8ff"
OCEAN = "#4aa3df"
OCEAN_DARK = "#2a5f9e"
LAND = "#7bd88f"
ROCK = "#b49a82"
DRONE = "#ff5d73"
MOON = "#d8d3ff"
CARD = "#141a3de6"
GLASS = "#ffffff2e"
PLAY = "#ff8a5c"
DIM = "#05081acc"

# ---------------------------------------------------------------- world

# The view is 20 units high at every shape (the narrowest, 1080 x 2340, is 9.2 wide);
# the camera sits a little above the planet so the title has room over the defences.
CAM_SIZE = 10
CAM_Y = 0.4
PPU = 100
PLANET_R = 0.95
ORBIT_R = 2.1          # the craft's distance from the planet's centre
CRAFT_R = 0.42         # the craft's collider
ENEMY_R = 0.24
MOON_R = 0.3
# The defences: moons on turning arms, each arm one defence (radius, start angle, degrees a second).
MOONS = [(2.95, 90, 26), (3.55, 230, -18), (3.55, 330, -18)]
# Spawn strips just above the view: (name, x, y, width). Enemies rain from above, some
# from far to the sides, so that the craft sweeps an arc of about 90 degrees over the
# planet; a steady player keeps it for minutes, random presses lose it in seconds.
TOP = CAM_Y + CAM_SIZE + 0.6
BOTTOM = CAM_Y - CAM_SIZE - 0.6
STRIPS = [("SpawnTopLeft", -3.5, TOP, 4), ("SpawnTopRight", 3.5, TOP, 4)]
LIVES = 5
# Degrees a second: the normal turn and the boost of a held touch.
CRAFT_SPEED = 150
CRAFT_BOOST = 430
# Units a second at level 0; the level table adds to it at an enemy's first flight.
ROCK_SPEED = 2.3
DRONE_SPEED = 3.0
LEVELS = [("Calm", 0, 0.0), ("Warm-up", 10, 0.15), ("Swarm", 20, 0.3), ("Storm", 30, 0.45), ("Onslaught", 40, 0.6)]

L_UI = 5
REF = [1080, 1920]


# ---------------------------------------------------------------- object helpers

def sprite(path, color=INK, order=0):
    return comp("SpriteRenderer", sprite=path, color=color, sortingOrder=order)


def polar(r, deg):
    a = math.radians(deg)
    return [round(r * math.cos(a), 4), round(r * math.sin(a), 4), 0]


# ---------------------------------------------------------------- UI helpers

def button(name, path, transform, color, on_click, children, shape="UI/Pill", extra=None, active=None,
           disabled="#9aa3c7"):
    return ui(name, transform, [img(shape, color, sliced=shape == "UI/Pill", raycast=True),
                                comp("Button", targetGraphic=path + ":Image", onClick=on_click,
                                     disabledColor=disabled)] + (extra or []),
              children, active)


def icon_label(icon_name, text, size, icon_size):
    """An icon and a label centred together in a button (the label's width estimated
    from the bold font's capitals)."""
    width = len(text) * 0.7 * size
    gap = 0.35 * size
    total = icon_size + gap + width
    left = -total / 2
    return [icon("Icon", icon_name, rt((round(left + icon_size / 2), 0), (icon_size, icon_size))),
            label("Label", text, rt((round(left + icon_size + gap + width / 2), 0), (round(width + 60), size * 1.6)),
                  size, INK)]


def round_button(name, path, pos, icon_name, on_click, color=GLASS, extra=None):
    return button(name, path, rt(pos, (132, 132), (0.5, 0), (0.5, 0)), color, on_click,
                  [icon("Icon", icon_name, rt((0, 0), (70, 70)))], shape="UI/Round", extra=extra)


def canvas(name, order, children, extra=None):
    return obj(name, [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=order),
        # Scaled with the height, as the camera's view is: the layout keeps to the same
        # bands of the screen at every shape, and the width is at least 886 units.
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=REF, matchWidthOrHeight=1),
    ] + (extra or []), children, layer=L_UI)


GM = "GameManager:Varnholt.qv_GameManager"


def gm_call(method):
    return call("GameManager", "Varnholt.qv_GameManager", method)


# ---------------------------------------------------------------- the world

def camera():
    presets = [
        # 0: a craft hit, a short tick.
        {"Name": "Craft hit", "ShakeIntensity": 0.08, "ShakeDecay": 0.01, "ShakeAmount": 0.25, "Delay": 0,
         "useRotation": True, "is2D": True, "ShakeObject": None},
        # 1: a defence or the planet hit.
        {"Name": "Planet hit", "ShakeIntensity": 0.28, "ShakeDecay": 0.014, "ShakeAmount": 0.3, "Delay": 0,
         "useRotation": True, "is2D": True, "ShakeObject": None},
    ]
    return camera_2d(CAM_SIZE, SPACE, adjust=False, pos=(0, CAM_Y, -10),
                     extra=[comp("Varnholt.qv_Shaker", ShakeObject="Main Camera", ShakesPresents=presets)])


def background():
    return obj("Background", [sprite("Sprites/Square", BACKGROUNDS[0], -20),
                              comp("qv_Stylish", Colors=BACKGROUNDS)], [
        obj("Stars", [sprite("Sprites/Stars", "#ffffffcc", -19)], scale=(1 / 26.0, 1 / 26.0, 1)),
        obj("Glow", [sprite("Sprites/Glow", "#7fb4ff26", -18)], pos=(0, -CAM_Y / 26.0, 0), scale=(1 / 26.0, 1 / 26.0, 1)),
    ], pos=(0, CAM_Y, 5), scale=(26, 26, 1))


def planet():
    return obj("Planet", [
        comp("CircleCollider2D", radius=PLANET_R),
        comp("Animator", controller="Anim/Planet"),
        comp("Varnholt.qv_Planet", Lives=LIVES, PlanetAnim="Planet:Animator", DestroyParticle="Explosion",
             manager=GM),
    ], [
        obj("Atmosphere", [sprite("Sprites/Atmosphere", "#7fd3ff66", 0)]),
        obj("Body", [sprite("Sprites/Planet", INK, 1)]),
    ], pos=(0, 0, 0), tag="Player")


def craft():
    path = "CraftPivot/Craft"
    return obj("CraftPivot", [], [
        obj("Craft", [
            sprite("Sprites/Craft", INK, 7),
            comp("CircleCollider2D", radius=CRAFT_R),
            comp("AudioSource", playOnAwake=False, volume=1),
            comp("TrailRenderer", time=0.3, startWidth=0.34, endWidth=0, startColor=CRAFT_GLOW + "aa",
                 endColor=CRAFT_GLOW + "00", minVertexDistance=0.05, sortingOrder=5),
            comp("Varnholt.qv_PlayerController", Speed=CRAFT_SPEED, SpeedBoost=CRAFT_BOOST, Player="CraftPivot",
                 TrailRect=path + "/Exhaust/Flame:RectTransform", MoveSound="Audio/Move", Manager=GM),
        ], [
            # The engine glow on the craft's trailing side; the craft moves it across on each turn.
            obj("Exhaust", [comp("RectTransform", sizeDelta=[200, 100]),
                            comp("Canvas", renderMode="WorldSpace", sortingOrder=6)], [
                ui("Flame", rt((-48, -6), (70, 34)), [img("UI/Flame", CRAFT_GLOW)]),
            ], scale=(0.01, 0.01, 1)),
        ], pos=(0, ORBIT_R, 0)),
    ], pos=(0, 0, 0))


def defenses():
    out = []
    for k, (r, start, speed) in enumerate(MOONS):
        out.append(obj("Defense%d" % (k + 1), [comp("Varnholt.qv_AutoRotation", Speed=1, Direction=[0, 0, speed])], [
            obj("Orbit", [sprite("Sprites/Orbit%d" % int(r * 100), "#ffffff1f", -5)]),
            obj("Moon", [sprite("Sprites/Moon", MOON, 3), comp("CircleCollider2D", radius=MOON_R)],
                pos=polar(r, start)),
        ]))
    return out


def strips():
    return [obj(name, [comp("RectTransform", anchoredPosition=[x, y], sizeDelta=[w, 0.5])], pos=(x, y, 0))
            for name, x, y, w in STRIPS]


def managers():
    levels = [{"Name": n, "PoinNeeded": p, "SpeedIncrement": s} for n, p, s in LEVELS]
    return [
        obj("GameManager", [comp(
            "Varnholt.qv_GameManager",
            MainAnim="Menu/MainPanel:Animator",
            GameOverAnim="Menu/GameOverPanel:Animator",
            PlayButton="Menu/MainPanel/Content/Play",
            AudioIconImage="Menu/MainPanel/Content/Buttons/Sound/Icon:Image",
            AudioOnSprite="UI/Icons/volume-up",
            AudioOffSprite="UI/Icons/volume-off",
            PlayServiceButtons=["Menu/MainPanel/Content/Buttons/Leaderboard:Button",
                                "Menu/MainPanel/Content/Buttons/Achievements:Button"],
            ExtraDefenses=["Defense%d" % (k + 1) for k in range(len(MOONS))],
            FloatingParent="Hud/FloatingParent",
            BackgroundRender="Background:SpriteRenderer",
            BackgroundsColors=BACKGROUNDS)]),
        obj("TimeManager", [comp("Varnholt.qv_TimeManager", PauseAnim="Pause/PausePanel:Animator")]),
        obj("ScoreManager", [comp(
            "Varnholt.qv_ScoreManager",
            Levels=levels,
            ScoreText="Hud/Score:Text",
            LastScoreText="Menu/GameOverPanel/Content/Card/Score:Text",
            NewLevelText="Hud/LevelBanner/Card/Text:Text",
            BestScoreMenuText="Menu/MainPanel/Content/Best:Text",
            ScoreAnim="Hud/Score:Animator",
            BestScorePlayAnim="Hud/BestBanner:Animator",
            NewLevelAnim="Hud/LevelBanner:Animator")]),
        obj("Spawner", [comp(
            "Varnholt.qv_SpawnerManager",
            TemplatesPoolLenght=20,
            SpawnBetween=[0.2, 0.5],
            SpawnerPositions=[name + ":RectTransform" for name, _, _, _ in STRIPS],
            SpawnerTemplates=["Rock", "Drone"],
            EnemyParent="Enemies")]),
        obj("PlayService", [comp("qv_PlayService")]),
    ]


# ---------------------------------------------------------------- the screens

def hud():
    pause = ui("PauseButton", rt((96, -96), (132, 132), (0, 1), (0.5, 0.5)), [
        img("UI/Round", GLASS, raycast=True),
        comp("Button", targetGraphic="Hud/PauseButton:Image",
             onClick=[call("TimeManager", "Varnholt.qv_TimeManager", "Pause")]),
        # While the pointer is over the button the craft leaves the press to it.
        comp("EventTrigger",
             onPointerEnter=[call("CraftPivot/Craft", "Varnholt.qv_PlayerController", "SetOverPause", True)],
             onPointerExit=[call("CraftPivot/Craft", "Varnholt.qv_PlayerController", "SetOverPause", False)]),
    ], [icon("Icon", "pause", rt((0, 0), (60, 60)))])

    def banner(name, text, y, color):
        return ui(name, rt((0, y), (640, 104), (0.5, 1)), [comp("CanvasGroup", alpha=0),
                                                            comp("Animator", controller="Anim/Banner")], [
            ui("Card", stretch(), [img("UI/Pill", CARD, sliced=True)], [
                label("Text", text, stretch(), 50, color)]),
        ], active=False)

    return canvas("Hud", 0, [
        ui("FloatingParent", stretch()),
        label("Score", "SCORE:0", rt((0, -96), (560, 110), (0.5, 1)), 68, INK,
              extra=[comp("Animator", controller="Anim/Score")]),
        pause,
        banner("BestBanner", "NEW BEST SCORE!", -250, GOLD),
        banner("LevelBanner", "NEW LEVEL: 2", -370, CRAFT_GLOW),
    ])


def menu():
    main_path = "Menu/MainPanel/Content"
    buttons_path = main_path + "/Buttons"
    main = ui("MainPanel", stretch(), [comp("CanvasGroup", alpha=0), comp("Animator", controller="Anim/MainPanel",
                                                                           updateMode="UnscaledTime")], [
        ui("Content", stretch(), children=[
            ui("Title", rt((0, -190), (880, 280), (0.5, 1), (0.5, 1)), [
                txt("PLANET\nGUARD", 124, INK, spacing=0.92),
                comp("qv_TextGradient", GradientType="Vertical", StartColor="#fff1b8", EndColor="#ff8a5c",
                     useImageAlpha=True),
                comp("qv_TextSpace", m_spacing=8),
            ]),
            label("Best", "BEST SCORE: 0", rt((0, -500), (760, 70), (0.5, 1), (0.5, 1)), 48, GOLD),
            button("Play", main_path + "/Play", rt((0, 330), (520, 160), (0.5, 0), (0.5, 0)), PLAY,
                   [gm_call("TryAgain")],
                   icon_label("play", "PLAY", 76, 64)),
            ui("Buttons", rt((0, 110), (720, 132), (0.5, 0), (0.5, 0)), children=[
                round_button("Sound", buttons_path + "/Sound", (-270, 0), "volume-up", [gm_call("SwitchAudio")]),
                round_button("Leaderboard", buttons_path + "/Leaderboard", (-90, 0), "trophy",
                             [call("PlayService", "qv_PlayService", "ShowLeaderBoard")]),
                round_button("Achievements", buttons_path + "/Achievements", (90, 0), "star",
                             [call("PlayService", "qv_PlayService", "ShowAchievement")]),
                round_button("Exit", buttons_path + "/Exit", (270, 0), "home", [gm_call("ExitScene")]),
            ]),
        ]),
    ], active=False)

    over_path = "Menu/GameOverPanel/Content"
    over = ui("GameOverPanel", stretch(), [comp("CanvasGroup", alpha=0), comp("Animator", controller="Anim/GameOver",
                                                                               updateMode="UnscaledTime")], [
        ui("Content", stretch(), children=[
            # Over the planet's ruin, once the explosion has been seen.
            ui("Card", rt((0, -40), (640, 500)), [img("UI/Card", CARD, sliced=True)], [
                label("Title", "GAME OVER", rt((0, 170), (600, 100)), 72, INK),
                label("Caption", "SCORE", rt((0, 85), (600, 60)), 40, MUTED),
                label("Score", "0", rt((0, -20), (600, 160)), 150, GOLD),
                button("Share", over_path + "/Card/Share", rt((0, -170), (300, 96)), GLASS, [gm_call("Share")],
                       icon_label("share-alt", "SHARE", 42, 46)),
            ]),
            button("TryAgain", over_path + "/TryAgain", rt((0, 330), (600, 160), (0.5, 0), (0.5, 0)), PLAY,
                   [gm_call("TryAgain")],
                   icon_label("refresh", "TRY AGAIN", 62, 60)),
        ]),
    ], active=False)
    return canvas("Menu", 1, [main, over])


def pause_screen():
    path = "Pause/PausePanel/Content/Card"
    panel = ui("PausePanel", stretch(), [comp("CanvasGroup", alpha=0), comp("Animator", controller="Anim/Pause",
                                                                            updateMode="UnscaledTime")], [
        ui("Content", stretch(), children=[
            # The dim takes every press while paused.
            ui("Dim", stretch(), [img(None, DIM, raycast=True)]),
            ui("Card", rt((0, -40), (640, 560)), [img("UI/Card", CARD, sliced=True)], [
                label("Title", "PAUSED", rt((0, 180), (600, 110)), 84, INK),
                button("Resume", path + "/Resume", rt((0, 20), (460, 140)), PLAY,
                       [call("TimeManager", "Varnholt.qv_TimeManager", "Pause")],
                       icon_label("play", "RESUME", 56, 52)),
                button("Exit", path + "/Exit", rt((0, -160), (460, 120)), GLASS, [gm_call("ExitScene")],
                       icon_label("home", "MENU", 52, 50)),
            ]),
        ]),
    ], active=False)
    return canvas("Pause", 2, [panel])


def scene():
    return {"name": "Varnholt", "objects": (
        [camera(), background(), planet(), craft()] + defenses() + [obj("Enemies")] + strips() + managers() +
        [obj("EventSystem", [comp("EventSystem")]), hud(), menu(), pause_screen()])}


# ---------------------------------------------------------------- templates

def enemy(name, sprite_path, color, speed, trail_color):
    return {"root": obj(name, [
        sprite(sprite_path, INK, 4),
        comp("CircleCollider2D", radius=ENEMY_R, isTrigger=True),
        # Moved by its transform; the body lets its trigger meet the body-less craft,
        # defences and planet.
        comp("Body2D", bodyType="Kinematic", gravityScale=0),
        comp("Varnholt.qv_EnemyController", Speed=speed, ParticleHit="HitBurst", FloatingText="FloatingText",
             DestroySound=["Audio/Destroy1", "Audio/Destroy2"], PlanelHitSound=["Audio/PlanetHit"],
             TrailImage=name + "/Trail:SpriteRenderer"),
    ], [
        # Behind the enemy, which flies along its own x axis.
        obj("Trail", [sprite("Sprites/Streak", trail_color, 3)], pos=(-0.5, 0, 0)),
    ])}


def floating_text():
    return {"root": obj("FloatingText", [
        rt((0, 0), (220, 100)),
        txt("+1", 64, GOLD),
        comp("Varnholt.qv_FloatingText", m_Text="FloatingText:Text"),
    ], layer=L_UI)}


def hit_burst():
    return {"root": obj("HitBurst", [
        comp("ParticleSystem", playOnAwake=True, looping=False, duration=0.5, rateOverTime=0,
             bursts=[{"time": 0, "count": 26}], shape="Circle", shapeRadius=0.1, startSpeed=3.6,
             startLifetime=0.45, startSize=0.18, startColor="#ffe9a8", colorOverLifetime=True,
             endColor=[1, 0.45, 0.3, 0], endSize=0.3, simulationSpace="World", sortingOrder=8),
    ])}


def explosion():
    return {"root": obj("Explosion", [
        comp("Animator", controller="Anim/Explosion"),
        comp("ParticleSystem", playOnAwake=True, looping=False, duration=1.2, rateOverTime=0,
             bursts=[{"time": 0, "count": 90}], shape="Circle", shapeRadius=0.6, startSpeed=4.5,
             startLifetime=1.3, startSize=0.34, startColor="#ffcf6e", colorOverLifetime=True,
             endColor=[1, 0.3, 0.25, 0], endSize=0.2, simulationSpace="World", sortingOrder=9),
    ], [
        # What is left of the planet until the next run takes it away.
        obj("Ruin", [sprite("Sprites/Ruin", "#ffffff00", 2)]),
        obj("Flash", [sprite("Sprites/Glow", "#ffffff", 10)], scale=(0.6, 0.6, 1)),
        obj("Shockwave", [sprite("Sprites/Shockwave", "#ffd9a0", 9)]),
        obj("Debris", [comp("ParticleSystem", playOnAwake=True, looping=False, duration=1.5, rateOverTime=0,
                            bursts=[{"time": 0.05, "count": 40}], shape="Circle", shapeRadius=0.5, startSpeed=2.2,
                            startLifetime=2.4, startSize=0.22, startColor="#8d7a6b", colorOverLifetime=True,
                            endColor=[0.55, 0.48, 0.42, 0], endSize=0.6, simulationSpace="World",
                            sortingOrder=8)]),
    ])}


# ---------------------------------------------------------------- resources

def sprites():
    s = lambda name, doc: write(RESOURCES, "Sprites/%s.shape" % name, doc)
    s("Square", shape(8, [{"type": "box", "size": [8, 8], "radius": 0, "feather": 0}], pixelsPerUnit=8))
    # A field of stars over 26 x 26 units (the background's scale): fixed by the seed.
    rnd = random.Random(26)
    stars = []
    for _ in range(170):
        r = rnd.choice([1.2, 1.4, 1.7, 2.2, 2.8])
        a = rnd.choice(["#ffffff", "#ffffffb0", "#ffffff70", "#cfe0ffd0", "#ffe8c8b0"])
        stars.append({"type": "circle", "color": a, "radius": r, "feather": 1.2,
                      "center": [round(rnd.uniform(4, 1020), 1), round(rnd.uniform(4, 1020), 1)]})
    s("Stars", shape(1024, stars, background="#00000000", pixelsPerUnit=1024 / 26.0))
    s("Glow", shape(256, [{"type": "circle", "color": INK, "radius": 64, "feather": 62}], pixelsPerUnit=256 / 12.0))
    c = 128
    pr = PLANET_R * PPU
    s("Planet", shape(256, [
        {"type": "circle", "color": OCEAN_DARK, "radius": pr},
        {"type": "circle", "color": OCEAN, "radius": pr - 9, "center": [c - 9, c + 9], "feather": 10},
        {"type": "circle", "color": LAND, "radius": 24, "center": [c - 30, c + 34], "feather": 2},
        {"type": "circle", "color": LAND, "radius": 17, "center": [c - 8, c + 48], "feather": 2},
        {"type": "circle", "color": LAND, "radius": 19, "center": [c + 36, c - 18], "feather": 2},
        {"type": "circle", "color": LAND, "radius": 12, "center": [c + 20, c - 42], "feather": 2},
        {"type": "circle", "color": LAND, "radius": 10, "center": [c - 46, c - 24], "feather": 2},
        {"type": "box", "size": [120, 14], "radius": 7, "center": [c - 6, c + 74], "color": "#ffffffb0", "feather": 3},
        {"type": "box", "size": [90, 12], "radius": 6, "center": [c + 10, c - 72], "color": "#ffffff90", "feather": 3},
        {"type": "circle", "color": "#ffffff45", "radius": 34, "center": [c - 36, c + 40], "feather": 26},
        {"type": "ring", "color": "#0b1026", "radius": pr + 2, "thickness": 4},
    ], pixelsPerUnit=PPU))
    s("Atmosphere", shape(320, [{"type": "circle", "color": INK, "radius": 140, "feather": 44}], pixelsPerUnit=PPU))
    s("Ruin", shape(256, [
        {"type": "circle", "color": "#3b2b33", "radius": pr - 4},
        {"type": "circle", "color": "#5a3b3b", "radius": pr - 20, "center": [c - 8, c + 8], "feather": 12},
        {"type": "line", "from": [c - 60, c + 40], "to": [c + 10, c - 5], "width": 7, "color": "#ff8a5c"},
        {"type": "line", "from": [c + 10, c - 5], "to": [c + 55, c + 35], "width": 6, "color": "#ff8a5c"},
        {"type": "line", "from": [c + 10, c - 5], "to": [c - 5, c - 70], "width": 6, "color": "#ffb36b"},
        {"type": "line", "from": [c - 30, c + 20], "to": [c - 62, c - 28], "width": 5, "color": "#ff8a5c"},
        {"type": "circle", "color": "#ffd36b", "radius": 10, "center": [c + 10, c - 5], "feather": 6},
    ], pixelsPerUnit=PPU))
    s("Shockwave", shape(256, [{"type": "ring", "color": INK, "radius": 110, "thickness": 10, "feather": 8}],
                         pixelsPerUnit=PPU))
    # The craft points away from the planet; it is symmetric, as it flies both ways.
    s("Craft", shape(128, [
        {"type": "circle", "color": CRAFT_GLOW + "40", "radius": 56, "feather": 26},
        {"type": "polygon", "points": [[64, 112], [98, 40], [64, 56], [30, 40]], "color": CRAFT},
        {"type": "polygon", "points": [[64, 112], [80, 70], [64, 62], [48, 70]], "color": "#b8d8f0"},
        {"type": "circle", "color": CRAFT_GLOW, "radius": 9, "center": [64, 78]},
        {"type": "box", "size": [16, 12], "radius": 4, "center": [40, 36], "color": CRAFT_GLOW},
        {"type": "box", "size": [16, 12], "radius": 4, "center": [88, 36], "color": CRAFT_GLOW},
    ], pixelsPerUnit=PPU * 1.05))
    rock = []
    for k in range(9):
        a = 2 * math.pi * k / 9
        r = 24 + (5 if k % 3 == 0 else (-3 if k % 3 == 1 else 1))
        rock.append([round(32 + r * math.cos(a), 1), round(32 + r * math.sin(a), 1)])
    s("Rock", shape(64, [
        {"type": "polygon", "points": rock, "color": ROCK},
        {"type": "circle", "color": "#8a735f", "radius": 6, "center": [24, 36]},
        {"type": "circle", "color": "#8a735f", "radius": 4, "center": [40, 24]},
        {"type": "circle", "color": "#d8c4ae", "radius": 4, "center": [38, 42], "feather": 3},
    ], pixelsPerUnit=PPU * 1.15))
    s("Drone", shape(64, [
        {"type": "star", "color": DRONE, "radius": 30, "innerRadius": 17, "points": 7},
        {"type": "circle", "color": "#ffd1d8", "radius": 9},
        {"type": "circle", "color": "#7a1f2e", "radius": 4},
    ], pixelsPerUnit=PPU * 1.15))
    s("Streak", shape([128, 32], [
        {"type": "line", "from": [8, 16], "to": [120, 16], "width": 6, "color": "#ffffff70", "feather": 6},
        {"type": "line", "from": [60, 16], "to": [122, 16], "width": 10, "color": "#ffffffd0", "feather": 5},
    ], pixelsPerUnit=PPU))
    s("Moon", shape(64, [
        {"type": "circle", "color": INK, "radius": 29},
        {"type": "circle", "color": "#b9b2e8", "radius": 7, "center": [24, 38]},
        {"type": "circle", "color": "#b9b2e8", "radius": 5, "center": [40, 24]},
        {"type": "circle", "color": "#ffffff80", "radius": 10, "center": [26, 44], "feather": 8},
    ], pixelsPerUnit=PPU))
    for r in sorted({m[0] for m in MOONS}):
        px = int(r * PPU)
        s("Orbit%d" % px, shape(2 * px + 16, [{"type": "ring", "color": INK, "radius": px, "thickness": 3,
                                               "feather": 1.5}], pixelsPerUnit=PPU))


def ui_resources():
    write(RESOURCES, "UI/PillShape.shape", shape(128, [{"type": "box", "size": [126, 126], "radius": 60}]))
    write(RESOURCES, "UI/Pill.sprite", {"texture": "UI/PillShape", "border": [62, 62, 62, 62]})
    write(RESOURCES, "UI/CardShape.shape", shape(128, [{"type": "box", "size": [126, 126], "radius": 44}]))
    write(RESOURCES, "UI/Card.sprite", {"texture": "UI/CardShape", "border": [50, 50, 50, 50]})
    write(RESOURCES, "UI/Round.shape", shape(132, [{"type": "circle", "radius": 64}]))
    write(RESOURCES, "UI/Flame.shape", shape([128, 64], [
        {"type": "box", "size": [120, 40], "radius": 20, "color": "#ffffff60", "feather": 14},
        {"type": "box", "size": [70, 20], "radius": 10, "color": "#ffffffd0", "feather": 6}]))
    write(RESOURCES, "UI/Icons.atlas", icon_atlas([
        "play", "pause", "volume-up", "volume-off", "trophy", "star", "home", "share-alt", "refresh"], size=108))


def clip(length, curves, wrap="clampForever"):
    return {"length": length, "wrap": wrap, "curves": curves}


def alpha(keys):
    return {"path": "", "component": "CanvasGroup", "property": "alpha", "keys": keys}


def active(path, keys):
    return {"path": path, "property": "active", "keys": keys}


def scale(path, keys):
    return [{"path": path, "property": "scale.x", "keys": keys}, {"path": path, "property": "scale.y", "keys": keys}]


def show_hide(name, lead, show, hide, pop_path="Content"):
    """A panel's controller: hidden, shown (after `lead` seconds of nothing) and hidden
    again; its content goes inactive while it is hidden, so nothing unseen takes a press."""
    a = "Anim/%s" % name
    write(RESOURCES, a + "Hidden.anim", clip(0.01, [alpha([[0, 0]]), active(pop_path, [[0, 0]])]))
    end = lead + show
    show_curves = [alpha([[0, 0], [lead, 0], [end, 1]]),
                   active(pop_path, [[0, 0], [lead, 0], [lead + 0.001, 1]] if lead > 0 else [[0, 1]])]
    show_curves += scale(pop_path, [[0, 0.94], [lead, 0.94], [end, 1]])
    write(RESOURCES, a + "Show.anim", clip(end, show_curves))
    write(RESOURCES, a + "Hide.anim", clip(hide, [alpha([[0, 1], [hide, 0]]),
                                                  active(pop_path, [[0, 1], [hide - 0.001, 1], [hide, 0]])]))
    write(RESOURCES, a + ".controller", {
        "parameters": [{"name": "show", "type": "bool", "default": False}],
        "states": [{"name": "Hidden", "clip": a + "Hidden", "loop": False},
                   {"name": "Show", "clip": a + "Show", "loop": False},
                   {"name": "Hide", "clip": a + "Hide", "loop": False}],
        "defaultState": "Hidden",
        "transitions": [
            {"from": "Hidden", "to": "Show", "conditions": [{"parameter": "show", "is": True}]},
            {"from": "Hide", "to": "Show", "conditions": [{"parameter": "show", "is": True}]},
            {"from": "Show", "to": "Hide", "conditions": [{"parameter": "show", "is": False}]}]})


def animations():
    # The menu comes in a moment after a game over, so that a press meant for the craft
    # does not land on a button that has just appeared; the game-over card waits for the
    # explosion.
    show_hide("MainPanel", 0.6, 0.35, 0.3)
    show_hide("GameOver", 1.1, 0.4, 0.3)
    show_hide("Pause", 0, 0.2, 0.2)
    show_hide("Banner", 0, 0.3, 0.3, pop_path="Card")

    write(RESOURCES, "Anim/ScorePoint.anim", clip(0.25, scale("", [[0, 1], [0.08, 1.22], [0.25, 1]])))
    write(RESOURCES, "Anim/Score.controller", {
        "parameters": [],
        "states": [{"name": "Idle"}, {"name": "point", "clip": "Anim/ScorePoint", "loop": False}],
        "defaultState": "Idle",
        "transitions": [{"from": "point", "to": "Idle", "exitTime": 1}]})

    write(RESOURCES, "Anim/PlanetHit.anim", clip(0.4, [
        {"path": "Body", "component": "SpriteRenderer", "property": "color.g", "keys": [[0, 0.35], [0.4, 1]]},
        {"path": "Body", "component": "SpriteRenderer", "property": "color.b", "keys": [[0, 0.35], [0.4, 1]]},
    ] + scale("Body", [[0, 1], [0.06, 1.1], [0.4, 1]])))
    write(RESOURCES, "Anim/Planet.controller", {
        "parameters": [],
        "states": [{"name": "Idle"}, {"name": "hit", "clip": "Anim/PlanetHit", "loop": False}],
        "defaultState": "Idle",
        "transitions": [{"from": "hit", "to": "Idle", "exitTime": 1}]})

    write(RESOURCES, "Anim/Boom.anim", clip(1.0, [
        {"path": "Ruin", "component": "SpriteRenderer", "property": "color.a", "keys": [[0, 0], [0.25, 1]]},
        {"path": "Flash", "component": "SpriteRenderer", "property": "color.a", "keys": [[0, 1], [0.35, 0]]},
        {"path": "Shockwave", "component": "SpriteRenderer", "property": "color.a", "keys": [[0, 1], [0.9, 0]]},
    ] + scale("Shockwave", [[0, 0.6], [0.9, 5.5]]) + scale("Flash", [[0, 0.3], [0.35, 0.9]])))
    write(RESOURCES, "Anim/Explosion.controller", {
        "parameters": [], "states": [{"name": "Boom", "clip": "Anim/Boom", "loop": False}]})


def sounds():
    a = lambda name, doc: write(RESOURCES, "Audio/%s.synth" % name, doc)
    a("Move", {"volume": 0.5, "tones": [
        {"wave": "noise", "duration": 0.5, "attack": 0.05, "release": 0.3, "lowpass": 900, "volume": 0.7},
        {"wave": "sine", "freq": 220, "to": 330, "duration": 0.45, "attack": 0.03, "release": 0.25,
         "volume": 0.35}]})
    a("Destroy1", {"volume": 0.55, "tones": [
        {"wave": "square", "freq": 880, "to": 1760, "duration": 0.08, "attack": 0.002, "release": 0.05,
         "lowpass": 3200, "volume": 0.4},
        {"wave": "noise", "duration": 0.12, "attack": 0.001, "decay": 0.05, "lowpass": 3000, "volume": 0.5}]})
    a("Destroy2", {"volume": 0.55, "tones": [
        {"wave": "triangle", "freq": 990, "to": 1480, "duration": 0.1, "attack": 0.002, "release": 0.06},
        {"wave": "noise", "duration": 0.1, "attack": 0.001, "decay": 0.04, "lowpass": 2400, "volume": 0.45}]})
    a("PlanetHit", {"volume": 0.7, "tones": [
        {"wave": "sine", "freq": 140, "to": 55, "duration": 0.35, "attack": 0.003, "release": 0.2},
        {"wave": "noise", "duration": 0.28, "attack": 0.002, "decay": 0.1, "lowpass": 900, "volume": 0.6}]})


def main():
    write(SCENES, "Varnholt.json", scene())
    write(SCENES, "index.json", ["Varnholt"])
    write(TEMPLATES, "Rock.json", enemy("Rock", "Sprites/Rock", ROCK, ROCK_SPEED, "#e6c9a8"))
    write(TEMPLATES, "Drone.json", enemy("Drone", "Sprites/Drone", DRONE, DRONE_SPEED, DRONE))
    write(TEMPLATES, "FloatingText.json", floating_text())
    write(TEMPLATES, "HitBurst.json", hit_burst())
    write(TEMPLATES, "Explosion.json", explosion())
    sprites()
    ui_resources()
    animations()
    sounds()
    print("wrote the planet guard's scene, templates and resources")


if __name__ == "__main__":
    main()

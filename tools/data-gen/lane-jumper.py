#!/usr/bin/env python3
"""Writes the lane jumper's scene data: the scene "Brastow", the runner, explosion and trap
templates, and the resources (shape art, UI sprites, sounds, music).

    python3 tools/data-gen/lane-jumper.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import functools

import scenekit
from scenekit import (camera_2d, data_dir, button, write, obj, comp, call, r, stretch, ui, img, label, icon, shape,
                      write_ui_sprites, icon_atlas)

rt = functools.partial(scenekit.rt, digits=4)  # UI positions rounded to 4 decimals

SCENES = data_dir("scenes", "lane-jumper")
TEMPLATES = data_dir("templates", "lane-jumper")
RESOURCES = data_dir("resources", "lane-jumper")

# ---------------------------------------------------------------- look

SKY = "#0f1124"          # the camera's background, never seen behind the backdrop
SLAB = "#1b1e35"         # floors, roof and traps
SLAB_EDGE = "#ffffff2e"  # the light line along a floor's top
COVER = "#0f1124d9"      # over a lane without a crossing
TRAP = "#1b1e35"
LABEL = "#0f112440"      # the lane's score, a watermark
INK = "#ffffff"
MUTED = "#aab2d8"
GOLD = "#ffd166"
CORAL = "#ff6b6b"
ACCENT = "#ff7a59"
GLASS = "#ffffff24"
CARD = "#161a33f2"
DIM = "#0b0c1a99"
# The backdrop's colours, one drawn for each crossing: bright enough that the dark traps
# and the outlined runner read on every one.
LANE_COLORS = ["#4cc9f0", "#f4a261", "#80ed99", "#f28482", "#b8a1ff", "#ffd166"]

# ---------------------------------------------------------------- world

VIEW_WIDTH = 10.8        # world units across the screen at every shape (CameraAdjust keeps it)
CAM_SIZE = VIEW_WIDTH / 2 * 1920 / 1080  # half the visible height at 1080 x 1920
LANE = 3.0               # from one floor's top to the next
SLAB_H = 0.4             # a floor's thickness
CLEAR = LANE - SLAB_H    # a lane's free height
FLOOR_YS = [3.2, 0.2, -2.8, -5.8]  # the floors' tops, top first (the order of Floors and labels)
ROOF_Y = FLOOR_YS[0] + LANE   # the top of the top lane's roof
SLAB_W = 13.0            # wider than the view at every shape
X_START = 4.7            # the runners' start points, +-
FINISH_X = 5.35          # the finish triggers' centres, +-: beyond both start points
FINISH_W = 0.6
RUNNER = 0.5             # the runner's side
RUNNER_MASS = 0.9        # the jump's force of 300 over one 0.01 s step: 3.33 units a second up
L_GROUND = 8
L_RUNNER = 9
L_UI = 5
UNITS = 1080 / VIEW_WIDTH  # canvas units per world unit (the canvas matches the width)
PPU = 100


# ---------------------------------------------------------------- UI helpers

def wide_button(name, path, y, color, handler, icon_name, text):
    return button(name, path, rt((0, y), (560, 170)), color, handler, [
        icon("Icon", icon_name, rt((-185, 0), (68, 68))),
        label("Label", text, rt((60, 0), (370, 120)), 66, INK, "MiddleLeft"),
    ])


def round_button(name, path, x, y, handler, icon_name, caption):
    return ui(name + "Holder", rt((x, y), (220, 230)), children=[
        button(name, path + name + "Holder/" + name, rt((0, 30), (150, 150)), GLASS, handler,
               [icon("Icon", icon_name, rt((0, 0), (76, 76)))]),
        label("Caption", caption, rt((0, -82), (220, 50)), 32, MUTED),
    ])


# ---------------------------------------------------------------- traps
#
# Each trap is drawn as one picture at the floor's origin (the lane's middle, on its
# floor) and made of parts, each a child with its own solid collider tagged "Trap":
#   ("spike", cx, w, h)      a tooth on the floor
#   ("box", x0, x1, y0, y1)  a block on the floor or hanging from the lane's roof
# The first five are the easy ones (a hop or a held jump at the right time clears them);
# the others ask for a jump held just long enough under a hanging beam, or a long one.
# Heights are measured from the floor; a hanging part reaches up to the roof (CLEAR).

def teeth(x0, count, w, h):
    return [("spike", x0 + w * (i + 0.5), w, h) for i in range(count)]


TRAPS = [
    ("Spike", [("spike", 0, 0.6, 0.45)]),
    ("Block", [("box", -0.3, 0.3, 0, 0.6)]),
    ("Spikes", teeth(-0.6, 3, 0.4, 0.35)),
    ("Post", [("box", -0.18, 0.18, 0, 1.1)]),
    ("Beam", [("spike", 0, 0.5, 0.35), ("box", -0.4, 0.4, 1.45, CLEAR)]),
    ("Bed", teeth(-1.05, 7, 0.3, 0.3)),
    ("Gate", [("spike", 0, 0.6, 0.4), ("box", -0.5, 0.5, 1.35, CLEAR)]),
    ("Posts", [("box", -1.4, -1.0, 0, 0.7), ("box", 1.0, 1.4, 0, 0.7)]),
    ("BedBeam", teeth(-0.9, 6, 0.3, 0.3) + [("box", -0.3, 0.3, 1.75, CLEAR)]),
    ("Hangers", [("spike", 0, 0.5, 0.3), ("box", -1.6, -1.1, 1.5, CLEAR), ("box", 1.1, 1.6, 1.5, CLEAR)]),
]


def part_bounds(p):
    if p[0] == "spike":
        _, cx, w, h = p
        return cx - w / 2, cx + w / 2, 0, h
    _, x0, x1, y0, y1 = p
    return x0, x1, y0, y1


def trap_art(parts):
    """The trap's picture: pixels from its bounds, the pivot at the floor's origin."""
    bx0 = min(part_bounds(p)[0] for p in parts) - 0.05
    bx1 = max(part_bounds(p)[1] for p in parts) + 0.05
    by0 = 0.0
    by1 = max(part_bounds(p)[3] for p in parts) + 0.02
    W, H = round((bx1 - bx0) * PPU), round((by1 - by0) * PPU)

    def px(x, y):
        return [r((x - bx0) * PPU), r((y - by0) * PPU)]

    shapes = []
    for p in parts:
        if p[0] == "spike":
            _, cx, w, h = p
            shapes.append({"type": "polygon", "color": TRAP,
                           "points": [px(cx - w / 2, 0), px(cx + w / 2, 0), px(cx, h)]})
        else:
            _, x0, x1, y0, y1 = p
            cx = (x0 + x1) / 2
            if y0 > 0:
                # A beam hanging from the roof, its teeth pointing down; their tips sit a
                # little below the collider's bottom edge (y0).
                top = y0 + 0.13
                shapes.append({"type": "box", "color": TRAP, "center": px(cx, (top + y1) / 2),
                               "size": [r((x1 - x0) * PPU), r((y1 - top) * PPU)], "radius": 0})
                shapes.append({"type": "box", "color": "#ffffff30", "center": px(cx, top + 0.05),
                               "size": [r((x1 - x0) * PPU - 10), 5], "radius": 2})
                n = max(2, round((x1 - x0) / 0.2))
                w = (x1 - x0) / n
                for k in range(n):
                    ax = x0 + w * k
                    shapes.append({"type": "polygon", "color": TRAP,
                                   "points": [px(ax, top + 0.01), px(ax + w, top + 0.01), px(ax + w / 2, y0 - 0.03)]})
            else:
                shapes.append({"type": "box", "color": TRAP, "center": px(cx, (y0 + y1) / 2),
                               "size": [r((x1 - x0) * PPU), r((y1 - y0) * PPU)], "radius": 6})
                shapes.append({"type": "box", "color": "#ffffff30", "center": px(cx, y1 - 0.06),
                               "size": [r((x1 - x0) * PPU - 10), 5], "radius": 2})
    return {"size": [W, H], "pixelsPerUnit": PPU, "pivot": [r(-bx0 / (bx1 - bx0)), 0], "shapes": shapes}


def trap_template(name, parts):
    children = []
    for i, p in enumerate(parts):
        if p[0] == "spike":
            _, cx, w, h = p
            collider = comp("PolygonCollider2D", points=[[r(-w / 2), 0], [r(w / 2), 0], [0, r(h)]])
            children.append(obj("Part%d" % (i + 1), [collider], pos=(r(cx), 0, 0), tag="Trap"))
        else:
            _, x0, x1, y0, y1 = p
            collider = comp("BoxCollider2D", size=[r(x1 - x0), r(y1 - y0)])
            children.append(obj("Part%d" % (i + 1), [collider], pos=(r((x0 + x1) / 2), r((y0 + y1) / 2), 0),
                                tag="Trap"))
    root = obj(name, [comp("SpriteRenderer", sprite="Sprites/Traps/" + name, color=INK, sortingOrder=3)],
               children, tag="Trap")
    return {"root": root}


# ---------------------------------------------------------------- the runner and its effect

def runner_template():
    return {"root": obj("Runner", [
        comp("SpriteRenderer", sprite="Sprites/Runner", color=INK, sortingOrder=4),
        comp("Body2D", bodyType="Dynamic", mass=RUNNER_MASS, gravityScale=2, freezeRotation=True),
        comp("BoxCollider2D", size=[RUNNER, RUNNER], material="Materials/Runner"),
        comp("PlayerControllerBrastow", jumpForce=300, gravityNormal=2, gravityJump=0.3,
             layerGround=1 << L_GROUND, ExplosionFx="Explosion", jumpSound="Audio/Jump",
             failSound="Audio/Fail", scoreSound="Audio/Score"),
    ], layer=L_RUNNER)}


def explosion_template():
    return {"root": obj("Explosion", [
        comp("ParticleSystem", playOnAwake=True, looping=False, duration=0.8, rateOverTime=0,
             bursts=[{"time": 0, "count": 36}], shape="Circle", shapeRadius=0.15, startSpeed=4.5,
             startLifetime=0.7, startSize=0.2, startColor=INK, colorOverLifetime=True, endColor=[1, 1, 1, 0],
             endSize=0.3, gravityModifier=0.6, simulationSpace="World", maxParticles=200, sortingOrder=8),
        comp("ParticleAutoDestroy"),
    ])}


# ---------------------------------------------------------------- the scene

def camera():
    return camera_2d(r(CAM_SIZE), SKY)


def backdrop():
    return obj("Background", [comp("SpriteRenderer", sprite="Sprites/Square", color=LANE_COLORS[0],
                                    sortingOrder=-10)], pos=(0, 0, 2), scale=(16, 32, 1))


def slab(name, y_top, layer=None, collider=True):
    comps = [comp("SpriteRenderer", sprite="Sprites/Slab", color=INK, sortingOrder=6)]
    if collider:
        comps.append(comp("BoxCollider2D", size=[SLAB_W, SLAB_H], offset=[0, -SLAB_H / 2]))
    return obj(name, comps, pos=(0, r(y_top), 0), layer=layer)


def floor(i, y):
    name = "Floor%d" % (i + 1)
    return obj(name, [
        comp("Floor", player="Runner", cover=name + "/Cover", xPos=[-X_START, X_START]),
        comp("BoxCollider2D", size=[FINISH_W, CLEAR], offset=[-FINISH_X, r(CLEAR / 2)], isTrigger=True),
        comp("BoxCollider2D", size=[FINISH_W, CLEAR], offset=[FINISH_X, r(CLEAR / 2)], isTrigger=True),
    ], [
        slab("Ground", 0, layer=L_GROUND),
        obj("Cover", [comp("SpriteRenderer", sprite="Sprites/Square", color=COVER, sortingOrder=5)],
            pos=(0, r(CLEAR / 2), 0), scale=(SLAB_W, r(CLEAR), 1)),
    ], pos=(0, y, 0), tag="Finish")


def managers():
    return [
        obj("GameManager", [comp("GameManagerBrastow", speedPlayer=5, limitedSpeed=6, increaseSpeedAfter=5,
                                 increaseStep=0.15)]),
        obj("SoundManager", [comp("SoundManagerBrastow", musics=["Audio/Music"],
                                  sounds=["Audio/Click", "Audio/Jump", "Audio/Score", "Audio/Fail"])]),
        obj("FloorController", [comp("FloorController",
                                     Floors=["Floor%d:Floor" % (i + 1) for i in range(len(FLOOR_YS))],
                                     Traps=["Traps/" + n for n, _ in TRAPS],
                                     BackGround="Background:SpriteRenderer",
                                     BackGroundColor=LANE_COLORS)]),
    ]


def floor_labels():
    # Width-matched canvas: the view's centre is the canvas centre at every shape, and a
    # world unit is UNITS canvas units, so each label stays in its lane.
    return ui("UI", stretch(), children=[
        label("Floor%d" % (i + 1), "", rt((0, (y + 1.75) * UNITS), (700, 200)), 160, LABEL)
        for i, y in enumerate(FLOOR_YS)])


def card(children):
    return ui("Card", rt((0, 0), (900, 1180)), [img("UI/Card", CARD, sliced=True)], children)


def start_menu():
    p = "Canvas/StartMenu"
    c = p + "/Card"
    return ui("StartMenu", stretch(), [img(None, DIM, raycast=True), comp(
        "StartMenu", SoundImg=c + "/SoundHolder/Sound/Icon:Image", soundON="UI/Icons/volume-up",
        soundOFF="UI/Icons/volume-off", best=c + "/Best:Text")], [card([
            label("Title", "Lane Jumper", rt((0, 440), (860, 150)), 116),
            ui("Picture", rt((0, 270), (420, 150)), children=[
                ui("Runner", rt((-90, -20), (90, 90)), [img("Sprites/Runner")]),
                ui("Spike", rt((90, -32), (80, 66)), [img("UI/Spike")]),
            ]),
            label("Hint", "Tap to hop, hold to leap", rt((0, 150), (860, 60)), 44, MUTED),
            label("Best", "BEST: 0", rt((0, 50), (860, 80)), 60, GOLD),
            wide_button("Play", c + "/Play", -120, ACCENT, call("Canvas", "MainGUI", "Play"), "play", "PLAY"),
            round_button("Sound", c + "/", -250, -380, call(p, "StartMenu", "Audio"), "volume-up", "SOUND"),
            round_button("Rate", c + "/", 0, -380, call(p, "StartMenu", "Rate"), "star", "RATE"),
            round_button("Exit", c + "/", 250, -380, call("Canvas", "MainGUI", "Exit"), "th-large", "GAMES"),
        ])])


def game_over():
    p = "Canvas/GameOver"
    c = p + "/Card"
    return ui("GameOver", stretch(), [img(None, DIM, raycast=True), comp(
        "GameOver", SoundImg=c + "/SoundHolder/Sound/Icon:Image", soundON="UI/Icons/volume-up",
        soundOFF="UI/Icons/volume-off", best=c + "/Best:Text", score=c + "/Score:Text")], [card([
            label("Title", "GAME OVER", rt((0, 440), (860, 140)), 100, CORAL),
            label("ScoreCaption", "SCORE", rt((0, 320), (860, 50)), 40, MUTED),
            label("Score", "0", rt((0, 200), (860, 180)), 170),
            label("Best", "BEST: 0", rt((0, 50), (860, 80)), 60, GOLD),
            wide_button("Restart", c + "/Restart", -120, ACCENT, call("Canvas", "MainGUI", "Restart"), "refresh",
                        "RESTART"),
            round_button("Home", c + "/", -250, -380, call(p, "GameOver", "Home"), "home", "HOME"),
            round_button("Sound", c + "/", 0, -380, call(p, "GameOver", "Audio"), "volume-up", "SOUND"),
            round_button("Exit", c + "/", 250, -380, call("Canvas", "MainGUI", "Exit"), "th-large", "GAMES"),
        ])], active=False)


def canvas():
    return obj("Canvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=0),
        comp("MainGUI", StartMenu="Canvas/StartMenu", GameOver="Canvas/GameOver", UI="Canvas/UI",
             **{"floor%d" % (i + 1): "Canvas/UI/Floor%d:Text" % (i + 1) for i in range(len(FLOOR_YS))}),
    ], [floor_labels(), start_menu(), game_over()], layer=L_UI)


def scene():
    objects = [camera(), obj("EventSystem", [comp("EventSystem")]), backdrop()]
    objects += managers()
    objects += [floor(i, y) for i, y in enumerate(FLOOR_YS)]
    # Above the top lane and below the bottom one the screen is floor colour at every shape.
    objects.append(obj("Roof", [comp("SpriteRenderer", sprite="Sprites/Square", color=SLAB, sortingOrder=6)],
                       pos=(0, r(ROOF_Y - SLAB_H + 5), 0), scale=(SLAB_W, 10, 1)))
    objects.append(obj("Base", [comp("SpriteRenderer", sprite="Sprites/Square", color=SLAB, sortingOrder=6)],
                       pos=(0, r(FLOOR_YS[-1] - SLAB_H - 5 + 0.01), 0), scale=(SLAB_W, 10, 1)))
    objects.append(canvas())
    return {"name": "Brastow", "objects": objects}


# ---------------------------------------------------------------- resources

def resources():
    write(RESOURCES, "Materials/Runner.physmat2d", {"friction": 0, "bounciness": 0})
    write(RESOURCES, "Sprites/Square.shape", shape(8, [{"type": "box", "size": [8, 8], "radius": 0}],
                                                   pixelsPerUnit=8))
    w, h = round(SLAB_W * PPU / 2), round(SLAB_H * PPU / 2)
    write(RESOURCES, "Sprites/Slab.shape", shape([w, h], [
        {"type": "box", "color": SLAB, "size": [w, h], "radius": 0},
        {"type": "box", "color": SLAB_EDGE, "center": [w / 2, h - 2], "size": [w, 3], "radius": 0},
    ], pixelsPerUnit=PPU / 2, pivot=[0.5, 1]))
    s = 120  # the runner: pixels for its side (0.5 units)
    write(RESOURCES, "Sprites/Runner.shape", shape(s, [
        {"type": "box", "color": SLAB, "size": [s, s], "radius": 26},
        {"type": "box", "color": INK, "size": [s - 14, s - 14], "radius": 21},
        {"type": "circle", "color": SLAB, "radius": 10, "center": [s / 2 - 19, s / 2 + 14]},
        {"type": "circle", "color": SLAB, "radius": 10, "center": [s / 2 + 19, s / 2 + 14]},
        {"type": "box", "color": CORAL, "size": [42, 9], "radius": 4, "center": [s / 2, s / 2 - 20]},
    ], pixelsPerUnit=s / RUNNER))
    for name, parts in TRAPS:
        write(RESOURCES, "Sprites/Traps/%s.shape" % name, trap_art(parts))

    write(RESOURCES, "UI/Spike.shape", shape([80, 66], [
        {"type": "polygon", "color": CORAL, "points": [[4, 1], [76, 1], [40, 64]]}]))
    write_ui_sprites(RESOURCES)
    write(RESOURCES, "UI/Icons.atlas", icon_atlas([
        "play", "home", "refresh", "star", "th-large", "volume-up", "volume-off"]))

    write(RESOURCES, "Audio/Click.synth", {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": 1200, "to": 900, "duration": 0.05, "attack": 0.001, "release": 0.03}]})
    write(RESOURCES, "Audio/Jump.synth", {"volume": 0.45, "tones": [
        {"wave": "square", "freq": 330, "to": 700, "duration": 0.1, "attack": 0.002, "release": 0.05,
         "lowpass": 2400}]})
    write(RESOURCES, "Audio/Score.synth", {"volume": 0.55, "tones": [
        {"wave": "sine", "freq": "C6", "duration": 0.07, "attack": 0.002, "release": 0.03},
        {"wave": "sine", "freq": "G6", "start": 0.06, "duration": 0.13, "attack": 0.002, "release": 0.08},
        {"wave": "triangle", "freq": "C7", "start": 0.06, "duration": 0.08, "attack": 0.001, "release": 0.05,
         "volume": 0.2}]})
    write(RESOURCES, "Audio/Fail.synth", {"volume": 0.6, "tones": [
        {"wave": "noise", "duration": 0.25, "attack": 0.001, "release": 0.15, "decay": 0.08, "volume": 0.5,
         "lowpass": 2200},
        {"wave": "saw", "freq": 260, "to": 60, "duration": 0.4, "attack": 0.003, "release": 0.15,
         "lowpass": 1500}]})
    bass = " ".join(n + ":8" for n in ["C3", "C3", "G3", "C3"] * 2 + ["A2", "A2", "E3", "A2"] * 2 +
                    ["F2", "F2", "C3", "F2"] * 2 + ["G2", "G2", "D3", "G2"] * 2)
    lead = ("E5:8 G5:8 C6:8 G5:8 E5:8 D5:8 C5:4 "
            "E5:8 A5:8 C6:8 A5:8 E5:8 C5:8 A4:4 "
            "F5:8 A5:8 C6:8 A5:8 F5:8 E5:8 D5:4 "
            "G5:8 B5:8 D6:8 B5:8 G5:8 F5:8 D5:4")
    write(RESOURCES, "Audio/Music.synth", {"volume": 0.35, "length": 7.5, "melody": [
        {"wave": "square", "tempo": 128, "volume": 0.12, "attack": 0.004, "release": 0.05, "decay": 0.1,
         "lowpass": 2400, "notes": lead},
        {"wave": "triangle", "tempo": 128, "volume": 0.5, "attack": 0.005, "release": 0.05, "notes": bass},
        {"wave": "noise", "tempo": 128, "volume": 0.05, "attack": 0.001, "release": 0.02, "decay": 0.02,
         "notes": " ".join(["C7:8 R:8"] * 16)}]})


def main():
    write(SCENES, "Brastow.json", scene())
    write(SCENES, "index.json", ["Brastow"])
    write(TEMPLATES, "Runner.json", runner_template())
    write(TEMPLATES, "Explosion.json", explosion_template())
    for name, parts in TRAPS:
        write(TEMPLATES, "Traps/%s.json" % name, trap_template(name, parts))
    resources()
    print("wrote the lane jumper's scene, templates and resources")


if __name__ == "__main__":
    main()

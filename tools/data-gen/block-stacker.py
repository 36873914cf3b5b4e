#!/usr/bin/env python3
"""Writes the block stacker's scene data: its scene, its block template and its resources.

The files under data/ are what the game loads; this program only saves typing them by
hand (the block mesh, the canvases and the colour gradient). Run it from anywhere and
commit what it writes:

    python3 tools/data-gen/block-stacker.py
"""
import colorsys
import math

from scenekit import data_dir, write, obj, comp, rect, text

SCENES = data_dir("scenes", "block-stacker")
TEMPLATES = data_dir("templates", "block-stacker")
RESOURCES = data_dir("resources", "block-stacker")

NS = "Torvanel.Sablonne."

# ---------------------------------------------------------------- look

WHITE = "#ffffff"
VEIL = "#222a4a"      # the veil behind the menu
HINT = "#b9c3e6"
CARD = "#141a33c8"    # dark glass behind the score: reads on the white and on the darkened sky


def gradient(count=16, start=200.0, sat=0.66, light=0.60):
    """Colours round the hue wheel in even steps, so the tower shades smoothly and the
    turn from the last colour back to the first is as soft as any other."""
    out = []
    for i in range(count):
        h = ((start + 360.0 * i / count) % 360.0) / 360.0
        r, g, b = colorsys.hls_to_rgb(h, light, sat)
        out.append("#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255)))
    return out


COLORS = gradient()

# ---------------------------------------------------------------- world

SCALE_Y = 0.15          # every block's height
PERFECT = 0.45          # the base tolerance of a perfect: room for a chain of five and more
PILLAR = 30             # the base block's scene height: its copy is the column under the tower
PITCH = 30.0            # the camera looks down this many degrees
TOP_ABOVE_CENTRE = 0.5  # the top block sits this far above the screen's centre (view units)
CAM_BACK = TOP_ABOVE_CENTRE / math.sin(math.radians(PITCH))
VIEW_WIDTH = 5.6        # world units across the screen at every shape (CameraAdjust keeps it)
CAM_SIZE = VIEW_WIDTH / 2 / (1080 / 1920)


# ---------------------------------------------------------------- object helpers

def canvas(name, order, children):
    return obj(name, [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=order),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=0.5),
    ], children, layer=5)


# ---------------------------------------------------------------- resources

def block_mesh():
    """A unit box whose pivot is the centre of its top face (y from -1 to 0): scaling a
    block's height keeps its top where it is, so the base's tall copy stands under the
    flat first top and every block sits on the one below at a step of its height."""
    faces = [  # normal, u axis, v axis (u x v = normal in a left-handed frame: see below)
        ((0, 1, 0), (1, 0, 0), (0, 0, 1)),
        ((0, -1, 0), (1, 0, 0), (0, 0, -1)),
        ((1, 0, 0), (0, 0, -1), (0, 1, 0)),
        ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
        ((0, 0, 1), (1, 0, 0), (0, 1, 0)),
        ((0, 0, -1), (-1, 0, 0), (0, 1, 0)),
    ]
    pos, nrm, uvs, tri = [], [], [], []

    def cross(a, b):
        return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])

    for n, u, v in faces:
        base = len(pos)
        corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
        for su, sv in corners:
            p = [0.5 * n[k] + 0.5 * su * u[k] + 0.5 * sv * v[k] for k in range(3)]
            p[1] -= 0.5  # the top face at y = 0
            pos.append([round(c, 6) for c in p])
            nrm.append(list(n))
            uvs.append([(su + 1) / 2, (sv + 1) / 2])
        a, b, c = pos[base], pos[base + 1], pos[base + 2]
        e1 = [b[k] - a[k] for k in range(3)]
        e2 = [c[k] - a[k] for k in range(3)]
        out = sum(x * y for x, y in zip(cross(e1, e2), n)) > 0
        # The engine's triangles wind so that cross(b - a, c - a) points out of the surface.
        quad = [0, 1, 2, 0, 2, 3] if out else [0, 2, 1, 0, 3, 2]
        tri += [base + i for i in quad]
    write(RESOURCES, "Meshes/Block.mesh", {"positions": pos, "normals": nrm, "uvs": uvs, "triangles": tri})


def resources():
    block_mesh()
    write(RESOURCES, "Materials/Block.mat", {"shader": "Lit", "color": WHITE})
    write(RESOURCES, "Materials/Glass.mat", {"shader": "Lit/Transparent", "color": WHITE})
    write(RESOURCES, "UI/CardShape.shape", {
        "size": 96, "shapes": [{"type": "box", "color": WHITE, "size": [94, 94], "radius": 40}]})
    write(RESOURCES, "UI/Card.sprite", {"texture": "UI/CardShape", "border": [44, 44, 44, 44]})

    # A short wooden knock for a cut, a bell for a perfect (the chain raises its pitch up to
    # 3.5 times, so it starts low), a falling slide for the miss.
    write(RESOURCES, "Audio/Cut.synth", {"volume": 0.6, "tones": [
        {"wave": "triangle", "freq": 220, "to": 120, "duration": 0.09, "attack": 0.001, "release": 0.05,
         "decay": 0.03},
        {"wave": "noise", "duration": 0.05, "attack": 0.001, "release": 0.03, "decay": 0.012, "volume": 0.5,
         "lowpass": 2400}]})
    write(RESOURCES, "Audio/Perfect.synth", {"volume": 0.55, "tones": [
        {"wave": "sine", "freq": "C5", "duration": 0.35, "attack": 0.002, "release": 0.2, "decay": 0.12},
        {"wave": "sine", "freq": "G5", "duration": 0.3, "attack": 0.002, "release": 0.18, "decay": 0.09,
         "volume": 0.45},
        {"wave": "triangle", "freq": "C6", "duration": 0.2, "attack": 0.001, "release": 0.12, "decay": 0.05,
         "volume": 0.2}]})
    write(RESOURCES, "Audio/Fail.synth", {"volume": 0.6, "tones": [
        {"wave": "saw", "freq": 300, "to": 60, "duration": 0.55, "attack": 0.003, "release": 0.2,
         "lowpass": 1600},
        {"wave": "noise", "duration": 0.2, "attack": 0.001, "release": 0.14, "decay": 0.07, "volume": 0.3,
         "lowpass": 1200}]})


# ---------------------------------------------------------------- the block template

def block_components(name):
    return [
        comp("MeshRenderer", mesh="Meshes/Block", material="Materials/Block"),
        comp("BoxCollider3D", center=[0, -0.5, 0], size=[1, 1, 1]),
    ]


def brick_template():
    root = obj("Brick", block_components("Brick") + [comp(NS + "Brick", r="Brick:MeshRenderer")])
    root["comment"] = ("One block: the game sets its size, its place and its colour. The pivot is the "
                       "centre of its top face.")
    write(TEMPLATES, "Brick.json", {"root": root})


# ---------------------------------------------------------------- the scene

def rig():
    return obj("CameraRig", [], [
        obj("Main Camera", [
            comp("Camera", orthographic=True, orthographicSize=CAM_SIZE, backgroundColor=WHITE,
                 nearClipPlane=-40, farClipPlane=60),
            comp("CameraAdjust", width=1080, height=1920, startFOV=CAM_SIZE),
            comp("AudioListener"),
        ], pos=(0, 0, -CAM_BACK), rot=(PITCH, 0, 0), tag="MainCamera"),
        # The light turns with the camera, so the faces keep their shades at every quarter turn.
        obj("Directional Light", [comp("Light", color="#fff8ee", intensity=0.62)], rot=(52, 24, 0)),
    ], pos=(0, 0, 0), rot=(0, 45, 0))


def veil_canvas():
    return canvas("VeilCanvas", 1, [
        obj("Veil", [rect((0, 0), (1, 1), size=(0, 0)),
                     comp("Image", color=VEIL, raycastTarget=False)]),
    ])


def hud_canvas():
    # The panel slides "ScoreIngame" in and out; its own text stays empty and it carries
    # the card and the number, so both come and go together.
    return canvas("HudCanvas", 4, [
        obj("ScoreHolder", [rect((0.5, 1), pos=(0, -215), size=(400, 200))], [
            obj("ScoreIngame", [rect(size=(400, 200)), text("", 10)], [
                obj("Card", [rect((0, 0), (1, 1), size=(0, 0)),
                             comp("Image", sprite="UI/Card", type="Sliced", color=CARD, raycastTarget=False)]),
                obj("Value", [rect((0, 0), (1, 1), size=(0, 0)), text("0", 130)]),
            ]),
        ]),
    ])


def title_canvas():
    return canvas("TitleCanvas", 5, [
        obj("TitleHolder", [rect(pos=(0, 690), size=(960, 200))], [
            obj("Title", [rect(size=(960, 200)), comp("CanvasGroup", alpha=1)], [
                obj("Name", [rect(pos=(0, 28), size=(960, 130)), text("Block Stacker", 112)]),
                obj("Hint", [rect(pos=(0, -62), size=(960, 56)), text("tap to stop the sliding block", 40, HINT)]),
            ]),
        ]),
    ])


def panel():
    return {
        "template": "shared/ScorePanel",
        "name": "ScorePanel",
        "set": {
            "ScoreHolder/ScoreIngame:Text": {"text": ""},
            ":Torvanel.UI.UIController": {
                "scoreIngame": "HudCanvas/ScoreHolder/ScoreIngame:Text",
                "toAnimateFromTop": [
                    "TitleCanvas/TitleHolder/Title:RectTransform",
                    "ScorePanel/Menu/BestHolder/Best:RectTransform",
                    "ScorePanel/Menu/LastHolder/Last:RectTransform",
                    "ScorePanel/Menu/PlayHolder/Play:RectTransform",
                ],
            }
        },
    }


def scene():
    objects = [
        rig(),
        obj("EventSystem", [comp("EventSystem")]),
        veil_canvas(),
        hud_canvas(),
        title_canvas(),
        # Before the manager, which copies it and paints it at its creation.
        obj("Base", block_components("Base"), pos=(0, 0, 0), scale=(1, PILLAR, 1)),
        obj("Halo", [comp("MeshRenderer", mesh="Meshes/Block", material="Materials/Glass"),
                     comp(NS + "SetAlphaPodium", alpha=0.28)],
            pos=(0, -SCALE_Y - 0.1, 0), scale=(1.9, 0.05, 1.9)),
        # Before the manager, whose enable hook listens to it.
        panel(),
        obj("GameManager", [
            comp("AudioSource", playOnAwake=False),
            comp(NS + "GameManagerBrick",
                 brickTemplate="Brick", scaleY=SCALE_Y, mainCameraParent="CameraRig", colors=COLORS,
                 toChangeColorAtStart=["Base:MeshRenderer"], blurImage="VeilCanvas/Veil:Image",
                 _perfectPointSensibility=PERFECT,
                 soundCut="Audio/Cut", soundFail="Audio/Fail", soundPerfectPoint="Audio/Perfect",
                 scoreText="HudCanvas/ScoreHolder/ScoreIngame/Value:Text", lastCube="Base"),
        ]),
    ]
    write(SCENES, "Sablonne.json", {
        "name": "Sablonne",
        "render": {"ambient": {"color": "#ffffff", "intensity": 0.46}, "fog": {"enabled": False}},
        "objects": objects,
    })
    write(SCENES, "index.json", ["Sablonne"])


if __name__ == "__main__":
    resources()
    brick_template()
    scene()

#!/usr/bin/env python3
"""Writes the octagon track's scene data: the scene "Farrowen", the platform template and
the resources (materials, shape art, UI sprites, sounds).

    python3 tools/data-gen/octagon-track.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import math
import os

from scenekit import data_dir, write, rect, centred, stretch, text, image, ui_object as ui

SCENES = data_dir("scenes", "octagon-track")
TEMPLATES = data_dir("templates", "octagon-track")
RESOURCES = data_dir("resources", "octagon-track")

NS = "Torvanel.Farrowen."

# ---- the track's geometry ----
# The ball (radius 0.5) rides at 3 + 0.24 below the carrier, so the platforms' top faces
# lie 3.74 from the axis: that is the octagon's inner radius. A cube is a little narrower
# than an octagon face there (2 x 3.74 x tan 22.5 = 3.10), so neighbours on adjacent
# faces never cut into each other, and longer than the 2 units between platforms, so
# that a turn has a fair window over the overlap of two neighbours.
BALL_RADIUS = 0.5
BALL_DROP = 3 + 0.24
CUBE_THICKNESS = 0.4
CUBE_WIDTH = 2.9
CUBE_LENGTH = 2.4
CUBE_Y = -(BALL_DROP + BALL_RADIUS + CUBE_THICKNESS / 2)

BACKGROUND = "#12172e"
COLORS = ["#2ec4b6", "#ff5d8f", "#ffb627", "#7b8cff", "#8ee05b", "#ff7b3d"]

ACCENT = "#2ec4b6"
CARD = [0.14, 0.17, 0.34, 0.96]
BACKING = [0.04, 0.05, 0.12, 0.62]
INK = "#ffffff"
MUTED = "#aab3d9"


# ---- UI helpers ----

def button(name, path, transform, color, label=None, icon=None, label_color="#10142a", active=True):
    kids = []
    if icon:
        kids.append(ui("Icon", [centred([0, 0], [84, 84]), image(label_color, "UI/Icons/" + icon, sliced=False)]))
    if label:
        kids.append(ui("Label", [stretch(), text(label, 60, label_color)]))
    return ui(name, [transform, image(color, raycast=True),
                     {"type": "Button", "fields": {"targetGraphic": path + ":Image"}},
                     {"type": NS + "ButtonAnimation"}], kids, active)


# ---- the scene ----

def canvas():
    menu = ui("Menu", [stretch(), {"type": "CanvasGroup"}], [
        ui("TitleBand", [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -290], [860, 180]), image(BACKING)], [
            ui("Title", [stretch(), text("Octagon Track", 100)]),
        ]),
        # The game-over card; its values (ScoreGameOverParent below) lie on its labels'
        # lines: heading 280, "SCORE" 190, last 110, "BEST" 10, best -80 from the centre.
        ui("scoreGameOverParent", [centred([0, 60], [760, 560]), image(CARD)], [
            ui("Heading", [centred([0, 220], [700, 90]), text("GAME OVER", 64, ACCENT)]),
            ui("LastLabel", [centred([0, 130], [600, 56]), text("SCORE", 40, MUTED)]),
            ui("BestLabel", [centred([0, -50], [600, 56]), text("BEST", 40, MUTED)]),
        ]),
        # The start text and its hint sit on backings of their own: the track runs under them.
        ui("TextStart", [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 250], [820, 120]), image(BACKING),
                         text("Tap any key to begin", 60)],
           [ui("Hint", [rect([0.5, 0], [0.5, 0], [0.5, 1], [0, -14], [700, 70]), image(BACKING),
                        text("Tap the left or right half to turn", 34, MUTED)])]),
        button("ButtonRestart", "Canvas/Menu/ButtonRestart", centred([0, -330], [520, 160]), ACCENT, "PLAY AGAIN"),
        button("ButtonExit", "Canvas/Menu/ButtonExit", rect([0, 1], [0, 1], [0, 1], [44, -44], [150, 150]),
               [1, 1, 1, 0.16], icon="icon-home", label_color=INK),
    ])
    records = ui("ScoreGameOverParent", [stretch()], [
        ui("LastScore", [centred([0, 110], [700, 130]), text("0", 120)]),
        ui("BestScore", [centred([0, -80], [700, 110]), text("0", 90)]),
    ])
    cont = ui("Continue", [stretch(), {"type": "CanvasGroup"}], [
        ui("Panel", [centred([0, 60], [800, 600]), image(CARD)]),
        ui("ContinueText", [centred([0, 190], [740, 300]), text("YOU HAVE 3 LIFE \n\nCONTINUE?", 64)]),
        button("ButtonYES", "Canvas/Continue/ButtonYES", centred([-180, -110], [300, 150]), ACCENT, "YES"),
        button("ButtonNO", "Canvas/Continue/ButtonNO", centred([180, -110], [300, 150]), "#ff5d8f", "NO"),
        button("ButtonFreeLife", "Canvas/Continue/ButtonFreeLife", centred([0, -320], [520, 140]), "#ffb627",
               "FREE LIFE", active=False),
    ])
    score = ui("Score", [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -90], [560, 180]), text("0", 150)])
    return {
        "name": "Canvas", "layer": 5,
        "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
            # Scaled with the height: the title band (from the top) and the card (from the centre)
            # keep their distance on a wide screen as on a tall one.
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}},
            {"type": NS + "CanvasManager", "fields": {
                "buttonFreeLife": "Canvas/Continue/ButtonFreeLife:Button",
                "buttonContinueYES": "Canvas/Continue/ButtonYES:Button",
                "buttonContinueNO": "Canvas/Continue/ButtonNO:Button",
                "continueCanvasGroup": "Canvas/Continue:CanvasGroup",
                "continueText": "Canvas/Continue/ContinueText:Text"}},
        ],
        "children": [score, menu, records, cont],
    }


def carrier():
    ball = {
        "name": "Ball",
        "position": [0, -3, 4.371],
        "components": [{"type": NS + "Player", "fields": {
            "originalPosition": [0, -3, 4.371], "transformParent": "Carrier", "sphere": "Carrier/Ball/Sphere",
            "shadow": "Carrier/Ball/Shadow", "sphereRenderer": "Carrier/Ball/Sphere:MeshRenderer",
            "scrollSpeed": 1.5, "animTime": 0.2}}],
        "children": [
            # Turned so that its texture's poles lie across the track: the scrolling
            # stripes then roll forward.
            {"name": "Sphere", "position": [0, -0.24, 0], "rotation": [0, 0, 90],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Primitives/Sphere",
                                                                "material": "Materials/Ball"}}]},
            {"name": "Shadow", "position": [0, -0.24 - BALL_RADIUS + 0.012, 0], "rotation": [90, 0, 0],
             "scale": [1.1, 1.1, 1.1],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Primitives/Quad",
                                                                "material": "Materials/Shadow"}}]},
            {"name": "GroundCheck", "position": [0, -0.24, 0], "components": []},
        ],
    }
    camera = {
        "name": "Main Camera", "tag": "MainCamera", "position": [0, -1, -3],
        "components": [
            {"type": "Camera", "fields": {"orthographic": False, "fieldOfView": 68, "nearClipPlane": 0.1,
                                          "farClipPlane": 60, "backgroundColor": BACKGROUND}},
            {"type": "AudioListener"},
            {"type": NS + "CameraLogic"},
        ],
    }
    light = {"name": "Directional Light", "rotation": [55, 12, 0],
             "components": [{"type": "Light", "fields": {"color": "#fff4e6", "intensity": 0.75}}]}
    # The cubes have no bodies, so the trigger rides on a kinematic body of its own: the
    # trigger pass leaves pairs of two body-less colliders out.
    destroyer = {"name": "Destroyer", "position": [0, 0, -3.5],
                 "components": [{"type": "Body3D", "fields": {"isKinematic": True, "useGravity": False}},
                                {"type": "BoxCollider3D", "fields": {"isTrigger": True, "size": [14, 14, 0.5]}},
                                {"type": NS + "Destroyer"}]}
    return {"name": "Carrier", "position": [0, 0, 0],
            "components": [{"type": NS + "MoveForward", "fields": {"sensitivity": 1}}],
            "children": [ball, camera, light, destroyer]}


def scene():
    return {
        "name": "Farrowen",
        "render": {"ambient": {"color": "#8d95c2", "intensity": 1},
                   "fog": {"enabled": True, "color": BACKGROUND, "start": 16, "end": 44}},
        "objects": [
            carrier(),
            {"name": "GameManager", "components": [{"type": NS + "GameManager", "fields": {
                "colors": COLORS, "platformMaterial": "Materials/Platform", "platformTemplate": "Platform"}}]},
            {"name": "InputTouch", "components": [{"type": NS + "InputTouch"}]},
            {"name": "SoundManager", "components": [
                {"type": "AudioSource", "fields": {"playOnAwake": False}},
                {"type": NS + "SoundManager", "fields": {"soundJump": "Audio/Jump", "soundFail": "Audio/Fail"}}]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            canvas(),
        ],
    }


def platform():
    return {"root": {
        "name": "Platform",
        "components": [{"type": NS + "AnimationCube", "fields": {"cube": "Platform/cube", "animTime": 2}}],
        "children": [{
            "name": "cube", "position": [0, round(CUBE_Y, 4), 0], "scale": [CUBE_WIDTH, CUBE_THICKNESS, CUBE_LENGTH],
            "components": [{"type": "MeshRenderer", "fields": {"mesh": "Primitives/Cube",
                                                               "material": "Materials/Platform"}},
                           {"type": "BoxCollider3D", "fields": {"size": [1, 1, 1]}}]}],
    }}


def resources():
    mats = os.path.join(RESOURCES, "Materials")
    write(mats, "Platform.mat", {"shader": "Lit", "color": COLORS[0], "mainTexture": "Textures/Tile"})
    write(mats, "Ball.mat", {"shader": "Lit", "color": "#ffffff", "mainTexture": "Textures/BallStripes",
                             "mainTextureScale": [2, 1]})
    write(mats, "Shadow.mat", {"shader": "Unlit/Transparent", "color": [0, 0, 0, 0.5],
                               "mainTexture": "Textures/Shadow", "cull": "off"})
    tex = os.path.join(RESOURCES, "Textures")
    write(tex, "Tile.shape", {"size": 128, "background": "#d0d0d0", "filter": "bilinear", "shapes": [
        {"type": "box", "size": [116, 116], "radius": 12, "color": "#ffffff", "feather": 2}]})
    write(tex, "BallStripes.shape", {"size": [128, 64], "background": "#ffffff", "wrap": "repeat",
                                     "filter": "bilinear", "shapes": [
        {"type": "box", "size": [40, 64], "radius": 0, "color": "#ff5d8f", "center": [32, 32]},
        {"type": "box", "size": [40, 64], "radius": 0, "color": "#ff5d8f", "center": [96, 32]}]})
    write(tex, "Shadow.shape", {"size": 64, "background": "#00000000", "shapes": [
        {"type": "circle", "radius": 26, "color": "#ffffff", "feather": 10}]})
    uidir = os.path.join(RESOURCES, "UI")
    write(uidir, "PanelShape.shape", {"size": 96, "shapes": [{"type": "box", "size": [94, 94], "radius": 30}]})
    write(uidir, "Panel.sprite", {"texture": "UI/PanelShape", "border": [34, 34, 34, 34]})
    write(uidir, "Icons.atlas", {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        "icon-home": {"size": 96, "shapes": [{"type": "icon", "name": "home", "size": 84}]}}})
    audio = os.path.join(RESOURCES, "Audio")
    write(audio, "Jump.synth", {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": 520, "to": 900, "duration": 0.09, "attack": 0.003, "release": 0.04}]})
    write(audio, "Fail.synth", {"volume": 0.6, "tones": [
        {"wave": "saw", "freq": 420, "to": 110, "duration": 0.42, "attack": 0.005, "release": 0.15,
         "lowpass": 1800},
        {"wave": "noise", "duration": 0.12, "volume": 0.25, "attack": 0.002, "release": 0.08, "lowpass": 900}]})


def main():
    write(SCENES, "Farrowen.json", scene())
    write(SCENES, "index.json", ["Farrowen"])
    write(TEMPLATES, "Platform.json", platform())
    resources()
    print("wrote the octagon track's scene, template and resources")


if __name__ == "__main__":
    main()

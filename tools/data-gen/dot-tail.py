#!/usr/bin/env python3
"""Writes the dot tail's scene data: the scene "Trellow", the dot template and the
resources (the two shared materials, shape art, UI sprites, sounds).

    python3 tools/data-gen/dot-tail.py

Edit the values here and run it rather than editing the JSON by hand.
"""

from scenekit import (camera_2d, data_dir, write, obj, comp, call, rt, stretch, ui, img, label, icon, shape,
                      button, write_ui_sprites, icon_atlas)

SCENES = data_dir("scenes", "dot-tail")
TEMPLATES = data_dir("templates", "dot-tail")
RESOURCES = data_dir("resources", "dot-tail")

# ---------------------------------------------------------------- look

BACKGROUND = "#151a33"
GRID_DOT = "#ffffff12"
HEAD = "#ff6b6b"
DOT = "#4ee6c1"
INK = "#ffffff"
MUTED = "#aab3d9"
CARD = "#232a4fe6"
PUPIL = "#151a33"
GLASS = "#ffffff29"

# ---------------------------------------------------------------- world

# Half the view's height. At the narrowest shape (1080 x 2340) the view is 5.5 wide, so
# a spot 3 from the head and 0.5 inside the edges always exists; at the widest
# (1200 x 1600) it is 9 wide.
CAM_SIZE = 6
HEAD_RADIUS = 0.45       # drawn
HEAD_COLLIDER = 0.4      # a little inside the drawing
DOT_RADIUS = 0.4         # drawn at scale 1; dots live at scale 0.5
DOT_COLLIDER = 0.4
LINE_WIDTH = 0.1         # = 0.05 x (head scale x + y) at rest, as the end's pulse draws it
PPU = 100                # shape art pixels per unit
L_UI = 5


# ---------------------------------------------------------------- the scene

def camera():
    return camera_2d(CAM_SIZE, BACKGROUND, adjust=False)


def background():
    # A faint grid of dots over more than the widest view; no collider.
    return obj("Background", [comp("SpriteRenderer", sprite="Sprites/Grid", color=INK, sortingOrder=-10)],
               pos=(0, 0, 5))


def head():
    return obj("Head", [
        comp("GameManagerTrellow",
             circleTemplate="Circle",
             soundPoint="Audio/Point",
             soundGameOver="Audio/GameOver",
             menu_canvasGroups=["Canvas/Menu:CanvasGroup"],
             instruction_canvasGroups=["Canvas/Instructions:CanvasGroup"],
             spriteMaterial="Materials/Sprite",
             lineMaterial="Materials/Line",
             textScore="Canvas/Score:Text",
             textLastScore="Canvas/Menu/Records/Last:Text",
             textBestScore="Canvas/Menu/Records/Best:Text",
             textStart="Canvas/Menu/Play/Label:Text",
             headSprites=["Head/Glow:SpriteRenderer", "Head/Face:SpriteRenderer"]),
        comp("CircleTrellow", isOnTrellow=True, isItem=False),
        # Moved by its transform; a body of its own so that its trigger meets the dots'.
        comp("Body2D", bodyType="Kinematic", gravityScale=0),
        comp("CircleCollider2D", radius=HEAD_COLLIDER, isTrigger=True),
        comp("AudioSource", playOnAwake=False),
    ], [
        obj("Glow", [comp("SpriteRenderer", sprite="Sprites/Glow", color=HEAD + "55", material="Materials/Sprite",
                          sortingOrder=4)]),
        obj("Face", [comp("SpriteRenderer", sprite="Sprites/Head", color=INK, material="Materials/Sprite",
                          sortingOrder=5)]),
    ], pos=(0, 0, 0))


def menu():
    path = "Canvas/Menu"
    return ui("Menu", stretch(), [comp("CanvasGroup")], [
        label("Title", "Dot Tail", rt((0, -150), (860, 190), (0.5, 1), (0.5, 1)), 150),
        label("Tagline", "Take the dots. Mind your tail.", rt((0, -345), (860, 60), (0.5, 1), (0.5, 1)), 44, MUTED),
        ui("Records", rt((0, -450), (640, 230), (0.5, 1), (0.5, 1)), [img("UI/Card", CARD, sliced=True)], [
            icon("Trophy", "trophy", rt((-230, 0), (90, 90)), "#ffd166"),
            label("Last", "Last score: 0", rt((40, 45), (440, 70)), 48, INK, "MiddleLeft"),
            label("Best", "Best score: 0", rt((40, -45), (440, 70)), 48, "#ffd166", "MiddleLeft"),
        ]),
        # Below the head, which waits at the centre of the view.
        button("Play", path + "/Play", rt((0, -300), (440, 160)), HEAD,
               [call("Head", "GameManagerTrellow", "OnClickedStart")],
               [icon("Icon", "play", rt((-125, 0), (64, 64))),
                label("Label", "PLAY", rt((55, 0), (240, 120)), 72, INK, "MiddleLeft")]),
        button("Exit", path + "/Exit", rt((0, 150), (320, 120), (0.5, 0), (0.5, 0)), GLASS,
               [call("Head", "GameManagerTrellow", "ExitScene")],
               [icon("Icon", "home", rt((-95, 0), (56, 56))),
                label("Label", "MENU", rt((45, 0), (180, 90)), 48, INK, "MiddleLeft")]),
        button("Replay", path + "/Replay", rt((0, 300), (320, 120), (0.5, 0), (0.5, 0)), GLASS,
               [call(path + "/Replay", "ButtonReplay", "OnClickedOpenReplay")],
               [icon("Icon", "film", rt((-95, 0), (60, 60))),
                label("Label", "REPLAY", rt((35, 0), (200, 90)), 48, INK, "MiddleLeft")],
               extra=[comp("ButtonReplay")]),
    ])


def instructions():
    def row(name, icon_name, text, y, color):
        return ui(name, rt((0, y), (860, 80)), children=[
            icon("Icon", icon_name, rt((-370, 0), (64, 64)), color),
            label("Text", text, rt((50, 0), (740, 80)), 42, INK, "MiddleLeft"),
        ])

    return ui("Instructions", rt((0, 130), (860, 300), (0.5, 0), (0.5, 0)), [comp("CanvasGroup", alpha=0)], [
        row("Steer", "hand-pointer-o", "Move and the head follows", 100, INK),
        row("Take", "circle", "Touch a dot: it joins your tail", 0, DOT),
        row("Avoid", "exclamation-triangle", "Keep moving, mind your tail", -100, HEAD),
    ])


def canvas():
    score = label("Score", "Score: 0", rt((0, -18), (700, 64), (0.5, 1), (0.5, 1)), 48, INK)
    return obj("Canvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        # Scaled with the height, like the camera's view: the score keeps to the top band
        # that dots never use, at every shape.
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=1),
    ], [score, menu(), instructions()], layer=L_UI)


def scene():
    return {"name": "Trellow", "objects": [
        camera(), background(), head(), obj("EventSystem", [comp("EventSystem")]), canvas()]}


# ---------------------------------------------------------------- the dot

def circle():
    return {"root": obj("Circle", [
        comp("CircleTrellow", isOnTrellow=False, isItem=True, line="Circle:LineRenderer"),
        comp("SpriteRenderer", sprite="Sprites/Dot", color=DOT, material="Materials/Sprite", sortingOrder=2),
        comp("CircleCollider2D", radius=DOT_COLLIDER, isTrigger=True),
        comp("Body2D", bodyType="Kinematic", gravityScale=0),
        # Shown once the dot has joined: two points in world space, drawn under the dots.
        comp("LineRenderer", enabled=False, useWorldSpace=True, positions=[[0, 0, 0], [0, 0, 0]],
             startWidth=LINE_WIDTH, endWidth=LINE_WIDTH, startColor=DOT, endColor=DOT,
             material="Materials/Line", sortingOrder=1),
    ], active=False)}


# ---------------------------------------------------------------- resources

def resources():
    write(RESOURCES, "Materials/Sprite.mat", {"shader": "Sprites/Default", "color": "#ffffff"})
    write(RESOURCES, "Materials/Line.mat", {"shader": "Sprites/Default", "color": "#ffffff"})

    c = 80
    r = HEAD_RADIUS * PPU
    write(RESOURCES, "Sprites/Head.shape", shape(160, [
        {"type": "circle", "color": HEAD, "radius": r},
        {"type": "circle", "color": "#ffffff30", "radius": r * 0.55, "center": [c - 12, c + 12], "feather": 14},
        {"type": "circle", "color": INK, "radius": 12, "center": [c + 18, c + 17]},
        {"type": "circle", "color": INK, "radius": 12, "center": [c + 18, c - 17]},
        {"type": "circle", "color": PUPIL, "radius": 6, "center": [c + 23, c + 17]},
        {"type": "circle", "color": PUPIL, "radius": 6, "center": [c + 23, c - 17]},
    ], pixelsPerUnit=PPU))
    write(RESOURCES, "Sprites/Glow.shape", shape(200, [
        {"type": "circle", "color": INK, "radius": 78, "feather": 40}], pixelsPerUnit=PPU))
    write(RESOURCES, "Sprites/Dot.shape", shape(128, [
        {"type": "circle", "color": "#ffffff38", "radius": 58, "feather": 22},
        {"type": "circle", "color": INK, "radius": DOT_RADIUS * PPU},
        {"type": "circle", "color": "#ffffff60", "radius": 14, "center": [56, 72], "feather": 8},
    ], pixelsPerUnit=PPU))
    # The grid: one faint dot every half unit, tiled over 16 x 16 units.
    write(RESOURCES, "Sprites/GridTile.shape", shape(50, [
        {"type": "circle", "color": GRID_DOT, "radius": 3}], background="#00000000", wrap="repeat"))
    write(RESOURCES, "Sprites/Grid.sprite", {"texture": "Sprites/GridTile", "rect": [0, 0, 1600, 1600],
                                            "pixelsPerUnit": PPU})

    write_ui_sprites(RESOURCES)
    write(RESOURCES, "UI/Icons.atlas", icon_atlas([
        "play", "home", "film", "trophy", "hand-pointer-o", "circle", "exclamation-triangle"]))

    write(RESOURCES, "Audio/Point.synth", {"volume": 0.55, "tones": [
        {"wave": "sine", "freq": 660, "to": 1320, "duration": 0.08, "attack": 0.002, "release": 0.04},
        {"wave": "triangle", "freq": 1320, "start": 0.05, "duration": 0.07, "volume": 0.35, "attack": 0.002,
         "release": 0.05}]})
    write(RESOURCES, "Audio/GameOver.synth", {"volume": 0.6, "tones": [
        {"wave": "noise", "duration": 0.16, "volume": 0.4, "attack": 0.001, "decay": 0.05, "lowpass": 1600}],
        "melody": [
            {"wave": "square", "tempo": 160, "start": 0.08, "volume": 0.28, "attack": 0.005, "release": 0.08,
             "lowpass": 1800, "notes": "G4:8 E4:8 C4:8 G3:2"},
            {"wave": "triangle", "tempo": 160, "start": 0.08, "volume": 0.7, "attack": 0.005, "release": 0.1,
             "notes": "G3:8 E3:8 C3:8 G2:2"}]})


def main():
    write(SCENES, "Trellow.json", scene())
    write(SCENES, "index.json", ["Trellow"])
    write(TEMPLATES, "Circle.json", circle())
    resources()
    print("wrote the dot tail's scene, template and resources")


if __name__ == "__main__":
    main()

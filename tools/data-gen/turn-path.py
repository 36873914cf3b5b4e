#!/usr/bin/env python3
"""Writes the turn path's scene data: the scene "Fendry", the four tile templates, the
effect templates and the resources (materials, animations, the tile controllers, shape
art, UI sprites, sounds).

    python3 tools/data-gen/turn-path.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import math
import os

from scenekit import data_dir, write, rect, centred, stretch, text, image, ui_object as ui

SCENES = data_dir("scenes", "turn-path")
TEMPLATES = data_dir("templates", "turn-path")
RESOURCES = data_dir("resources", "turn-path")

# ---- the ground plan ----
# Tiles are squares one unit across turned by 45 degrees, so their edges lie along the two
# diagonals on which the path runs; their tops are at y = 0. The generator starts at
# GENERATOR_X, far enough right that a first segment of up to ten tiles running left never
# reaches the side limit (|x| > 4), and the ball waits on the first tile.
DIAG = 0.70710677
GENERATOR = [3.5, 0, 0]
FIRST_TILE = [GENERATOR[0] - DIAG, 0, GENERATOR[2] + DIAG]
BALL_RADIUS = 0.25
FLOOR_DEPTH = 0.8          # the tile's block below its top
DOOR_FLOOR_DEPTH = 1.4     # deep enough to hide the lowered door
TILE_VISUAL = 0.94         # the drawn block, a little smaller than the floor (a seam shows)
WALL_HEIGHT = 0.55
WALL_THICKNESS = 0.2
WALL_LOW = -(WALL_HEIGHT + 0.1)   # the wall's base when it is down (inside the block)
DOOR_HEIGHT = 1.1
DOOR_LOW = -(DOOR_HEIGHT + 0.15)
KILL_Y = -2.5  # its top lies below every block (the door's is the deepest)

# The camera looks down the path (+z) at an isometric pitch; CameraFollowFendry keeps it
# `offset` behind the ball. The orthographic height is set by the narrowest screen
# (1080x2340): the whole width of the path's corridor (tiles reach |x| = 5.4) stays in view.
CAMERA_PITCH = 35
CAMERA_OFFSET = 15
CAMERA_HEIGHT = 10.5
CAMERA_SIZE = 12.4

BACKGROUND = "#1c2444"
LEFT_COLOR = "#ffb38a"
RIGHT_COLOR = "#7fd6c6"
WALL_COLOR = "#fff3dc"
DOOR_COLOR = "#ffcf4a"
BALL_COLOR = "#ffffff"
BALL_COLORS = ["#ff5d8f", "#ffd23f", "#8ee05b", "#5ec8ff", "#c77dff", "#ff8c42"]

ACCENT = "#ffcf4a"
CARD = [0.07, 0.09, 0.2, 0.78]
INK = "#ffffff"
DARK_INK = "#1c2444"
MUTED = "#c3cbe8"


def r4(v):
    return [round(x, 4) for x in v]


# ---- 3D helpers ----

def mesh(name, primitive, material, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), extra=None,
         children=None, active=True, tag=None):
    o = {"name": name, "position": r4(position), "rotation": list(rotation), "scale": r4(scale),
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "Primitives/" + primitive,
                                                            "material": "Materials/" + material}}] + (extra or [])}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    return o


def box(size, center=(0, 0, 0), trigger=False, enabled=True):
    c = {"type": "BoxCollider3D", "fields": {"size": r4(size), "center": r4(center), "isTrigger": trigger}}
    if not enabled:
        c["enabled"] = False
    return c


# ---- the tiles ----
# The wall stands across the tile's centre, thin along the segment's diagonal. A turn of
# 45 degrees about y lays the local x axis along one diagonal and z along the other; the
# left diagonal is local x (see the tests, which check where the ball bounces).

def wall_size(left, long_side, height, thickness):
    return [thickness, height, long_side] if left else [long_side, height, thickness]


def tile(name, left, door=False):
    color = "TileLeft" if left else "TileRight"
    depth = DOOR_FLOOR_DEPTH if door else FLOOR_DEPTH
    kids = [
        {"name": "Floor", "position": [0, -FLOOR_DEPTH / 2, 0], "rotation": [0, 45, 0],
         "scale": [1, FLOOR_DEPTH, 1], "components": [box([1, 1, 1])]},
    ]
    if door:
        # The door's block covers the plain tile that stays under it.
        kids.append(mesh("Mesh", "Cube", "Door", (0, 0.02 - depth / 2, 0), (0, 45, 0), (1.0, depth, 1.0)))
    else:
        kids.append(mesh("Mesh", "Cube", color, (0, -depth / 2, 0), (0, 45, 0), (TILE_VISUAL, depth, TILE_VISUAL)))
    if door:
        # The door rises out of the block on "wall": two posts, a lintel and a glowing
        # panel, the panel being the wall the ball would hit (it meets the door first).
        post = wall_size(left, 0.14, DOOR_HEIGHT, 0.14)
        off = 0.4
        px = [0, 0, off] if left else [off, 0, 0]
        lintel = wall_size(left, 0.94, 0.16, 0.16)
        panel = wall_size(left, 0.7, 0.95, 0.06)
        kids.append({
            "name": "Wall", "tag": "Wall", "position": [0, DOOR_LOW, 0], "rotation": [0, 45, 0],
            "components": [box(wall_size(left, 0.7, 0.95, 0.2), (0, 0.475, 0), trigger=True, enabled=False)],
            "children": [
                mesh("PostA", "Cube", "DoorFrame", (px[0], DOOR_HEIGHT / 2, px[2]), scale=post),
                mesh("PostB", "Cube", "DoorFrame", (-px[0], DOOR_HEIGHT / 2, -px[2]), scale=post),
                mesh("Lintel", "Cube", "DoorFrame", (0, DOOR_HEIGHT, 0), scale=lintel),
                mesh("Panel", "Cube", "Portal", (0, 0.475, 0), scale=panel),
            ]})
        kids.append({"name": "Door", "tag": "Door", "position": [0, 0.5, 0], "rotation": [0, 45, 0],
                     "components": [box([1, 1, 1], trigger=True)]})
    else:
        kids.append({
            "name": "Wall", "tag": "Wall", "position": [0, WALL_LOW, 0], "rotation": [0, 45, 0],
            "components": [box(wall_size(left, 1, WALL_HEIGHT, WALL_THICKNESS), (0, WALL_HEIGHT / 2, 0),
                               trigger=True, enabled=False)],
            "children": [mesh("Slab", "Cube", "Wall", (0, WALL_HEIGHT / 2, 0),
                              scale=wall_size(left, 0.88, WALL_HEIGHT, WALL_THICKNESS))]})
    kids.append({
        "name": "Point", "tag": "Point", "position": [0, 0.42, 0], "active": False,
        "components": [box([0.6, 0.6, 0.6], trigger=True)],
        "children": [mesh("Gem", "Cube", "Gem", (0, 0, 0), (45, 0, 45), (0.34, 0.34, 0.34),
                          extra=[{"type": "Animation", "fields": {"clip": "Anim/GemSpin",
                                                                   "playAutomatically": True}}])]})
    kids.append({
        "name": "CorrectTurn", "tag": "CorrectTurn", "position": [0, 0.3, 0], "rotation": [0, 45, 0],
        "active": False,
        "components": [box([0.9, 0.6, 0.9], trigger=True)],
        "children": [mesh("Marker", "Quad", "Marker", (0, -0.29 + (0.02 if door else 0), 0), (90, 0, 0),
                          (0.62, 0.62, 1))]})
    root = {
        "name": name,
        "components": [
            {"type": "Platform", "fields": {"Point": name + "/Point", "CorrectTurn": name + "/CorrectTurn",
                                            "animator": name + ":Animator"}},
            {"type": "Animator", "fields": {"controller": "Anim/" + ("Door" if door else "Tile")}},
        ],
        "children": kids,
    }
    return {"root": root}


def effect(name, color, count, speed, size, life):
    return {"root": {"name": name, "components": [
        {"type": "ParticleSystem", "fields": {
            "playOnAwake": True, "looping": False, "duration": 1, "rateOverTime": 0,
            "bursts": [{"time": 0, "count": count}], "shape": "Sphere", "shapeRadius": 0.15,
            "startSpeed": speed, "startLifetime": life, "startSize": size, "startColor": color,
            "gravityModifier": 0.6, "colorOverLifetime": True, "endColor": color[:7] + "00", "endSize": 0.2,
            "simulationSpace": "World", "material": "Materials/Spark"}},
        {"type": "AutoDestroy", "fields": {"time": 1}}]}}


# ---- animations ----

def curve(path, prop, keys, component=None):
    c = {"path": path, "property": prop, "keys": keys}
    if component:
        c["component"] = component
    return c


def tile_clips(low, rest, prefix):
    """The clips of one tile kind; `low` is the wall's base when down, `rest` the drawn
    block's height (it drops into place when the tile is laid)."""
    up = 0.0
    enabled = lambda v: curve("Wall", "enabled", [[0, v]], "BoxCollider3D")
    return {
        prefix + "Idle": {"length": 0.14, "wrap": "once", "curves": [
            curve("Mesh", "position.y", [[0, rest + 0.5], [0.14, rest]]),
            curve("Wall", "position.y", [[0, low]]), enabled(0)]},
        prefix + "Wall": {"length": 0.14, "wrap": "once", "curves": [
            curve("Wall", "position.y", [[0, low], [0.14, up]]), enabled(1)]},
        prefix + "HitWall": {"length": 0.35, "wrap": "once", "curves": [
            curve("Wall", "position.y", [[0, up], [0.08, up + 0.08], [0.35, low]]), enabled(0)]},
        prefix + "Remove": {"length": 0.7, "wrap": "once", "curves": [
            curve("", "position.y", [[0, 0, 0, 0], [0.7, -8, -24, 0]]),
            curve("Wall", "position.y", [[0, low]]), enabled(0)],
            "events": [{"time": 0.7, "function": "Destroy"}]},
        prefix + "RemoveWall": {"length": 0.7, "wrap": "once", "curves": [
            curve("", "position.y", [[0, 0, 0, 0], [0.7, -8, -24, 0]]),
            curve("Wall", "position.y", [[0, up]]), enabled(0)],
            "events": [{"time": 0.7, "function": "Destroy"}]},
    }


def controller(prefix):
    t = lambda a, b, p: {"from": a, "to": b, "conditions": [{"parameter": p}]}
    return {
        "parameters": [{"name": "wall", "type": "trigger"}, {"name": "hit wall", "type": "trigger"},
                       {"name": "remove", "type": "trigger"}],
        "states": [{"name": s, "clip": "Anim/" + prefix + s} for s in
                   ["Idle", "Wall", "HitWall", "Remove", "RemoveWall"]],
        "defaultState": "Idle",
        "writeDefaults": True,
        "transitions": [
            t("Idle", "Wall", "wall"), t("HitWall", "Wall", "wall"),
            t("Wall", "HitWall", "hit wall"),
            t("Idle", "Remove", "remove"), t("HitWall", "Remove", "remove"), t("Wall", "RemoveWall", "remove"),
        ],
    }


# ---- UI helpers ----

def bottom(pos, size):
    return rect([0.5, 0], [0.5, 0], [0.5, 0.5], pos, size)


def top(pos, size):
    return rect([0.5, 1], [0.5, 1], [0.5, 0.5], pos, size)


def button(name, path, transform, color, handler, label=None, icon=None, ink=DARK_INK, sprite="UI/Panel",
           icon_size=88, label_size=64):
    kids = []
    if icon:
        kids.append(ui("Icon", [centred([0, 0], [icon_size, icon_size]),
                                image(ink, "UI/Icons/" + icon, sliced=False)]))
    if label:
        kids.append(ui("Label", [stretch(), text(label, label_size, ink)]))
    return ui(name, [transform, image(color, sprite, sliced=sprite == "UI/Panel", raycast=True),
                     {"type": "Button", "fields": {"targetGraphic": path + ":Image", "onClick": [
                         {"target": "Canvas", "type": "GUIManager", "method": handler}]}}], kids)


# ---- the scene ----

def canvas():
    m = "Canvas/StartMenu/"
    start = ui("StartMenu", [stretch()], [
        ui("TitleCard", [top([0, -230], [860, 290]), image(CARD)], [
            ui("Title", [centred([0, 40], [820, 150]), text("Turn Path", 124, INK)]),
            ui("Hint", [centred([0, -80], [800, 70]), text("Tap to turn onto the new path", 38, MUTED)]),
        ]),
        ui("LevelCard", [bottom([0, 480], [760, 160]), image(CARD)], [
            ui("Level", [centred([0, 0], [420, 140]), text("Level 1", 72, INK)]),
        ]),
        button("PreButton", m + "PreButton", bottom([-300, 480], [136, 136]), ACCENT, "Pre", icon="chevron-left",
               sprite="UI/Round", icon_size=70),
        button("NextButton", m + "NextButton", bottom([300, 480], [136, 136]), ACCENT, "Next",
               icon="chevron-right", sprite="UI/Round", icon_size=70),
        button("PlayButton", m + "PlayButton", bottom([0, 295], [560, 160]), ACCENT, "Play", label="PLAY",
               label_size=80),
        button("SoundButton", m + "SoundButton", bottom([-200, 120], [130, 130]), [1, 1, 1, 0.18], "Sound",
               icon="volume-up", ink=INK, sprite="UI/Round", icon_size=76),
        button("RateButton", m + "RateButton", bottom([0, 120], [130, 130]), [1, 1, 1, 0.18], "OpenStoreLink",
               icon="star", ink=INK, sprite="UI/Round", icon_size=76),
        button("ExitButton", m + "ExitButton", bottom([200, 120], [130, 130]), [1, 1, 1, 0.18], "Exit",
               icon="home", ink=INK, sprite="UI/Round", icon_size=76),
    ])
    hud = ui("UI", [stretch()], [
        ui("Counter", [top([0, -170], [300, 230]), image(CARD)], [
            ui("PathLeft", [centred([0, 22], [280, 150]), text("1", 120, INK)]),
            ui("Caption", [centred([0, -76], [280, 50]), text("TURNS LEFT", 32, MUTED)]),
        ]),
    ], active=False)
    return {
        "name": "Canvas", "layer": 5,
        "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}},
            {"type": "GUIManager", "fields": {
                "StartMenu": "Canvas/StartMenu", "Level": "Canvas/StartMenu/LevelCard/Level:Text",
                "NextButton": "Canvas/StartMenu/NextButton", "PreButton": "Canvas/StartMenu/PreButton",
                "soundImg": "Canvas/StartMenu/SoundButton/Icon:Image",
                "soundOn": "UI/Icons/volume-up", "soundOff": "UI/Icons/volume-off",
                "UI": "Canvas/UI", "pathLeft": "Canvas/UI/Counter/PathLeft:Text"}},
        ],
        "children": [start, hud],
    }


def camera():
    pitch = math.radians(CAMERA_PITCH)
    return {
        "name": "Main Camera", "tag": "MainCamera",
        "position": r4([0, CAMERA_HEIGHT, FIRST_TILE[2] - CAMERA_OFFSET]), "rotation": [CAMERA_PITCH, 0, 0],
        "components": [
            {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": CAMERA_SIZE,
                                          "nearClipPlane": 0.1, "farClipPlane": 120,
                                          "backgroundColor": BACKGROUND}},
            {"type": "AudioListener"},
            {"type": "CameraFollowFendry", "fields": {"smooth": 5, "offset": CAMERA_OFFSET}},
        ],
    }


def ball():
    return {
        "name": "Ball", "tag": "Player",
        "position": r4([FIRST_TILE[0], BALL_RADIUS + 0.002, FIRST_TILE[2]]),
        "scale": [2 * BALL_RADIUS] * 3,
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Primitives/Sphere", "material": "Materials/Ball"}},
            {"type": "SphereCollider3D", "fields": {"radius": 0.5}},
            {"type": "Body3D", "fields": {"mass": 1, "isKinematic": True, "freezeRotationX": True,
                                          "freezeRotationY": True, "freezeRotationZ": True}},
            {"type": "PlayerController", "fields": {
                "speed": 10, "soundTurn": "Audio/Turn", "soundHitWall": "Audio/HitWall",
                "soundCorrectTurn": "Audio/CorrectTurn", "soundCollectPoint": "Audio/CollectPoint",
                "soundFinish": "Audio/Finish", "randomColor": BALL_COLORS,
                "pointFx": "PointFx", "finishFx": "FinishFx"}},
        ],
    }


def scene():
    return {
        "name": "Fendry",
        "render": {"ambient": {"color": "#8f97c4", "intensity": 1}},
        "objects": [
            camera(),
            {"name": "Directional Light", "rotation": [58, -28, 0],
             "components": [{"type": "Light", "fields": {"color": "#fff4e6", "intensity": 0.8}}]},
            {"name": "GameManager", "components": [{"type": "GameManagerFendry"}, {"type": "PlainVideoAds"}]},
            {"name": "SoundManager", "components": [{"type": "SoundManagerFendry", "fields": {
                "musics": ["Audio/Music"],
                "sounds": ["Audio/Start", "Audio/Turn", "Audio/HitWall", "Audio/CorrectTurn",
                           "Audio/CollectPoint", "Audio/Finish"]}}]},
            {"name": "CreatePlatform", "position": GENERATOR, "components": [{"type": "CreatePlatform", "fields": {
                "platformLeft": "PlatformLeft", "platformRight": "PlatformRight",
                "platformLeftDoor": "PlatformLeftDoor", "platformRightDoor": "PlatformRightDoor",
                "rateCreatePoint": 20, "speedCreating": 0.07}}]},
            ball(),
            # Under the whole play area, far along the path.
            {"name": "KillZone", "tag": "Finish", "position": [0, KILL_Y, 0],
             "components": [box([60, 2, 100000], (0, 0, 49950), trigger=True)]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            canvas(),
        ],
    }


def resources():
    mats = os.path.join(RESOURCES, "Materials")
    lit = lambda color, tex="Textures/Tile", **more: dict({"shader": "Lit", "color": color, "mainTexture": tex},
                                                           **more)
    write(mats, "TileLeft.mat", lit(LEFT_COLOR))
    write(mats, "TileRight.mat", lit(RIGHT_COLOR))
    write(mats, "Wall.mat", lit(WALL_COLOR))
    write(mats, "Door.mat", lit(DOOR_COLOR))
    write(mats, "DoorFrame.mat", {"shader": "Lit", "color": "#fff8e1"})
    write(mats, "Portal.mat", {"shader": "Lit", "color": "#c77dff", "colors": {"_EmissionColor": [0.5, 0.25, 0.8, 1]},
                               "keywords": ["_EMISSION"]})
    write(mats, "Ball.mat", {"shader": "Lit", "color": BALL_COLOR})
    write(mats, "Gem.mat", {"shader": "Lit", "color": "#ffd23f", "colors": {"_EmissionColor": [0.45, 0.35, 0.05, 1]},
                            "keywords": ["_EMISSION"]})
    write(mats, "Marker.mat", {"shader": "Unlit/Transparent", "color": [1, 1, 1, 0.55],
                               "mainTexture": "Textures/Marker", "cull": "off"})
    write(mats, "Spark.mat", {"shader": "Particles/Additive", "mainTexture": "Textures/Spark"})
    tex = os.path.join(RESOURCES, "Textures")
    write(tex, "Tile.shape", {"size": 128, "background": "#c8c8c8", "filter": "bilinear", "shapes": [
        {"type": "box", "size": [112, 112], "radius": 14, "color": "#ffffff", "feather": 3}]})
    write(tex, "Marker.shape", {"size": 128, "background": "#00000000", "filter": "bilinear", "shapes": [
        {"type": "box", "size": [112, 112], "radius": 18, "color": "#ffffff", "feather": 3},
        {"type": "box", "size": [76, 76], "radius": 10, "color": "#ffffff", "feather": 3, "hole": True}]})
    write(tex, "Spark.shape", {"size": 64, "background": "#00000000", "shapes": [
        {"type": "circle", "radius": 28, "color": "#ffffff", "feather": 14}]})

    anim = os.path.join(RESOURCES, "Anim")
    for prefix, low, rest in (("Tile", WALL_LOW, -FLOOR_DEPTH / 2), ("Door", DOOR_LOW, 0.02 - DOOR_FLOOR_DEPTH / 2)):
        for name, clip in tile_clips(low, rest, prefix).items():
            write(anim, name + ".anim", clip)
        write(anim, prefix + ".controller", controller(prefix))
    write(anim, "GemSpin.anim", {"length": 2, "wrap": "loop", "curves": [
        curve("", "rotation.y", [[0, 0], [2, 360]]),
        curve("", "position.y", [[0, 0], [1, 0.08], [2, 0]])]})

    uidir = os.path.join(RESOURCES, "UI")
    write(uidir, "PanelShape.shape", {"size": 96, "shapes": [{"type": "box", "size": [94, 94], "radius": 30}]})
    write(uidir, "Panel.sprite", {"texture": "UI/PanelShape", "border": [34, 34, 34, 34]})
    write(uidir, "RoundShape.shape", {"size": 160, "shapes": [{"type": "circle", "radius": 78}]})
    write(uidir, "Round.sprite", {"texture": "UI/RoundShape"})
    write(uidir, "Icons.atlas", {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        n: {"size": 96, "shapes": [{"type": "icon", "name": n, "size": 84}]}
        for n in ["chevron-left", "chevron-right", "volume-up", "volume-off", "star", "home"]}})

    audio = os.path.join(RESOURCES, "Audio")
    write(audio, "Start.synth", {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": "C5", "start": 0, "duration": 0.09, "attack": 0.004, "release": 0.05},
        {"wave": "triangle", "freq": "G5", "start": 0.09, "duration": 0.09, "attack": 0.004, "release": 0.05},
        {"wave": "triangle", "freq": "C6", "start": 0.18, "duration": 0.16, "attack": 0.004, "release": 0.1}]})
    write(audio, "Turn.synth", {"volume": 0.45, "tones": [
        {"wave": "sine", "freq": 660, "to": 990, "duration": 0.06, "attack": 0.002, "release": 0.03}]})
    write(audio, "HitWall.synth", {"volume": 0.7, "tones": [
        {"wave": "triangle", "freq": 180, "to": 90, "duration": 0.12, "attack": 0.002, "release": 0.06},
        {"wave": "noise", "duration": 0.05, "volume": 0.3, "attack": 0.001, "release": 0.04, "lowpass": 1400}]})
    write(audio, "CorrectTurn.synth", {"volume": 0.45, "tones": [
        {"wave": "sine", "freq": "E6", "duration": 0.08, "attack": 0.002, "release": 0.05},
        {"wave": "sine", "freq": "A6", "start": 0.06, "duration": 0.12, "attack": 0.002, "release": 0.08}]})
    write(audio, "CollectPoint.synth", {"volume": 0.45, "tones": [
        {"wave": "square", "freq": "B5", "duration": 0.05, "attack": 0.002, "release": 0.03, "lowpass": 3000},
        {"wave": "square", "freq": "E6", "start": 0.05, "duration": 0.12, "attack": 0.002, "release": 0.08,
         "lowpass": 3000}]})
    write(audio, "Finish.synth", {"volume": 0.5, "melody": [
        {"wave": "triangle", "tempo": 240, "attack": 0.004, "release": 0.06, "notes": "C5:8 E5:8 G5:8 C6:4 G5:8 C6:2"},
        {"wave": "sine", "tempo": 240, "volume": 0.5, "attack": 0.004, "release": 0.1, "notes": "C4:2 G4:2"}]})
    write(audio, "Music.synth", {"volume": 0.3, "length": 8, "melody": [
        {"wave": "triangle", "tempo": 120, "volume": 0.35, "attack": 0.005, "release": 0.08, "decay": 0.25,
         "notes": "E5:8 G5:8 B5:8 G5:8 D5:8 G5:8 B5:8 G5:8 C5:8 E5:8 A5:8 E5:8 D5:8 F#5:8 A5:8 F#5:8 "
                  "E5:8 G5:8 B5:8 G5:8 D5:8 G5:8 B5:8 D6:8 C6:8 A5:8 E5:8 C5:8 D5:8 F#5:8 A5:8 F#5:8"},
        {"wave": "sine", "tempo": 120, "volume": 0.6, "attack": 0.01, "release": 0.1,
         "notes": "E3:2 G3:2 A3:2 D3:2 E3:2 G3:2 A3:2 D3:2"}]})


def main():
    write(SCENES, "Fendry.json", scene())
    write(SCENES, "index.json", ["Fendry"])
    write(TEMPLATES, "PlatformLeft.json", tile("PlatformLeft", True))
    write(TEMPLATES, "PlatformRight.json", tile("PlatformRight", False))
    write(TEMPLATES, "PlatformLeftDoor.json", tile("PlatformLeftDoor", True, door=True))
    write(TEMPLATES, "PlatformRightDoor.json", tile("PlatformRightDoor", False, door=True))
    write(TEMPLATES, "PointFx.json", effect("PointFx", "#ffe066ff", 24, 3, 0.25, 0.6))
    write(TEMPLATES, "FinishFx.json", effect("FinishFx", "#d9a6ffff", 60, 5, 0.3, 0.9))
    resources()
    print("wrote the turn path's scene, templates and resources")


if __name__ == "__main__":
    main()

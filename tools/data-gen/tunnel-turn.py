#!/usr/bin/env python3
"""Writes the tunnel turn's scene data: the scene "Grindlow", the obstacle and explosion
templates and the resources (the tunnel mesh, materials, shape art, UI sprites, sounds).

    python3 tools/data-gen/tunnel-turn.py

Edit the values here and run it rather than editing the JSON by hand. It also checks that
every obstacle shape leaves a way through for the ball and blocks most of its ring.
"""
import math
import os

from scenekit import data_dir, write, rect, centred, stretch, text, image, ui_object as ui

SCENES = data_dir("scenes", "tunnel-turn")
TEMPLATES = data_dir("templates", "tunnel-turn")
RESOURCES = data_dir("resources", "tunnel-turn")

NS = "Torvanel.Grindlow."

# ---- the tunnel's geometry ----
# A square tunnel about the z axis. The ball sits still near the floor; the walls and the
# obstacles riding on them turn about the axis, so in the tunnel's own frame the ball runs
# on a ring of radius BALL_RING. The camera looks along +z from 11 units behind the ball;
# its near plane lies just behind the ball, so an obstacle that has got past vanishes at
# once instead of covering the view on its way to the camera.
HALF = 5.0               # half the tunnel's width
BALL_RADIUS = 0.5
BALL_RING = 4.0          # the ball at (0, -BALL_RING, 0)
TUNNEL_NEAR = -12.0      # the tunnel's z extent
TUNNEL_FAR = 48.0
TILE = 10.0              # world units along z of one repeat of the wall texture: with the
                         # texture scrolling at scrollSpeed repeats a second, the walls
                         # rush past at 10 x scrollSpeed, the obstacles' own speed
SPAWN_Z = 35.0
CAMERA_FOV = 55.0
CAMERA_NEAR = 9.5        # x tan(27.5) = 4.95: the view stays inside the walls
CAMERA_FAR = 70.0
BAND = 2.2               # obstacles reach in from the walls to this distance from the axis
DEPTH = 1.0              # an obstacle's depth along z (with the ball's 1, more than a
                         # frame's move up to about 40 points)

BACKGROUND = "#070a1a"   # the fog, and the cap at the tunnel's far end
OUTSIDE = "#181e46"      # the camera's background: near the camera the screen's corners
                         # look past the walls of a turned tunnel, and see a wall's colour
WALL_BASE = "#141a3d"
WALL_LINE = "#2de2e6"
WALL_GRID = "#3a4378"
OBSTACLE_COLORS = {"Pink": "#c8285f", "Amber": "#d17a0c", "Violet": "#6a42d0"}
BALL_COLOR = "#fff3c4"

INK = "#ffffff"
MUTED = "#b8c0e8"
ACCENT = "#2de2e6"
CARD = [0.08, 0.1, 0.24, 0.92]
DIM = [0.02, 0.03, 0.09, 0.6]


# ---- the obstacle shapes ----
# Each shape is a set of boxes in the tunnel's cross-section, (xmin, xmax, ymin, ymax),
# reaching in from the walls to BAND and leaving the middle open, so the obstacles behind
# stay in sight. The gaps on the ball's ring are the ways through.
B, I = HALF, BAND
SHAPES = [
    ("Gate", "Pink", [(-B, B, -B, -I), (-B, B, I, B)]),
    ("Cup", "Amber", [(-B, B, -B, -I), (-B, -I, -I, B), (I, B, -I, B)]),
    ("Pillars", "Violet", [(1.6, B, 1.6, B), (-B, -1.6, 1.6, B), (-B, -1.6, -B, -1.6), (1.6, B, -B, -1.6)]),
    ("Floor", "Pink", [(-B, B, -B, -I), (-B, -I, -I, 0.6), (I, B, -I, 0.6)]),
    ("Corner", "Amber", [(-B, B, -B, -I), (-B, -I, -I, B), (-I, 0.3, I, B), (I, B, -I, -0.3)]),
    ("Slot", "Violet", [(-B, B, -B, -I), (-B, B, I, B), (I, B, -I, I), (-B, -I, -I, -1.9), (-B, -I, 1.9, I)]),
]


def blocked(boxes, angle):
    """Whether the ball at `angle` degrees on its ring touches a box."""
    cx, cy = BALL_RING * math.cos(math.radians(angle)), BALL_RING * math.sin(math.radians(angle))
    for x0, x1, y0, y1 in boxes:
        dx = max(x0 - cx, 0, cx - x1)
        dy = max(y0 - cy, 0, cy - y1)
        if dx * dx + dy * dy < BALL_RADIUS * BALL_RADIUS:
            return True
    return False


def windows(boxes):
    """The open arcs of the ring, as (start, width) in degrees, from a 0.5 degree scan."""
    step = 0.5
    n = int(360 / step)
    free = [not blocked(boxes, k * step) for k in range(n)]
    if all(free):
        return [(0, 360)]
    start = free.index(False)
    arcs, run = [], None
    for k in range(n):
        i = (start + k) % n
        if free[i] and run is None:
            run = i
        elif not free[i] and run is not None:
            arcs.append((run * step, ((i - run) % n) * step))
            run = None
    if run is not None:
        arcs.append((run * step, ((start - run) % n) * step))
    return arcs


def check_shapes():
    for name, _, boxes in SHAPES:
        arcs = windows(boxes)
        open_deg = sum(w for _, w in arcs)
        assert arcs and min(w for _, w in arcs) >= 30, (name, arcs)
        assert open_deg <= 180, (name, open_deg)
        print("  %-8s ways through: %s (%.0f%% open)" % (
            name, ", ".join("%.0f..%.0f" % (s, s + w) for s, w in arcs), open_deg / 3.6))


# ---- UI helpers ----

def icon(name, glyph, color, size=96, active=True):
    return ui(name, [centred([0, 0], [size, size]), image(color, "UI/Icons/" + glyph, sliced=False)], active=active)


def button(name, path, transform, color, children, sprite="UI/Panel"):
    return ui(name, [transform, image(color, sprite, sliced=sprite == "UI/Panel", raycast=True),
                     {"type": "Button", "fields": {"targetGraphic": path + ":Image"}}], children)


# ---- the scene ----

def canvas():
    dark = "#10142a"
    records = [
        ui(name, [centred([x, 170], [380, 330]), image(CARD)], [
            ui("Text", [stretch(), text(label + "\n0", 62, INK, spacing=1.05)]),
        ]) for name, label, x in (("LastScore", "LAST\nSCORE", -210), ("BestScore", "BEST\nSCORE", 210))
    ]
    round_button = lambda name, x, children: button(
        name, "Canvas/Menu/" + name, centred([x, -360], [170, 170]), CARD, children, "UI/Round")
    menu = ui("Menu", [stretch(), {"type": "CanvasGroup"}], [
        ui("Dim", [stretch(), image(DIM, "UI/Square", sliced=False)]),
        ui("Title", [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -200], [920, 150]), text("Tunnel Turn", 124)]),
        ui("Tagline", [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -350], [900, 70]),
                       text("Turn the tunnel. Dodge the blocks.", 42, MUTED)]),
        *records,
        button("ButtonPlay", "Canvas/Menu/ButtonPlay", centred([0, -120], [540, 180]), ACCENT, [
            ui("Icon", [centred([-150, 0], [84, 84]), image(dark, "UI/Icons/play", sliced=False)]),
            ui("Label", [centred([40, 0], [320, 150]), text("PLAY", 78, dark)]),
        ]),
        # The sound button's first two children are its on and off icons.
        round_button("ButtonSound", -230, [icon("SoundOn", "volume-up", INK), icon("SoundOff", "volume-off", INK,
                                                                                    active=False)]),
        round_button("ButtonRate", 0, [icon("Icon", "star", INK)]),
        round_button("ButtonExit", 230, [icon("Icon", "home", INK)]),
    ])
    # Under the score, over the ceiling, which stays dark while the first obstacles are far.
    hint = lambda name, s: ui(name, [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -270], [940, 140]),
                                     text(s, 50, INK, spacing=1.1)], active=False)
    return {
        "name": "Canvas", "layer": 5,
        "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}},
            {"type": NS + "CanvasManager", "fields": {"textPoint": "Canvas/Score:Text",
                                                      "menu": "Canvas/Menu:CanvasGroup"}},
        ],
        "children": [
            ui("Score", [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -110], [700, 180]), text("0", 150)], active=False),
            hint("TextTutoDesktop", "Hold left or right,\nor use the arrow keys"),
            hint("TextTutoMobile", "Hold the left or right side\nof the screen to turn"),
            menu,
        ],
    }


def scene():
    camera = {
        "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -11],
        "components": [
            {"type": "Camera", "fields": {"orthographic": False, "fieldOfView": CAMERA_FOV,
                                          "nearClipPlane": CAMERA_NEAR, "farClipPlane": CAMERA_FAR,
                                          "backgroundColor": OUTSIDE}},
            {"type": "AudioListener"},
            {"type": NS + "FollowCube", "fields": {"toFollow": "Player"}},
        ],
    }
    light = {"name": "Directional Light", "rotation": [50, -15, 0],
             "components": [{"type": "Light", "fields": {"color": "#ffffff", "intensity": 0.45}}]}
    tunnel = {
        "name": "Tunnel",
        "components": [],
        "children": [
            {"name": "Walls", "components": [{"type": "MeshRenderer", "fields": {
                "mesh": "Meshes/Tunnel", "material": "Materials/Wall"}}]},
            # The obstacles are its children, so they turn with the walls.
            {"name": "SpawnPoint", "position": [0, 0, SPAWN_Z], "components": []},
        ],
    }
    # The obstacles' triggers have no bodies: the ball's kinematic body lets them report.
    player = {
        "name": "Player", "position": [0, -BALL_RING, 0],
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Primitives/Sphere", "material": "Materials/Ball"}},
            {"type": "SphereCollider3D", "fields": {"radius": BALL_RADIUS}},
            {"type": "Body3D", "fields": {"isKinematic": True, "useGravity": False}},
        ],
    }
    manager = {
        "name": "GameManager",
        "components": [
            {"type": "AudioSource", "fields": {"playOnAwake": False, "loop": True, "volume": 0.7}},
            {"type": NS + "GameManager", "fields": {
                "obstacleParentTemplate": "Obstacle", "pointSound": "Audio/Point",
                "musics": ["Audio/MusicA", "Audio/MusicB"], "player": "Player", "wallParent": "Tunnel",
                "spawnPoint": "Tunnel/SpawnPoint", "wallMaterial": "Materials/Wall"}},
        ],
    }
    return {
        "name": "Grindlow",
        "render": {"ambient": {"color": "#ffffff", "intensity": 1},
                   "fog": {"enabled": True, "color": BACKGROUND, "start": 16, "end": 58}},
        "objects": [camera, light, {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
                    tunnel, player, canvas(), manager],
    }


# ---- templates ----

def obstacle():
    shapes = []
    for name, color, boxes in SHAPES:
        parts = []
        for k, (x0, x1, y0, y1) in enumerate(boxes):
            parts.append({
                "name": "Block%d" % k,
                "position": [round((x0 + x1) / 2, 4), round((y0 + y1) / 2, 4), 0],
                "scale": [round(x1 - x0, 4), round(y1 - y0, 4), DEPTH],
                "components": [
                    {"type": "MeshRenderer", "fields": {"mesh": "Primitives/Cube",
                                                        "material": "Materials/Obstacle" + color}},
                    {"type": "BoxCollider3D", "fields": {"isTrigger": True, "size": [1, 1, 1]}},
                    {"type": NS + "ObstacleCollisionDetection"},
                ]})
        shapes.append({"name": name, "components": [], "children": parts})
    return {"root": {"name": "Obstacle", "components": [{"type": NS + "ObstacleLogic",
                                                         "fields": {"explosion": "Explosion"}}],
                     "children": shapes}}


def explosion():
    burst = lambda count, speed, size, life, color, end: {
        "type": "ParticleSystem", "fields": {
            "playOnAwake": True, "looping": False, "duration": 1, "rateOverTime": 0,
            "bursts": [{"time": 0, "count": count}], "shape": "Sphere", "shapeRadius": 0.3,
            "startSpeed": speed, "startLifetime": life, "startSize": size, "startColor": color,
            "colorOverLifetime": True, "endColor": end, "endSize": 0.2, "gravityModifier": 0.12,
            "simulationSpace": "World", "maxParticles": 200, "material": "Materials/Spark"}}
    return {"root": {"name": "Explosion", "components": [burst(120, 5, 0.8, 1.6, "#ffd166", [1, 0.25, 0.1, 0])],
                     "children": [{"name": "Flash", "components": [
                         burst(30, 1.5, 2.4, 1.0, "#ffffff", [1, 0.8, 0.4, 0])]}]}}


# ---- resources ----

def tunnel_mesh():
    # Four inner faces; u runs across a face, v along the tunnel from its far end toward
    # the camera, so a falling texture offset carries the pattern toward the camera.
    faces = [
        ((0, 1, 0), lambda a, z: (a, -HALF, z)),     # floor
        ((0, -1, 0), lambda a, z: (-a, HALF, z)),    # ceiling
        ((1, 0, 0), lambda a, z: (-HALF, -a, z)),    # left wall
        ((-1, 0, 0), lambda a, z: (HALF, a, z)),     # right wall
    ]
    positions, normals, uvs, triangles = [], [], [], []
    for normal, at in faces:
        base = len(positions)
        for a, z in ((-HALF, TUNNEL_FAR), (HALF, TUNNEL_FAR), (HALF, TUNNEL_NEAR), (-HALF, TUNNEL_NEAR)):
            positions.append(list(at(a, z)))
            normals.append(list(normal))
            uvs.append([(a + HALF) / (2 * HALF), (TUNNEL_FAR - z) / TILE])
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    # The far end's cap, facing the camera (wholly in the fog there).
    base = len(positions)
    for x, y in ((-HALF, -HALF), (-HALF, HALF), (HALF, HALF), (HALF, -HALF)):
        positions.append([x, y, TUNNEL_FAR])
        normals.append([0, 0, -1])
        uvs.append([0, 0])
    triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return {"positions": positions, "normals": normals, "uvs": uvs, "triangles": triangles}


def resources():
    write(RESOURCES, "Meshes/Tunnel.mesh", tunnel_mesh())
    mats = os.path.join(RESOURCES, "Materials")
    write(mats, "Wall.mat", {"shader": "Lit", "color": "#ffffff", "mainTexture": "Textures/Wall", "cull": "off"})
    for name, color in OBSTACLE_COLORS.items():
        write(mats, "Obstacle%s.mat" % name, {"shader": "Lit", "color": color})
    write(mats, "Ball.mat", {"shader": "Lit", "color": BALL_COLOR, "colors": {"_EmissionColor": [0.35, 0.3, 0.15, 1]},
                             "keywords": ["_EMISSION"]})
    write(mats, "Spark.mat", {"shader": "Particles/Additive", "mainTexture": "Textures/Spark"})
    tex = os.path.join(RESOURCES, "Textures")
    # One repeat of the wall: a grid line across every quarter of its length (2.5 units
    # apart in the tunnel), a bright edge along both sides of each face, a fainter centre.
    size = 256
    shapes = [{"type": "box", "size": [size, 6], "center": [size / 2, (k + 0.5) * size / 4], "radius": 0,
               "color": WALL_GRID, "feather": 1.5} for k in range(4)]
    shapes += [{"type": "box", "size": [8, size], "center": [x, size / 2], "radius": 0, "color": WALL_LINE,
                "feather": 1.5} for x in (4, size - 4)]
    shapes += [{"type": "box", "size": [4, size], "center": [size / 2, size / 2], "radius": 0, "color": WALL_GRID,
                "feather": 1.5}]
    write(tex, "Wall.shape", {"size": size, "background": WALL_BASE, "wrap": "repeat", "filter": "bilinear",
                              "shapes": shapes})
    write(tex, "Spark.shape", {"size": 64, "background": "#00000000", "shapes": [
        {"type": "circle", "radius": 28, "color": "#ffffff", "feather": 18}]})
    uidir = os.path.join(RESOURCES, "UI")
    write(uidir, "PanelShape.shape", {"size": 96, "shapes": [{"type": "box", "size": [94, 94], "radius": 32}]})
    write(uidir, "Panel.sprite", {"texture": "UI/PanelShape", "border": [36, 36, 36, 36]})
    write(uidir, "RoundShape.shape", {"size": 160, "shapes": [{"type": "circle", "radius": 78}]})
    write(uidir, "Round.sprite", {"texture": "UI/RoundShape"})
    write(uidir, "SquareShape.shape", {"size": 8, "shapes": [{"type": "box", "size": [8, 8], "radius": 0}]})
    write(uidir, "Square.sprite", {"texture": "UI/SquareShape"})
    write(uidir, "Icons.atlas", {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        name: {"size": 96, "shapes": [{"type": "icon", "name": name, "size": 84}]}
        for name in ("play", "volume-up", "volume-off", "star", "home")}})
    audio = os.path.join(RESOURCES, "Audio")
    write(audio, "Point.synth", {"volume": 0.45, "tones": [
        {"wave": "triangle", "freq": "E6", "duration": 0.06, "attack": 0.002, "release": 0.03},
        {"wave": "triangle", "freq": "B6", "start": 0.05, "duration": 0.09, "attack": 0.002, "release": 0.05}]})
    beat = 132
    write(audio, "MusicA.synth", {"volume": 0.35, "length": 7.273, "melody": [
        {"wave": "square", "tempo": beat, "volume": 0.12, "attack": 0.004, "release": 0.05, "decay": 0.1,
         "lowpass": 2400,
         "notes": "E5:8 G5:8 B5:8 E6:8 D6:8 B5:8 G5:8 B5:8 C5:8 E5:8 G5:8 C6:8 B5:8 G5:8 E5:8 G5:8 "
                  "D5:8 F#5:8 A5:8 D6:8 C6:8 A5:8 F#5:8 A5:8 B4:8 D#5:8 F#5:8 B5:8 A5:8 F#5:8 D#5:8 F#5:8"},
        {"wave": "triangle", "tempo": beat, "volume": 0.5, "attack": 0.005, "release": 0.05,
         "notes": "E2:8 E3:8 " * 4 + "C2:8 C3:8 " * 4 + "D2:8 D3:8 " * 4 + "B1:8 B2:8 " * 4},
        {"wave": "noise", "tempo": beat, "volume": 0.05, "attack": 0.001, "release": 0.02, "decay": 0.02,
         "notes": " ".join(["R:8 C7:8"] * 16)}]})
    write(audio, "MusicB.synth", {"volume": 0.35, "length": 7.273, "melody": [
        {"wave": "saw", "tempo": beat, "volume": 0.1, "attack": 0.004, "release": 0.06, "decay": 0.12,
         "lowpass": 2000,
         "notes": "A5:8 R:8 A5:8 C6:8 E6:8 R:8 D6:8 C6:8 G5:8 R:8 G5:8 B5:8 D6:8 R:8 C6:8 B5:8 "
                  "F5:8 R:8 F5:8 A5:8 C6:8 R:8 B5:8 A5:8 E5:8 R:8 G#5:8 B5:8 E6:4 R:4"},
        {"wave": "triangle", "tempo": beat, "volume": 0.5, "attack": 0.005, "release": 0.05,
         "notes": "A2:8 A2:8 A3:8 A2:8 " * 2 + "G2:8 G2:8 G3:8 G2:8 " * 2 + "F2:8 F2:8 F3:8 F2:8 " * 2
                  + "E2:8 E2:8 E3:8 E2:8 " * 2},
        {"wave": "noise", "tempo": beat, "volume": 0.05, "attack": 0.001, "release": 0.02, "decay": 0.02,
         "notes": " ".join(["C7:8"] * 32)}]})


def main():
    check_shapes()
    write(SCENES, "Grindlow.json", scene())
    write(SCENES, "index.json", ["Grindlow"])
    write(TEMPLATES, "Obstacle.json", obstacle())
    write(TEMPLATES, "Explosion.json", explosion())
    resources()
    print("wrote the tunnel turn's scene, templates and resources")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the flip runner's scene and platform template.

The files under data/ are what the game loads; this program only saves typing them by
hand. Run it from anywhere and commit what it writes:

    python3 tools/data-gen/flip-runner.py
"""
import os

from scenekit import data_dir, write_file as write, rect, text

SCENES = data_dir("scenes", "flip-runner")
TEMPLATES = data_dir("templates", "flip-runner")

NS = "Torvanel.Ombrastel."

# ---------------------------------------------------------------- look

BACKGROUND = "#0b1020"  # the corridor between the blocks, and the overlays
WHITE = "#ffffff"
HINT = "#9fb0d9"
# Platform colour pairs (odd platforms the first, even ones the second): mid tones, so
# that the white score over the ceiling reads on every one.
COLORS = [
    ("#2563eb", "#1d4ed8"),  # blue
    ("#7c3aed", "#6d28d9"),  # violet
    ("#db2777", "#be185d"),  # magenta
    ("#ea580c", "#c2410c"),  # orange
    ("#0d9488", "#0f766e"),  # teal
    ("#16a34a", "#15803d"),  # green
]

# ---------------------------------------------------------------- world

# Ceiling and floor blocks are 50 tall and centred on their parents, so their inner faces
# lie 25 inside: closed parents (+-25) meet at y = 0, a flat open platform (+-28) leaves a
# corridor from -3 to +3. The tallest screen shows y within +-24, so blocks brought in
# from +-64 start out of view and the far faces are never seen.
BLOCK_HEIGHT = 50
MIDDLE_HEIGHT = 2     # the middle block: two lanes of 2 around it on a flat platform
# Colliders are a little wider than one unit, so that neighbouring blocks overlap and a
# ray along the seam between two of them always meets one.
COLLIDER_WIDTH = 1.02
EDGE = 0.16           # the light strip along each running surface
CAMERA_X = 6          # the runner runs 5 units from the left edge, 17 units of view ahead
# The soft overlays at the top and bottom edge: each picture spans half the screen (its
# canvas scales with the height, so 960 reference pixels are half of every screen shape);
# its fade fills the outer third of it, a sixth of the screen, and the rest is clear.
# Texts on the title and the score in play so lie wholly on a picture, never across a
# hard edge where the fade has run out.
OVERLAY_HEIGHT = 960


def canvas(name, order, children, more=(), match=0.5):
    return {"name": name, "layer": 5,
            "components": [{"type": "RectTransform"},
                           {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
                           {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                               "referenceResolution": [1080, 1920],
                                                               "matchWidthOrHeight": match}}] + list(more),
            "children": children}


def cube(name, position, scale, material, collider):
    comps = [{"type": "MeshRenderer", "fields": {"mesh": "Primitives/Cube", "material": material}}]
    if collider:
        comps.append({"type": "BoxCollider3D", "fields": {"size": [COLLIDER_WIDTH / scale[0], 1, 1]}})
    return {"name": name, "position": position, "scale": scale, "components": comps}


def edge(name, y):
    return cube(name, [0, y, -0.51], [1, EDGE, 0.02], "Materials/Edge", False)


# ---------------------------------------------------------------- the platform

def platform():
    inner = BLOCK_HEIGHT / 2 - EDGE / 2
    mid = MIDDLE_HEIGHT / 2 - EDGE / 2
    return {"root": {
        "name": "Platform",
        "comment": "One platform: three parents that the platform moves (ceiling, middle, floor), each with a "
                   "block whose inner face lies 25 inside the parent (the middle block is 2 tall, centred).",
        "components": [{"type": NS + "Platform", "fields": {
            "platformTopRenderer": "Platform/Top/Block:MeshRenderer",
            "platformCenterRenderer": "Platform/Center/Block:MeshRenderer",
            "platformBottomRenderer": "Platform/Bottom/Block:MeshRenderer",
            "platformTopParent": "Platform/Top",
            "platformCenterParent": "Platform/Center",
            "platformBottomParent": "Platform/Bottom"}}],
        "children": [
            {"name": "Top", "position": [0, 25, 0],
             "children": [cube("Block", [0, 0, 0], [1, BLOCK_HEIGHT, 1], "Materials/Block", True),
                          edge("Edge", -inner)]},
            {"name": "Center", "position": [0, 0, 0],
             "children": [cube("Block", [0, 0, 0], [1, MIDDLE_HEIGHT, 1], "Materials/Block", True),
                          edge("EdgeTop", mid), edge("EdgeBottom", -mid)]},
            {"name": "Bottom", "position": [0, -25, 0],
             "children": [cube("Block", [0, 0, 0], [1, BLOCK_HEIGHT, 1], "Materials/Block", True),
                          edge("Edge", inner)]},
        ]}}


# ---------------------------------------------------------------- the scene

def particles(name, fields, position=(0, 0, 0), active=True):
    return {"name": name, "active": active, "position": list(position),
            "components": [{"type": "ParticleSystem", "fields": fields}]}


def scene():
    camera = {
        "name": "Main Camera", "tag": "MainCamera", "position": [CAMERA_X, 0, -10],
        "components": [
            {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 10,
                                          "backgroundColor": BACKGROUND, "nearClipPlane": 0.3,
                                          "farClipPlane": 100}},
            {"type": "AudioListener"},
            {"type": NS + "CameraFollowPlayer"}],
        # Dust drifting behind the blocks: it shows only in the corridor.
        "children": [particles("Dust", {
            "playOnAwake": True, "looping": True, "duration": 4, "rateOverTime": 14, "startLifetime": 4,
            "startSpeed": 0.4, "startSize": 0.16, "startColor": [0.75, 0.82, 1, 0.45], "shape": "Sphere",
            "shapeRadius": 14, "simulationSpace": "World", "colorOverLifetime": True,
            "endColor": [0.75, 0.82, 1, 0], "maxParticles": 120}, position=(0, 0, 16), active=False)]}

    runner = {
        "name": "Player", "position": [-22, 0, 0],
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Primitives/Cube", "material": "Materials/Runner"}},
            {"type": NS + "Player", "fields": {
                "impactFX": "Audio/Impact",
                "particleInGame": "Player/Trail",
                "particleGameOver": "Player/Burst",
                "particleBackground": ["Main Camera/Dust"]}}],
        "children": [
            particles("Trail", {
                "playOnAwake": True, "looping": True, "duration": 1, "rateOverTime": 45, "startLifetime": 0.35,
                "startSpeed": 0.6, "startSize": 0.45, "startColor": [1, 1, 1, 0.5], "shape": "Sphere",
                "shapeRadius": 0.3, "simulationSpace": "World", "colorOverLifetime": True,
                "endColor": [1, 1, 1, 0], "endSize": 0.1}, position=(0, 0, 0.3)),
            particles("Burst", {
                "playOnAwake": False, "looping": False, "duration": 1, "rateOverTime": 0, "startLifetime": 0.9,
                "startSpeed": 9, "startSize": 0.35, "startColor": WHITE, "shape": "Sphere", "shapeRadius": 0.4,
                "simulationSpace": "World", "colorOverLifetime": True, "endColor": [1, 1, 1, 0],
                "endSize": 0.3}, position=(0, 0, -0.6), active=False)]}

    manager = {
        "name": "GameManager",
        "components": [{"type": NS + "GameManager", "fields": {
            "colors": [{"colorA": a, "colorB": b} for a, b in COLORS],
            "randomizeColors": True,
            "changeColorEachXPoints": 5,
            "platformTemplate": "Platform",
            "player": "Player:" + NS + "Player",
            "cameraFollowPlayer": "Main Camera:" + NS + "CameraFollowPlayer",
            "ExplosionGameOver": "Audio/Explosion",
            "timeToAddPoint": 1}}]}

    music = {"name": "MUSIC", "components": [{"type": "AudioSource", "fields": {
        "clip": "Audio/Music", "loop": True, "playOnAwake": True, "volume": 0.6}}]}

    overlays = canvas("BlurCanvas", 5, [
        {"name": "Top", "components": [
            rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, OVERLAY_HEIGHT]),
            {"type": "Image", "fields": {"sprite": "Sprites/Fade", "color": BACKGROUND, "raycastTarget": False}}]},
        # The same picture turned over by the negative scale: its top edge sits on the
        # screen's bottom edge.
        {"name": "Bottom", "components": [
            rect([0, 0], [1, 0], [0.5, 1], [0, 0], [0, OVERLAY_HEIGHT]),
            {"type": "Image", "fields": {"sprite": "Sprites/Fade", "color": BACKGROUND, "raycastTarget": False}}]},
    # Scaled with the height, as the camera shows the track: the overlays shade the same part of
    # it at every screen shape.
    ], more=[{"type": NS + "CanvasBlur", "fields": {"imageTop": "BlurCanvas/Top:Image",
                                                   "imageBottom": "BlurCanvas/Bottom:Image"}}], match=1)

    title = canvas("TitleCanvas", 7, [
        {"name": "TitleHolder", "components": [
            rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -40], [1000, 200]),
            {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False, "interactable": False}},
            {"type": "Animation", "fields": {"clip": "Anim/TitleIn", "clips": ["Anim/TitleOut"],
                                              "playAutomatically": True}}],
         "children": [
             {"name": "Title", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [1000, 150]),
                                              text("Flip Runner", 112, WHITE)]},
             {"name": "Hint", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -138], [1000, 56]),
                                             text("tap to flip between floor and ceiling", 38, HINT)]}]}])

    panel = {"template": "shared/ScorePanel", "name": "ScorePanel", "set": {":Torvanel.UI.UIController": {
        "OnUIAnimOutStart": [
            {"target": "GameManager", "type": NS + "GameManager", "method": "OnUIAnimOutStarted"},
            {"target": "TitleCanvas/TitleHolder", "type": "Animation", "method": "Play", "arg": "TitleOut"}]}}}

    return {"name": "Ombrastel",
            "objects": [camera, {"name": "EventSystem", "components": [{"type": "EventSystem"}]}, music, manager,
                        runner, overlays, title, panel]}


if __name__ == "__main__":
    write(os.path.join(TEMPLATES, "Platform.json"), platform())
    write(os.path.join(SCENES, "Ombrastel.json"), scene())
    write(os.path.join(SCENES, "index.json"), ["Ombrastel"])

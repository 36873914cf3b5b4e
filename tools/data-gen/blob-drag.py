#!/usr/bin/env python3
"""Writes the blob drag's scene data: its level scenes and their resources.

The files under data/ are what the game loads; this program only saves typing them by
hand (every level shares the blob, the white screens, the canvas and the kinds of prop,
and the level geometry is easier to read as the short lists below). Run it from anywhere
and commit what it writes:

    python3 tools/data-gen/blob-drag.py

World units: the camera shows 20 units of height; the narrowest screen (1080x2340) is
9.2 units wide, so the playfield lies between the walls at x = -4.4 and 4.4 and below
y = 7.4 (the exit button and the level caption sit above it).
"""
import math
import os

from scenekit import data_dir, write_file as write, r, comp, call, txt, ui_at as ui

SCENES = data_dir("scenes", "blob-drag")
RESOURCES = data_dir("resources", "blob-drag")

# ---------------------------------------------------------------- look

BG = "#1f2748"
WALL = "#303b6e"
WALL_EDGE = "#4a5aa3"
PLATFORM = "#5d6fc4"
PLATFORM_CAP = "#93a4ff"
SPIKE = "#ff5470"
SAW = "#ff5470"
STAR = "#ffd166"
BLOB = "#7be495"
BLOB_DARK = "#3fa75c"
TRIANGLE = "#6ecbff"
TRIANGLE_DARK = "#2f86c4"
FINISH = "#4ade80"
VOID = "#0a0e22"
PINK = "#ff7ac6"
LIFT = "#ff9bd4"
WHEEL = "#f4a261"
WHEEL_DARK = "#9a5a2c"
INK = "#2b2d42"
WHITE = "#ffffff"
CAPTION = "#dfe4ff"
BUTTON = "#36428a"

L_UI = 5
CAM_SIZE = 10
INNER = 4.4       # the walls' inner faces
FLOOR = -8.6      # top of the ground
PPU = 64          # level art, pixels per unit
WHOLE = 0.19      # the blob's scale when whole
BLOB_UNITS = 5.0  # the blob's art and collider at scale 1 (0.95 units across when whole)


# ---------------------------------------------------------------- object helpers

def obj(name, comps=None, children=None, pos=None, scale=None, rot=None, tag=None, layer=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is False:
        o["active"] = False
    if pos is not None:
        o["position"] = [r(p) for p in pos]
    if rot is not None:
        o["rotation"] = [0, 0, rot]
    if scale is not None:
        o["scale"] = [r(s) for s in scale]
    o["components"] = comps or []
    if children:
        o["children"] = children
    return o


def sprite(path, color=WHITE, order=0, enabled=True):
    return comp("SpriteRenderer", enabled=enabled, sprite=path, color=color, sortingOrder=order)


def source(clip, volume=0.8):
    return comp("AudioSource", clip=clip, playOnAwake=False, volume=volume)


def anim(clips, default=None):
    return comp("Animation", clip=default or clips[0], clips=clips, playAutomatically=False)


# ---------------------------------------------------------------- resources

def solid_sprites():
    # Flat pieces are scaled from one small white square; the pieces with rounded corners
    # and an edge are drawn at their own size into each level's atlas.
    write(os.path.join(RESOURCES, "Sprites", "Solid.shape"),
          {"size": 8, "pixelsPerUnit": 8, "filter": "point", "shapes": [{"type": "box", "size": [8, 8]}]})


def game_atlas():
    blob_px = 256
    ppu_blob = blob_px / BLOB_UNITS
    c = blob_px / 2

    def eyes(dx, dy, color):
        return [{"type": "circle", "center": [c - dx, c + dy], "radius": 26, "color": WHITE},
                {"type": "circle", "center": [c + dx, c + dy], "radius": 26, "color": WHITE},
                {"type": "circle", "center": [c - dx + 6, c + dy - 4], "radius": 13, "color": color},
                {"type": "circle", "center": [c + dx + 6, c + dy - 4], "radius": 13, "color": color}]

    tri_h = blob_px - 8
    sprites = {
        "Blob": {"size": blob_px, "pixelsPerUnit": r(ppu_blob, 3),
                 "shapes": [{"type": "circle", "radius": 126, "color": BLOB_DARK},
                            {"type": "circle", "radius": 112, "center": [c - 4, c + 8], "color": BLOB},
                            {"type": "circle", "radius": 26, "center": [c - 60, c + 64], "color": "#ffffff55"}]
                 + eyes(38, 10, INK)},
        "Triangle": {"size": blob_px, "pixelsPerUnit": r(ppu_blob, 3),
                     "shapes": [{"type": "polygon", "color": TRIANGLE_DARK,
                                 "points": [[4, 4], [blob_px - 4, 4], [c, tri_h]]},
                                {"type": "polygon", "color": TRIANGLE,
                                 "points": [[24, 16], [blob_px - 24, 16], [c, tri_h - 26]]}]
                     + eyes(30, -36, INK)},
        "Star": {"size": 96, "pixelsPerUnit": 120,
                 "shapes": [{"type": "star", "radius": 46, "innerRadius": 21, "points": 5, "color": "#c9962e"},
                            {"type": "star", "radius": 38, "innerRadius": 17, "points": 5, "color": STAR},
                            {"type": "circle", "radius": 7, "center": [40, 58], "color": "#ffffffaa"}]},
        "StarGlow": {"size": 96, "pixelsPerUnit": 80,
                     "shapes": [{"type": "circle", "radius": 34, "color": "#ffd16630", "feather": 12}]},
        "Finish": {"size": 160, "pixelsPerUnit": 120,
                   "shapes": [{"type": "circle", "radius": 78, "color": "#4ade8033", "feather": 10},
                              {"type": "ring", "radius": 60, "thickness": 14, "color": FINISH},
                              {"type": "circle", "radius": 34, "color": "#4ade8066"},
                              {"type": "icon", "name": "flag", "size": 52, "color": WHITE}]},
        "FinishBurst": {"size": 192, "pixelsPerUnit": 80,
                        "shapes": [{"type": "ring", "radius": 90, "thickness": 10, "color": "#4ade80cc"},
                                   {"type": "star", "radius": 70, "innerRadius": 40, "points": 12,
                                    "color": "#4ade8055"}]},
        "Saw": {"size": 160, "pixelsPerUnit": 80,
                "shapes": [{"type": "star", "radius": 78, "innerRadius": 58, "points": 14, "color": SAW},
                           {"type": "circle", "radius": 50, "color": "#c23a55"},
                           {"type": "circle", "radius": 14, "color": "#ffb3c1"}]},
        "Wheel": {"size": 160, "pixelsPerUnit": 80,
                  "shapes": [{"type": "circle", "radius": 78, "color": WHEEL_DARK},
                             {"type": "circle", "radius": 62, "color": WHEEL}]
                  + [{"type": "line", "from": [80, 80], "to": [r(80 + 56 * math.cos(math.radians(a)), 2),
                                                           r(80 + 56 * math.sin(math.radians(a)), 2)],
                      "width": 9, "color": WHEEL_DARK} for a in range(0, 360, 60)]
                  + [{"type": "circle", "radius": 16, "color": WHEEL_DARK}]},
        "ThreeStars": {"size": [360, 120], "pixelsPerUnit": 75,
                       "shapes": [{"type": "star", "radius": r + 5, "innerRadius": (r + 5) * 0.45, "points": 5,
                                   "color": "#d99a1e", "center": [cx, cy]}
                                  for cx, cy, r in ((70, 52, 40), (180, 62, 50), (290, 52, 40))]
                       + [{"type": "star", "radius": r, "innerRadius": r * 0.45, "points": 5, "color": STAR,
                           "center": [cx, cy]}
                          for cx, cy, r in ((70, 52, 40), (180, 62, 50), (290, 52, 40))]},
        "Ghost": {"size": 64, "pixelsPerUnit": 64,
                  "shapes": [{"type": "ring", "radius": 28, "thickness": 4, "color": "#ffffff55"}]},
        "Chevron": {"size": [64, 48], "pixelsPerUnit": 64,
                    "shapes": [{"type": "line", "from": [10, 10], "to": [32, 36], "width": 8, "color": WHITE},
                               {"type": "line", "from": [32, 36], "to": [54, 10], "width": 8, "color": WHITE}]},
    }
    write(os.path.join(RESOURCES, "Sprites", "Game.atlas"), {"padding": 2, "pixelsPerUnit": 100, "sprites": sprites})
    icons = {"home": ("home", 70)}
    write(os.path.join(RESOURCES, "UI", "Icons.atlas"),
          {"padding": 2, "pixelsPerUnit": 100,
           "sprites": {name: {"size": 160, "shapes": [{"type": "circle", "radius": 78, "color": "#ffffff"},
                                                      {"type": "circle", "radius": 70, "color": BUTTON},
                                                      {"type": "icon", "name": glyph, "size": size, "color": WHITE}]}
                       for name, (glyph, size) in icons.items()}})
    write(os.path.join(RESOURCES, "Sprites", "Pill.shape"),
          {"size": [128, 96], "pixelsPerUnit": 100, "shapes": [{"type": "box", "size": [126, 94], "radius": 46}]})
    write(os.path.join(RESOURCES, "UI", "Pill.sprite"),
          {"texture": "Sprites/Pill", "border": [48, 47, 48, 47], "pixelsPerUnit": 100})
    write(os.path.join(RESOURCES, "Materials", "Trail.mat"), {"shader": "Sprites/Default"})
    write(os.path.join(RESOURCES, "Materials", "Blob.physmat2d"), {"friction": 0.05, "bounciness": 0.05})
    write(os.path.join(RESOURCES, "Materials", "Triangle.physmat2d"), {"friction": 0.9, "bounciness": 0})
    write(os.path.join(RESOURCES, "Materials", "Ground.physmat2d"), {"friction": 0.4, "bounciness": 0})


def sounds():
    a = os.path.join(RESOURCES, "Audio")
    write(os.path.join(a, "Squish.synth"),
          {"volume": 0.45, "tones": [{"wave": "sine", "freq": 360, "to": 620, "duration": 0.09, "attack": 0.004,
                                      "release": 0.05, "vibrato": [30, 0.6]}]})
    write(os.path.join(a, "Star.synth"),
          {"volume": 0.5, "tones": [{"wave": "sine", "freq": "E6", "duration": 0.08, "attack": 0.002, "release": 0.05},
                                    {"wave": "sine", "freq": "B6", "start": 0.06, "duration": 0.16, "attack": 0.002,
                                     "release": 0.12, "volume": 0.8},
                                    {"wave": "triangle", "freq": "E7", "start": 0.1, "duration": 0.12,
                                     "attack": 0.002, "release": 0.1, "volume": 0.3}]})
    write(os.path.join(a, "Whoosh.synth"),
          {"volume": 0.35, "tones": [{"wave": "noise", "duration": 0.55, "attack": 0.2, "release": 0.3,
                                      "lowpass": 1400}]})
    write(os.path.join(a, "Finish.synth"),
          {"volume": 0.5, "melody": [{"wave": "triangle", "tempo": 180, "volume": 0.7, "attack": 0.004,
                                      "release": 0.08, "decay": 0.3, "notes": "C5:8 E5:8 G5:8 C6:4"}]})
    write(os.path.join(a, "Death.synth"),
          {"volume": 0.5, "tones": [{"wave": "square", "freq": 300, "to": 70, "duration": 0.45, "attack": 0.004,
                                     "release": 0.2, "lowpass": 1500},
                                    {"wave": "noise", "duration": 0.2, "attack": 0.002, "release": 0.15,
                                     "volume": 0.4, "lowpass": 900}]})


def clips():
    a = os.path.join(RESOURCES, "Anim")
    # The intro's white screen uncovers the level.
    write(os.path.join(a, "WhiteBackground.anim"),
          {"length": 0.6, "wrap": "once",
           "curves": [{"component": "SpriteRenderer", "property": "color.a", "keys": [[0, 1], [0.6, 0]]}]})
    # The finish's white screen covers it; its alpha reaching 1 starts the next number.
    write(os.path.join(a, "WhiteBackgroundFinish.anim"),
          {"length": 0.5, "wrap": "once",
           "curves": [{"component": "SpriteRenderer", "property": "color.a", "keys": [[0, 0], [0.5, 1]]},
                      {"path": "Stars", "component": "SpriteRenderer", "property": "color.a",
                       "keys": [[0, 0], [0.3, 0], [0.5, 1]]},
                      {"path": "Stars", "property": "scale.x", "keys": [[0, 0.008], [0.3, 0.008], [0.5, 0.0167]]},
                      {"path": "Stars", "property": "scale.y", "keys": [[0, 0.008], [0.3, 0.008], [0.5, 0.0167]]}]})
    write(os.path.join(a, "WhiteRestart.anim"),
          {"length": 0.4, "wrap": "once",
           "curves": [{"component": "SpriteRenderer", "property": "color.a", "keys": [[0, 0], [0.4, 1]]}]})
    write(os.path.join(a, "Star.anim"),
          {"length": 0.4, "wrap": "once",
           "curves": [{"property": "scale.x", "keys": [[0, 1], [0.12, 1.6], [0.4, 0.2]]},
                      {"property": "scale.y", "keys": [[0, 1], [0.12, 1.6], [0.4, 0.2]]},
                      {"component": "SpriteRenderer", "property": "color.a", "keys": [[0, 1], [0.15, 1], [0.4, 0]]},
                      {"path": "Glow", "property": "active", "keys": [[0, 0]]}]})
    write(os.path.join(a, "Wheel.anim"),
          {"length": 0.3, "wrap": "once",
           "curves": [{"property": "rotation.z", "keys": [[0, 0], [0.05, 9], [0.1, -9], [0.15, 9], [0.2, -9],
                                                          [0.25, 5], [0.3, 0]]}]})
    write(os.path.join(a, "SawSpin.anim"),
          {"length": 1.0, "wrap": "loop", "curves": [{"property": "rotation.z", "keys": [[0, 0], [1, -360]]}]})
    write(os.path.join(a, "StarIdle.anim"),
          {"length": 2.0, "wrap": "loop",
           "curves": [{"property": "scale.x", "keys": [[0, 1], [1, 1.3], [2, 1]]},
                      {"property": "scale.y", "keys": [[0, 1], [1, 1.3], [2, 1]]}]})
    # The next number: shown while the finish fades it in and out (four seconds at 60
    # frames a second), then its text is switched off, which ends the level.
    write(os.path.join(a, "NumberIdle.anim"),
          {"length": 0.1, "wrap": "clampForever",
           "curves": [{"component": "Text", "property": "enabled", "keys": [[0, 1], [0.1, 1]]}]})
    write(os.path.join(a, "NumberShow.anim"),
          {"length": 4.1, "wrap": "once",
           "curves": [{"component": "Text", "property": "enabled", "keys": [[0, 1], [4.05, 1], [4.1, 0]]}]})
    write(os.path.join(a, "NumberLevel.controller"),
          {"parameters": [{"name": "NumberLevel", "type": "trigger"}],
           "states": [{"name": "Idle", "clip": "Anim/NumberIdle"},
                      {"name": "Show", "clip": "Anim/NumberShow", "loop": False}],
           "defaultState": "Idle",
           "transitions": [{"from": "Idle", "to": "Show", "conditions": [{"parameter": "NumberLevel"}]}]})


# ---------------------------------------------------------------- level pieces

class Level:
    """One level: its geometry and props, turned into scene objects by build()."""

    def __init__(self, number, next_scene, next_caption, start, kind="round"):
        self.number = number
        self.name = "Quillane%d" % number
        self.next_scene = next_scene
        self.next_caption = next_caption
        self.start = start
        self.kind = kind
        self.solids = []      # static geometry
        self.art = {}         # this level's atlas sprites
        self.stars = []
        self.finish = None
        self.pits = []        # fall-zone boxes (x0, y0, x1, y1)
        self.hazards = []     # death zones
        self.props = []       # wheels, lifts
        self.decor = []

    # -- geometry
    def block(self, name, x0, y0, x1, y1, color=PLATFORM, cap=PLATFORM_CAP):
        w, h = x1 - x0, y1 - y0
        px, py = int(round(w * PPU)), int(round(h * PPU))
        self.art[name] = {"size": [px, py], "pixelsPerUnit": PPU,
                          "shapes": [{"type": "box", "size": [px - 2, py - 2], "radius": 10, "color": color},
                                     {"type": "box", "size": [px - 8, 10], "radius": 5, "color": cap,
                                      "center": [px / 2, py - 9]}]}
        self.solids.append(obj(name, [sprite("Sprites/%s/%s" % (self.name, name), order=2),
                                      comp("BoxCollider2D", size=[r(w), r(h)], material="Materials/Ground")],
                               pos=((x0 + x1) / 2, (y0 + y1) / 2, 0)))

    def ramp(self, name, points, color=PLATFORM):
        """A convex polygon of world points (a slope)."""
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        w, h = max(xs) - min(xs), max(ys) - min(ys)
        px, py = int(math.ceil(w * PPU)) + 4, int(math.ceil(h * PPU)) + 4
        pts = [[r((x - cx) * PPU + px / 2, 2), r((y - cy) * PPU + py / 2, 2)] for x, y in points]
        self.art[name] = {"size": [px, py], "pixelsPerUnit": PPU,
                          "shapes": [{"type": "polygon", "points": pts, "color": color}]}
        self.solids.append(obj(name, [sprite("Sprites/%s/%s" % (self.name, name), order=2),
                                      comp("PolygonCollider2D", points=[[r(x - cx), r(y - cy)] for x, y in points],
                                           material="Materials/Ground")],
                               pos=(cx, cy, 0)))

    def strip(self, name, top, thickness=0.5, color=PLATFORM):
        """A bent strip under the polyline `top` (left to right): a curved slide."""
        outline = list(top) + [(x, y - thickness) for x, y in reversed(top)]
        self.ramp(name, outline, color)

    def spikes(self, name, x0, x1, y, height=0.5):
        """A row of spikes standing on a surface at height y: a death zone."""
        w = x1 - x0
        px, py = int(round(w * PPU)), int(round(height * PPU))
        count = max(1, int(round(w / 0.5)))
        self.art[name] = {"size": [px, py], "pixelsPerUnit": PPU,
                          "shapes": [{"type": "spikes", "size": [px, py], "count": count, "color": SPIKE}]}
        self.hazards.append(obj(name, [sprite("Sprites/%s/%s" % (self.name, name), order=3),
                                       comp("BoxCollider2D", size=[r(w - 0.1), r(height * 0.7)], isTrigger=True),
                                       comp("Quillane.PlayerFall", WhiteBackgorundRestart="WhiteRestart")],
                                pos=((x0 + x1) / 2, y + height / 2 - 0.05, 0)))

    def saw(self, name, x, y, radius=0.6):
        scale = radius / 1.0  # the art is 2 units across at scale 1
        self.hazards.append(obj(name, [comp("CircleCollider2D", radius=r(radius * 0.85), isTrigger=True),
                                       comp("Quillane.PlayerFall", WhiteBackgorundRestart="WhiteRestart")],
                                [obj("Blade", [sprite("Sprites/Game/Saw", order=3),
                                               comp("Animation", clip="Anim/SawSpin", clips=["Anim/SawSpin"],
                                                    playAutomatically=True)],
                                     scale=(scale, scale, 1))],
                                pos=(x, y, 0)))

    def pit(self, x0, y0, x1, y1):
        """A fall zone: the blob goes back to its start."""
        self.pits.append((x0, y0, x1, y1))

    def star(self, x, y):
        name = "Star%d" % (len(self.stars) + 1)
        self.stars.append(obj(name, [sprite("Sprites/Game/Star", order=5),
                                     comp("CircleCollider2D", radius=0.3, isTrigger=True),
                                     source("Audio/Star"),
                                     anim(["Anim/Star"]),
                                     comp("Quillane.ActivatingStars")],
                              [obj("Glow", [sprite("Sprites/Game/StarGlow", order=4),
                                            comp("Animation", clip="Anim/StarIdle", clips=["Anim/StarIdle"],
                                                 playAutomatically=True)])],
                              pos=(x, y, 0)))

    def finish_at(self, x, y):
        self.finish = (x, y)

    def wheel(self, name, x, y, radius=0.7, sensor=1.6):
        scale = radius / 1.0
        self.props.append(obj(name, [
            comp("Body2D", bodyType="Kinematic", mass=4, angularDamping=0.1),
            comp("CircleCollider2D", radius=r(radius), material="Materials/Ground"),
            comp("CircleCollider2D", radius=r(radius * sensor), isTrigger=True),
            comp("Quillane.Wheel", WheelSet=name + "/Rim", rigid=name + ":Body2D")],
            [obj("Rim", [sprite("Sprites/Game/Wheel", order=3), anim(["Anim/Wheel"])], scale=(scale, scale, 1))],
            pos=(x, y, 0)))

    def lift(self, name, zone, body, force, which=1, mass=1.0):
        """A pink zone (x0, y0, x1, y1) lifting a platform (x0, y0, x1, y1) tagged Player1 or 2."""
        zx0, zy0, zx1, zy1 = zone
        bx0, by0, bx1, by1 = body
        zw, zh = zx1 - zx0, zy1 - zy0
        bw, bh = bx1 - bx0, by1 - by0
        bname = name + "Platform"
        px, py = int(round(bw * PPU)), int(round(bh * PPU))
        self.art[bname] = {"size": [px, py], "pixelsPerUnit": PPU,
                           "shapes": [{"type": "box", "size": [px - 2, py - 2], "radius": 10, "color": LIFT},
                                      {"type": "box", "size": [px - 8, 8], "radius": 4, "color": WHITE,
                                       "center": [px / 2, py - 8]}]}
        chevrons = [obj("Chevron%d" % k, [sprite("Sprites/Game/Chevron", "#ffffff40", order=1)],
                        pos=((zx0 + zx1) / 2, zy0 + 0.8 + k * 1.4, 0), scale=(1.2, 1.2, 1))
                    for k in range(int((zh - 0.6) / 1.4))]
        self.props.append(obj(name + "Zone", [
            sprite("Sprites/Solid", PINK + "30", order=1),
            comp("BoxCollider2D", size=[1, 1], isTrigger=True),
            comp("Quillane.PinkZoneForPlayer%d" % which, Player=bname, y=force)],
            pos=((zx0 + zx1) / 2, (zy0 + zy1) / 2, 0), scale=(zw, zh, 1)))
        self.decor.extend(chevrons)
        self.props.append(obj(bname, [
            sprite("Sprites/%s/%s" % (self.name, bname), order=2),
            comp("BoxCollider2D", size=[r(bw), r(bh)], material="Materials/Ground"),
            comp("Body2D", mass=mass, freezeRotation=True, freezePositionX=True, linearDamping=1.5)],
            pos=((bx0 + bx1) / 2, (by0 + by1) / 2, 0), tag="Player%d" % which))

    # -- the frame every level shares
    def frame(self):
        wall_w = 12
        walls = [obj("WallLeft", [sprite("Sprites/Solid", WALL, order=1),
                                  comp("BoxCollider2D", size=[1, 1], material="Materials/Ground")],
                     pos=(-INNER - wall_w / 2, 0, 0), scale=(wall_w, 40, 1)),
                 obj("WallRight", [sprite("Sprites/Solid", WALL, order=1),
                                   comp("BoxCollider2D", size=[1, 1], material="Materials/Ground")],
                     pos=(INNER + wall_w / 2, 0, 0), scale=(wall_w, 40, 1)),
                 obj("Ground", [sprite("Sprites/Solid", WALL, order=1),
                                comp("BoxCollider2D", size=[1, 1], material="Materials/Ground")],
                     pos=(0, FLOOR - 3, 0), scale=(40, 6, 1)),
                 obj("WallEdgeLeft", [sprite("Sprites/Solid", WALL_EDGE, order=1)],
                     pos=(-INNER - 0.05, 0, 0), scale=(0.1, 40, 1)),
                 obj("WallEdgeRight", [sprite("Sprites/Solid", WALL_EDGE, order=1)],
                     pos=(INNER + 0.05, 0, 0), scale=(0.1, 40, 1)),
                 obj("GroundEdge", [sprite("Sprites/Solid", WALL_EDGE, order=1)],
                     pos=(0, FLOOR - 0.05, 0), scale=(2 * INNER, 0.1, 1))]
        return walls

    def blob(self):
        sx, sy = self.start
        tri = self.kind == "triangle"
        half = BLOB_UNITS / 2
        collider = (comp("PolygonCollider2D", points=[[-half * 0.97, -half * 0.97], [half * 0.97, -half * 0.97],
                                                      [0, half * 0.95]], material="Materials/Triangle")
                    if tri else comp("CircleCollider2D", radius=half * 0.97, material="Materials/Blob"))
        ctype = "Quillane.PlayercontrolTriangle" if tri else "Quillane.Playercontroller"
        ccol = "Blob:PolygonCollider2D" if tri else "Blob:CircleCollider2D"
        blob = obj("Blob", [
            sprite("Sprites/Game/Triangle" if tri else "Sprites/Game/Blob", order=6),
            collider,
            comp("Body2D", mass=1, freezeRotation=True, linearDamping=0.3),
            source("Audio/Squish", 0.6),
            comp(ctype, player="Blob", rigid="Blob:Body2D", collide=ccol, ObjectTrailRenderer="Mark",
                 EmptyObject="Follower", cam="Main Camera:Camera", audioSet="Blob:AudioSource", speed=1)],
            pos=(sx, sy, 0), scale=(WHOLE, WHOLE, 1), tag="Player")
        mark = obj("Mark", [comp("TrailRenderer", time=0.25, startWidth=0.3, endWidth=0,
                                 startColor=(TRIANGLE if tri else BLOB) + "aa",
                                 endColor=(TRIANGLE if tri else BLOB) + "00", minVertexDistance=0.05,
                                 material="Materials/Trail", sortingOrder=7)], pos=(sx, sy, 0))
        follower = obj("Follower", pos=(sx, sy, 0))
        ghost = obj("Ghost", [sprite("Sprites/Game/Ghost", order=7),
                              comp("Quillane.TargetPosition", ObjectTransform="Ghost", ObjectTarget="Follower")],
                    pos=(sx, sy, 0))
        start = obj("Start", pos=(sx, sy, 0))
        return [blob, mark, follower, ghost, start]

    def white(self, name, alpha, clip, sound, volume=0.6, children=None):
        return obj(name, [sprite("Sprites/Solid", WHITE if alpha >= 1 else "#ffffff00", order=100),
                          anim([clip]), source(sound, volume)], children,
                   pos=(0, 0, 0), scale=(60, 60, 1))

    def build(self):
        fx, fy = self.finish
        pits = obj("FallZone", [], None, pos=(0, 0, 0))
        pit_art = []
        for k, (x0, y0, x1, y1) in enumerate(self.pits):
            pits["components"].append(comp("BoxCollider2D", size=[r(x1 - x0), r(y1 - y0)],
                                           offset=[r((x0 + x1) / 2), r((y0 + y1) / 2)], isTrigger=True))
            pit_art.append(obj("Pit%d" % (k + 1), [sprite("Sprites/Solid", VOID, order=1)],
                               pos=((x0 + x1) / 2, (y0 + y1) / 2, 0), scale=(x1 - x0, y1 - y0, 1)))
        pits["components"].append(comp("Quillane.FallPlayer", player="Blob", StartingPositions="Start",
                                       PlayerController="Blob"))
        pits["children"] = pit_art
        finish = obj("Finish", [
            sprite("Sprites/Game/Finish", order=5),
            comp("CircleCollider2D", radius=0.55, isTrigger=True),
            comp("Quillane.FinishQuillane", PointerGreen="Finish/PointerGreen", WhiteBackgroundFinish="WhiteFinish",
                 FallPlayer="FallZone", NumberNextLevel="Canvas/NextNumber", LevelName=self.next_scene,
                 LevelNumber=self.number)],
            [obj("PointerGreen", [sprite("Sprites/Game/FinishBurst", order=4, enabled=False),
                                  source("Audio/Finish")])],
            pos=(fx, fy, 0), active=False)
        flow = obj("LevelFlow", [
            comp("Quillane.ActivationOfTheFinish", star=[s["name"] for s in self.stars], finish="Finish"),
            comp("Quillane.Screensaver", WhiteBackground="WhiteIntro", NumberLevel1="Canvas/Number")])
        camera = obj("Main Camera", [comp("Camera", orthographic=True, orthographicSize=CAM_SIZE,
                                          backgroundColor=BG, nearClipPlane=0.3, farClipPlane=100),
                                     comp("AudioListener")],
                     pos=(0, 0, -10), tag="MainCamera")
        canvas = obj("Canvas", [
            comp("RectTransform"),
            comp("Canvas", renderMode="ScreenSpaceOverlay"),
            comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
                 matchWidthOrHeight=0.5),
            comp("Quillane.ExitScene")], [
            ui("Exit", (100, -100), (130, 130), (0, 1), [
                comp("Image", sprite="UI/Icons/home", color=WHITE, raycastTarget=True),
                comp("Button", targetGraphic="Canvas/Exit:Image",
                     onClick=[call("Canvas", "Quillane.ExitScene", "Exit")])]),
            ui("Caption", (0, -100), (300, 96), (0.5, 1),
               [comp("Image", sprite="UI/Pill", type="Sliced", color=BUTTON, raycastTarget=False)],
               [ui("Label", (0, 0), (300, 96), (0.5, 0.5), [txt("LEVEL %d" % self.number, 46, CAPTION)])]),
            ui("Number", (0, 40), (1000, 240), (0.5, 0.5),
               [comp("Text", text="LEVEL %d" % self.number, fontSize=150, color=INK + "00",
                     alignment="MiddleCenter", raycastTarget=False, font="Fonts/Bold")]),
            ui("NextNumber", (0, 40), (1000, 240), (0.5, 0.5),
               [comp("Text", text=self.next_caption, fontSize=150, color=INK + "00", alignment="MiddleCenter",
                     raycastTarget=False, font="Fonts/Bold"),
                comp("Animator", controller="Anim/NumberLevel")]),
        ], layer=L_UI)
        objects = (self.blob() + self.frame() + self.solids + self.props + self.stars + [finish]
                   + self.hazards + [pits] + self.decor
                   + [flow, camera, obj("EventSystem", [comp("EventSystem")]),
                      self.white("WhiteIntro", 1, "Anim/WhiteBackground", "Audio/Whoosh"),
                      self.white("WhiteFinish", 0, "Anim/WhiteBackgroundFinish", "Audio/Whoosh", children=[
                          obj("Stars", [sprite("Sprites/Game/ThreeStars", "#ffffff00", order=101)],
                              pos=(0, 3.6 / 60, 0), scale=(1 / 60, 1 / 60, 1))]),
                      self.white("WhiteRestart", 0, "Anim/WhiteRestart", "Audio/Death"),
                      canvas])
        return {"name": self.name, "objects": objects}

    def atlas(self):
        return {"padding": 2, "pixelsPerUnit": PPU, "sprites": self.art}


# ---------------------------------------------------------------- the levels

def level1():
    # Three stars on three ledges over a floor of spikes; a ledge that is missed drops the
    # blob into the pit on the left (back to the start) or onto the spikes (again).
    lv = Level(1, "Quillane2", "LEVEL 2", start=(-3.5, -4.4))
    lv.block("StartLedge", -4.4, -5.6, -2.6, -5.0)
    lv.block("LedgeA", -1.0, -3.2, 0.2, -2.7)
    lv.block("LedgeB", 2.2, -0.6, 3.4, -0.1)
    lv.block("LedgeC", -3.2, 2.6, -2.0, 3.1)
    lv.saw("SawB", 2.8, -0.1 + 1.75)
    lv.spikes("FloorSpikes", -1.6, INNER, FLOOR)
    lv.pit(-4.4, FLOOR - 0.6, -1.6, FLOOR + 0.2)
    lv.star(-0.4, -2.2)
    lv.star(2.8, 0.4)
    lv.star(-2.6, 3.6)
    lv.finish_at(3.4, 5.2)
    lv.block("FinishLedge", 2.6, 4.0, 4.4, 4.5)
    return lv


def level2():
    # A wheel waits at the top of a ramp over a well of spikes. Set off, it rolls down into
    # the well and fills it: only then are the ramp's star and the well's star safe to take.
    # The finish then shows on the wheel's ledge, under a saw.
    lv = Level(2, "Quillane3", "LEVEL 3", start=(3.5, -3.4))
    lv.block("WheelLedge", -4.4, -0.6, -2.2, 0.0)
    lv.ramp("Ramp", [(-2.2, 0.0), (-2.2, -0.7), (0.4, -3.7), (0.4, -3.0)])
    lv.block("WellLeft", -0.8, FLOOR, 0.4, -3.0)
    lv.block("WellRight", 2.0, FLOOR, 2.6, -1.8)
    lv.block("StartColumn", 2.6, FLOOR, 4.4, -4.0)
    lv.block("PocketLedge", 2.9, 1.6, 4.1, 2.1)
    lv.saw("Saw", 3.5, 2.1 + 1.75)
    lv.spikes("WellSpikes", 0.4, 2.0, FLOOR)
    lv.spikes("FloorSpikes", -2.6, -0.8, FLOOR)
    lv.pit(-4.4, FLOOR - 0.6, -2.6, FLOOR + 0.2)
    lv.wheel("Wheel", -2.12, 0.7)
    lv.star(-0.9, -1.05)
    lv.star(1.2, FLOOR + 1.3)
    lv.star(3.5, 2.6)
    lv.finish_at(-3.4, 0.8)
    lv.saw("SawFinish", -3.4, 0.0 + 2.1)
    return lv


def level3():
    # Two pink lifts hold their platforms up while they are empty; with the blob aboard they
    # sink slowly towards the spikes, so each star above them is taken on the way through.
    lv = Level(3, "Quillane4", "LEVEL 4", start=(-3.7, -1.4))
    lv.block("StartLedge", -4.4, -2.6, -3.0, -2.0)
    lv.lift("LiftA", (-2.5, FLOOR, -0.9, -1.0), (-2.4, -3.0, -1.0, -2.7), 15.0, which=1)
    lv.lift("LiftB", (0.3, FLOOR, 1.9, 2.6), (0.4, 0.0, 1.8, 0.3), 15.0, which=2)
    lv.block("PocketLedge", 3.0, -4.6, 4.4, -4.1)
    lv.saw("Saw", 3.7, -4.1 + 1.75)
    lv.block("TopLedge", 2.6, 5.0, 4.4, 5.5)
    lv.spikes("FloorSpikes", -3.0, INNER, FLOOR)
    lv.pit(-4.4, FLOOR - 0.6, -3.0, FLOOR + 0.2)
    lv.star(-1.7, 0.1)
    lv.star(1.1, 3.7)
    lv.star(3.7, -3.6)
    lv.finish_at(3.5, 6.2)
    return lv


def level4():
    # A long slide from the top left: the blob dropped at its top leaves the kicker fast
    # enough to fly over the spikes through two stars to the far ledge; dropped anywhere
    # lower it falls short.
    lv = Level(4, "Quillane5", "LEVEL 5", start=(3.6, -0.4))
    lv.strip("Slide", [(-4.4, 6.0), (-3.6, 4.8), (-2.8, 3.6), (-2.0, 2.5), (-1.4, 1.9), (-0.9, 1.6),
                       (-0.5, 1.55), (-0.1, 1.7)])
    lv.block("Landing", 2.4, -1.6, 4.4, -1.0)
    lv.block("PocketLedge", -4.4, -4.6, -3.2, -4.1)
    lv.saw("Saw", -3.8, -4.1 + 1.75)
    lv.spikes("FloorSpikes", -3.0, INNER, FLOOR)
    lv.pit(-4.4, FLOOR - 0.6, -3.0, FLOOR + 0.2)
    lv.star(0.6, 2.2)
    lv.star(1.6, 1.7)
    lv.star(-3.8, -3.6)
    lv.finish_at(3.6, 5.0)
    lv.block("FinishLedge", 2.8, 3.8, 4.4, 4.3)
    return lv


def level5():
    # The triangle blob does not slide: it keeps its place on the steep ledges under the
    # saws, where the round one would slip off into the spikes.
    lv = Level(5, "MainMenu", "WELL DONE", start=(-3.6, -5.4), kind="triangle")
    lv.block("StartLedge", -4.4, -6.6, -2.8, -6.0)
    lv.ramp("SlopeA", [(-1.6, -3.0), (0.2, -3.8), (0.2, -4.3), (-1.6, -3.5)])
    lv.ramp("SlopeB", [(1.6, 0.4), (3.4, -0.4), (3.4, -0.9), (1.6, -0.1)])
    lv.ramp("SlopeC", [(-3.4, 3.8), (-1.6, 3.0), (-1.6, 2.5), (-3.4, 3.3)])
    lv.saw("SawA", -0.7, -1.45)
    lv.saw("SawB", 2.5, 1.9)
    lv.saw("SawC", -2.5, 5.35)
    lv.spikes("FloorSpikes", -2.8, INNER, FLOOR)
    lv.pit(-4.4, FLOOR - 0.6, -2.8, FLOOR + 0.2)
    lv.star(-0.7, -2.9)
    lv.star(2.5, 0.5)
    lv.star(-2.5, 3.9)
    lv.finish_at(2.6, 5.4)
    lv.block("FinishLedge", 1.8, 4.2, 3.4, 4.7)
    return lv


LEVELS = [level1, level2, level3, level4, level5]


def main():
    solid_sprites()
    game_atlas()
    sounds()
    clips()
    names = []
    for make in LEVELS:
        lv = make()
        names.append(lv.name)
        write(os.path.join(SCENES, lv.name + ".json"), lv.build())
        write(os.path.join(RESOURCES, "Sprites", lv.name + ".atlas"), lv.atlas())
    write(os.path.join(SCENES, "index.json"), names)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the form switch's scene data: the scene "Cantreth", the cube template and the
resources (meshes of the door frames and the pyramid, materials, shape art, sounds).

    python3 tools/data-gen/form-switch.py

Edit the values here and run it rather than editing the JSON by hand.
"""
import math
import os

from scenekit import data_dir, write, comp, rect, text

SCENES = data_dir("scenes", "form-switch")
TEMPLATES = data_dir("templates", "form-switch")
RESOURCES = data_dir("resources", "form-switch")

NS = "Torvanel.Cantreth."

# ---------------------------------------------------------------- look

SKY = "#161c38"                 # the camera's background
CUBE = "#4a5aa6"                # the path
PIECE = "#ffffff"               # the piece's shapes (playerColor)
GOOD = "#3ee08f"                # a door passed in its shape
DOORS = ["#ff4f7b", "#ffa83a", "#35cfee", "#ffe14d"]  # pink, orange, cyan, yellow
WHITE = "#ffffff"
HINT = "#c2cbef"
CARD = "#0b1024d9"              # dark glass behind the title

# ---------------------------------------------------------------- world
#
# The path's cubes are unit cubes at y = -1 (top face at -0.5); the piece rides at y = 0,
# its shapes about 0.6 across, a shadow on the cube under it. A door is an upright frame
# standing on its cube with a hole of its shape around the piece's height; its thin
# axis is x (a run along x) and the generator turns it a quarter turn for a run along z.

PIECE_SIZE = 0.6
FRAME_WIDTH = 0.96      # across the path
FRAME_BOTTOM = -0.5     # on the cube's top face (piece height = 0)
FRAME_TOP = 0.66
FRAME_DEPTH = 0.14      # along the path
HOLE_RADIUS = 0.37      # round hole
HOLE_HALF = 0.35        # square hole
HOLE_TRIANGLE = [(-0.41, -0.37), (0.41, -0.37), (0.0, 0.44)]  # (across, up) around the pyramid

# The cube's trigger reaches from its top face up through the piece's height and is a
# little narrower than a cube: the piece (a 0.5 box) overlaps it only on that cube.
TRIGGER_SIZE = [0.8, 0.9, 0.8]
TRIGGER_CENTER = [0, 0.95, 0]
PIECE_COLLIDER = [0.5, 0.5, 0.5]

# The camera looks down the path (both run directions climb the screen, -z to the left
# and -x to the right) from behind and above. CameraAdjust keeps the visible width the
# same at every screen shape; the piece sits in the lower third.
VIEW_WIDTH = 8.0
CAM_SIZE = VIEW_WIDTH / 2 / (1080 / 1920)
CAM_PITCH = 48.0
CAM_YAW = 225.0
CAM_DISTANCE = 25.0
PIECE_BELOW_CENTRE = 0.0  # the piece at the view's centre, so that the game over's zoom closes on it


def r4(v):
    return [round(c, 4) for c in v]


# ---------------------------------------------------------------- vectors

def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def norm(a):
    n = math.sqrt(dot(a, a))
    return [c / n for c in a]


def rotate(euler, v):
    """The engine's Euler rotation (degrees): z first, then x, then y."""
    x, y, z = (math.radians(a) for a in euler)
    vx, vy, vz = v
    vx, vy = vx * math.cos(z) - vy * math.sin(z), vx * math.sin(z) + vy * math.cos(z)
    vy, vz = vy * math.cos(x) - vz * math.sin(x), vy * math.sin(x) + vz * math.cos(x)
    vx, vz = vx * math.cos(y) + vz * math.sin(y), -vx * math.sin(y) + vz * math.cos(y)
    return [vx, vy, vz]


# ---------------------------------------------------------------- meshes

class MeshBuilder:
    """Flat-shaded faces; each triangle wound so that it faces its given normal."""

    def __init__(self):
        self.pos, self.nrm, self.uv, self.tri = [], [], [], []

    def face(self, points, normal):
        """A convex polygon (in order either way round) facing `normal`."""
        base = len(self.pos)
        for p in points:
            self.pos.append(r4(p))
            self.nrm.append(r4(normal))
            self.uv.append([0, 0])
        for i in range(1, len(points) - 1):
            a, b, c = base, base + i, base + i + 1
            n = cross(sub(points[i], points[0]), sub(points[i + 1], points[0]))
            if dot(n, normal) < 0:
                b, c = c, b
            self.tri += [a, b, c]

    def doc(self):
        return {"positions": self.pos, "normals": self.nrm, "uvs": self.uv, "triangles": self.tri}


def ray_polygon(angle, poly):
    """Distance from the origin along `angle` to a convex polygon around it."""
    d = (math.cos(angle), math.sin(angle))
    best = None
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        e = (b[0] - a[0], b[1] - a[1])
        den = d[0] * e[1] - d[1] * e[0]
        if abs(den) < 1e-12:
            continue
        t = (a[0] * e[1] - a[1] * e[0]) / den
        s = (a[0] * d[1] - a[1] * d[0]) / den
        if t > 0 and -1e-9 <= s <= 1 + 1e-9:
            best = t if best is None else min(best, t)
    return best


def frame_mesh(hole):
    """An upright frame (thin along x) with a hole: 'circle', 'square' or 'triangle'.

    Inner and outer outlines are both seen from the hole's centre (the origin, at the
    piece's height), sampled along the same rays, so the front and back faces are rings
    of quads between them."""
    outer = [(-FRAME_WIDTH / 2, FRAME_BOTTOM), (FRAME_WIDTH / 2, FRAME_BOTTOM),
             (FRAME_WIDTH / 2, FRAME_TOP), (-FRAME_WIDTH / 2, FRAME_TOP)]
    if hole == "square":
        inner = [(-HOLE_HALF, -HOLE_HALF), (HOLE_HALF, -HOLE_HALF), (HOLE_HALF, HOLE_HALF), (-HOLE_HALF, HOLE_HALF)]
    elif hole == "triangle":
        inner = HOLE_TRIANGLE
    else:
        inner = None
    angles = {round(2 * math.pi * k / 64, 9) for k in range(64)}
    for p in outer + (inner or []):
        angles.add(round(math.atan2(p[1], p[0]) % (2 * math.pi), 9))
    angles = sorted(angles)

    def inner_at(a):
        if inner is None:
            return (HOLE_RADIUS * math.cos(a), HOLE_RADIUS * math.sin(a))
        t = ray_polygon(a, inner)
        return (t * math.cos(a), t * math.sin(a))

    def outer_at(a):
        t = ray_polygon(a, outer)
        return (t * math.cos(a), t * math.sin(a))

    ins = [inner_at(a) for a in angles]
    outs = [outer_at(a) for a in angles]
    h = FRAME_DEPTH / 2
    # (across, up) -> (x, y, z): the frame's plane is y-z, across is z.
    P = lambda q, x: [x, q[1], q[0]]
    m = MeshBuilder()
    n = len(angles)
    for i in range(n):
        j = (i + 1) % n
        for x, normal in ((h, [1, 0, 0]), (-h, [-1, 0, 0])):
            m.face([P(ins[i], x), P(outs[i], x), P(outs[j], x), P(ins[j], x)], normal)
        # Walls: the outer one faces away from the centre, the hole's one toward it.
        for ring, sign in ((outs, 1), (ins, -1)):
            a, b = ring[i], ring[j]
            if abs(a[0] - b[0]) < 1e-9 and abs(a[1] - b[1]) < 1e-9:
                continue
            e = (b[0] - a[0], b[1] - a[1])
            out = (e[1], -e[0])  # the angles run counter-clockwise: this points outward
            if out[0] * (a[0] + b[0]) + out[1] * (a[1] + b[1]) < 0:
                out = (-out[0], -out[1])
            normal = norm([0, sign * out[1], sign * out[0]])
            m.face([P(a, h), P(b, h), P(b, -h), P(a, -h)], normal)
    return m.doc()


def pyramid_mesh():
    """A square pyramid: a triangle seen from along either run, so it fits the
    triangle doors of both directions."""
    s, lo, hi = PIECE_SIZE / 2, -PIECE_SIZE / 2, PIECE_SIZE / 2
    apex = [0, hi, 0]
    base = [[-s, lo, -s], [s, lo, -s], [s, lo, s], [-s, lo, s]]
    m = MeshBuilder()
    m.face(base, [0, -1, 0])
    for i in range(4):
        a, b = base[i], base[(i + 1) % 4]
        mid = [(a[0] + b[0]) / 2, lo, (a[2] + b[2]) / 2]
        normal = norm(cross(sub(b, a), sub(apex, a)))
        if dot(normal, mid) < 0:
            normal = [-c for c in normal]
        m.face([a, b, apex], normal)
    return m.doc()


# ---------------------------------------------------------------- resources

def resources():
    meshes = os.path.join(RESOURCES, "Meshes")
    write(meshes, "FrameSphere.mesh", frame_mesh("circle"))
    write(meshes, "FrameRectangle.mesh", frame_mesh("square"))
    write(meshes, "FrameTriangle.mesh", frame_mesh("triangle"))
    write(meshes, "Pyramid.mesh", pyramid_mesh())

    mats = os.path.join(RESOURCES, "Materials")
    write(mats, "Cube.mat", {"shader": "Lit", "color": CUBE, "mainTexture": "Textures/Tile"})
    write(mats, "Door.mat", {"shader": "Lit", "color": DOORS[0]})
    write(mats, "Piece.mat", {"shader": "Lit", "color": PIECE})
    write(mats, "Shadow.mat", {"shader": "Unlit/Transparent", "color": [0, 0, 0, 0.38],
                               "mainTexture": "Textures/Shadow", "cull": "off"})
    write(mats, "Trace.mat", {"shader": "Unlit/Transparent", "color": [1, 1, 1, 0.35],
                              "mainTexture": "Textures/Dot", "cull": "off"})
    tex = os.path.join(RESOURCES, "Textures")
    # A face of a cube: a light body inside a darker rim, so neighbouring cubes read apart.
    write(tex, "Tile.shape", {"size": 128, "background": "#b4bbd6", "filter": "bilinear", "shapes": [
        {"type": "box", "size": [112, 112], "radius": 14, "color": "#ffffff", "feather": 2}]})
    write(tex, "Shadow.shape", {"size": 64, "background": "#00000000", "shapes": [
        {"type": "circle", "radius": 24, "color": "#ffffff", "feather": 10}]})
    write(tex, "Dot.shape", {"size": 32, "background": "#00000000", "shapes": [
        {"type": "circle", "radius": 12, "color": "#ffffff", "feather": 3}]})
    ui = os.path.join(RESOURCES, "UI")
    write(ui, "CardShape.shape", {"size": 96, "shapes": [{"type": "box", "color": WHITE, "size": [94, 94],
                                                          "radius": 36}]})
    write(ui, "Card.sprite", {"texture": "UI/CardShape", "border": [40, 40, 40, 40]})

    audio = os.path.join(RESOURCES, "Audio")
    write(audio, "FX_Start.synth", {"volume": 0.5, "tones": [
        {"wave": "triangle", "freq": "C5", "duration": 0.09, "attack": 0.003, "release": 0.04},
        {"wave": "triangle", "freq": "G5", "start": 0.08, "duration": 0.09, "attack": 0.003, "release": 0.04},
        {"wave": "triangle", "freq": "C6", "start": 0.16, "duration": 0.16, "attack": 0.003, "release": 0.1}]})
    write(audio, "FX_DoorOK.synth", {"volume": 0.5, "tones": [
        {"wave": "sine", "freq": "E6", "duration": 0.06, "attack": 0.002, "release": 0.03},
        {"wave": "sine", "freq": "B6", "start": 0.05, "duration": 0.12, "attack": 0.002, "release": 0.08},
        {"wave": "triangle", "freq": "E7", "start": 0.05, "duration": 0.07, "attack": 0.001, "release": 0.05,
         "volume": 0.2}]})
    write(audio, "FX_DoorMiss.synth", {"volume": 0.6, "tones": [
        {"wave": "saw", "freq": 360, "to": 80, "duration": 0.5, "attack": 0.004, "release": 0.18,
         "lowpass": 1700},
        {"wave": "noise", "duration": 0.16, "attack": 0.001, "release": 0.1, "decay": 0.05, "volume": 0.35}]})
    write(audio, "FX_Reward.synth", {"volume": 0.5, "tones": [
        {"wave": "sine", "freq": "C6", "duration": 0.08, "attack": 0.002, "release": 0.04},
        {"wave": "sine", "freq": "E6", "start": 0.07, "duration": 0.08, "attack": 0.002, "release": 0.04},
        {"wave": "sine", "freq": "G6", "start": 0.14, "duration": 0.2, "attack": 0.002, "release": 0.12}]})
    write(audio, "FX_NewCharacter.synth", {"volume": 0.5, "tones": [
        {"wave": "square", "freq": "G5", "to": "G6", "duration": 0.25, "attack": 0.004, "release": 0.1,
         "lowpass": 3000, "volume": 0.4}]})


# ---------------------------------------------------------------- objects

def obj(name, comps=None, children=None, pos=None, rot=None, scale=None, tag=None, layer=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is False:
        o["active"] = False
    if pos is not None:
        o["position"] = r4(pos)
    if rot is not None:
        o["rotation"] = r4(rot)
    if scale is not None:
        o["scale"] = r4(scale)
    o["components"] = comps or []
    if children:
        o["children"] = children
    return o


def mesh(mesh_path, material):
    return comp("MeshRenderer", mesh=mesh_path, material=material)


# ---------------------------------------------------------------- the cube template

def cube_template():
    root = "Cube"
    doors = [("SPHERE", "Meshes/FrameSphere"), ("RECTANGLE", "Meshes/FrameRectangle"),
             ("TRIANGLE", "Meshes/FrameTriangle")]
    children = [obj("Body", [mesh("Primitives/Cube", "Materials/Cube")])]
    for name, m in doors:
        children.append(obj(name, [
            mesh(m, "Materials/Door"),
            comp(NS + "ShapeElement", shape=name, cube=root + ":" + NS + "CubeElement"),
        ], pos=(0, 1, 0)))
    # Trace marks: a row of dots along the top face each way (the game leaves them off).
    for i, t in enumerate(("Trace1", "Trace2")):
        dots = []
        for k in range(2):
            off = -0.22 + 0.44 * k
            p = (off, 0.505, 0) if i == 0 else (0, 0.505, off)
            dots.append(obj("Dot%d" % (k + 1), [mesh("Primitives/Quad", "Materials/Trace")],
                            pos=p, rot=(90, 0, 0), scale=(0.16, 0.16, 0.16)))
        children.append(obj(t, [], dots))
    cube = obj(root, [
        comp("BoxCollider3D", isTrigger=True, center=TRIGGER_CENTER, size=TRIGGER_SIZE),
        comp(NS + "CubeElement",
             SPHERE=root + "/SPHERE", RECTANGLE=root + "/RECTANGLE", TRIANGLE=root + "/TRIANGLE",
             trace1=[root + "/Trace1/Dot1", root + "/Trace1/Dot2"],
             trace2=[root + "/Trace2/Dot1", root + "/Trace2/Dot2"],
             isScale=True, timeAnimCubePosition=0.3, timeAnimCubeScale=0.3, decalY=2),
    ], children)
    cube["comment"] = ("One cube of the path: a unit cube at the cube's place (y = -1, under the piece), three "
                       "door frames around the piece's height (one is switched on for a door), trace dots, and "
                       "the trigger the piece meets while it passes this cube (on only with a door).")
    write(TEMPLATES, "Cube.json", {"root": cube})


# ---------------------------------------------------------------- the scene

def piece():
    s = PIECE_SIZE
    shapes = [
        ("Sphere", "SPHERE", "Primitives/Sphere", (s, s, s)),
        ("Box", "RECTANGLE", "Primitives/Cube", (s * 0.92, s * 0.92, s * 0.92)),
        ("Pyramid", "TRIANGLE", "Meshes/Pyramid", (1, 1, 1)),
    ]
    children = [obj(name, [mesh(m, "Materials/Piece"), comp(NS + "ShapeElement", shape=shape)], scale=sc)
                for name, shape, m, sc in shapes]
    # Off until the piece has landed.
    children.append(obj("Shadow", [mesh("Primitives/Quad", "Materials/Shadow")],
                        pos=(0, -0.49, 0), rot=(90, 0, 0), scale=(0.95, 0.95, 0.95), active=False))
    return obj("Player", [
        comp("Body3D", isKinematic=True, useGravity=False),
        comp("BoxCollider3D", size=PIECE_COLLIDER),
        comp(NS + "Player", shapes=["Player/" + n for n, _, _, _ in shapes], shadows=["Player/Shadow"]),
    ], children, pos=(0, 0, 0))


def camera():
    rot = (CAM_PITCH, CAM_YAW, 0)
    forward = rotate(rot, [0, 0, 1])
    up = rotate(rot, [0, 1, 0])
    # The piece at the origin sits PIECE_BELOW_CENTRE under the view's centre.
    pos = [-forward[i] * CAM_DISTANCE + up[i] * PIECE_BELOW_CENTRE for i in range(3)]
    cam = obj("Main Camera", [
        comp("Camera", orthographic=True, orthographicSize=round(CAM_SIZE, 4), backgroundColor=SKY,
             nearClipPlane=1, farClipPlane=60),
        comp("CameraAdjust", width=1080, height=1920, startFOV=round(CAM_SIZE, 4)),
        comp("AudioListener"),
    ], pos=pos, rot=rot, tag="MainCamera")
    # Its parent until play; then it follows the piece.
    return obj("CameraRig", [], [cam])


def title_canvas():
    return obj("TitleCanvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=5),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=0.5),
    ], [
        obj("TitleHolder", [rect((0.5, 1), pos=(0, -150), size=(920, 200))], [
            obj("Title", [
                rect(size=(920, 200)),
                comp("Image", sprite="UI/Card", type="Sliced", color=CARD, raycastTarget=False),
                comp("CanvasGroup", alpha=1),
            ], [
                obj("Name", [rect(pos=(0, 26), size=(880, 120)), text("Form Switch", 100)]),
                obj("Hint", [rect(pos=(0, -56), size=(880, 52)),
                             text("tap to switch shape, match every door", 38, HINT)]),
            ]),
        ]),
    ], layer=5)


def panel():
    return {
        "template": "shared/ScorePanel",
        "name": "ScorePanel",
        "set": {
            # The path runs behind the records on the menu: their cards take the title's
            # darker glass so that the texts read on every cube.
            "Menu/BestHolder/Best:Image": {"color": CARD},
            "Menu/LastHolder/Last:Image": {"color": CARD},
            ":Torvanel.UI.UIController": {
                "doAnimInAtStart": True,
                "toAnimateFromTop": [
                    "TitleCanvas/TitleHolder/Title:RectTransform",
                    "ScorePanel/Menu/BestHolder/Best:RectTransform",
                    "ScorePanel/Menu/LastHolder/Last:RectTransform",
                    "ScorePanel/Menu/PlayHolder/Play:RectTransform",
                ],
                "OnUIAnimOutStart": [
                    {"target": "GameManager", "type": NS + "GameManager", "method": "OnClickedStart"},
                ],
            }
        },
    }


def scene():
    light_dir = (56, 206, 0)
    objects = [
        camera(),
        obj("Directional Light", [comp("Light", color="#fff6ea", intensity=0.85)], rot=light_dir),
        obj("EventSystem", [comp("EventSystem")]),
        # Before the manager, which finds it at creation.
        piece(),
        title_canvas(),
        # Before the manager, whose creation writes the records and the score into it.
        panel(),
        obj("GameManager", [
            comp("AudioSource", playOnAwake=False),
            comp(NS + "GameManager", cubeTemplate="Cube", numMaxOfCubeInScene=10, minNumOfCubeInLine=4,
                 maxNumOfCubeInLine=7, timeToMoveOnOneBlock=0.15, numMaxOfCube=5, goodShapeColor=GOOD,
                 playerColor=PIECE, shapeColors=DOORS, textPoint=None,
                 FX_Start="Audio/FX_Start", FX_DoorMiss="Audio/FX_DoorMiss", FX_DoorOK="Audio/FX_DoorOK",
                 FX_Reward="Audio/FX_Reward", FX_NewCharacter="Audio/FX_NewCharacter",
                 numberOfPlayToShowInterstitial=5),
            comp(NS + "InputTouch"),
        ]),
    ]
    doc = {"name": "Cantreth", "render": {"ambient": {"color": "#9aa3d6", "intensity": 0.75}}, "objects": objects}
    write(SCENES, "Cantreth.json", doc)
    write(SCENES, "index.json", ["Cantreth"])


def main():
    resources()
    cube_template()
    scene()
    print("wrote the form switch's scene, template and resources")


if __name__ == "__main__":
    main()

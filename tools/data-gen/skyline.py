#!/usr/bin/env python3
"""Writes the skyline flight's scene data: the scenes "MenuSelvaran" and "Flaw", the
building and car templates and the resources (meshes, materials, textures, UI sprites).

    python3 tools/data-gen/skyline.py

Edit the values here and run it rather than editing the JSON by hand. It also checks that
the buildings leave a way through every row for the craft.
"""
import json
import math
import os

from scenekit import data_dir, obj, comp, call, rt, stretch, ui, img, label, icon, button, shape

SCENES = data_dir("scenes", "skyline")
TEMPLATES = data_dir("templates", "skyline")
RESOURCES = data_dir("resources", "skyline")

NS = "Selvaran."
L_UI = 5

# ---- the city ----
# A row puts six buildings 50 apart; each building's origin lies on the row's height
# (the craft's height when the row is re-laid). Its tower reaches BELOW units under that
# height, into the haze, and its own height above it, so a row can be passed only
# between two towers or over a low one, never under it. Every tower is narrower than the
# spacing by at least GAP_MIN, a way through for the craft's wings.
SPACING = 50
BELOW = 260
GAP_MIN = 14
# (name, [(width x, depth z, bottom, top, material)]) of each kind's blocks, stacked.
BUILDINGS = [
    ("Building1", [(22, 22, -BELOW, 150, "Glass"), (8, 8, 150, 168, "Roof")]),
    ("Building2", [(34, 26, -BELOW, 72, "Concrete"), (20, 14, 72, 80, "Roof")]),
    ("Building3", [(32, 30, -BELOW, 60, "Sand"), (20, 20, 60, 128, "Sand"), (10, 10, 128, 136, "Roof")]),
    ("Building4", [(26, 26, -BELOW, 178, "Blue"), (3, 3, 178, 200, "Roof")]),
    ("Building5", [(34, 34, -BELOW, 44, "Brick"), (16, 16, 44, 50, "Roof")]),
    ("Building6", [(28, 22, -BELOW, 100, "Concrete"), (18, 14, 100, 118, "Glass")]),
]
CAR = (9.0, 3.2, 4.4)  # length (along its own z: it faces its way of travel), height, width
CAR_COLORS = ["#e63946", "#f1c453", "#2a9d8f", "#f4f1de", "#3d5a80"]

# ---- the craft and the camera ----
CRAFT_START = (0, 20, 0)          # between the first rows' bases (-BELOW) and tops (44 and more)
CRAFT_BOX = (6.4, 1.6, 4.6)       # its collider: wings, body and tail
CAMERA_LOCAL = (0, 7.5, -24)      # behind and above the craft, as its child
CAMERA_PITCH = 11
FOV = 72
HAZE = "#a9bfd9"                  # the fog, and the sky behind it
SKY = HAZE
MENU_FOG_END = 300                # the menu's fog closes in 2 s at 150 units a second

INK = "#ffffff"
DARK = "#14213d"
MUTED = "#d6e2f0"
ACCENT = "#ff9f1c"
CARD = [0.08, 0.13, 0.24, 0.97]
DIM = [0.03, 0.05, 0.1, 0.72]
GLASS = [0.08, 0.13, 0.24, 0.72]
SECOND = "#34496e"  # a second button on a card


def write(folder, name, doc):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if name.endswith(".mesh"):
            json.dump(doc, f, separators=(",", ":"))  # big and never read by hand
        else:
            json.dump(doc, f, indent=1)
        f.write("\n")


def check_city():
    for name, blocks in BUILDINGS:
        widest = max(max(w, d) for w, d, *_ in blocks)
        assert SPACING - widest >= GAP_MIN, (name, widest)
        assert blocks[0][2] == -BELOW and CRAFT_START[1] < blocks[0][3], name
    assert max(w for w, *_ in [b[1][0] for b in BUILDINGS]) <= SPACING - GAP_MIN


# ---- object helpers ----

# ---- UI helpers ----

def wide_button(name, path, pos, width, color, handler, icon_name, text, ink=INK):
    return button(name, path, rt(pos, (width, 150)), color, handler, [
        icon("Icon", icon_name, rt((-width / 2 + 80, 0), (64, 64)), ink),
        label("Label", text, rt((40, 0), (width - 200, 110)), 58, ink),
    ])


def round_button(name, path, transform, color, handler, icon_name):
    return button(name, path, transform, color, handler, [icon("Icon", icon_name, rt((0, 0), (64, 64)))],
                  sprite="UI/Round")


def canvas_root(children, match=0.5):
    return obj("Canvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=match),
    ], children, layer=L_UI)


def card(name, size, children):
    return ui(name, rt((0, 0), size), [img("UI/Card", CARD, sliced=True)], children)


def light():
    return obj("Directional Light", [comp("Light", color="#fff4e0", intensity=0.75)], rot=(48, -30, 0))


# ---- the menu ----

def menu_city():
    """Two rows of towers either side of the avenue the camera looks down."""
    rows = []
    order = [0, 3, 5, 1, 2, 4, 3, 0, 4, 5, 1, 2]
    k = 0
    for i, z in enumerate(range(70, 390, 60)):
        for x in (-95, -45, 45, 95):
            name = BUILDINGS[order[k % len(order)]][0]
            rows.append({"template": name, "name": "Tower%d" % k, "position": [x + (i % 2) * 8, -20, z],
                         "rotation": [0, 180 if k % 3 == 0 else 0, 0]})
            k += 1
    return obj("City", [], rows)


def menu_canvas():
    c = "Canvas/Menu"
    s = "Canvas/Settings/Card"
    menu = ui("Menu", stretch(), children=[
        ui("TitleCard", rt((0, -150), (960, 420), anchor=(0.5, 1), pivot=(0.5, 1)), [img("UI/Card", GLASS, True)], [
            label("Title", "Skyline Flight", rt((0, 95), (900, 150)), 112),
            label("Tagline", "Tilt to weave between the towers\n(the arrow keys steer on a computer)",
                  rt((0, -20), (900, 110)), 40, MUTED),
            label("HighScore", "High score : 0", rt((0, -135), (900, 80)), 56, ACCENT),
        ]),
        wide_button("Play", c + "/Play", (0, 0), 560, ACCENT, call("MenuManager", NS + "MenuManager", "LaunchGame"),
                    "play", "PLAY", DARK),
        wide_button("SettingsButton", c + "/SettingsButton", (0, -190), 560, GLASS,
                    call("MenuManager", NS + "MenuManager", "ShowParam"), "cog", "SETTINGS"),
        wide_button("Exit", c + "/Exit", (0, -380), 560, GLASS, call("MenuManager", NS + "MenuManager", "ExitScene"),
                    "home", "GAMES"),
    ])
    ticks = [label("Tick%d" % i, t, rt((-270 + 180 * i, -70), (160, 50)), 38, MUTED)
             for i, t in enumerate(["Off", "2x", "4x", "8x"])]
    slider_path = s + "/Slider"
    slider = ui("Slider", rt((0, 90), (600, 60)), [
        img("UI/Pill", [1, 1, 1, 0.25], sliced=True, raycast=True),
        comp("Slider", minValue=0, maxValue=3, wholeNumbers=True, value=2, fillRect=slider_path + "/Fill:RectTransform",
             handleRect=slider_path + "/Handle:RectTransform",
             onValueChanged=[call("MenuManager", NS + "MenuManager", "SetAA", dynamic=True)]),
    ], [
        ui("Fill", rt(size=(0, 0), amin=(0, 0), amax=(0.667, 1)), [img("UI/Pill", ACCENT, sliced=True)]),
        ui("Handle", rt(size=(76, 76), amin=(0.667, 0.5), amax=(0.667, 0.5)), [img("UI/Round", INK)]),
    ])
    settings = ui("Settings", stretch(), [img(None, DIM, raycast=True)], [card("Card", (920, 1060), [
        label("Title", "Settings", rt((0, 420), (860, 120)), 90),
        label("AALabel", "Anti-aliasing", rt((0, 230), (860, 70)), 52, MUTED),
        slider,
        ui("Ticks", rt((0, 90), (720, 60)), children=ticks),
        label("CalLabel", "Hold the phone the way you will fly,\nthen press", rt((0, -130), (860, 130)), 42,
              MUTED),
        wide_button("Calibrate", s + "/Calibrate", (0, -270), 600, SECOND, call("MenuManager", NS + "MenuManager",
                                                                               "SetAcc"), "crosshairs", "CALIBRATE"),
        wide_button("Close", s + "/Close", (0, -440), 600, ACCENT, call("MenuManager", NS + "MenuManager", "ShowParam"),
                    "times", "DONE", DARK),
    ])], active=False)
    return canvas_root([menu, settings])


def menu_scene():
    camera = obj("Main Camera", [
        comp("Camera", orthographic=False, fieldOfView=FOV, nearClipPlane=0.5, farClipPlane=450,
             backgroundColor=SKY),
        comp("AudioListener"),
        comp(NS + "Cameramovement"),
    ], pos=(0, 80, 0), tag="MainCamera")
    manager = obj("MenuManager", [comp(NS + "MenuManager", SettingsMenu="Canvas/Settings",
                                       HighScore="Canvas/Menu/TitleCard/HighScore")])
    return {
        "name": "MenuSelvaran",
        "render": {"ambient": {"color": "#ffffff", "intensity": 0.5},
                   "fog": {"enabled": True, "color": HAZE, "start": 20, "end": MENU_FOG_END}},
        "objects": [camera, light(), obj("EventSystem", [comp("EventSystem")]), menu_city(), manager,
                    menu_canvas()],
    }


# ---- the flight ----

def craft():
    parts = [
        ("Body", (0, 0, 0), (1.5, 1.1, 4.6), "Craft"),
        ("Cockpit", (0, 0.55, 0.7), (0.9, 0.6, 1.4), "Cockpit"),
        ("Wings", (0, -0.1, 0.1), (6.4, 0.22, 1.5), "Craft"),
        ("Tail", (0, 0.1, -2.0), (2.6, 0.18, 0.8), "Craft"),
        ("Fin", (0, 0.65, -1.95), (0.2, 1.1, 0.8), "Stripe"),
        ("WingTipL", (-3.05, -0.1, 0.1), (0.3, 0.3, 1.5), "Stripe"),
        ("WingTipR", (3.05, -0.1, 0.1), (0.3, 0.3, 1.5), "Stripe"),
    ]
    children = [obj(n, [comp("MeshRenderer", mesh="Primitives/Cube", material="Materials/" + m)], pos=p, scale=s)
                for n, p, s, m in parts]
    children.append(obj("Main Camera", [
        comp("Camera", orthographic=False, fieldOfView=FOV, nearClipPlane=0.5, farClipPlane=260,
             backgroundColor=SKY),
        comp("AudioListener"),
    ], pos=CAMERA_LOCAL, rot=(CAMERA_PITCH, 0, 0), tag="MainCamera"))
    # The buildings' and cars' colliders have no bodies: the craft's dynamic body (no
    # gravity, no turning) is what makes them report contacts.
    return obj("Craft", [
        comp("BoxCollider3D", size=list(CRAFT_BOX)),
        comp("Body3D", useGravity=False, mass=1, freezeRotationX=True, freezeRotationY=True,
             freezeRotationZ=True, continuous=True),
        comp(NS + "PlayerManager", speed=20, PauseMenuobj="Canvas/Pause", GameOverMenu="Canvas/GameOver",
             HighScoreObj="Canvas/HUD/HighScore", ScoreObj="Canvas/HUD/Score"),
    ], children, pos=CRAFT_START)


def flight_canvas():
    pm = call("Craft", NS + "PlayerManager", "PauseMenu")
    hud = ui("HUD", stretch(), children=[
        ui("Bar", rt((40, -40), (600, 190), anchor=(0, 1), pivot=(0, 1)), [img("UI/Card", GLASS, True)]),
        label("Score", "Score : 0", rt((80, -62), (560, 80), anchor=(0, 1), pivot=(0, 1)), 60, INK, "MiddleLeft"),
        label("HighScore", "High score : 0", rt((80, -140), (560, 60), anchor=(0, 1), pivot=(0, 1)), 42, ACCENT,
              "MiddleLeft"),
        round_button("PauseButton", "Canvas/HUD/PauseButton",
                     rt((-40, -40), (150, 150), anchor=(1, 1), pivot=(1, 1)), GLASS, pm, "pause"),
    ])
    p = "Canvas/Pause/Card"
    pause = ui("Pause", stretch(), [img(None, DIM, raycast=True)], [card("Card", (860, 680), [
        label("Title", "Paused", rt((0, 200), (800, 130)), 100),
        wide_button("Resume", p + "/Resume", (0, 10), 580, ACCENT, pm, "play", "RESUME", DARK),
        wide_button("Menu", p + "/Menu", (0, -175), 580, SECOND, call("Craft", NS + "PlayerManager", "MainMenuButton"),
                    "home", "MENU"),
    ])], active=False)
    g = "Canvas/GameOver/Card"
    over = ui("GameOver", stretch(), [img(None, DIM, raycast=True)], [card("Card", (860, 720), [
        label("Title", "Crashed!", rt((0, 235), (800, 130)), 104, ACCENT),
        label("Line", "Fly again?", rt((0, 125), (800, 60)), 44, MUTED),
        wide_button("Retry", g + "/Retry", (0, -20), 580, ACCENT, call("Craft", NS + "PlayerManager", "RetryButton"),
                    "refresh", "RETRY", DARK),
        wide_button("Menu", g + "/Menu", (0, -200), 580, SECOND,
                    call("Craft", NS + "PlayerManager", "MainMenuButton"), "home", "MENU"),
    ])], active=False)
    # The score stays on top of the panels, where the player reads it after a crash.
    return canvas_root([pause, over, hud])


def flight_scene():
    obstacles = obj("ObstacleManager", [comp(
        NS + "ObstacleManager", player="Craft", Car1="Car", Building_Number=18, Car_Number=72,
        **{name: name for name, _ in BUILDINGS})])
    return {
        "name": "Flaw",
        "render": {"ambient": {"color": "#ffffff", "intensity": 0.5},
                   "fog": {"enabled": True, "color": HAZE, "start": 45, "end": 150}},
        "objects": [light(), obj("EventSystem", [comp("EventSystem")]), craft(), obstacles, flight_canvas()],
    }


# ---- templates ----

def block_mesh_name(w, d, h):
    return "Meshes/Block_%gx%gx%g" % (w, d, h)


def building(name, blocks):
    children = []
    for k, (w, d, bottom, top, mat) in enumerate(blocks):
        h = top - bottom
        children.append(obj("Block%d" % k, [
            comp("MeshRenderer", mesh=block_mesh_name(w, d, h), material="Materials/" + mat),
            comp("BoxCollider3D", size=[w, h, d]),
        ], pos=(0, (bottom + top) / 2, 0)))
    return {"root": obj(name, [], children)}


def car_template():
    length, height, width = CAR
    return {"root": obj("Car", [
        comp("MeshRenderer", mesh="Primitives/Cube", material="Materials/CarBody"),
        comp("BoxCollider3D", size=[1, 1, 1]),
        comp(NS + "Carmovement"),
    ], [
        obj("Cabin", [comp("MeshRenderer", mesh="Primitives/Cube", material="Materials/CarGlass")],
            pos=(0, 0.62, -0.05), scale=(0.86, 0.5, 0.5)),
        obj("LightL", [comp("MeshRenderer", mesh="Primitives/Cube", material="Materials/Headlight")],
            pos=(-0.3, 0, 0.5), scale=(0.2, 0.25, 0.02)),
        obj("LightR", [comp("MeshRenderer", mesh="Primitives/Cube", material="Materials/Headlight")],
            pos=(0.3, 0, 0.5), scale=(0.2, 0.25, 0.02)),
    ], scale=(width, height, length))}


# ---- resources ----

def box_mesh(w, d, h, tile_u=8.0, tile_v=6.0, cell_u=12.0, cell_v=20.0):
    """A box centred on its origin, w x h x d, with texture coordinates in window tiles.

    The renderer's fog takes each vertex's distance from the camera and blends it across
    a triangle, so the faces are cut into cells of at most cell_u x cell_v: a tall face
    made of two triangles would read as far off (all haze) even where it is near.
    """
    hx, hy, hz = w / 2, h / 2, d / 2
    faces = [  # (normal, u axis, v axis, centre, u extent, v extent)
        ((0, 0, -1), (1, 0, 0), (0, 1, 0), (0, 0, -hz), w, h),
        ((0, 0, 1), (-1, 0, 0), (0, 1, 0), (0, 0, hz), w, h),
        ((-1, 0, 0), (0, 0, -1), (0, 1, 0), (-hx, 0, 0), d, h),
        ((1, 0, 0), (0, 0, 1), (0, 1, 0), (hx, 0, 0), d, h),
        ((0, 1, 0), (1, 0, 0), (0, 0, 1), (0, hy, 0), w, d),
        ((0, -1, 0), (1, 0, 0), (0, 0, -1), (0, -hy, 0), w, d),
    ]
    positions, normals, uvs, triangles = [], [], [], []
    for n, u, v, c, eu, ev in faces:
        roof = n[1] != 0
        nu = max(1, math.ceil(eu / cell_u))
        nv = max(1, math.ceil(ev / cell_v))
        base = len(positions)
        for j in range(nv + 1):
            for i in range(nu + 1):
                a, b = -eu / 2 + eu * i / nu, -ev / 2 + ev * j / nv
                positions.append([round(c[k] + a * u[k] + b * v[k], 3) for k in range(3)])
                normals.append(list(n))
                # A roof takes the wall colour of the texture's corner.
                uvs.append([0.02, 0.02] if roof else [round((a + eu / 2) / tile_u, 4), round((b + ev / 2) / tile_v, 4)])
        # cross(u, v) against the normal says which winding faces out.
        cross = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        out = sum(cross[k] * n[k] for k in range(3)) > 0
        row = nu + 1
        for j in range(nv):
            for i in range(nu):
                a = base + j * row + i
                b, cc, dd = a + row, a + row + 1, a + 1  # (i, j+1), (i+1, j+1), (i+1, j)
                triangles += [a, b, cc, a, cc, dd] if out else [a, cc, b, a, dd, cc]
    return {"positions": positions, "normals": normals, "uvs": uvs, "triangles": triangles}


def window_texture(wall, window, lit):
    """One tile of facade: a wall colour with a lit and an unlit pane."""
    size = 64
    return shape(size, [
        {"type": "box", "size": [22, 30], "center": [17, 30], "radius": 2, "color": window},
        {"type": "box", "size": [22, 30], "center": [47, 30], "radius": 2, "color": lit},
    ], background=wall, wrap="repeat", filter="bilinear")


FACADES = {
    "Glass": ("#4d6a8c", "#9ec5e8", "#cfe6ff"),
    "Concrete": ("#8a8f98", "#3b4656", "#e9d8a6"),
    "Sand": ("#c7a77a", "#4a4036", "#ffe7a8"),
    "Blue": ("#2f4b7c", "#7fb2e5", "#d7ecff"),
    "Brick": ("#9c4f3c", "#2d2a32", "#f6d186"),
}


def resources():
    for name, blocks in BUILDINGS:
        for w, d, bottom, top, _ in blocks:
            write(RESOURCES, block_mesh_name(w, d, top - bottom) + ".mesh", box_mesh(w, d, top - bottom))
    mats = os.path.join(RESOURCES, "Materials")
    tex = os.path.join(RESOURCES, "Textures")
    for name, (wall, window, lit) in FACADES.items():
        write(tex, "%s.shape" % name, window_texture(wall, window, lit))
        write(mats, "%s.mat" % name, {"shader": "Lit", "color": "#ffffff", "mainTexture": "Textures/" + name})
    write(mats, "Roof.mat", {"shader": "Lit", "color": "#5b6270"})
    write(mats, "Craft.mat", {"shader": "Lit", "color": "#f5f5f0"})
    write(mats, "Stripe.mat", {"shader": "Lit", "color": ACCENT, "colors": {"_EmissionColor": [0.3, 0.16, 0, 1]},
                               "keywords": ["_EMISSION"]})
    write(mats, "Cockpit.mat", {"shader": "Lit", "color": "#1d3557"})
    write(mats, "CarBody.mat", {"shader": "Lit", "color": "#e63946"})
    write(mats, "CarGlass.mat", {"shader": "Lit", "color": "#263238"})
    write(mats, "Headlight.mat", {"shader": "Lit", "color": "#fff3b0", "colors": {"_EmissionColor": [1, 0.9, 0.5, 1]},
                                  "keywords": ["_EMISSION"]})
    uidir = os.path.join(RESOURCES, "UI")
    write(uidir, "PillShape.shape", shape(128, [{"type": "box", "size": [126, 126], "radius": 60}]))
    write(uidir, "Pill.sprite", {"texture": "UI/PillShape", "border": [62, 62, 62, 62]})
    write(uidir, "CardShape.shape", shape(96, [{"type": "box", "size": [94, 94], "radius": 34}]))
    write(uidir, "Card.sprite", {"texture": "UI/CardShape", "border": [40, 40, 40, 40]})
    write(uidir, "RoundShape.shape", shape(160, [{"type": "circle", "radius": 78}]))
    write(uidir, "Round.sprite", {"texture": "UI/RoundShape"})
    write(uidir, "Icons.atlas", {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        name: shape(128, [{"type": "icon", "name": name, "size": 112}])
        for name in ["play", "home", "refresh", "pause", "cog", "times", "crosshairs"]}})


def main():
    check_city()
    write(SCENES, "MenuSelvaran.json", menu_scene())
    write(SCENES, "Flaw.json", flight_scene())
    write(SCENES, "index.json", ["MenuSelvaran", "Flaw"])
    for name, blocks in BUILDINGS:
        write(TEMPLATES, name + ".json", building(name, blocks))
    write(TEMPLATES, "Car.json", car_template())
    resources()
    print("wrote the skyline flight's scenes, templates and resources")


if __name__ == "__main__":
    main()

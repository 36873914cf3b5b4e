#!/usr/bin/env python3
"""Writes the wall jump's scene data: its scene, templates and resources.

The files under data/ are what the game loads; this program only saves typing them by
hand (rectangles, buttons and sprites share a lot). Run it from anywhere and commit
what it writes:

    python3 tools/data-gen/wall-jump.py
"""

from scenekit import data_dir, write, obj, comp, call, rt, stretch, img, txt, shape, ui_at as ui

SCENES = data_dir("scenes", "wall-jump")
TEMPLATES = data_dir("templates", "wall-jump")
RESOURCES = data_dir("resources", "wall-jump")

NS = "Torvanel.Pelligrin."

# ---------------------------------------------------------------- look

INK = "#23263a"       # walls and obstacles
INK_EDGE = "#383d58"  # their lit edge
WHITE = "#ffffff"
PILL = "#00000038"    # dark glass behind small HUD texts
MUTED = "#6b7087"
ACCENT = "#ff7a59"
START_BG = "#5d7f94"  # the background before the first blend (a muted colour too)

# ---------------------------------------------------------------- world

CAM_SIZE = 14.5       # half the visible height; walls stay in view down to aspect 0.46
WALL_FACE = 0.5       # the wall's inner face, from the wall object towards the shaft
WALL_DEPTH = 12       # how far the drawn wall reaches outward from its face
WALL_HEIGHT = 60      # the walls ride with the camera, so they only cover the view
BALL_RADIUS = 0.6
BAR_SIZE = (15, 0.9)
SQUARE_SIZE = 1.8
FORCE_X = 22          # sideways speed of a jump
FORCE_Y = 7           # climbing speed
L_UI = 5


# ---------------------------------------------------------------- object helpers

def sprite(name, sprite_path, color=WHITE, order=0, pos=None, scale=None):
    return obj(name, [comp("SpriteRenderer", sprite=sprite_path, color=color, sortingOrder=order)], pos=pos,
               scale=scale)


# ---------------------------------------------------------------- UI helpers

def label(name, text, pos, size, fsize, color=WHITE, anchor=(0.5, 0.5), align="MiddleCenter"):
    return ui(name, pos, size, anchor, [txt(text, fsize, color, align)])


def icon(name, icon_name, pos=(0, 0), size=(96, 96), color=WHITE):
    return ui(name, pos, size, comps=[img("UI/Icons/" + icon_name, color)])


def button(name, path, pos, size, plate, color, anchor=(0.5, 0.5), on_click=None, children=None, extra=None,
           sliced=True):
    fields = {"targetGraphic": path + ":Image"}
    if on_click is not None:
        fields["onClick"] = on_click
    comps = [img(plate, color, sliced=sliced, raycast=True), comp("Button", **fields)] + (extra or [])
    return ui(name, pos, size, anchor, comps, children)


# ---------------------------------------------------------------- the scene

def camera():
    def wall(name, side):
        # side: -1 for the left wall (its face looks right), +1 for the right wall. The
        # walls are the camera's children: they ride with it, so the shaft never ends.
        face = -side * WALL_FACE
        return obj(name, [comp("BoxCollider2D", size=[2, WALL_HEIGHT], offset=[face + side * 1.0, 0])], [
            sprite("Face", "Sprites/Pixel", INK, 5, pos=(face + side * WALL_DEPTH / 2, 0, 0),
                   scale=(WALL_DEPTH, WALL_HEIGHT, 1)),
            sprite("Edge", "Sprites/Pixel", INK_EDGE, 6, pos=(face + side * 0.09, 0, 0),
                   scale=(0.18, WALL_HEIGHT, 1)),
        ], pos=(side * 5.95, 0, 10))

    return obj("Main Camera", [
        comp("Camera", orthographic=True, orthographicSize=CAM_SIZE, backgroundColor=START_BG, nearClipPlane=0.3,
             farClipPlane=100),
        comp("AudioListener"),
        comp(NS + "MainCameraManager", player="Ball", left="Main Camera/WallLeft", right="Main Camera/WallRight",
             useContantWidth=True, constantWidth=7),
    ], [
        obj("Background", [
            comp("SpriteRenderer", sprite="Sprites/Pixel", color=START_BG, sortingOrder=-100),
            comp(NS + "ColorManager", sprite="Main Camera/Background:SpriteRenderer", timeChangeColor=10),
            comp(NS + "ResizeBackgroundSize"),
        ], pos=(0, 0, 30)),
        wall("WallLeft", -1),
        wall("WallRight", 1),
    ], pos=(0, 0, -10), tag="MainCamera")


def ball():
    return obj("Ball", [
        comp(NS + "PlayerManager", ConstantForceX=FORCE_X, ConstantForceY=FORCE_Y),
        comp("Body2D", bodyType="Kinematic", gravityScale=0, freezeRotation=True, mass=1),
        comp("CircleCollider2D", radius=BALL_RADIUS, material="Materials/Ball"),
    ], [
        sprite("Shadow", "Sprites/World/Ball", "#00000030", 9, pos=(0.08, -0.1, 0)),
        sprite("Body", "Sprites/World/Ball", WHITE, 10),
    ], pos=(0, 0, 0))


def game_manager():
    return obj("GameManager", [
        comp(NS + "GameManager",
             popUpContinueTemplate="PopupContinue",
             obstacleRectangleTemplate="Rectangle",
             obstacleCarreTemplate="Carre",
             particleExplosionStart="BurstStart",
             particleExplosionWallLeftTemplate="BurstWallLeft",
             particleExplosionWallRightTemplate="BurstWallRight",
             lifeText="Canvas/HUD/Lives/Text:Text",
             pointText="Canvas/HUD/Score:Text",
             bestScoreText="Canvas/HUD/Best/Text:Text",
             title="Canvas/Title:Text",
             buttonStart="Canvas/ButtonStart:Button",
             buttonExit="Canvas/ButtonExit:Button"),
        comp(NS + "InputTouch"),
    ], pos=(0, 0, 0))


def sound():
    return obj("Sound", [
        comp(NS + "SoundManager", music="Sound/Music:AudioSource", fx="Sound/FX:AudioSource",
             musicGame="Audio/MusicGame", musicMenu="Audio/MusicMenu", musicGameOver="Audio/GameOver",
             jumpFX="Audio/Jump"),
    ], [
        obj("Music", [comp("AudioSource", loop=True, playOnAwake=False, volume=0.55)]),
        obj("FX", [comp("AudioSource", playOnAwake=False)]),
    ])


def hud():
    return obj("HUD", [stretch()], [
        # The run's points, shown once a run starts.
        ui("Score", (0, -50), (900, 170), (0.5, 1), [txt("0", 150)], pivot=(0.5, 1), active=False),
        ui("Best", (0, -230), (360, 80), (0.5, 1), [img("UI/Round", PILL, sliced=True)], [
            obj("Text", [stretch(), txt("best: 0", 44)], layer=L_UI),
        ], pivot=(0.5, 1)),
        ui("Lives", (40, -60), (220, 84), (0, 1), [img("UI/Round", PILL, sliced=True)], [
            ui("Heart", (-52, 0), (54, 54), comps=[img("UI/Icons/Heart", ACCENT)]),
            ui("Text", (42, 0), (110, 70), comps=[txt("x3", 46, WHITE, "MiddleLeft")]),
        ], pivot=(0, 1)),
    ], layer=L_UI)


def title():
    return obj("Title", [
        rt((0, 0), (1000, 170), amin=(0.5, 0.66), amax=(0.5, 0.66)),
        txt("WALL JUMP", 108),  # inside the play column, clear of the walls
        comp("HideObject"),
    ], [
        ui("Hint", (0, -120), (1000, 60), comps=[txt("tap to jump to the other wall", 42, "#ffffffe0")]),
    ], layer=L_UI)


def start_button():
    hide = [call("Canvas/Title", "HideObject", "Hide"), call("Canvas/ButtonStart", "HideObject", "Hide"),
            call("Canvas/ButtonExit", "HideObject", "Hide")]
    b = button("ButtonStart", "Canvas/ButtonStart", (0, 0), (250, 250), "UI/Disc", WHITE, on_click=hide,
               extra=[comp(NS + "UpdateButtonColor", image="Canvas/ButtonStart/Icon:Image"), comp("HideObject")],
               children=[ui("Icon", (10, 0), (130, 130), comps=[img("UI/Icons/Play", START_BG)])], sliced=False)
    b["components"][0] = rt((0, 0), (250, 250), amin=(0.5, 0.32), amax=(0.5, 0.32))
    return b


def exit_button():
    b = button("ButtonExit", "Canvas/ButtonExit", (0, 0), (330, 110), "UI/Round", WHITE,
               extra=[comp(NS + "UpdateButtonColor", image="Canvas/ButtonExit/Icon:Image"), comp("HideObject")],
               children=[ui("Icon", (-95, 0), (64, 64), comps=[img("UI/Icons/Home", START_BG)]),
                         ui("Label", (60, 0), (200, 80), comps=[txt("MENU", 46, INK, "MiddleLeft")])])
    b["components"][0] = rt((0, 0), (330, 110), amin=(0.5, 0.14), amax=(0.5, 0.14))
    return b


def rate_popup():
    def choice(name, text, y, plate_color, text_color):
        path = "Canvas/RatePopup/Card/" + name
        return button(name, path, (0, y), (620, 116), "UI/Round", plate_color,
                      children=[ui("Label", size=(600, 100), comps=[txt(text, 46, text_color)])])

    card = ui("Card", (0, 0), (820, 780), comps=[img("UI/Round", WHITE, sliced=True, raycast=True)], children=[
        ui("Stars", (0, 290), (400, 80), children=[
            ui("Star%d" % i, ((i - 2) * 78, 0), (66, 66), comps=[img("UI/Icons/Star", "#ffc94a")]) for i in range(5)
        ]),
        label("Title", "Enjoying Wall Jump?", (0, 190), (760, 80), 58, INK),
        label("Body", "A rating in the store helps a lot.", (0, 110), (760, 60), 38, MUTED),
        choice("ButtonYes", "RATE NOW", -10, ACCENT, WHITE),
        choice("ButtonLater", "LATER", -150, "#e9eaf0", INK),
        choice("ButtonNever", "NO, THANKS", -290, "#00000000", MUTED),
    ])
    return obj("RatePopup", [stretch(), comp("CanvasGroup")], [
        obj("Dim", [stretch(), img(None, "#000000b0", raycast=True)], layer=L_UI),
        card,
    ], layer=L_UI)


def canvas():
    return obj("Canvas", [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        # The walls stand a fixed distance apart and the camera fits the screen's height, so the
        # UI scales with the height: it keeps to the play column on a wide screen as on a tall one.
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=1),
        comp(NS + "RateUsManager", NumberOfLevelPlayedToShowRateUs=30,
             btnYes="Canvas/RatePopup/Card/ButtonYes:Button", btnLater="Canvas/RatePopup/Card/ButtonLater:Button",
             btnNever="Canvas/RatePopup/Card/ButtonNever:Button", popupCanvasGroup="Canvas/RatePopup:CanvasGroup"),
    ], [hud(), title(), start_button(), exit_button(), rate_popup()], layer=L_UI)


def scene():
    return {"name": "Pelligrin", "objects": [
        camera(), ball(), game_manager(), sound(), obj("EventSystem", [comp("EventSystem")]), canvas()]}


# ---------------------------------------------------------------- templates

def obstacle(name, sprite_name, size):
    return {"root": obj(name, [
        comp("BoxCollider2D", size=list(size)),
        comp(NS + "CheckIfOutOfScreen", m_renderer=name + "/Sprite:SpriteRenderer"),
    ], [sprite("Sprite", "Sprites/World/" + sprite_name, WHITE, 2)])}


def burst(name, rotation, count, speed, lifetime, size, angle, gravity, color):
    return {"root": obj(name, [comp(NS + "ParticleAutoDestroy")], [
        obj("Sparks", [comp("ParticleSystem", material="Materials/Spark", duration=1, looping=False,
                            playOnAwake=True, startLifetime=lifetime, startSpeed=speed, startSize=size,
                            startColor=color, gravityModifier=gravity, rateOverTime=0,
                            bursts=[{"time": 0, "count": count}], shape="Cone", shapeAngle=angle, shapeRadius=0.15,
                            simulationSpace="World", colorOverLifetime=True, endColor=color[:7] + "00",
                            endSize=0.2, sortingOrder=8)], rot=rotation),
    ])}


def popup_continue():
    path = "PopupContinue"
    return {"root": obj(path, [stretch(), comp(NS + "PopupContinue", imageFillAmount=path + "/Card/Timer:Image",
                                               button=path + "/Card/ButtonContinue:Button", toBounce=path + "/Card")], [
        obj("Dim", [stretch(), img(None, "#000000a0", raycast=True)], layer=L_UI),
        ui("Card", (0, 0), (760, 760), comps=[img("UI/Round", WHITE, sliced=True, raycast=True)], children=[
            label("Title", "CONTINUE?", (0, 270), (700, 90), 64, INK),
            ui("Track", (0, 40), (300, 300), comps=[img("UI/Disc", "#e9eaf0")]),
            ui("Timer", (0, 40), (300, 300),
               comps=[comp("Image", sprite="UI/Disc", color=ACCENT, raycastTarget=False, type="Filled",
                           fillMethod="Radial360", fillOrigin=2, fillAmount=1)]),
            button("ButtonContinue", path + "/Card/ButtonContinue", (0, -250), (560, 120), "UI/Round", ACCENT,
                   on_click=[call(path, NS + "PopupContinue", "OnClickedYes")],
                   children=[ui("Label", size=(540, 100), comps=[txt("YES!", 50)])]),
        ]),
    ], layer=L_UI)}


# ---------------------------------------------------------------- resources

def resources():
    ball_px = 128
    write(RESOURCES, "Sprites/World.atlas", {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        "Ball": shape(ball_px, [{"type": "circle", "color": WHITE, "radius": 62}],
                      pixelsPerUnit=ball_px / (2 * BALL_RADIUS)),
        "Bar": shape([1500, 90], [{"type": "box", "color": INK_EDGE, "size": [1498, 88], "radius": 30},
                                  {"type": "box", "color": INK, "size": [1486, 74], "radius": 24}]),
        "Square": shape(180, [{"type": "box", "color": INK_EDGE, "size": [178, 178], "radius": 30},
                              {"type": "box", "color": INK, "size": [164, 164], "radius": 24}]),
    }})
    # Plain colour for the walls and the background, on its own texture: stretched over
    # the whole view, an atlas cell's padding would show as a fade at its edges.
    write(RESOURCES, "Sprites/Pixel.shape", shape(8, [], background=WHITE, pixelsPerUnit=8))
    write(RESOURCES, "Sprites/Spark.shape", shape(64, [
        {"type": "circle", "color": "#ffffff", "radius": 30, "feather": 22}]))
    write(RESOURCES, "Materials/Spark.mat", {"shader": "Particles/Additive", "mainTexture": "Sprites/Spark",
                                             "colors": {"_TintColor": [0.9, 0.9, 0.9, 1]}})
    write(RESOURCES, "Materials/Ball.physmat2d", {"friction": 0, "bounciness": 0})
    write(RESOURCES, "UI/Icons.atlas", {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        "Play": shape(128, [{"type": "icon", "name": "play", "size": 112}]),
        "Home": shape(128, [{"type": "icon", "name": "home", "size": 112}]),
        "Heart": shape(128, [{"type": "icon", "name": "heart", "size": 112}]),
        "Star": shape(128, [{"type": "icon", "name": "star", "size": 112}]),
    }})
    write(RESOURCES, "UI/Disc.shape", shape(256, [{"type": "circle", "color": WHITE, "radius": 126}]))
    write(RESOURCES, "UI/RoundShape.shape", shape(96, [{"type": "box", "size": [94, 94], "radius": 36}]))
    write(RESOURCES, "UI/Round.sprite", {"texture": "UI/RoundShape", "border": [40, 40, 40, 40]})

    # Sounds.
    write(RESOURCES, "Audio/Jump.synth", {"volume": 0.45, "tones": [
        {"wave": "triangle", "freq": 330, "to": 990, "duration": 0.09, "attack": 0.002, "release": 0.04},
        {"wave": "sine", "freq": 660, "to": 1320, "duration": 0.07, "volume": 0.4, "attack": 0.002,
         "release": 0.03}]})
    write(RESOURCES, "Audio/GameOver.synth", {"volume": 0.6, "tones": [
        {"wave": "noise", "duration": 0.18, "volume": 0.5, "attack": 0.001, "decay": 0.06, "lowpass": 1800}],
        "melody": [
            {"wave": "square", "tempo": 150, "start": 0.12, "volume": 0.3, "attack": 0.005, "release": 0.08,
             "lowpass": 1600, "notes": "E4:8 C4:8 A3:8 F3:8 E3:2"},
            {"wave": "triangle", "tempo": 150, "start": 0.12, "volume": 0.8, "attack": 0.005, "release": 0.1,
             "notes": "E3:8 C3:8 A2:8 F2:8 E2:2"}]})
    bar = " ".join
    # The menu: a slow arpeggio over four chords, looping.
    arp = ["C5:8 E5:8 G5:8 E5:8"] * 2 + ["A4:8 C5:8 E5:8 C5:8"] * 2 + ["F4:8 A4:8 C5:8 A4:8"] * 2 + \
          ["G4:8 B4:8 D5:8 B4:8"] * 2
    write(RESOURCES, "Audio/MusicMenu.synth", {"volume": 0.45, "length": 16 * 60 / 90, "melody": [
        {"wave": "triangle", "tempo": 90, "volume": 0.35, "attack": 0.01, "release": 0.2, "decay": 0.35,
         "notes": bar(arp)},
        {"wave": "sine", "tempo": 90, "volume": 0.5, "attack": 0.05, "release": 0.3,
         "notes": "C3:1 A2:1 F2:1 G2:1"}]})
    # The climb: a quicker pulse on the same chords.
    lead = ["C5:16 G5:16 E5:16 G5:16"] * 4 + ["A4:16 E5:16 C5:16 E5:16"] * 4 + \
           ["F4:16 C5:16 A4:16 C5:16"] * 4 + ["G4:16 D5:16 B4:16 D5:16"] * 4
    write(RESOURCES, "Audio/MusicGame.synth", {"volume": 0.45, "length": 16 * 60 / 128, "melody": [
        {"wave": "square", "tempo": 128, "volume": 0.16, "attack": 0.003, "release": 0.04, "decay": 0.08,
         "lowpass": 2400, "notes": bar(lead)},
        {"wave": "triangle", "tempo": 128, "volume": 0.55, "attack": 0.005, "release": 0.06,
         "notes": " ".join(["C3:8"] * 8 + ["A2:8"] * 8 + ["F2:8"] * 8 + ["G2:8"] * 8)},
        {"wave": "noise", "tempo": 128, "volume": 0.06, "attack": 0.001, "release": 0.02, "decay": 0.02,
         "notes": " ".join(["C7:8 R:8"] * 16)}]})


def main():
    write(SCENES, "Pelligrin.json", scene())
    write(SCENES, "index.json", ["Pelligrin"])
    write(TEMPLATES, "Rectangle.json", obstacle("Rectangle", "Bar", BAR_SIZE))
    write(TEMPLATES, "Carre.json", obstacle("Carre", "Square", (SQUARE_SIZE, SQUARE_SIZE)))
    write(TEMPLATES, "BurstStart.json", burst("BurstStart", None, 40, 9, 0.9, 0.45, 32, 1.0, "#ffffffff"))
    write(TEMPLATES, "BurstWallLeft.json", burst("BurstWallLeft", (0, 90, 0), 14, 5, 0.45, 0.35, 60, 0.3, "#ffffffe0"))
    write(TEMPLATES, "BurstWallRight.json", burst("BurstWallRight", (0, -90, 0), 14, 5, 0.45, 0.35, 60, 0.3, "#ffffffe0"))
    write(TEMPLATES, "PopupContinue.json", popup_continue())
    resources()


if __name__ == "__main__":
    main()

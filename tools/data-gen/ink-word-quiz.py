#!/usr/bin/env python3
"""Writes the ink-word quiz's scene data: the scene, its animations, sprites and sounds.

The files under data/ are what the game loads; this program only saves typing them by
hand (eight screens of anchored rectangles, four colour tables, nine animation clips).
Run it from anywhere and commit what it writes:

    python3 tools/data-gen/ink-word-quiz.py
"""
import os

from scenekit import data_dir, write_file as write, comp

SCENES = data_dir("scenes", "ink-word-quiz")
RESOURCES = data_dir("resources", "ink-word-quiz")

# ---------------------------------------------------------------- look

BG = "#141829"
CARD = "#222843"
CARD_EDGE = "#2f3658"
DIM = "#05070fcc"
WHITE = "#ffffff"
MUTED = "#9aa3c7"
INK = "#141829"       # dark text on light buttons
ACCENT = "#ffca28"    # play and replay
TRACK = "#ffffff1c"   # the drained part of a timer

# The colours of the quiz: the first four are the basic ones. Every mode has its own
# table in the scene; they are the same eight here, bright enough to read on BG.
COLOURS = [
    ("RED", "#ef5350"),
    ("BLUE", "#42a5f5"),
    ("GREEN", "#66bb6a"),
    ("YELLOW", "#ffee58"),
    ("ORANGE", "#ffa726"),
    ("PURPLE", "#ba68c8"),
    ("PINK", "#f48fb1"),
    ("WHITE", "#ffffff"),
]

# Seconds of one timer fill at speed 1 (each right answer adds 0.05 to the speed).
FILL_CLASSIC = 3.0
FILL_FINDCOLOR = 4.0
FILL_TAPCOLOR = 4.0
FILL_CHRONO = 30.0  # the whole run
COUNTER_BEAT = 0.75  # each of 3, 2, 1, Go
FADE_OUT = 0.5       # the main screen's fade when a mode is chosen

FONT = "Fonts/Bold"
UI_LAYER = 5


# ---------------------------------------------------------------- scene helpers
# Object references inside one object's own subtree are written "@." (the object
# itself) or "@./Child/Grandchild"; resolve() turns them into paths from the root.


def rect(amin, amax, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax),
                                                  "pivot": list(pivot), "anchoredPosition": list(pos),
                                                  "sizeDelta": list(size)}}


def at(anchor, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    """A rectangle of a fixed size placed at one anchor point of its parent."""
    return rect(anchor, anchor, pivot, pos, size)


def fill(inset=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * inset, -2 * inset))


def text(s, size, color=WHITE, align="MiddleCenter", **extra):
    f = {"text": s, "fontSize": size, "font": FONT, "color": color, "alignment": align, "raycastTarget": False}
    f.update(extra)
    return {"type": "Text", "fields": f}


def image(color, sprite=None, raycast=False, **extra):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    f.update(extra)
    return {"type": "Image", "fields": f}


def node(name, components, children=None, active=True):
    o = {"name": name, "layer": UI_LAYER, "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def handler(target, type_, method, **arg):
    h = {"target": target, "type": type_, "method": method}
    h.update(arg)
    return h


def button(name, placement, color, sprite, on_click=None, children=None, **image_extra):
    """A button whose own image is its target graphic."""
    fields = {"targetGraphic": "@.:Image"}
    if on_click is not None:
        fields["onClick"] = on_click
    comps = [placement, image(color, sprite, raycast=True, **image_extra), comp("Button", **fields)]
    return node(name, comps, children)


def label(name, s, size, color=WHITE, placement=None, **extra):
    return node(name, [placement or fill(), text(s, size, color, **extra)])


def icon(name, sprite, size, color=INK, pos=(0, 0)):
    return node(name, [at((0.5, 0.5), pos, (size, size)), image(color, sprite)])


def resolve(o, parent_path=""):
    path = (parent_path + "/" if parent_path else "") + o["name"]

    def fix(v):
        if isinstance(v, str) and v.startswith("@."):
            return path + v[2:]
        if isinstance(v, list):
            return [fix(x) for x in v]
        if isinstance(v, dict):
            return {k: fix(x) for k, x in v.items()}
        return v

    for c in o.get("components", []):
        if "fields" in c:
            c["fields"] = fix(c["fields"])
    for child in o.get("children", []):
        resolve(child, path)
    return o


def colour_table():
    return [{"colorName": n, "color": c} for n, c in COLOURS]


ROUND = "Sprites/Round"      # a sliced rounded box
FRAME = "Sprites/Frame"      # a sliced rounded frame (hollow)
DISC = "Sprites/Ui/disc"
RING = "Sprites/Ring"        # the timer ring
BAR = "Sprites/Bar"          # the timer bar

# ---------------------------------------------------------------- screens

CANVAS = "Canvas"
UI_TYPE = "Wendrath.GameUIController"
UI_OBJ = "GameUIController"


def backdrop():
    # Full-screen dimming that also keeps the pointer off what lies beneath.
    return node("Backdrop", [fill(), image(DIM, raycast=True)])


def card(size, pos=(0, 0), children=None):
    return node("Card", [at((0.5, 0.5), pos, size), image(CARD, ROUND, type="Sliced")], children)


def round_button(name, x, sprite, extra_components=(), children=None):
    b = button(name, at((0.5, 0), (x, 190), (150, 150)), CARD_EDGE, DISC,
               children=[icon("Icon", sprite, 84, WHITE)] + (children or []))
    b["components"].extend(extra_components)
    return b


def main_screen():
    path = CANVAS + "/MainScreen"
    title = node("Title", [at((0.5, 0.5), (0, 470), (1000, 420))], [
        label("Ink", "Ink", 190, "#ef5350", at((0.5, 0.5), (-170, 90), (420, 220))),
        label("Words", "Words", 190, "#42a5f5", at((0.5, 0.5), (70, -80), (640, 220))),
    ])
    dots = node("Dots", [at((0.5, 0.5), (0, 170), (560, 40)),
                         comp("HorizontalLayoutGroup", spacing=40, childAlignment="MiddleCenter")],
                [node("Dot%d" % i, [at((0.5, 0.5), (0, 0), (36, 36)), image(c, DISC)])
                 for i, (_, c) in enumerate(COLOURS[:6])])
    hint = label("Hint", "Read the word, or trust the ink?", 46, MUTED, at((0.5, 0.5), (0, 60), (960, 80)))
    play = button("Play", at((0.5, 0.5), (0, -220), (560, 200)), ACCENT, ROUND,
                  [handler(path, "Wendrath.MainScreen", "OnPlayButtonPressed")],
                  [label("Label", "PLAY", 96, INK)], type="Sliced")
    exit_b = round_button("Exit", -270, "Sprites/Ui/home",
                          [comp("Wendrath.ExitButton", btnInfo=path + "/Bar/Exit:Button")])
    rate_b = round_button("Rate", -90, "Sprites/Ui/star",
                          [comp("Wendrath.RateButton", btnRate=path + "/Bar/Rate:Button")])
    sound_b = round_button("Sound", 90, "Sprites/Ui/sound-on",
                           [comp("Wendrath.SoundButton", btnSound=path + "/Bar/Sound:Button",
                                 btnSoundImage=path + "/Bar/Sound/Icon:Image",
                                 soundOnSprite="Sprites/Ui/sound-on", soundOffSprite="Sprites/Ui/sound-off")])
    music_b = round_button("Music", 270, "Sprites/Ui/music-on",
                           [comp("Wendrath.MusicButton", btnMusic=path + "/Bar/Music:Button",
                                 btnMusicImage=path + "/Bar/Music/Icon:Image",
                                 musicOnSprite="Sprites/Ui/music-on", musicOffSprite="Sprites/Ui/music-off")])
    bar = node("Bar", [fill()], [exit_b, rate_b, sound_b, music_b])
    # While the screen fades out nothing on it takes the pointer.
    blocker = node("Blocker", [fill(), image("#00000000", raycast=True)], active=False)
    return node("MainScreen", [fill(), comp("CanvasGroup"),
                               comp("Animator", controller="Animations/MainScreen"),
                               comp("Wendrath.MainScreen")],
                [title, dots, hint, play, bar, blocker])


MODES = [
    ("Classic", "OnClassicModeSelected", "CLASSIC", "True or false, word by word"),
    ("Chrono", "OnChronoModeSelected", "CHRONO", "True or false, beat the clock"),
    ("FindColor", "OnFindColorModeSelected", "FIND THE COLOR", "Tap the colour it names"),
    ("TapColor", "OnTapColorModeSelected", "TAP THE COLOR", "Which one wears its name?"),
]


def select_screen():
    path = CANVAS + "/SelectMode"
    buttons = []
    for i, (key, method, name, sub) in enumerate(MODES):
        y = 250 - i * 215
        colour = COLOURS[i][1]
        buttons.append(button(key, at((0.5, 0.5), (0, y), (780, 185)), CARD_EDGE, ROUND,
                              [handler(path, "Wendrath.SelectMode", method)], [
                                  node("Swatch", [at((0, 0.5), (70, 0), (56, 56)), image(colour, DISC)]),
                                  label("Name", name, 64, WHITE, rect((0, 0.5), (1, 0.5), (0, 0.5), (130, 30), (-160, 80)),
                                        align="MiddleLeft"),
                                  label("Info", sub, 34, MUTED, rect((0, 0.5), (1, 0.5), (0, 0.5), (130, -40), (-160, 50)),
                                        align="MiddleLeft"),
                              ], type="Sliced"))
    return node("SelectMode", [fill(), comp("Wendrath.SelectMode")], [
        backdrop(),
        card((900, 1080), (0, 0), [label("Title", "CHOOSE A MODE", 72, WHITE, at((0.5, 1), (0, -95), (820, 110)))]
             + buttons),
    ], active=False)


def score_bar():
    # Score on the left, best on the right, at the top of every play screen.
    return node("Top", [rect((0, 1), (1, 1), (0.5, 1), (0, -40), (-80, 220))], [
        label("ScoreLabel", "SCORE", 40, MUTED, rect((0, 1), (0, 1), (0, 1), (0, 0), (400, 60)), align="MiddleLeft"),
        label("Score", "00", 120, WHITE, rect((0, 1), (0, 1), (0, 1), (0, -60), (400, 140)), align="MiddleLeft"),
        label("BestLabel", "BEST", 40, MUTED, rect((1, 1), (1, 1), (1, 1), (0, 0), (400, 60)), align="MiddleRight"),
        label("Best", "00", 120, ACCENT, rect((1, 1), (1, 1), (1, 1), (0, -60), (400, 140)), align="MiddleRight"),
    ])


def counter(path):
    # The countdown text: its animator plays "CounterFade" once per number.
    return node("Counter", [at((0.5, 0.5), (0, 140), (600, 320)),
                            text("", 260, WHITE),
                            comp("Animator", controller="Animations/Counter"),
                            comp("Wendrath.Counter", txtCounter=path + "/Counter:Text")])


def objective():
    return label("Objective", "", 64, WHITE, at((0.5, 0.5), (0, -225), (960, 100)))


def disc(path, controller, size=600, y=140):
    # The timer ring in the ink colour, over a faint full ring; the word in its middle.
    track = node("Track", [at((0.5, 0.5), (0, y), (size, size)), image(TRACK, RING)])
    ring = node("Disc", [at((0.5, 0.5), (0, y), (size, size)),
                         image(WHITE, RING, type="Filled", fillMethod="Radial360", fillOrigin=2,
                               fillClockwise=False, fillAmount=1),
                         comp("Animator", controller=controller),
                         comp("Wendrath.ProgressBarState")], active=False)
    word = label("Word", "", 84, WHITE, at((0.5, 0.5), (0, y), (size - 130, 140)))
    return [track, ring, word]


def mode_fields(path):
    return {"colorData": colour_table(),
            "txtScore": path + "/Top/Score:Text",
            "txtHighScore": path + "/Top/Best:Text",
            "txtCounter": path + "/Counter:Text",
            "txtObjective": path + "/Objective:Text"}


def true_false(path, type_):
    def tf(name, x, value, sprite, caption):
        return button(name, at((0.5, 0), (x, 250), (420, 220)), WHITE, ROUND,
                      [handler(path, type_, "OnAnswerButtonPressed", arg=value)],
                      [icon("Icon", sprite, 90, INK, (0, 30)),
                       label("Label", caption, 52, INK, at((0.5, 0.5), (0, -60), (400, 70)))], type="Sliced")
    return node("Answers", [fill()], [tf("True", -230, True, "Sprites/Ui/check", "TRUE"),
                                      tf("False", 230, False, "Sprites/Ui/cross", "FALSE")])


def disc_play(key, type_, controller):
    path = CANVAS + "/Play" + key
    fields = mode_fields(path)
    fields["colorImage"] = path + "/Disc:Image"
    fields["colorName"] = path + "/Word:Text"
    children = [score_bar()] + disc(path, controller) + [counter(path), objective()]
    if key == "FindColor":
        swatches = []
        for i, (n, c) in enumerate(COLOURS):
            row, col = divmod(i, 4)
            bpath = path + "/Swatches/" + n.capitalize()
            swatches.append(button(n.capitalize(), at((0.5, 0), (-345 + col * 230, 430 - row * 230), (200, 200)), c,
                                   ROUND, [handler(path, type_, "OnAnswerButtonPressed", objectArg=bpath)],
                                   type="Sliced"))
        children.append(node("Swatches", [fill()], swatches))
    else:
        children.append(true_false(path, type_))
    return node("Play" + key, [fill(), comp(type_, **fields)], children, active=False)


def tap_play():
    path = CANVAS + "/PlayTapColor"
    type_ = "Wendrath.GamePlay_TapColor"
    fields = mode_fields(path)
    fields["ColorPanel"] = path + "/ColorPanel"
    fields["ProgressBarPanel"] = path + "/ProgressBarPanel"
    buttons = []
    for k in range(4):
        row, col = divmod(k, 2)
        bpath = path + "/ColorPanel/Button%d" % k
        buttons.append(button("Button%d" % k, at((0.5, 0.5), (-225 + col * 450, 165 - row * 330), (420, 300)),
                              WHITE, FRAME, [handler(path, type_, "OnAnswerButtonPressed", objectArg=bpath)],
                              [label("Label", "", 84, WHITE, fill(20))], type="Sliced"))
    panel = node("ColorPanel", [at((0.5, 0.5), (0, -40), (900, 660))], buttons, active=False)
    bar = node("ProgressBarPanel", [rect((0, 1), (1, 1), (0.5, 1), (0, -300), (-120, 44)), image(TRACK, BAR)], [
        node("Bar", [fill(), image(WHITE, BAR, type="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=1),
                     comp("Animator", controller="Animations/TapColorTimer"),
                     comp("Wendrath.ProgressBarState")]),
    ], active=False)
    return node("PlayTapColor", [fill(), comp(type_, **fields)],
                [score_bar(), bar, panel, counter(path), objective()], active=False)


def game_over_screen():
    path = CANVAS + "/GameOver"
    c = path + "/Card"

    def action(name, sprite, caption, method, colour, text_colour, width=360):
        return button(name, at((0.5, 0.5), (0, 0), (width, 170)), colour, ROUND,
                      [handler(path, "Wendrath.GameOver", method)],
                      [icon("Icon", sprite, 64, text_colour, (-width / 2 + 64, 0)),
                       label("Label", caption, 46, text_colour, rect((0, 0), (1, 1), (0.5, 0.5), (45, 0), (-110, 0)))],
                      type="Sliced")

    row = node("Row", [at((0.5, 0), (0, 140), (800, 170)),
                       comp("HorizontalLayoutGroup", spacing=40, childAlignment="MiddleCenter")],
               [action("Rescue", "Sprites/Ui/rescue", "RESCUE", "OnRescueButtonPressed", CARD_EDGE, WHITE),
                action("Home", "Sprites/Ui/home", "HOME", "OnHomeButtonPressed", CARD_EDGE, WHITE)])
    replay = action("Replay", "Sprites/Ui/replay", "PLAY AGAIN", "OnReplayButtonPressed", ACCENT, INK, 700)
    replay["components"][0] = at((0.5, 0), (0, 350), (700, 170))
    body = [
        label("Title", "", 72, WHITE, at((0.5, 1), (0, -110), (800, 110))),
        label("ScoreLabel", "SCORE", 44, MUTED, at((0.5, 1), (0, -230), (600, 60))),
        label("Score", "00", 220, WHITE, at((0.5, 1), (0, -390), (700, 250))),
        label("Best", "HIGH SCORE : 00", 52, ACCENT, at((0.5, 1), (0, -560), (800, 80))),
        replay, row,
    ]
    return node("GameOver", [fill(), comp("Wendrath.GameOver", txtTitle=c + "/Title:Text", txtScore=c + "/Score:Text",
                                          txtHighScore=c + "/Best:Text", btnRescue=c + "/Row/Rescue")],
                [backdrop(), card((880, 1080), (0, 0), body)], active=False)


def quit_screen():
    path = CANVAS + "/Quit-Confirm"

    def choice(name, x, caption, method, colour, text_colour):
        return button(name, at((0.5, 0), (x, 90), (300, 160)), colour, ROUND,
                      [handler(path, "Wendrath.QuitConfirm", method)],
                      [label("Label", caption, 60, text_colour)], type="Sliced")

    return node("Quit-Confirm", [fill(), comp("Wendrath.QuitConfirm")], [
        backdrop(),
        card((820, 520), (0, 0), [
            label("Title", "QUIT THE GAME?", 72, WHITE, at((0.5, 1), (0, -100), (760, 110))),
            label("Info", "Your records are kept.", 44, MUTED, at((0.5, 1), (0, -190), (760, 70))),
            choice("Yes", -175, "YES", "OnYesButtonPressed", CARD_EDGE, WHITE),
            choice("No", 175, "NO", "OnNoButtonPressed", ACCENT, INK),
        ]),
    ], active=False)


def scene():
    ui_fields = {
        "MainScreen": CANVAS + "/MainScreen",
        "SelectModeScreen": CANVAS + "/SelectMode",
        "GamePlayScreen_Classic": CANVAS + "/PlayClassic",
        "GamePlayScreen_Chrono": CANVAS + "/PlayChrono",
        "GamePlayScreen_FindColor": CANVAS + "/PlayFindColor",
        "GamePlayScreen_TapColor": CANVAS + "/PlayTapColor",
        "GameOverScreen": CANVAS + "/GameOver",
        "QuitConfirmScreen": CANVAS + "/Quit-Confirm",
    }
    canvas = node(CANVAS, [
        comp("RectTransform"),
        comp("Canvas", renderMode="ScreenSpaceOverlay"),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5),
    ], [
        node("Background", [fill(), image(BG)]),
        main_screen(),
        select_screen(),
        disc_play("Classic", "Wendrath.GamePlay_Classic", "Animations/ClassicTimer"),
        disc_play("Chrono", "Wendrath.GamePlay_Chrono", "Animations/ChronoTimer"),
        disc_play("FindColor", "Wendrath.GamePlay_FindColor", "Animations/FindColorTimer"),
        tap_play(),
        game_over_screen(),
        quit_screen(),
    ])
    resolve(canvas)
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [comp("Camera", orthographic=True, orthographicSize=10, backgroundColor=BG,
                             nearClipPlane=0.3, farClipPlane=100),
                        comp("AudioListener")]},
        {"name": "EventSystem", "components": [comp("EventSystem")]},
        {"name": UI_OBJ, "components": [
            comp(UI_TYPE, **ui_fields),
            comp("Wendrath.InputManager", eventSystem="EventSystem:EventSystem"),
            comp("AudioSource", playOnAwake=False),
            comp("Wendrath.AudioManager", audioSource=UI_OBJ + ":AudioSource", clickSound="Audio/Click",
                 answerSound="Audio/Answer", gameOverSound="Audio/GameOver"),
            comp("Wendrath.VideoAds"),
        ]},
        {"name": "BackgroundMusic", "components": [
            comp("AudioSource", clip="Audio/Music", loop=True, playOnAwake=False, volume=0.45),
            comp("Wendrath.BackgroundMusic"),
        ]},
        canvas,
    ]
    return {"name": "Wendrath", "objects": objects}


# ---------------------------------------------------------------- animations


def clip(length, curves, events=(), wrap="once"):
    c = {"length": length, "wrap": wrap, "curves": curves}
    if events:
        c["events"] = list(events)
    return c


def curve(prop, keys, path="", component=None):
    c = {"path": path, "property": prop, "keys": keys}
    if component:
        c["component"] = component
    return c


def fill_timer(name, trigger, seconds):
    """A timer: idle until its trigger, then one fill that ends the run at its end."""
    write(os.path.join(RESOURCES, "Animations", name + "Fill.anim"),
          clip(seconds, [curve("fillAmount", [[0, 1], [seconds, 0]], component="Image")],
               [{"time": seconds, "function": "OnCircleAnimationCompleted"}]))
    write(os.path.join(RESOURCES, "Animations", name + "Timer.controller"), {
        "parameters": [{"name": trigger, "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Fill", "clip": "Animations/" + name + "Fill", "loop": False}],
        "defaultState": "Idle",
        "transitions": [{"from": "*", "to": "Fill", "conditions": [{"parameter": trigger}],
                         "canTransitionToSelf": True}],
    })


def animations():
    a = os.path.join(RESOURCES, "Animations")
    write(os.path.join(a, "MainShown.anim"),
          clip(0.01, [curve("alpha", [[0, 1]], component="CanvasGroup"), curve("active", [[0, 0]], "Blocker")]))
    write(os.path.join(a, "MainFadeOut.anim"),
          clip(FADE_OUT, [curve("alpha", [[0, 1], [FADE_OUT, 0]], component="CanvasGroup"),
                          curve("active", [[0, 1]], "Blocker")]))
    write(os.path.join(a, "MainScreen.controller"), {
        "parameters": [{"name": "fadeout", "type": "trigger"}, {"name": "reset", "type": "trigger"}],
        "states": [{"name": "Shown", "clip": "Animations/MainShown", "loop": False},
                   {"name": "FadeOut", "clip": "Animations/MainFadeOut", "loop": False}],
        "defaultState": "Shown",
        "transitions": [
            {"from": "*", "to": "FadeOut", "conditions": [{"parameter": "fadeout"}], "canTransitionToSelf": False},
            {"from": "*", "to": "Shown", "conditions": [{"parameter": "reset"}], "canTransitionToSelf": True},
        ],
    })
    beat = COUNTER_BEAT
    write(os.path.join(a, "CounterFade.anim"),
          clip(beat, [curve("scale.x", [[0, 1.5], [0.25, 1.0]]), curve("scale.y", [[0, 1.5], [0.25, 1.0]]),
                      curve("color.a", [[0, 1], [0.45, 1], [beat, 0]], component="Text")],
               [{"time": beat, "function": "OnCounterAnimationDone"}]))
    write(os.path.join(a, "CounterOff.anim"), clip(0.01, [curve("color.a", [[0, 0]], component="Text")]))
    write(os.path.join(a, "Counter.controller"), {
        "parameters": [{"name": "CounterFade", "type": "trigger"}, {"name": "TurnOff", "type": "trigger"}],
        "states": [{"name": "Idle"},
                   {"name": "CounterFade", "clip": "Animations/CounterFade", "loop": False},
                   {"name": "TurnOff", "clip": "Animations/CounterOff", "loop": False}],
        "defaultState": "Idle",
        "transitions": [
            {"from": "*", "to": "CounterFade", "conditions": [{"parameter": "CounterFade"}], "canTransitionToSelf": True},
            {"from": "*", "to": "TurnOff", "conditions": [{"parameter": "TurnOff"}], "canTransitionToSelf": True},
        ],
    })
    fill_timer("Classic", "FillProgressBar", FILL_CLASSIC)
    fill_timer("Chrono", "FillProgressBar_Chrono", FILL_CHRONO)
    fill_timer("FindColor", "FillProgressBar", FILL_FINDCOLOR)
    fill_timer("TapColor", "FillProgressBar_TapColor", FILL_TAPCOLOR)


# ---------------------------------------------------------------- sprites and sounds


def sprites():
    s = os.path.join(RESOURCES, "Sprites")
    # Rounded boxes for nine-slicing: 40-pixel corners on a 128-pixel square.
    write(os.path.join(s, "RoundArt.shape"), {"size": 128, "shapes": [{"type": "box", "radius": 40, "color": WHITE}]})
    write(os.path.join(s, "Round.sprite"), {"texture": "Sprites/RoundArt", "border": [44, 44, 44, 44]})
    write(os.path.join(s, "FrameArt.shape"), {"size": 128, "shapes": [
        {"type": "box", "radius": 40, "color": WHITE},
        {"type": "box", "size": [108, 108], "radius": 30, "hole": True}]})
    write(os.path.join(s, "Frame.sprite"), {"texture": "Sprites/FrameArt", "border": [44, 44, 44, 44]})
    write(os.path.join(s, "Bar.shape"), {"size": [1024, 48], "shapes": [{"type": "box", "radius": 24, "color": WHITE}]})
    write(os.path.join(s, "Ring.shape"), {"size": 512, "shapes": [{"type": "ring", "radius": 236, "thickness": 36}]})
    icons = {
        "disc": [{"type": "circle"}],
        "home": [{"type": "icon", "name": "home", "size": 100}],
        "star": [{"type": "icon", "name": "star", "size": 96}],
        "sound-on": [{"type": "icon", "name": "volume-up", "size": 100}],
        "sound-off": [{"type": "icon", "name": "volume-off", "size": 100}],
        "music-on": [{"type": "icon", "name": "music", "size": 92}],
        "music-off": [{"type": "icon", "name": "music", "size": 92, "color": "#ffffff80"},
                      {"type": "line", "from": [22, 106], "to": [106, 22], "width": 12}],
        "check": [{"type": "icon", "name": "check", "size": 100}],
        "cross": [{"type": "icon", "name": "times", "size": 100}],
        "replay": [{"type": "icon", "name": "refresh", "size": 96}],
        "rescue": [{"type": "icon", "name": "life-ring", "size": 96}],
    }
    write(os.path.join(s, "Ui.atlas"), {"padding": 2, "pixelsPerUnit": 100,
                                        "sprites": {n: {"size": 128, "shapes": sh} for n, sh in icons.items()}})


def sounds():
    a = os.path.join(RESOURCES, "Audio")
    write(os.path.join(a, "Click.synth"), {"volume": 0.5, "tones": [
        {"wave": "sine", "freq": 1200, "to": 900, "duration": 0.05, "attack": 0.001, "release": 0.03}]})
    write(os.path.join(a, "Answer.synth"), {"volume": 0.55, "tones": [
        {"wave": "triangle", "freq": "E5", "duration": 0.07, "attack": 0.002, "release": 0.04},
        {"wave": "triangle", "freq": "B5", "start": 0.05, "duration": 0.09, "attack": 0.002, "release": 0.06}]})
    write(os.path.join(a, "GameOver.synth"), {"volume": 0.6, "melody": [
        {"wave": "square", "tempo": 180, "volume": 0.35, "attack": 0.004, "release": 0.08, "decay": 0.25,
         "lowpass": 2200, "notes": "G4:8 E4:8 C4:8 G3:4"},
        {"wave": "triangle", "tempo": 180, "volume": 0.6, "attack": 0.004, "release": 0.2, "decay": 0.5,
         "notes": "R:4 R:8 C3:2"}]})
    write(os.path.join(a, "Music.synth"), {"volume": 0.4, "length": 12.0, "melody": [
        {"wave": "triangle", "tempo": 100, "volume": 0.5, "attack": 0.01, "release": 0.2, "decay": 0.8,
         "notes": "C3:2 C3:2 A2:2 A2:2 F2:2 F2:2 G2:2 G2:2 C3:2 C3:2"},
        {"wave": "sine", "tempo": 100, "volume": 0.3, "attack": 0.005, "release": 0.08, "decay": 0.25,
         "notes": "E5:8 G5:8 C6:8 G5:8 E5:8 G5:8 C6:8 G5:8 "
                  "E5:8 A5:8 C6:8 A5:8 E5:8 A5:8 C6:8 A5:8 "
                  "F5:8 A5:8 C6:8 A5:8 F5:8 A5:8 C6:8 A5:8 "
                  "D5:8 G5:8 B5:8 G5:8 D5:8 G5:8 B5:8 G5:8 "
                  "E5:8 G5:8 C6:8 G5:8 E5:4 R:4"},
        {"wave": "sine", "tempo": 100, "volume": 0.15, "attack": 0.1, "release": 0.4, "decay": 1.5,
         "notes": "G4:1 A4:1 F4:2 G4:2 E4:1"}]})


def main():
    write(os.path.join(SCENES, "Wendrath.json"), scene())
    animations()
    sprites()
    sounds()


if __name__ == "__main__":
    main()

"""Builders shared by the scene-data generators in this folder.

A generator imports what it uses (`from scenekit import obj, comp, rt, ...`); each builder returns the
plain dict or list that goes into a scene, template or resource file, with its keys in the order the
committed files have them. A generator whose own variant writes something else keeps that variant.
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))  # the repository
WHITE = "#ffffff"
L_UI = 5  # the UI layer


def data_dir(kind, game):
    """The folder data/<kind>/<game> in the repository (kind: scenes, templates or resources)."""
    return os.path.join(ROOT, "data", kind, game)


# ---------------------------------------------------------------- files

def write_file(path, doc):
    """Writes doc as indented JSON at path, making its folder first."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def write(folder, name, doc):
    """Writes doc as indented JSON at folder/name (name may hold sub-folders)."""
    write_file(os.path.join(folder, name), doc)


# ---------------------------------------------------------------- objects and components

def r(v, n=4):
    """Rounds a value to n decimals (4 by default), so the files keep short numbers."""
    return round(v, n)


def obj(name, comps=None, children=None, pos=None, scale=None, tag=None, layer=None, active=None, *,
        rot=None, digits=None):
    """An object: name, then tag, layer, active, position, rotation, scale, components, children when given."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is False:
        o["active"] = False
    if pos is not None:
        o["position"] = [r(v, digits) for v in pos] if digits is not None else list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    o["components"] = comps or []
    if children:
        o["children"] = children
    return o


def comp(type_, enabled=None, **fields):
    """A component of type_ with its fields; enabled=False writes it switched off."""
    c = {"type": type_}
    if enabled is False:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def call(target, type_, method, arg=None, dynamic=False):
    """A persistent event call: target object, component type and method, with an optional argument."""
    c = {"target": target, "type": type_, "method": method}
    if arg is not None:
        c["arg"] = arg
    if dynamic:
        c["dynamic"] = True
    return c


def shape(size, shapes, **extra):
    """A shape sprite: its pixel size, its shapes, then any further keys as given."""
    d = {"size": size, "shapes": shapes}
    d.update(extra)
    return d


def icon_atlas(names, size=112):
    """A sprite atlas of the named icon glyphs, each drawn size pixels across on a 128-pixel cell."""
    return {"padding": 2, "pixelsPerUnit": 100, "sprites": {
        name: shape(128, [{"type": "icon", "name": name, "size": size}]) for name in names}}


def write_ui_sprites(folder):
    """Writes the plain UI sprites under folder/UI: the rounded pill and the card, both nine-sliced."""
    write(folder, "UI/PillShape.shape", shape(128, [{"type": "box", "size": [126, 126], "radius": 60}]))
    write(folder, "UI/Pill.sprite", {"texture": "UI/PillShape", "border": [62, 62, 62, 62]})
    write(folder, "UI/CardShape.shape", shape(96, [{"type": "box", "size": [94, 94], "radius": 34}]))
    write(folder, "UI/Card.sprite", {"texture": "UI/CardShape", "border": [40, 40, 40, 40]})


def camera_2d(size, background, adjust=True, extra=None, pos=(0, 0, -10)):
    """The orthographic "Main Camera" with its listener; adjust keeps the view's width at every screen shape."""
    comps = [comp("Camera", orthographic=True, orthographicSize=size, backgroundColor=background, nearClipPlane=0.3,
                  farClipPlane=100)]
    if adjust:
        comps.append(comp("CameraAdjust", width=1080, height=1920, startFOV=size))
    comps.append(comp("AudioListener"))
    return obj("Main Camera", comps + (extra or []), pos=pos, tag="MainCamera")


# ---------------------------------------------------------------- UI

def rt(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), amin=None, amax=None, *, digits=None):
    """A RectTransform at pos with size; amin/amax override the anchor; digits rounds the position."""
    if digits is not None:
        pos = [r(pos[0], digits), r(pos[1], digits)]
    return comp("RectTransform", anchorMin=list(amin or anchor), anchorMax=list(amax or anchor), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch():
    """A RectTransform filling its parent."""
    return rt(size=(0, 0), amin=(0, 0), amax=(1, 1))


def ui(name, transform, comps=None, children=None, active=None, layer=L_UI):
    """A UI object on the UI layer: its RectTransform first, then its components."""
    return obj(name, [transform] + (comps or []), children, layer=layer, active=active)


def img(sprite=None, color=WHITE, sliced=False, raycast=False):
    """An Image component; sliced draws the sprite nine-sliced, raycast lets it take pointer events."""
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if sliced:
        f["type"] = "Sliced"
    return comp("Image", **f)


def txt(text, size=48, color=WHITE, align="MiddleCenter", spacing=None):
    """A bold Text component that lets pointer events through; spacing sets the line spacing."""
    f = {"text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
         "font": "Fonts/Bold"}
    if spacing:
        f["lineSpacing"] = spacing
    return comp("Text", **f)


def label(name, text, transform, size, color=WHITE, align="MiddleCenter", active=None, extra=None):
    """A UI object holding one text, with any extra components after it."""
    return ui(name, transform, [txt(text, size, color, align)] + (extra or []), active=active)


def icon(name, icon_name, transform, color=WHITE):
    """A UI object showing the sprite UI/Icons/<icon_name>."""
    return ui(name, transform, [img("UI/Icons/" + icon_name, color)])


def button(name, path, transform, color, handler, children=None, active=None, sprite="UI/Pill", extra=None):
    """A button on a tinted sprite (nine-sliced when it is UI/Pill); handler is one call or a list of calls."""
    on_click = handler if isinstance(handler, list) else [handler]
    return ui(name, transform, [img(sprite, color, sliced=sprite == "UI/Pill", raycast=True),
                                comp("Button", targetGraphic=path + ":Image", onClick=on_click)] + (extra or []),
              children, active=active)


# ---------------------------------------------------------------- UI, the rect/text/image family
# Some generators write these components with their fields in another order (the font before the colour,
# the sprite after the raycast flag); these builders keep that order.

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    """A RectTransform given as anchors, pivot, position and size; anchor_max defaults to anchor_min."""
    return comp("RectTransform", anchorMin=list(anchor_min), anchorMax=list(anchor_max or anchor_min),
                pivot=list(pivot), anchoredPosition=list(pos), sizeDelta=list(size))


def centred(pos, size):
    """A RectTransform anchored at its parent's centre."""
    return rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), pos, size)


def text(value, size, color=WHITE, align="MiddleCenter", spacing=None):
    """A bold Text component (font before colour) that lets pointer events through."""
    f = {"text": value, "fontSize": size, "font": "Fonts/Bold", "color": color, "alignment": align,
         "raycastTarget": False}
    if spacing:
        f["lineSpacing"] = spacing
    return comp("Text", **f)


def image(color, sprite="UI/Panel", sliced=True, raycast=False):
    """An Image component, colour first, on the nine-sliced UI/Panel sprite by default."""
    f = {"color": color, "raycastTarget": raycast, "sprite": sprite}
    if sliced:
        f["type"] = "Sliced"
    return comp("Image", **f)


def ui_object(name, components, children=None, active=True):
    """A UI object written name, layer, components, children, then active (the order some scenes keep)."""
    o = {"name": name, "layer": L_UI, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def ui_at(name, pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), comps=None, children=None, active=None,
          pivot=(0.5, 0.5)):
    """A UI object whose RectTransform is given by position, size, anchor and pivot."""
    return ui(name, rt(pos, size, anchor, pivot), comps, children, active)

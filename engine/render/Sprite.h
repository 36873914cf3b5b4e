// Sprites: named rectangles of a texture with a pivot and a pixels-per-unit scale, and
// sprite atlases that pack many sprites into one texture.
//
// Files under data/resources (JSON unless said otherwise):
//   X.png      a picture; loads as a Texture (repeat wrap) and as a Sprite of the whole
//              picture (100 pixels per unit, centred pivot)
//   X.shape    shape art (ShapeArt.h) with optional "pixelsPerUnit" and "pivot"; loads
//              as a Texture (clamped) and as a Sprite
//   X.sprite   {"texture": "Textures/Sheet", "rect": [x, y, w, h] (pixels, lower-left
//              origin; default the whole texture), "pivot": [0.5, 0.5],
//              "pixelsPerUnit": 100, "border": [l, b, r, t]}
//   X.atlas    {"padding": 2, "pixelsPerUnit": 100,
//               "sprites": {"circle1": {shape art, plus "pivot"/"pixelsPerUnit"},
//                           "coin": {"image": "Textures/Coin"}}}
//              loads as a SpriteAtlas; its sprites also load as Sprites by the path
//              "X/circle1" (and scene data refers to them that way).
//
//   auto s = LoadSprite("UI/Menu/sound-on-128");
//   Bounds b = s->LocalBounds();   // in units, unscaled, around the pivot
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Rect rect;             // in texture pixels, lower-left origin
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle
    float pixelsPerUnit = 100;
    Vec4 border{0};        // 9-slice borders in pixels: left, bottom, right, top

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, const std::string& name = {});
    // Size in units, unscaled.
    Vec2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The sprite's own bounds in its object's local space (z extent 0).
    Bounds LocalBounds() const;
    // Texture coordinates: (u0, v0, u1, v1), v up.
    Vec4 UV() const;
};

class SpriteAtlas : public Asset {
public:
    std::shared_ptr<Texture> texture;
    std::vector<std::shared_ptr<Sprite>> sprites;  // sorted by name
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::vector<std::string> Names() const;
    int Count() const { return int(sprites.size()); }
};

// A sprite by resource path: a sprite file, or "AtlasPath/SpriteName". None when missing.
std::shared_ptr<Sprite> LoadSprite(const std::string& path, int owner = -1);

// Scene data names sprites by path, atlas sprites included.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : DumpReturns<std::shared_ptr<Sprite>> {
    static void Load(std::shared_ptr<Sprite>& v, const json& j, LoadContext& ctx);
    static void DumpInto(const std::shared_ptr<Sprite>& v, const DumpContext&, json& out) {
        if (v) detail::WriteString(out, v->path);
        else detail::WriteNull(out);
    }
    static void Copy(std::shared_ptr<Sprite>& d, const std::shared_ptr<Sprite>& s, const RemapContext&) { d = s; }
    static bool IsMissing(const std::shared_ptr<Sprite>& v) { return !v; }
};

}  // namespace engine

/*
 * Loads textures, sprites and sprite atlases from resource files, and finds sprites by path. The
 * three loaders registered at the end call each other through Assets::Load: a sprite asks for its
 * texture or its atlas, and an atlas asks for the image textures it packs. Shape pictures and
 * atlas sheets are only measured and laid out at load time; a closure kept by the deferred texture
 * draws the pixels later. Loaders report bad data by throwing, while the closures, which run after
 * the load has returned, log it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/ShapeArt.h"

namespace fs = std::filesystem;

namespace engine {

std::shared_ptr<Texture> FontAtlasTexture(const std::string& file, const std::string& path, int owner);

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Zero and negative scales fall back to 100.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->name = name;
    return s;
}

Bounds Sprite::LocalBounds() const {
    Vec2 size = Size();
    // The bounds are relative to the pivot, which sits at the origin. A sprite of size 2 x 1 with
    // pivot (0, 0) has its centre at (1, 0.5); the second vector holds half extents, so it is (1,
    // 0.5) as well.
    Vec2 center = (Vec2(0.5f) - pivot) * size;
    return {Vec3(center, 0), Vec3(size * 0.5f, 0)};
}

Vec4 Sprite::UV() const {
    // Without a usable texture size the division below would be by zero, so the full range is
    // returned.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
    float w = float(texture->Width()), h = float(texture->Height());
    return {rect.x / w, rect.y / h, rect.XMax() / w, rect.YMax() / h};
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& n) const {
    for (const auto& s : sprites)
        if (s->name == n) return s;
    return nullptr;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& s : sprites) out.push_back(s->name);
    return out;
}

// The whole path is tried as a sprite first, so a sprite of its own wins over an atlas entry.
// Otherwise the last slash splits it: "ui/icons/star" looks up "star" in the atlas "ui/icons". A
// path with no slash, or only a leading one, names no atlas and gives null.
std::shared_ptr<Sprite> LoadSprite(const std::string& path, int owner) {
    if (auto s = Assets::Load<Sprite>(path, owner)) return s;
    auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return nullptr;
    auto atlas = Assets::Load<SpriteAtlas>(path.substr(0, slash), owner);
    return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

// Null clears the field. A value of the wrong type reports an error and leaves the field as it
// was, whereas a path that finds nothing reports an error and leaves it null.
void FieldCodec<std::shared_ptr<Sprite>>::Load(std::shared_ptr<Sprite>& v, const json& j, LoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) {
        ctx.Error("expected a sprite path, got " + j.dump());
        return;
    }
    v = LoadSprite(j.get<std::string>(), LoadContextOwner(ctx));
    if (!v) ctx.Error("sprite " + j.get<std::string>() + " not found");
}

// ---- loaders ----

namespace {

json ReadJsonFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file);
    // Parsing runs with exceptions off and yields a discarded value on bad input, so the error
    // thrown below can name the file.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error(file + " is not valid JSON");
    return j;
}

std::string Ext(const std::string& file) { return fs::path(file).extension().string(); }

// The size of a shape picture; a description that cannot be drawn fails its load here.
std::pair<int, int> ShapeSize(const json& j, const std::string& where) {
    std::string err;
    int w = 0, h = 0;
    if (!ShapeArt::Measure(j, w, h, err)) throw std::runtime_error(where + ": " + err);
    return {w, h};
}

// The picture of a description that ShapeSize accepted.
Image DrawShape(const json& j, const std::string& where) {
    std::string err;
    Image img = ShapeArt::Render(j, err);
    if (img.Empty()) Log::Error(where + ": " + err);
    return img;
}

// A missing or unreadable pivot gives the centre, (0.5, 0.5).
Vec2 ReadPivot(const json& j) {
    Vec2 p(0.5f);
    float f[2];
    if (j.contains("pivot") && ReadVec(j["pivot"], f, 2)) p = {f[0], f[1]};
    return p;
}

std::shared_ptr<Asset> LoadTexture(const std::string& file, const std::string& path, int owner) {
    std::string ext = Ext(file);
    if (ext == ".font") return FontAtlasTexture(file, path, owner);
    if (ext == ".shape") {
        // Drawn when first needed: headless runs that draw nothing never pay for it.
        auto j = std::make_shared<const json>(ReadJsonFile(file));
        auto [w, h] = ShapeSize(*j, file);
        // The closure shares ownership of the parsed description, so it stays alive until the
        // picture is drawn. The size has to be known now because sprites take their rectangles
        // from it before any pixels exist.
        auto t = Texture::Deferred(w, h, [j, file] { return DrawShape(*j, file); });
        t->wrap = j->value("wrap", std::string("clamp")) == "repeat" ? WrapMode::Repeat : WrapMode::Clamp;
        t->filter = j->value("filter", std::string("bilinear")) == "point" ? FilterMode::Point : FilterMode::Bilinear;
        return t;
    }
    std::string err;
    Image img = ReadImageFile(file, &err);
    if (img.Empty()) throw std::runtime_error(err);
    auto t = Texture::FromImage(std::move(img));
    // Image files repeat by default, unlike shapes, which clamp unless they ask for "repeat".
    t->wrap = WrapMode::Repeat;
    return t;
}

std::shared_ptr<Asset> LoadSpriteFile(const std::string& file, const std::string& path, int owner) {
    std::string ext = Ext(file);
    if (ext == ".png" || ext == ".shape") {
        // Loading the same path as a Texture makes the sprite use that asset, not a second
        // decoding of the file. A shape file is then read again here for its scale and pivot,
        // which the texture does not carry.
        auto tex = Assets::Load<Texture>(path, owner);
        if (!tex) return nullptr;
        float ppu = 100;
        Vec2 pivot(0.5f);
        if (ext == ".shape") {
            json j = ReadJsonFile(file);
            ppu = j.value("pixelsPerUnit", 100.0f);
            pivot = ReadPivot(j);
        }
        return Sprite::Create(tex, {0, 0, float(tex->Width()), float(tex->Height())}, pivot, ppu);
    }
    json j = ReadJsonFile(file);
    if (j.contains("atlas")) {
        auto atlas = Assets::Load<SpriteAtlas>(j.value("atlas", std::string()), owner);
        auto s = atlas ? atlas->GetSprite(j.value("name", std::string())) : nullptr;
        if (!s) throw std::runtime_error(file + ": atlas sprite not found");
        return std::make_shared<Sprite>(*s);  // the loader renames what it returns
    }
    auto tex = Assets::Load<Texture>(j.value("texture", std::string()), owner);
    if (!tex) throw std::runtime_error(file + ": texture " + j.value("texture", std::string()) + " not found");
    Rect r{0, 0, float(tex->Width()), float(tex->Height())};
    float f[4];
    // The rectangle is x, y, width and height in texture pixels, as UV() divides it by the
    // texture's size. Without one the sprite covers the whole texture.
    if (j.contains("rect") && ReadVec(j["rect"], f, 4)) r = {f[0], f[1], f[2], f[3]};
    auto s = Sprite::Create(tex, r, ReadPivot(j), j.value("pixelsPerUnit", 100.0f));
    if (j.contains("border") && ReadVec(j["border"], f, 4)) s->border = {f[0], f[1], f[2], f[3]};
    return s;
}

std::shared_ptr<Asset> LoadAtlas(const std::string& file, const std::string& path, int owner) {
    json j = ReadJsonFile(file);
    // The conditional mixes an element with a temporary, so this is a copy, and it stays valid
    // when `j` is moved from below.
    const json& list = j.contains("sprites") ? j["sprites"] : json::object();
    if (!list.is_object()) throw std::runtime_error(file + ": \"sprites\" must be an object of name -> sprite");
    int pad = std::clamp(j.value("padding", 2), 0, 64);
    float ppuDefault = j.value("pixelsPerUnit", 100.0f);
    // Each sprite is a shape description or an image texture; the sheet is drawn when first
    // needed, from the sizes and places worked out here.
    struct Entry {
        std::string name;
        std::shared_ptr<Texture> image;  // or the shape `d`
        const json* d = nullptr;
        Vec2 pivot;
        float ppu;
        int width = 0, height = 0;
        int x = 0, y = 0;
    };
    auto doc = std::make_shared<const json>(std::move(j));
    // Here both branches are lvalues, so this refers into `doc` itself. Entries keep pointers to
    // these elements, which is why the description must live as long as the entries do.
    const json& sprites = doc->contains("sprites") ? (*doc)["sprites"] : list;
    std::vector<Entry> entries;
    for (auto& [n, d] : sprites.items()) {
        Entry e;
        e.name = n;
        e.pivot = ReadPivot(d);
        e.ppu = d.value("pixelsPerUnit", ppuDefault);
        if (d.contains("image")) {
            e.image = Assets::Load<Texture>(d.value("image", std::string()), owner);
            if (!e.image) throw std::runtime_error(file + ": image " + d.value("image", std::string()) + " not found");
            e.width = e.image->Width(), e.height = e.image->Height();
        } else {
            e.d = &d;
            std::tie(e.width, e.height) = ShapeSize(d, file + " sprite " + n);
        }
        entries.push_back(std::move(e));
    }
    // Shelf packing, tallest first, into the smallest square-ish power of two that fits.
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Only indices are sorted, so entries stay in document order; the stable sort keeps sprites of
    // equal height in that order too, making the layout repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries[a].height > entries[b].height; });
    int W = 64, H = 64;
    // Each round lays out everything afresh at the current size and doubles the smaller side if
    // something does not fit. With padding 2, sprites of 40 x 40 and 30 x 30 fail at 64 x 64: the
    // second needs a new shelf at y = 44, and 44 + 30 + 2 = 76 is too high. At 128 x 64 it goes
    // beside the first, at (44, 2).
    for (;;) {
        int x = pad, y = pad, row = 0;
        bool fits = true;
        for (size_t i : order) {
            Entry& e = entries[i];
            if (x + e.width + pad > W) {
                x = pad;
                y += row + pad;
                row = 0;
            }
            // The first test catches a sprite too wide even for a shelf of its own, the second one
            // that would cross the top padding of the sheet.
            if (e.width + 2 * pad > W || y + e.height + pad > H) {
                fits = false;
                break;
            }
            e.x = x;
            e.y = y;
            x += e.width + pad;
            row = std::max(row, e.height);
        }
        if (fits) break;
        if (W > 8192) throw std::runtime_error(file + ": sprites do not fit an 8192 atlas");
        if (W <= H) W *= 2;
        else H *= 2;
    }
    // The sheet ends a padding past its last sprite: the rest of the power of two would
    // only hold transparent pixels, in memory and in the driver. Sprites keep their places.
    int usedW = 0, usedH = 0;
    for (const Entry& e : entries) {
        usedW = std::max(usedW, e.x + e.width + pad);
        usedH = std::max(usedH, e.y + e.height + pad);
    }
    // In the example above the sheet shrinks from 128 x 64 to 76 x 44. An atlas without sprites
    // keeps the starting 64 x 64.
    if (!entries.empty()) {
        W = std::min(W, std::max(1, usedW));
        H = std::min(H, std::max(1, usedH));
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    // The closure copies the entries and holds `doc`, which keeps both the image textures and the
    // shape descriptions they point to alive until the sheet is drawn.
    atlas->texture = Texture::Deferred(
        W, H,
        [doc, entries, W, H, file] {
            Image sheet(W, H, {255, 255, 255, 0});
            for (const auto& e : entries) {
                if (e.image) sheet.Blit(e.image->Pixels(), e.x, e.y);
                else sheet.Blit(DrawShape(*e.d, file + " sprite " + e.name), e.x, e.y);
            }
            return sheet;
        },
        fs::path(file).stem().string());
    for (auto& e : entries) {
        auto s = Sprite::Create(atlas->texture, {float(e.x), float(e.y), float(e.width), float(e.height)}, e.pivot,
                                e.ppu, e.name);
        // The same form that LoadSprite splits at its last slash.
        s->path = path + "/" + e.name;
        s->file = file;
        atlas->sprites.push_back(s);
    }
    // Sorting by name puts Names() in alphabetical order; the places on the sheet are already
    // fixed in each rectangle.
    std::sort(atlas->sprites.begin(), atlas->sprites.end(), [](auto& a, auto& b) { return a->name < b->name; });
    return atlas;
}

}  // namespace

// Texture and Sprite both accept ".shape" and ".png", so one such path can be loaded as either
// type, and LoadSpriteFile relies on the Texture loader for it.
void RegisterSpriteLoaders() {
    Assets::RegisterLoader(typeid(Texture), {"resources", {".png", ".jpg", ".shape", ".font"}, LoadTexture});
    Assets::RegisterLoader(typeid(Sprite), {"resources", {".sprite", ".shape", ".png", ".jpg"}, LoadSpriteFile});
    Assets::RegisterLoader(typeid(SpriteAtlas), {"resources", {".atlas"}, LoadAtlas});
}

}  // namespace engine

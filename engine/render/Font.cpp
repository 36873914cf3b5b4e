/*
 * Turns TrueType files into glyph atlases, one per pixel size, and finds those files by name.
 * Requests for a size pass through FaceFor, which opens the face on first use and stamps it with
 * the current frame. GetGlyph then rasterises a character it has not met, packs it into the atlas
 * and enlarges the atlas when there is no room. Generations and a growth counter, shared by all
 * fonts, tell layouts and drawing passes that their texture coordinates are stale. The caches take
 * no locks, so callers must keep to one thread.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;

namespace engine {

std::u32string DecodeUtf8(const std::string& s) {
    TextAsset t;
    t.text = s;
    return t.CodePoints();
}

namespace {

// Runs the start-up once and remembers the outcome, so a failure is logged once and not tried
// again. A library already started elsewhere is used as it is.
bool EnsureTtf() {
    static bool ok = [] {
        if (TTF_WasInit()) return true;
        if (TTF_Init() != 0) {
            Log::Error(std::string("font library failed to start: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

std::vector<std::string>& SearchDirs() {
    static std::vector<std::string> dirs = [] {
        std::vector<std::string> d;
#ifdef ARCADE_GENERATED_DIR
        d.push_back(std::string(ARCADE_GENERATED_DIR) + "/fonts");
#endif
        return d;
    }();
    return dirs;
}

// Lookups do not descend into subfolders, which is why the nested folders are listed beside their
// parent.
const std::vector<std::string>& SystemDirs() {
    static const std::vector<std::string> d = {"/usr/share/fonts/truetype/dejavu",
                                               "/usr/share/fonts/truetype/font-awesome", "/usr/share/fonts/truetype"};
    return d;
}

// Atlas rows are filled bottom-up, left to right.
struct ShelfPacker {
    int width = 0, height = 0;
    int x = 0, y = 0, rowHeight = 0;
    // Moves to a new row when the current one has no width left. In a 256 wide atlas, three 100x20
    // cells land at (0, 0), (100, 0) and (0, 20). A call that fails for height has already moved
    // to the new row, so the same call succeeds there once the atlas is tall enough.
    bool Place(int w, int h, int& outX, int& outY) {
        if (w > width) return false;
        if (x + w > width) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        if (y + h > height) return false;
        outX = x;
        outY = y;
        x += w;
        rowHeight = std::max(rowHeight, h);
        return true;
    }
};

uint64_t gAtlasGrowths = 0;
// Atlas generations are unique across faces, so that a face made again for a size whose
// earlier face was dropped never repeats a generation some cached layout still holds.
uint64_t gGenerations = 0;
// A face whose atlas nothing else holds is dropped once it has gone unused this many frames.
constexpr int64_t kIdleFrames = 2;

// Added to both sides of a glyph's cell, with the glyph set one pixel in: a 10x12 glyph takes
// 12x14. The empty border keeps filtered sampling at a glyph's edge from picking up its neighbour.
constexpr int kPad = 2;
constexpr int kMaxAtlas = 4096;

}  // namespace

// One pixel size of the font: the open handle, which it owns and closes, with the atlas, its
// packer and the glyphs placed so far. `lastFrame` is set by FaceFor and read by DropIdleFaces.
struct Font::Face {
    TTF_Font* ttf = nullptr;
    int size = 0;
    Metrics metrics;
    std::shared_ptr<Texture> atlas;
    ShelfPacker packer;
    std::unordered_map<char32_t, Glyph> glyphs;
    uint64_t generation = 0;
    int64_t lastFrame = 0;
    ~Face() {
        if (ttf) TTF_CloseFont(ttf);
    }
};

// Defined here because destroying the map of faces needs the complete Face type, which the header
// only declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Open(const std::string& ttfFile, int bitmapSize) {
    if (!EnsureTtf()) return nullptr;
    std::error_code ec;
    if (!fs::is_regular_file(ttfFile, ec)) return nullptr;
    auto f = std::make_shared<Font>();
    f->file_ = ttfFile;
    // Sizes outside 4 to 512 are pulled to the nearest limit, so BitmapSize() can differ from the
    // size asked for.
    f->bitmapSize_ = std::clamp(bitmapSize, 4, 512);
    // Probe once so that a bad file fails here, not at the first draw.
    if (!f->FaceFor(f->bitmapSize_).ttf) return nullptr;
    f->name = fs::path(ttfFile).stem().string();
    return f;
}

std::shared_ptr<Font> Font::Default() {
    // The result is kept for the whole run, even a null one, so search folders must be added
    // before the first call.
    static std::shared_ptr<Font> f = [] {
        auto file = Fonts::FindFile("DejaVuSans.ttf");
        auto font = file.empty() ? nullptr : Open(file, 64);
        if (!font) Log::Error("the default font DejaVuSans.ttf was not found");
        return font;
    }();
    return f;
}

std::shared_ptr<Font> Font::Icons() {
    static std::shared_ptr<Font> f = [] {
        auto file = Fonts::FindFile("fontawesome-webfont.ttf");
        auto font = file.empty() ? nullptr : Open(file, 64);
        if (!font) Log::Error("the icon font fontawesome-webfont.ttf was not found");
        return font;
    }();
    return f;
}

Font::Face& Font::FaceFor(int pixelSize) {
    // Zero or a negative size means the bitmap size. Larger sizes stop at 1024, so a request for
    // 2000 shares the face of 1024.
    pixelSize = std::clamp(pixelSize <= 0 ? bitmapSize_ : pixelSize, 1, 1024);
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) {
        it->second->lastFrame = Time::FrameCount();
        return *it->second;
    }
    // Idle faces are looked for only when a new size is opened, which keeps repeated lookups
    // cheap. It also means that a glyph reference from another size may end here.
    DropIdleFaces();
    auto face = std::make_unique<Face>();
    face->size = pixelSize;
    face->generation = ++gGenerations;
    face->lastFrame = Time::FrameCount();
    if (EnsureTtf()) face->ttf = TTF_OpenFont(file_.c_str(), pixelSize);
    if (face->ttf) {
        TTF_SetFontHinting(face->ttf, TTF_HINTING_LIGHT);
        face->metrics.ascent = float(TTF_FontAscent(face->ttf));
        face->metrics.descent = float(TTF_FontDescent(face->ttf));
        face->metrics.lineHeight = float(TTF_FontLineSkip(face->ttf));
    } else {
        Log::Error("cannot open font " + file_ + ": " + TTF_GetError());
        // A face that failed to open is stored all the same, with plausible metrics, so layout can
        // go on and the file is not reopened at each request. At 100 pixels it reports ascent 80,
        // descent -20 and line height 100.
        face->metrics = {float(pixelSize) * 0.8f, -float(pixelSize) * 0.2f, float(pixelSize)};
    }
    // Small at first: an atlas grows (keeping its glyphs in place) as glyphs come in, and
    // most sizes hold only the few characters of one title or label.
    const int side = 256;
    face->atlas = Texture::Coverage(side, side, name + " atlas " + std::to_string(pixelSize));
    face->packer.width = side;
    face->packer.height = side;
    auto& ref = *face;
    // The map holds pointers, so the returned reference survives later insertions and ends only
    // when the face is dropped.
    faces_[pixelSize] = std::move(face);
    return ref;
}

// A text drawn at a changing size (a title that pulses) makes a face for every pixel size
// it passes through; those that nothing draws any more are let go, atlas and all. A face
// is kept while anything else holds its atlas (a laid-out text, a material, the asset
// store) and for the font's own bitmap size.
void Font::DropIdleFaces() {
    const int64_t now = Time::FrameCount();
    for (auto it = faces_.begin(); it != faces_.end();) {
        const Face& f = *it->second;
        // A use count of 1 means that only the face holds the atlas. A size last used in frame 10
        // can go from frame 12 on.
        if (f.size != bitmapSize_ && f.atlas.use_count() == 1 && now - f.lastFrame >= kIdleFrames)
            it = faces_.erase(it);
        else
            ++it;
    }
}

// This and the two calls below open the size if needed and count as a use, so merely asking keeps
// a face from going idle.
Font::Metrics Font::GetMetrics(int pixelSize) { return FaceFor(pixelSize).metrics; }

std::shared_ptr<Texture> Font::Atlas(int pixelSize) { return FaceFor(pixelSize).atlas; }
uint64_t Font::AtlasGeneration(int pixelSize) { return FaceFor(pixelSize).generation; }
uint64_t Font::AtlasGrowths() { return gAtlasGrowths; }

float Font::Kerning(char32_t a, char32_t b, int pixelSize) {
    Face& f = FaceFor(pixelSize);
    // A zero code point on either side, or a face that failed to open, gives no kerning.
    if (!f.ttf || a == 0 || b == 0) return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(f.ttf, Uint32(a), Uint32(b)));
}

// The glyph's pixels (white, alpha = coverage) cropped to its ink, and where the crop
// sits relative to the pen and the baseline.
static Image RasterGlyph(TTF_Font* ttf, char32_t c, float& left, float& top, float& advance) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    left = top = advance = 0;
    if (TTF_GlyphMetrics32(ttf, Uint32(c), &minx, &maxx, &miny, &maxy, &adv) != 0) return {};
    // Set before rendering, so a character without ink, such as a space, still moves the pen.
    advance = float(adv);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(ttf, Uint32(c), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    // On a little-endian machine this format lays the bytes out as R, G, B, A, so the alpha read
    // below is the fourth byte of each pixel.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!conv) return {};
    SDL_LockSurface(conv);
    const int w = conv->w, h = conv->h;
    // Starts inside out, so the first inked pixel sets all four sides, and x1 stays -1 when there
    // is no ink.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;  // ink box, rows from the top
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + size_t(y) * size_t(conv->pitch);
        for (int x = 0; x < w; ++x)
            if (row[x * 4 + 3]) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    Image out;
    if (x1 >= x0) {
        out = Image(x1 - x0 + 1, y1 - y0 + 1, {255, 255, 255, 0});
        // Surface rows run from the top and atlas rows from the bottom, so the lowest inked row,
        // y1, becomes row 0 of the result.
        for (int y = y0; y <= y1; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + size_t(y) * size_t(conv->pitch);
            for (int x = x0; x <= x1; ++x) out.At(x - x0, y1 - y)[3] = row[x * 4 + 3];
        }
        // The rendered cell starts at min(0, minx) from the pen with the baseline at
        // the font's ascent from its top.
        left = float(std::min(0, minx) + x0);
        // With an ascent of 40 and the first ink in row 12, the top edge is 28 pixels above the
        // baseline.
        top = float(TTF_FontAscent(ttf) - y0);
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return out;
}

// Rasterises anew at each call and leaves the atlas and the glyph cache alone. When the font lacks
// the character, the image is empty and `left` and `top` are not written.
Image Font::RenderGlyph(char32_t c, int pixelSize, float* left, float* top) {
    Face& f = FaceFor(pixelSize);
    if (!f.ttf || !TTF_GlyphIsProvided32(f.ttf, Uint32(c))) return {};
    float l, t, a;
    Image img = RasterGlyph(f.ttf, c, l, t, a);
    if (left) *left = l;
    if (top) *top = t;
    return img;
}

// Missing characters are cached too, with `present` false and no advance, so the font is asked
// about each only once while the face lives. References to glyphs of this size stay valid as more
// are added, since the map does not move its elements.
const Font::Glyph& Font::GetGlyph(char32_t c, int pixelSize) {
    Face& f = FaceFor(pixelSize);
    auto it = f.glyphs.find(c);
    if (it != f.glyphs.end()) return it->second;
    Glyph g;
    if (f.ttf && TTF_GlyphIsProvided32(f.ttf, Uint32(c))) {
        Image img = RasterGlyph(f.ttf, c, g.left, g.top, g.advance);
        g.present = true;
        // A character without ink takes no atlas space: it counts as present, with a zero-sized
        // rectangle and its advance.
        if (!img.Empty()) {
            int px = 0, py = 0;
            // Tries again after each growth, because one doubling may not be enough. A glyph 300
            // pixels wide in a 256x256 atlas first brings 256x512, then 512x512, where it fits.
            while (!f.packer.Place(img.width + kPad, img.height + kPad, px, py)) {
                // Grow: taller first, then wider; glyph pixels keep their places.
                const Texture::Plane& old = f.atlas->MutableCoverage();
                int nw = old.width, nh = old.height;
                if (nh <= nw) nh *= 2;
                else nw *= 2;
                if (nw > kMaxAtlas || nh > kMaxAtlas) {
                    Log::Warning("glyph atlas of " + name + " is full at size " + std::to_string(pixelSize));
                    // Clears the flag but leaves the advance, so the text keeps its spacing. This
                    // result is cached as well, and the character is not tried again while this
                    // face lives.
                    g.present = false;
                    break;
                }
                Texture::Plane grown;
                grown.width = nw;
                grown.height = nh;
                grown.alpha.assign(size_t(nw) * size_t(nh), 0);
                // Copied row by row, because rows start at different offsets once the width has
                // doubled.
                for (int y = 0; y < old.height; ++y)
                    std::copy_n(old.At(0, y), old.width, grown.At(0, y));
                f.atlas->ReplaceCoverage(std::move(grown));
                f.packer.width = nw;
                f.packer.height = nh;
                // Pixel positions stay, but texture coordinates divide by the new size: x 64 is u
                // 0.25 at width 256 and 0.125 at 512. Layouts made earlier must therefore be
                // rebuilt.
                f.generation = ++gGenerations;
                ++gAtlasGrowths;
            }
            if (g.present) {
                Texture::Plane& plane = f.atlas->MutableCoverage();
                for (int y = 0; y < img.height; ++y)
                    for (int x = 0; x < img.width; ++x) *plane.At(px + 1 + x, py + 1 + y) = img.At(x, y)[3];
                // Passes on just the rectangle that changed, not the whole atlas.
                f.atlas->ApplyRect(px + 1, py + 1, img.width, img.height);
                g.x = px + 1;
                g.y = py + 1;
                g.w = img.width;
                g.h = img.height;
            }
        }
    }
    return f.glyphs.emplace(c, g).first->second;
}

// Brings glyphs in ahead of drawing, where a growth of the atlas would make the pass collect its
// geometry again.
void Font::Prebake(const std::u32string& chars, int pixelSize) {
    for (char32_t c : chars) GetGlyph(c, pixelSize);
}

// ---- lookup of font files and icon names ----

namespace Fonts {

void AddSearchDir(const std::string& dir) {
    auto& d = SearchDirs();
    // The folder added last is searched first, so its files win over others of the same name. A
    // folder already listed keeps its place.
    if (std::find(d.begin(), d.end(), dir) == d.end()) d.insert(d.begin(), dir);
}

std::string FindFile(const std::string& name, const std::string& nearFile) {
    // Turns down any name with two dots in a row, even inside a file name such as "a..b.ttf".
    if (name.empty() || name.find("..") != std::string::npos) return {};
    std::error_code ec;
    fs::path p(name);
    // An absolute path is taken or refused as it stands, with no fallback to the folders.
    if (p.is_absolute()) return fs::is_regular_file(p, ec) ? name : std::string();
    if (!nearFile.empty()) {
        fs::path q = fs::path(nearFile).parent_path() / name;
        if (fs::is_regular_file(q, ec)) return q.string();
    }
    for (const auto& dir : SearchDirs()) {
        fs::path q = fs::path(dir) / name;
        if (fs::is_regular_file(q, ec)) return q.string();
    }
    for (const auto& dir : SystemDirs()) {
        fs::path q = fs::path(dir) / name;
        if (fs::is_regular_file(q, ec)) return q.string();
    }
    return {};
}

char32_t IconCodepoint(const std::string& name) {
    // Read once, at the first lookup. If the file is missing or unusable the table stays empty and
    // every name gives 0 from then on.
    static const std::unordered_map<std::string, char32_t> names = [] {
        std::unordered_map<std::string, char32_t> m;
        std::string file = FindFile("icons.json");
        if (file.empty()) {
            Log::Error("icon names (icons.json) not found in the generated fonts");
            return m;
        }
        std::ifstream in(file);
        // The last argument turns exceptions off, so malformed JSON yields a value that is not an
        // object and is caught by the next check.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object()) return m;
        for (auto& [k, v] : j.items())
            if (v.is_number_integer()) m[k] = char32_t(v.get<int>());
        return m;
    }();
    auto it = names.find(name);
    return it == names.end() ? 0 : it->second;
}

}  // namespace Fonts

// ---- loaders: .font files as fonts and as their atlas texture ----

static std::shared_ptr<Font> LoadFontFile(const std::string& file, int owner, int depth) {
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        Log::Error("font file " + file + " is not a JSON object");
        return nullptr;
    }
    // A file with this key yields the font it points to, and its own size, spacing and characters
    // are ignored.
    if (j.contains("font") && j["font"].is_string()) {
        if (depth > 4) return nullptr;
        return Assets::Load<Font>(j["font"].get<std::string>(), owner);
    }
    std::string ttf = j.value("ttf", std::string("DejaVuSans.ttf"));
    // Passing the .font file's path lets a TrueType file beside it win over one of the same name
    // in the search folders.
    std::string path = Fonts::FindFile(ttf, file);
    if (path.empty()) {
        Log::Error("font file " + file + ": " + ttf + " not found");
        return nullptr;
    }
    int size = j.value("size", 64);
    auto font = Font::Open(path, size);
    if (!font) {
        Log::Error("font file " + file + ": cannot open " + path);
        return nullptr;
    }
    font->SetLineSpacing(j.value("lineSpacing", 1.0f));
    std::u32string chars;
    if (j.contains("characters") && j["characters"].is_string()) chars = DecodeUtf8(j["characters"].get<std::string>());
    else
        for (char32_t c = 32; c < 127; ++c) chars.push_back(c);
    // Uses the font's own size, not `size`, since Open may have limited it: a file asking for 600
    // is prebaked at 512.
    font->Prebake(chars, font->BitmapSize());
    return font;
}

void RegisterFontLoader() {
    Assets::RegisterLoader(typeid(Font), {"resources", {".font", ".ttf"},
                                          [](const std::string& file, const std::string&, int owner) -> std::shared_ptr<Asset> {
                                              // A bare .ttf has no settings to read, so it gets
                                              // size 64, the default line spacing and no prebaked
                                              // characters.
                                              if (fs::path(file).extension() == ".ttf") return Font::Open(file, 64);
                                              return LoadFontFile(file, owner, 0);
                                          }});
}

// The atlas of a .font file at its bitmap size (used by the texture loader).
std::shared_ptr<Texture> FontAtlasTexture(const std::string& file, const std::string& path, int owner) {
    auto font = Assets::Load<Font>(path, owner);
    if (!font) return nullptr;
    // The face of the bitmap size is never dropped as idle, so this stays the atlas that later
    // glyphs of that size go into.
    return font->Atlas(font->BitmapSize());
}

}  // namespace engine

// Font: a TrueType font rasterised through SDL2_ttf into glyph atlases, one atlas
// texture per pixel size, filled on demand; an atlas is a coverage texture (one byte per
// pixel, Texture.h). The 3D text component uses it as a bitmap font (its atlas is the
// material's main texture); the 2D drawing service lays out UI texts with it (TextLayout.h).
//
// Font files (JSON files with the extension .font under data/resources):
//   {"ttf": "DejaVuSans.ttf",        the TrueType file: next to the .font file, in the
//                                     build's generated fonts, or in the system fonts
//    "size": 64,                      the bitmap size in pixels (default 64)
//    "characters": " 0123456789+",    prebaked at that size (default: printable ASCII)
//    "lineSpacing": 1.0}
// A .font file also loads as a Texture: its atlas at the bitmap size. So the texture
// "Fonts/Textures/TextFont7" can be the same file as a font, or name one with
//   {"font": "Fonts/TextFontEnglish"}  (a .font file that only points at another font).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/render/Texture.h"

namespace engine {

class Font : public Asset {
public:
    struct Glyph {
        bool present = false;  // false when the font has no such character
        int x = 0, y = 0, w = 0, h = 0;  // rectangle in the atlas (pixels, lower-left)
        float left = 0;    // from the pen to the bitmap's left edge
        float top = 0;     // from the baseline up to the bitmap's top edge
        float advance = 0;
    };
    struct Metrics {
        float ascent = 0, descent = 0;  // descent is negative
        float lineHeight = 0;
    };

    ~Font() override;
    // Opens a TrueType file (a full path); none when it cannot be read.
    static std::shared_ptr<Font> Open(const std::string& ttfFile, int bitmapSize = 64);
    // The engine's default UI font (DejaVu Sans) and the icon font.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Icons();

    int BitmapSize() const { return bitmapSize_; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    const std::string& File() const { return file_; }
    Metrics GetMetrics(int pixelSize);
    // Rasterises into the size's atlas when first asked. The glyph stays valid until the
    // next call for another size, which may let go of sizes unused for two frames whose
    // atlas nothing else holds.
    const Glyph& GetGlyph(char32_t c, int pixelSize);
    float Kerning(char32_t a, char32_t b, int pixelSize);
    std::shared_ptr<Texture> Atlas(int pixelSize);
    // Bumped when an atlas grows, which moves every glyph's texture coordinates:
    // cached layouts are rebuilt when it changes.
    uint64_t AtlasGeneration(int pixelSize);
    // Growths of any font's atlas so far. Geometry laid out before a growth and not yet
    // drawn holds stale texture coordinates.
    static uint64_t AtlasGrowths();
    // Runs a drawing pass's collection of geometry, and runs it again while it grew a glyph
    // atlas (the next run lays its texts out anew; by the second all glyphs are in, so a
    // third is rare). Costs one counter read when no glyph is added.
    template <class Collect>
    static void CollectWithStableGlyphs(const Collect& collect) {
        for (int pass = 0; pass < 3; ++pass) {
            const uint64_t growths = AtlasGrowths();
            collect();
            if (AtlasGrowths() == growths) break;
        }
    }
    void Prebake(const std::u32string& chars, int pixelSize);

    // A glyph as a coverage image (alpha only matters), for icon sprites.
    Image RenderGlyph(char32_t c, int pixelSize, float* left = nullptr, float* top = nullptr);

private:
    struct Face;
    Face& FaceFor(int pixelSize);
    void DropIdleFaces();
    std::string file_;
    int bitmapSize_ = 64;
    float lineSpacing_ = 1;
    std::unordered_map<int, std::unique_ptr<Face>> faces_;
};

namespace Fonts {
// Finds a font file by name: an absolute path, next to `nearFile`, in the generated
// fonts folders, then the system font folders. "" when not found.
std::string FindFile(const std::string& name, const std::string& nearFile = {});
void AddSearchDir(const std::string& dir);
// Codepoint of an icon by its name in the icon font ("volume-up", "star"); 0 when unknown.
char32_t IconCodepoint(const std::string& name);
}  // namespace Fonts

std::u32string DecodeUtf8(const std::string& s);

}  // namespace engine

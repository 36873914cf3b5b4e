// Texture: an image asset that the renderer uploads to the GPU when it first draws
// with it (headless runs that draw nothing never upload). Width, height and pixel reads
// work in every mode. A texture made by Deferred (shape pictures, atlases of them) draws
// its pixels when they are first needed (an upload, a read) and lets them go again after
// an upload, since it can always draw them anew; any write makes it an ordinary texture.
// A coverage texture (glyph atlases) is white with only its alpha kept, one byte per
// pixel, in memory and in the driver; its RGBA form is made when read, like a Deferred one.
//
//   auto tex = Assets::Load<Texture>("Textures/Ground");   // .png, .shape.json or .font.json
//   tex->wrap = WrapMode::Repeat;
//   auto t = Texture::Create(64, 64, Color::White());
//   t->SetPixel(3, 4, {255, 0, 0, 255});
//   t->Apply();                                              // re-upload on next draw
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Image.h"

namespace engine {

enum class WrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image) : image_(std::move(image)) {}
    ~Texture() override;

    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::Clear());
    static std::shared_ptr<Texture> FromImage(Image image, const std::string& name = {});
    // A width x height texture whose pixels `draw` makes when they are needed (it must
    // give an image of that size, the same every time).
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<Image()> draw,
                                             const std::string& name = {});
    // A width x height coverage texture: white, every alpha 0 (see MutableCoverage).
    static std::shared_ptr<Texture> Coverage(int width, int height, const std::string& name = {});
    // A 1x1 opaque white texture (untextured quads and materials without a texture).
    static const std::shared_ptr<Texture>& White();

    int Width() const { return drawn_ ? image_.width : width_; }
    int Height() const { return drawn_ ? image_.height : height_; }
    const Image& Pixels() const {
        Materialize();
        return image_;
    }
    // Editable pixels; call Apply() afterwards.
    Image& MutablePixels() {
        MakeOrdinary();
        return image_;
    }
    void Replace(Image image);
    Color32 GetPixel(int x, int y) const {
        Materialize();
        return image_.Get(x, y);
    }
    void SetPixel(int x, int y, Color32 c) {
        MakeOrdinary();
        image_.Set(x, y, c);
    }
    // Lets the pixels of a Deferred or coverage texture go (they are made again when next
    // needed); ordinary textures keep theirs.
    void ReleasePixels() const;
    bool PixelsInMemory() const { return drawn_; }

    // The alpha of a coverage texture: width x height bytes, bottom row first.
    struct Plane {
        int width = 0, height = 0;
        std::vector<uint8_t> alpha;
        uint8_t* At(int x, int y) { return &alpha[size_t(y) * size_t(width) + size_t(x)]; }
        const uint8_t* At(int x, int y) const { return &alpha[size_t(y) * size_t(width) + size_t(x)]; }
    };
    bool IsCoverage() const { return coverage_; }
    // Only meaningful while IsCoverage().
    const Plane& CoveragePlane() const { return plane_; }
    // Editable alpha; call ApplyRect() or Apply() afterwards. An ordinary texture becomes a
    // coverage texture of its alpha (its colours turn white).
    Plane& MutableCoverage();
    // A new alpha plane (any size), sent whole at the next upload.
    void ReplaceCoverage(Plane plane);
    void Apply() {
        wholeVersion_ = ++version_;
        changed_ = {};
    }
    // Marks only a rectangle (pixels, lower-left) as changed: the next upload sends that
    // part alone, or the union of such parts, unless Apply was called or the size changed
    // since the last upload.
    void ApplyRect(int x, int y, int w, int h);
    uint64_t Version() const { return version_; }
    struct ChangedRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // What changed since the last upload when only rectangles did (empty otherwise).
    ChangedRect ChangedSinceUpload() const { return uploadedVersion >= wholeVersion_ ? changed_ : ChangedRect{}; }
    void Uploaded() const {
        uploadedVersion = version_;
        changed_ = {};
    }

    WrapMode wrap = WrapMode::Clamp;
    FilterMode filter = FilterMode::Bilinear;

    // GPU side, owned by the renderer.
    mutable unsigned glId = 0;
    mutable uint32_t glGeneration = 0;  // the context the id belongs to
    mutable uint64_t uploadedVersion = 0;
    mutable int uploadedWidth = 0, uploadedHeight = 0;
    mutable WrapMode uploadedWrap = WrapMode::Clamp;
    mutable FilterMode uploadedFilter = FilterMode::Bilinear;
    mutable bool uploadedCoverage = false;
    mutable bool uploadedOpaque = false;  // every texel last sent has alpha 255

private:
    void Materialize() const {
        if (!drawn_) Draw();
    }
    void Draw() const;
    void MakeOrdinary();

    mutable Image image_;
    mutable bool drawn_ = true;
    std::function<Image()> draw_;  // set for a Deferred texture that nothing wrote to
    bool coverage_ = false;        // the pixels are white with plane_'s alpha
    Plane plane_;
    int width_ = 0, height_ = 0;
    uint64_t version_ = 1;
    uint64_t wholeVersion_ = 1;
    mutable ChangedRect changed_;
};

}  // namespace engine

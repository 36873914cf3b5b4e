// Texture: an image asset that the renderer uploads to the GPU when it first draws
// with it (headless runs that draw nothing never upload). Pixels stay in memory, so
// width, height and pixel reads work in every mode.
//
//   auto tex = Assets::Load<Texture>("Textures/Ground");   // .png, .shape.json or .font.json
//   tex->wrap = WrapMode::Repeat;
//   auto t = Texture::Create(64, 64, Color::White());
//   t->SetPixel(3, 4, {255, 0, 0, 255});
//   t->Apply();                                              // re-upload on next draw
#pragma once

#include <memory>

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
    // A 1x1 opaque white texture (untextured quads and materials without a texture).
    static const std::shared_ptr<Texture>& White();

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Image& Pixels() const { return image_; }
    // Editable pixels; call Apply() afterwards.
    Image& MutablePixels() { return image_; }
    void Replace(Image image);
    Color32 GetPixel(int x, int y) const { return image_.Get(x, y); }
    void SetPixel(int x, int y, Color32 c) { image_.Set(x, y, c); }
    void Apply() { ++version_; }
    uint64_t Version() const { return version_; }

    WrapMode wrap = WrapMode::Clamp;
    FilterMode filter = FilterMode::Bilinear;

    // GPU side, owned by the renderer.
    mutable unsigned glId = 0;
    mutable uint32_t glGeneration = 0;  // the context the id belongs to
    mutable uint64_t uploadedVersion = 0;
    mutable WrapMode uploadedWrap = WrapMode::Clamp;
    mutable FilterMode uploadedFilter = FilterMode::Bilinear;

private:
    Image image_;
    uint64_t version_ = 1;
};

}  // namespace engine

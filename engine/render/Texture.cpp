/*
 * Holds a texture's pixels in one of three forms: an ordinary image, a function that draws the
 * picture later, or a plane of one alpha byte per pixel. Draw builds the RGBA image from the
 * latter two, and ReleasePixels drops it again. Changes are tracked by a version number and one
 * rectangle that grows to cover them.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace detail {
void ReleaseGlTexture(unsigned id, uint32_t generation);
}

Texture::~Texture() {
    if (glId) detail::ReleaseGlTexture(glId, glGeneration);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    return std::make_shared<Texture>(Image(width, height, ToColor32(fill)));
}

std::shared_ptr<Texture> Texture::FromImage(Image image, const std::string& name) {
    auto t = std::make_shared<Texture>(std::move(image));
    t->name = name;
    return t;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<Image()> draw, const std::string& name) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width_ = std::max(0, width);
    t->height_ = std::max(0, height);
    t->draw_ = std::move(draw);
    // The function is not called here; the size given above stands in until Draw runs.
    t->drawn_ = false;
    return t;
}

std::shared_ptr<Texture> Texture::Coverage(int width, int height, const std::string& name) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    Plane p;
    p.width = std::max(0, width);
    p.height = std::max(0, height);
    // Widening before the multiplication keeps large sizes from overflowing int.
    p.alpha.assign(size_t(p.width) * size_t(p.height), 0);
    t->ReplaceCoverage(std::move(p));
    return t;
}

void Texture::Draw() const {
    drawn_ = true;
    if (coverage_) {
        image_ = Image(plane_.width, plane_.height, {255, 255, 255, 0});
        // White with the plane's value as alpha, the fourth byte of each pixel: pixel 2 writes
        // byte 11.
        for (size_t i = 0; i < plane_.alpha.size(); ++i) image_.pixels[i * 4 + 3] = plane_.alpha[i];
        return;
    }
    image_ = draw_ ? draw_() : Image();
    if (image_.width != width_ || image_.height != height_) {
        Log::Error("texture " + name + ": its picture came out " + std::to_string(image_.width) + "x" +
                   std::to_string(image_.height) + " instead of " + std::to_string(width_) + "x" + std::to_string(height_));
        // Keeps the picture in step with the declared width and height.
        image_ = Image(width_, height_);
    }
}

void Texture::ReleasePixels() const {
    // An ordinary texture is left alone, because its image is the only copy of its pixels.
    if ((!draw_ && !coverage_) || !drawn_) return;
    drawn_ = false;
    image_ = Image();
}

void Texture::MakeOrdinary() {
    // The pixels must exist before their source is dropped below, as nothing could rebuild them
    // afterwards.
    Materialize();
    draw_ = nullptr;
    if (coverage_) {
        coverage_ = false;
        plane_ = {};
    }
}

Texture::Plane& Texture::MutableCoverage() {
    // Converting keeps only the alpha channel; the colours are lost.
    if (!coverage_) {
        Materialize();
        Plane p;
        p.width = image_.width;
        p.height = image_.height;
        p.alpha.resize(size_t(p.width) * size_t(p.height));
        for (size_t i = 0; i < p.alpha.size(); ++i) p.alpha[i] = image_.pixels[i * 4 + 3];
        ReplaceCoverage(std::move(p));
    }
    ReleasePixels();  // an RGBA form made before would be stale
    // Writing through this reference does not itself raise version_ or mark a changed area.
    return plane_;
}

void Texture::ReplaceCoverage(Plane plane) {
    draw_ = nullptr;
    coverage_ = true;
    plane_ = std::move(plane);
    width_ = plane_.width;
    height_ = plane_.height;
    drawn_ = false;
    image_ = Image();
    Apply();
}

const std::shared_ptr<Texture>& Texture::White() {
    // Built once on the first call and shared by all callers, so a change to it shows everywhere
    // it is used.
    static std::shared_ptr<Texture> white = [] {
        auto t = Create(1, 1, Color::White());
        t->name = "White";
        t->wrap = WrapMode::Repeat;
        return t;
    }();
    return white;
}

void Texture::ApplyRect(int x, int y, int w, int h) {
    // Clamped to the texture: x -5 with w 20 becomes 0 to 15. The version rises even if nothing is
    // left.
    ChangedRect r{std::max(0, x), std::max(0, y), std::min(Width(), x + w), std::min(Height(), y + h)};
    ++version_;
    if (r.Empty()) return;
    if (changed_.Empty()) changed_ = r;
    else
        changed_ = {std::min(changed_.x0, r.x0), std::min(changed_.y0, r.y0), std::max(changed_.x1, r.x1),
                    std::max(changed_.y1, r.y1)};
}

void Texture::Replace(Image image) {
    draw_ = nullptr;
    coverage_ = false;
    plane_ = {};
    // With no function or plane behind it, the new image counts as drawn and ReleasePixels keeps
    // it.
    drawn_ = true;
    image_ = std::move(image);
    Apply();
}

}  // namespace engine

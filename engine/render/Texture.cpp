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
    t->drawn_ = false;
    return t;
}

void Texture::Draw() const {
    drawn_ = true;
    image_ = draw_ ? draw_() : Image();
    if (image_.width != width_ || image_.height != height_) {
        Log::Error("texture " + name + ": its picture came out " + std::to_string(image_.width) + "x" +
                   std::to_string(image_.height) + " instead of " + std::to_string(width_) + "x" + std::to_string(height_));
        image_ = Image(width_, height_);
    }
}

void Texture::ReleasePixels() const {
    if (!draw_ || !drawn_) return;
    drawn_ = false;
    image_ = Image();
}

const std::shared_ptr<Texture>& Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        auto t = Create(1, 1, Color::White());
        t->name = "White";
        t->wrap = WrapMode::Repeat;
        return t;
    }();
    return white;
}

void Texture::ApplyRect(int x, int y, int w, int h) {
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
    drawn_ = true;
    image_ = std::move(image);
    Apply();
}

}  // namespace engine

#include "engine/render/Texture.h"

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

const std::shared_ptr<Texture>& Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        auto t = Create(1, 1, Color::White());
        t->name = "White";
        t->wrap = WrapMode::Repeat;
        return t;
    }();
    return white;
}

void Texture::Replace(Image image) {
    image_ = std::move(image);
    Apply();
}

}  // namespace engine

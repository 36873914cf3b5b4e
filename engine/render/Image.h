// Image: RGBA pixels in memory, row 0 at the bottom (the screen's and GL's lower-left
// origin), with PNG reading and writing through stb.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // RGBA8, width * height * 4, bottom row first

    Image() = default;
    Image(int w, int h, Color32 fill = {0, 0, 0, 0});
    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    Color32 Get(int x, int y) const;
    void Set(int x, int y, Color32 c);
    // Blends `c` over the pixel with coverage `alpha` (0..1), straight alpha.
    void BlendOver(int x, int y, const Color& c, float alpha);
    // Copies `src` with its lower-left corner at (x, y); clipped to this image.
    void Blit(const Image& src, int x, int y);
    // The rectangle [x, x + w) x [y, y + h), clipped.
    Image Crop(int x, int y, int w, int h) const;
};

// Reads a PNG (or any format stb_image knows); empty on failure.
Image ReadImageFile(const std::string& file, std::string* error = nullptr);
Image DecodeImage(const uint8_t* data, size_t size, std::string* error = nullptr);
// PNG bytes of the image, alpha dropped when `keepAlpha` is false, rows flipped so that
// the top of the picture comes first as PNG expects.
std::vector<uint8_t> EncodePng(const Image& image, bool keepAlpha);

}  // namespace engine

/*
 * Keeps pixels bottom row first in memory while image files hold the top row first, so DecodeImage
 * and EncodePng each flip the rows and the code between them works in one orientation.
 * ReadImageFile only gathers the bytes and leaves the rest to DecodeImage. The pixel and rectangle
 * methods clip their coordinates before calling At, which does no checking itself. A failed read
 * or decode gives an empty image and, if the caller passed an error string, a reason.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_WARNINGS
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

Image::Image(int w, int h, Color32 fill) : width(std::max(0, w)), height(std::max(0, h)) {
    const size_t count = size_t(width) * size_t(height);
    pixels.resize(count * 4);  // zeros
    // The resize has already zeroed the buffer, so transparent black needs no fill, and an empty
    // image has no first pixel to write.
    if (count == 0 || (fill.r | fill.g | fill.b | fill.a) == 0) return;
    // One pixel, then doubling copies.
    uint8_t* p = pixels.data();
    p[0] = fill.r, p[1] = fill.g, p[2] = fill.b, p[3] = fill.a;
    // Each pass copies at most what is already filled, so the source and target of memcpy never
    // overlap. For 5 pixels the filled count goes 1, 2, 4, 5.
    for (size_t done = 1; done < count;) {
        size_t n = std::min(done, count - done);
        std::memcpy(p + done * 4, p, n * 4);
        done += n;
    }
}

Color32 Image::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = At(x, y);
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Image::BlendOver(int x, int y, const Color& c, float alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
    uint8_t* p = At(x, y);
    // The "over" operator on straight alpha: colours are weighted by their alpha, then divided by
    // the combined alpha. White at 0.5 over opaque black gives oa = 1 and v = 0.5, stored as 128.
    float sa = Clamp01(c.a * alpha);
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    // Guards the division by oa in mix.
    if (oa <= 0) return;
    auto mix = [&](uint8_t d, float s) {
        float v = (s * sa + (d / 255.0f) * da * (1 - sa)) / oa;
        return uint8_t(std::lround(Clamp01(v) * 255.0f));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = uint8_t(std::lround(oa * 255.0f));
}

void Image::Blit(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= height) continue;
        // The source columns that land inside this image. With x = -3, a source 10 wide and a
        // target 5 wide, columns 3 to 7 go to 0 to 4.
        int x0 = std::max(0, -x), x1 = std::min(src.width, width - x);
        if (x1 <= x0) continue;
        std::memcpy(At(x + x0, dy), src.At(x0, sy), size_t(x1 - x0) * 4);
    }
}

Image Image::Crop(int x, int y, int w, int h) const {
    // Both edges are clamped, so the result can be smaller than asked: x = -2, w = 5 gives columns
    // 0 to 2.
    int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
    int x1 = std::clamp(x + w, 0, width), y1 = std::clamp(y + h, 0, height);
    Image out(x1 - x0, y1 - y0);
    for (int row = 0; row < out.height; ++row)
        std::memcpy(out.At(0, row), At(x0, y0 + row), size_t(out.width) * 4);
    return out;
}

Image DecodeImage(const uint8_t* data, size_t size, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand every format to RGBA, which the row copies below rely on; n
    // only reports the file's own channel count.
    stbi_uc* px = stbi_load_from_memory(data, int(size), &w, &h, &n, 4);
    if (!px) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode image";
        return {};
    }
    Image img(w, h);
    // stb gives the top row first; ours is bottom first.
    for (int row = 0; row < h; ++row) std::memcpy(img.At(0, h - 1 - row), px + size_t(row) * size_t(w) * 4, size_t(w) * 4);
    stbi_image_free(px);
    return img;
}

Image ReadImageFile(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + file;
        return {};
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cap also keeps the size within the int that DecodeImage passes to stb.
    if (bytes.size() > (256u << 20)) {
        if (error) *error = "image file too large: " + file;
        return {};
    }
    return DecodeImage(bytes.data(), bytes.size(), error);
}

std::vector<uint8_t> EncodePng(const Image& image, bool keepAlpha) {
    std::vector<uint8_t> out;
    if (image.Empty()) return out;
    int comps = keepAlpha ? 4 : 3;
    std::vector<uint8_t> rows(size_t(image.width) * size_t(image.height) * size_t(comps));
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* src = image.At(0, image.height - 1 - y);
        uint8_t* dst = &rows[size_t(y) * size_t(image.width) * size_t(comps)];
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < comps; ++c) dst[x * comps + c] = src[x * 4 + c];
    }
    // stb hands over the encoded bytes through the callback, which appends them to out, passed as
    // ctx.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, image.width, image.height, comps, rows.data(), image.width * comps);
    return out;
}

}  // namespace engine

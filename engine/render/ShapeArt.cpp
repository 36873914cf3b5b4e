#include "engine/render/ShapeArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/render/Font.h"

namespace engine::ShapeArt {

namespace {

using json = nlohmann::json;

bool ReadPair(const json& j, Vec2& out) {
    if (j.is_number()) {
        out = Vec2(j.get<float>());
        return true;
    }
    float f[2];
    if (!ReadVec(j, f, 2)) return false;
    out = {f[0], f[1]};
    return true;
}

float PolygonDistance(const std::vector<Vec2>& poly, Vec2 p) {
    float d = INFINITY;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[j], b = poly[i];
        Vec2 e = b - a, w = p - a;
        float len2 = glm::dot(e, e);
        float t = len2 > 0 ? Clamp01(glm::dot(w, e) / len2) : 0;
        d = std::min(d, glm::length(w - e * t));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -d : d;
}

// Bounds of a description, so that data can neither overflow the rasteriser nor stall
// the load: the canvas side, the number of shapes, every number given, and the work (pixels
// evaluated, times the edges of a polygon) of the whole picture.
constexpr int kMaxSide = 4096;
constexpr size_t kMaxShapes = 256;
constexpr double kMaxNumber = 65536;
constexpr double kMaxWork = double(1 << 26);

// The first number of a shape (at its top level, in its lists and its lists' lists) that
// is not finite or lies beyond kMaxNumber; empty when all are fine.
std::string OutOfRange(const json& shape) {
    auto bad = [](const json& v) {
        if (!v.is_number()) return false;
        double d = v.get<double>();
        return !std::isfinite(d) || std::fabs(d) > kMaxNumber;
    };
    for (auto it = shape.begin(); it != shape.end(); ++it) {
        if (it.key() == "codepoint") continue;
        const json& v = it.value();
        bool out = bad(v);
        if (v.is_array())
            for (const json& e : v) {
                out = out || bad(e);
                if (e.is_array())
                    for (const json& f : e) out = out || bad(f);
            }
        if (out) return "\"" + it.key() + "\" is out of range (numbers up to " + std::to_string(int(kMaxNumber)) + ")";
    }
    return {};
}

// Rounds a value in 0..255 as std::lround does (half away from zero), without the call:
// for a float, the double sum is exact, so the truncation is the same integer.
inline uint8_t RoundByte(float v) { return uint8_t(int(double(v) + 0.5)); }

// `c` over the RGBA pixel with coverage `alpha` (0..1], straight alpha: Image::BlendOver's
// arithmetic, inline.
inline void BlendPixel(uint8_t* p, const Color& c, float alpha) {
    float sa = Clamp01(c.a * alpha);
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](uint8_t d, float s) {
        float v = (s * sa + (d / 255.0f) * da * (1 - sa)) / oa;
        return RoundByte(Clamp01(v) * 255.0f);
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = RoundByte(oa * 255.0f);
}

// The canvas box that holds a rotated rectangle of half extents `half` round `c` (rotation
// given by the cosine and sine of the local frame, as in Render).
Vec4 RotatedBox(Vec2 c, Vec2 half, float cs, float sn) {
    half = glm::abs(half);
    float ex = std::abs(cs) * half.x + std::abs(sn) * half.y, ey = std::abs(sn) * half.x + std::abs(cs) * half.y;
    return {c.x - ex, c.y - ey, c.x + ex, c.y + ey};
}

struct Canvas {
    Image& img;
    bool draw = true;  // false: only the checks and the work are reckoned, no pixel is touched
    double work = 0;
    bool tooMuch = false;  // the picture would cost more than kMaxWork: nothing more is drawn
    // Paints `color` with the coverage from a signed distance (pixels, negative inside).
    // `box` is what the shape is charged for (its box, or the whole canvas), `edges` what
    // one evaluation of the distance costs; only `reach`, a box that holds every pixel the
    // shape covers, is visited.
    template <typename Sdf>
    void Fill(const Sdf& sdf, const Color& color, float feather, bool hole, Vec4 box, size_t edges = 1) {
        Fill(sdf, color, feather, hole, box, box, edges);
    }
    template <typename Sdf>
    void Fill(const Sdf& sdf, const Color& color, float feather, bool hole, Vec4 box, Vec4 reach, size_t edges) {
        feather = std::max(0.05f, feather);
        // A soft edge reaches half the feather beyond the shape's own box.
        const float grow = feather * 0.5f;
        auto span = [&](Vec4 b, int& x0, int& y0, int& x1, int& y1) {
            x0 = std::max(0, int(std::floor(b.x - grow)) - 2), y0 = std::max(0, int(std::floor(b.y - grow)) - 2);
            x1 = std::min(img.width - 1, int(std::ceil(b.z + grow)) + 2);
            y1 = std::min(img.height - 1, int(std::ceil(b.w + grow)) + 2);
        };
        int x0, y0, x1, y1;
        span(box, x0, y0, x1, y1);
        if (x1 >= x0 && y1 >= y0) work += double(x1 - x0 + 1) * double(y1 - y0 + 1) * double(edges);
        if (work > kMaxWork) tooMuch = true;
        if (tooMuch || !draw) return;
        int rx0, ry0, rx1, ry1;
        span(reach, rx0, ry0, rx1, ry1);
        x0 = std::max(x0, rx0), y0 = std::max(y0, ry0), x1 = std::min(x1, rx1), y1 = std::min(y1, ry1);
        // A solid colour over full coverage is the colour itself.
        const Color32 solid = ToColor32(color);
        const bool opaque = color.a >= 1;
        // A see-through colour over full coverage gives what its pixel below decides: the
        // last such pair is kept, since runs of equal pixels (an empty canvas) are the rule.
        uint8_t lastBelow[4] = {0, 0, 0, 0}, lastResult[4] = {0, 0, 0, 0};
        bool haveLast = false;
        auto paint = [&](uint8_t* p, float cov) {
            if (hole) {
                p[3] = RoundByte(p[3] * (1 - cov));
            } else if (cov < 1) {
                BlendPixel(p, color, cov);
            } else if (opaque) {
                p[0] = solid.r, p[1] = solid.g, p[2] = solid.b, p[3] = 255;
            } else if (haveLast && std::memcmp(p, lastBelow, 4) == 0) {
                std::memcpy(p, lastResult, 4);
            } else {
                std::memcpy(lastBelow, p, 4);
                BlendPixel(p, color, 1);
                std::memcpy(lastResult, p, 4);
                haveLast = true;
            }
        };
        // Tiles of kTile x kTile pixels: every distance here moves by at most the distance
        // moved (the shapes' distances are exact), so one evaluation at a tile's centre tells
        // a tile wholly outside the soft edge (left alone) or wholly inside it (full
        // coverage) from one that the edge crosses (each pixel evaluated). The slack is far
        // beyond the float error of a distance, so every pixel gets what its own evaluation
        // gives.
        constexpr int kTile = 8;
        constexpr float kSlack = 0.25f;
        for (int ty = y0; ty <= y1; ty += kTile) {
            const int ty1 = std::min(y1, ty + kTile - 1);
            for (int tx = x0; tx <= x1; tx += kTile) {
                const int tx1 = std::min(x1, tx + kTile - 1);
                const Vec2 mid(float(tx + tx1 + 1) * 0.5f, float(ty + ty1 + 1) * 0.5f);
                const float reachOfTile = 0.5f * std::hypot(float(tx1 - tx), float(ty1 - ty)) + kSlack;
                const float dm = sdf(mid);
                if (dm - reachOfTile > grow) continue;
                const bool inside = dm + reachOfTile < -grow;
                for (int y = ty; y <= ty1; ++y) {
                    uint8_t* row = img.At(0, y);
                    for (int x = tx; x <= tx1; ++x) {
                        float cov = 1;
                        if (!inside) {
                            float d = sdf(Vec2(float(x) + 0.5f, float(y) + 0.5f));
                            cov = Clamp01(0.5f - d / feather);
                            if (cov <= 0) continue;
                        }
                        paint(row + size_t(x) * 4, cov);
                    }
                }
            }
        }
    }
};

}  // namespace

// The picture (draw) or only its checks and size (!draw: the image has its width and height
// but no pixels).
Image RenderOrMeasure(const json& d, std::string& error, bool draw) {
    if (!d.is_object()) {
        error = "a shape description must be a JSON object";
        return {};
    }
    Vec2 size(64);
    if (d.contains("size") && !ReadPair(d["size"], size)) {
        error = "bad size " + d["size"].dump();
        return {};
    }
    if (!(size.x >= 0.5f && size.x < kMaxSide + 0.5f && size.y >= 0.5f && size.y < kMaxSide + 0.5f)) {
        error = "size " + d["size"].dump() + " is out of range (1 to " + std::to_string(kMaxSide) + " pixels a side)";
        return {};
    }
    int W = int(std::lround(size.x)), H = int(std::lround(size.y));
    Image img;
    if (draw) {
        Color bg;
        if (d.contains("background") && ReadColor(d["background"], bg)) img = Image(W, H, ToColor32(bg));
        else img = Image(W, H, {255, 255, 255, 0});
    } else {
        img.width = W, img.height = H;
    }
    Canvas canvas{img, draw};
    const Vec2 canvasCenter(W * 0.5f, H * 0.5f);
    const float margin = 1;
    const json shapes = d.value("shapes", json::array());
    if (!shapes.is_array()) {
        error = "\"shapes\" must be a list";
        return {};
    }
    if (shapes.size() > kMaxShapes) {
        error = std::to_string(shapes.size()) + " shapes are too many (at most " + std::to_string(kMaxShapes) + ")";
        return {};
    }
    for (const json& s : shapes) {
        if (canvas.tooMuch) {
            error = "the picture is too costly to draw (too many or too large shapes)";
            return {};
        }
        if (!s.is_object()) {
            error = "a shape must be an object: " + s.dump();
            return {};
        }
        if (std::string range = OutOfRange(s); !range.empty()) {
            error = "a " + s.value("type", std::string("shape")) + ": " + range;
            return {};
        }
        std::string type = s.value("type", std::string());
        Color color = Color::White();
        if (s.contains("color") && !ReadColor(s["color"], color)) {
            error = "bad colour " + s["color"].dump();
            return {};
        }
        Vec2 c = canvasCenter;
        if (s.contains("center")) ReadPair(s["center"], c);
        float rot = s.value("rotation", 0.0f) * kDeg2Rad;
        float feather = s.value("feather", 1.0f);
        bool hole = s.value("hole", false);
        float cs = std::cos(-rot), sn = std::sin(-rot);
        // Into the shape's own frame: centred, unrotated.
        auto local = [=](Vec2 p) {
            Vec2 q = p - c;
            return Vec2(q.x * cs - q.y * sn, q.x * sn + q.y * cs);
        };
        float fitRadius = std::min(W, H) * 0.5f - margin;
        Vec4 all(0, 0, float(W), float(H));

        if (type == "circle") {
            float r = s.value("radius", fitRadius);
            canvas.Fill([=](Vec2 p) { return glm::length(p - c) - r; }, color, feather, hole,
                        {c.x - r, c.y - r, c.x + r, c.y + r});
        } else if (type == "ring") {
            float r = s.value("radius", fitRadius);
            float t = s.value("thickness", r * 0.2f);
            float mid = r - t * 0.5f;
            canvas.Fill([=](Vec2 p) { return std::abs(glm::length(p - c) - mid) - t * 0.5f; }, color, feather, hole,
                        {c.x - r, c.y - r, c.x + r, c.y + r});
        } else if (type == "box" || type == "roundedBox") {
            Vec2 bs(W - 2 * margin, H - 2 * margin);
            if (s.contains("size")) ReadPair(s["size"], bs);
            Vec2 half = bs * 0.5f;
            float r = s.value("radius", type == "roundedBox" ? std::min(half.x, half.y) * 0.5f : 0.0f);
            r = std::clamp(r, 0.0f, std::min(half.x, half.y));
            canvas.Fill(
                [=](Vec2 p) {
                    Vec2 q = glm::abs(local(p)) - (half - Vec2(r));
                    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
                },
                color, feather, hole, all, RotatedBox(c, half, cs, sn), 1);
        } else if (type == "triangle" || type == "polygon" || type == "star" || type == "spikes") {
            std::vector<Vec2> poly;
            if (s.contains("points") && s["points"].is_array()) {
                for (const json& pt : s["points"]) {
                    Vec2 v;
                    if (!ReadPair(pt, v)) {
                        error = "bad point " + pt.dump();
                        return {};
                    }
                    poly.push_back(v - c);  // points are canvas pixels
                }
            } else if (type == "triangle") {
                Vec2 ts(W - 2 * margin, H - 2 * margin);
                if (s.contains("size")) ReadPair(s["size"], ts);
                poly = {{-ts.x / 2, -ts.y / 2}, {ts.x / 2, -ts.y / 2}, {0, ts.y / 2}};
            } else if (type == "star") {
                float r = s.value("radius", fitRadius);
                float ri = s.value("innerRadius", r * 0.45f);
                int n = std::clamp(s.value("points", 5), 2, 64);
                for (int i = 0; i < 2 * n; ++i) {
                    float a = kPi / 2 + float(i) * kPi / float(n);
                    float rr = (i % 2 == 0) ? r : ri;
                    poly.push_back({std::cos(a) * rr, std::sin(a) * rr});
                }
            } else if (type == "spikes") {
                Vec2 ss(W - 2 * margin, H - 2 * margin);
                if (s.contains("size")) ReadPair(s["size"], ss);
                int n = std::clamp(s.value("count", 4), 1, 256);
                float step = ss.x / float(n);
                poly.push_back({-ss.x / 2, -ss.y / 2});
                for (int i = 0; i < n; ++i) {
                    poly.push_back({-ss.x / 2 + step * (float(i) + 0.5f), ss.y / 2});
                    poly.push_back({-ss.x / 2 + step * float(i + 1), -ss.y / 2});
                }
            }
            if (poly.size() < 3) {
                error = "a " + type + " needs at least three points";
                return {};
            }
            // The points' box on the canvas (back from the shape's frame).
            Vec4 reach(INFINITY, INFINITY, -INFINITY, -INFINITY);
            for (Vec2 v : poly) {
                Vec2 p = c + Vec2(cs * v.x + sn * v.y, -sn * v.x + cs * v.y);
                reach = {std::min(reach.x, p.x), std::min(reach.y, p.y), std::max(reach.z, p.x), std::max(reach.w, p.y)};
            }
            canvas.Fill([&](Vec2 p) { return PolygonDistance(poly, local(p)); }, color, feather, hole, all, reach,
                        poly.size());
        } else if (type == "line") {
            Vec2 a(0), b(0);
            if (!s.contains("from") || !s.contains("to") || !ReadPair(s["from"], a) || !ReadPair(s["to"], b)) {
                error = "a line needs \"from\" and \"to\"";
                return {};
            }
            float hw = s.value("width", 4.0f) * 0.5f;
            canvas.Fill(
                [=](Vec2 p) {
                    Vec2 e = b - a, w = p - a;
                    float l2 = glm::dot(e, e);
                    float t = l2 > 0 ? Clamp01(glm::dot(w, e) / l2) : 0;
                    return glm::length(w - e * t) - hw;
                },
                color, feather, hole, all,
                {std::min(a.x, b.x) - std::abs(hw), std::min(a.y, b.y) - std::abs(hw), std::max(a.x, b.x) + std::abs(hw),
                 std::max(a.y, b.y) + std::abs(hw)},
                1);
        } else if (type == "icon" || type == "text") {
            std::shared_ptr<Font> font;
            std::u32string chars;
            if (type == "icon") {
                font = Font::Icons();
                char32_t cp = 0;
                if (s.contains("codepoint") && s["codepoint"].is_number_integer()) cp = char32_t(s["codepoint"].get<int>());
                else cp = Fonts::IconCodepoint(s.value("name", std::string()));
                if (cp == 0) {
                    error = "unknown icon " + s.value("name", std::string("(none)"));
                    return {};
                }
                chars.push_back(cp);
            } else {
                std::string file = Fonts::FindFile(s.value("font", std::string("DejaVuSans-Bold.ttf")));
                font = file.empty() ? nullptr : Font::Open(file, 64);
                chars = DecodeUtf8(s.value("text", std::string()));
            }
            if (!font) {
                error = "font for " + type + " not found";
                return {};
            }
            int px = std::clamp(int(std::lround(s.value("size", std::min(W, H) * 0.8f))), 4, 1024);
            canvas.work += double(px) * double(px) * double(chars.size());
            if (canvas.work > kMaxWork) {
                error = "the picture is too costly to draw (too many or too large glyphs)";
                return {};
            }
            if (!draw) continue;
            // Rasterise each glyph, then centre the whole ink box on the centre.
            struct Piece {
                Image img;
                float x, y;
            };
            std::vector<Piece> pieces;
            float pen = 0, minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
            for (char32_t ch : chars) {
                float left = 0, top = 0;
                Image g = font->RenderGlyph(ch, px, &left, &top);
                const auto& gl = font->GetGlyph(ch, px);
                if (!g.Empty()) {
                    float x = pen + left, y = top - float(g.height);
                    minX = std::min(minX, x), minY = std::min(minY, y);
                    maxX = std::max(maxX, x + g.width), maxY = std::max(maxY, y + g.height);
                    pieces.push_back({std::move(g), x, y});
                }
                pen += gl.advance;
            }
            if (pieces.empty()) continue;
            Vec2 off = c - Vec2((minX + maxX) * 0.5f, (minY + maxY) * 0.5f);
            for (auto& pc : pieces) {
                int ox = int(std::lround(pc.x + off.x)), oy = int(std::lround(pc.y + off.y));
                for (int y = 0; y < pc.img.height; ++y)
                    for (int x = 0; x < pc.img.width; ++x) {
                        float cov = pc.img.At(x, y)[3] / 255.0f;
                        if (cov <= 0) continue;
                        if (ox + x < 0 || ox + x >= W || oy + y < 0 || oy + y >= H) continue;
                        uint8_t* p = img.At(ox + x, oy + y);
                        if (hole) p[3] = RoundByte(p[3] * (1 - cov));
                        else BlendPixel(p, color, cov);
                    }
            }
        } else {
            error = "unknown shape type \"" + type + "\"";
            return {};
        }
    }
    if (canvas.tooMuch) {
        error = "the picture is too costly to draw (too many or too large shapes)";
        return {};
    }
    return img;
}

Image Render(const json& d, std::string& error) { return RenderOrMeasure(d, error, true); }

bool Measure(const json& d, int& width, int& height, std::string& error) {
    Image img = RenderOrMeasure(d, error, false);
    width = img.width, height = img.height;
    return !img.Empty();
}

}  // namespace engine::ShapeArt

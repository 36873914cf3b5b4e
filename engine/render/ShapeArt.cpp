#include "engine/render/ShapeArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

struct Canvas {
    Image& img;
    double work = 0;
    bool tooMuch = false;  // the picture would cost more than kMaxWork: nothing more is drawn
    // Paints `color` with the coverage from a signed distance (pixels, negative inside).
    // `edges` is what one evaluation of the distance costs.
    void Fill(const std::function<float(Vec2)>& sdf, const Color& color, float feather, bool hole, Vec4 box,
              size_t edges = 1) {
        feather = std::max(0.05f, feather);
        // A soft edge reaches half the feather beyond the shape's own box.
        const float grow = feather * 0.5f;
        int x0 = std::max(0, int(std::floor(box.x - grow)) - 2), y0 = std::max(0, int(std::floor(box.y - grow)) - 2);
        int x1 = std::min(img.width - 1, int(std::ceil(box.z + grow)) + 2);
        int y1 = std::min(img.height - 1, int(std::ceil(box.w + grow)) + 2);
        if (x1 >= x0 && y1 >= y0) work += double(x1 - x0 + 1) * double(y1 - y0 + 1) * double(edges);
        if (work > kMaxWork) tooMuch = true;
        if (tooMuch) return;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float d = sdf({x + 0.5f, y + 0.5f});
                float cov = Clamp01(0.5f - d / feather);
                if (cov <= 0) continue;
                if (hole) {
                    uint8_t* p = img.At(x, y);
                    p[3] = uint8_t(std::lround(p[3] * (1 - cov)));
                } else {
                    img.BlendOver(x, y, color, cov);
                }
            }
    }
};

}  // namespace

Image Render(const json& d, std::string& error) {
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
    Image img(W, H, {255, 255, 255, 0});
    if (d.contains("background")) {
        Color bg;
        if (ReadColor(d["background"], bg)) img = Image(W, H, ToColor32(bg));
    }
    Canvas canvas{img};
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
                color, feather, hole, all);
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
            canvas.Fill([=](Vec2 p) { return PolygonDistance(poly, local(p)); }, color, feather, hole, all, poly.size());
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
                color, feather, hole, all);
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
                        if (hole) {
                            if (ox + x >= 0 && ox + x < W && oy + y >= 0 && oy + y < H) {
                                uint8_t* p = img.At(ox + x, oy + y);
                                p[3] = uint8_t(std::lround(p[3] * (1 - cov)));
                            }
                        } else {
                            img.BlendOver(ox + x, oy + y, color, cov);
                        }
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

}  // namespace engine::ShapeArt

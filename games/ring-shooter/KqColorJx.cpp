/*
 * Converts theme colours between engine values, six-digit hex text and scene JSON; the JSON loader
 * leaves the parsing of each colour to the engine's Color codec rather than to HexToColor.
 */
#include "games/ring-shooter/KqColorJx.h"

#include <nlohmann/json.hpp>

namespace ring_shooter {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string KqColorJx::ColorToHex(const engine::Color& color) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    engine::Color32 c = engine::ToColor32(color);
    for (int b : {int(c.r), int(c.g), int(c.b)}) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Each pair of digits becomes one channel: "FF8000" gives 255, 128 and 0, divided by 255 to about
// 1, 0.5 and 0. Characters past the sixth are ignored, and a leading '#' fails the digit test and
// yields white.
engine::Color KqColorJx::HexToColor(const std::string& hex) {
    float c[3];
    for (int i = 0; i < 3; ++i) {
        int hi = size_t(2 * i + 1) < hex.size() ? HexDigit(hex[size_t(2 * i)]) : -1;
        int lo = size_t(2 * i + 1) < hex.size() ? HexDigit(hex[size_t(2 * i + 1)]) : -1;
        if (hi < 0 || lo < 0) return engine::Color::White();
        c[i] = float(hi * 16 + lo) / 255.0f;
    }
    return engine::Color(c[0], c[1], c[2], 1);
}

}  // namespace ring_shooter

namespace engine {

void FieldCodec<ring_shooter::KqColorJx>::Load(ring_shooter::KqColorJx& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected {\"colorBright\": colour, \"colorDark\": colour}, got " + j.dump());
        return;
    }
    // Starting from the defaults leaves a key absent from the object white, whereas a value that
    // is not an object leaves the theme unchanged.
    v = ring_shooter::KqColorJx();
    for (auto it = j.begin(); it != j.end(); ++it) {
        Color* target = it.key() == "colorBright" ? &v.colorBright : it.key() == "colorDark" ? &v.colorDark : nullptr;
        if (!target) ctx.Error("unknown theme field " + it.key());
        else FieldCodec<Color>::Load(*target, it.value(), ctx);
    }
}

void FieldCodec<ring_shooter::KqColorJx>::DumpInto(const ring_shooter::KqColorJx& v, const DumpContext&, json& out) {
    out = {{"colorBright", JsonColor(v.colorBright)}, {"colorDark", JsonColor(v.colorDark)}};
}

}  // namespace engine

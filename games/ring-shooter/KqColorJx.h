// A colour theme of the ring shooter: a bright and a dark colour. Scene data stores a
// theme as {"colorBright": "#F2E9D8", "colorDark": "#2B2D42"}.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace ring_shooter {

class KqColorJx {
public:
    engine::Color colorBright = engine::Color::White();
    engine::Color colorDark = engine::Color::White();

    KqColorJx() = default;
    KqColorJx(const engine::Color& bright, const engine::Color& dark) : colorBright(bright), colorDark(dark) {}
    bool operator==(const KqColorJx&) const = default;

    // "FF8000": red, green and blue as bytes in upper-case hex; alpha is left out.
    static std::string ColorToHex(const engine::Color& color);
    // The colour of the first six hex digits ("ff8000" or "FF8000"), alpha 1. Text that
    // is not six hex digits gives white.
    static engine::Color HexToColor(const std::string& hex);
};

}  // namespace ring_shooter

namespace engine {
template <>
struct FieldCodec<ring_shooter::KqColorJx> : DumpReturns<ring_shooter::KqColorJx> {
    static void Load(ring_shooter::KqColorJx& v, const json& j, LoadContext& ctx);
    static void DumpInto(const ring_shooter::KqColorJx& v, const DumpContext&, json& out);
    static void Copy(ring_shooter::KqColorJx& d, const ring_shooter::KqColorJx& s, const RemapContext&) { d = s; }
};
}  // namespace engine

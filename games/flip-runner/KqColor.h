// A pair of platform colours: odd platforms take colorA, even ones colorB.
//
// Scene data: "colors": [{"colorA": "#1d4ed8", "colorB": "#1e40af"}, ...]
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Torvanel::Ombrastel {

struct KqColor {
    engine::Color colorA = engine::Color::White();
    engine::Color colorB = engine::Color::White();

    KqColor() = default;
    KqColor(const engine::Color& a, const engine::Color& b) : colorA(a), colorB(b) {}
    bool operator==(const KqColor&) const = default;
};

}  // namespace Torvanel::Ombrastel

template <>
struct engine::FieldCodec<Torvanel::Ombrastel::KqColor> : engine::DumpReturns<Torvanel::Ombrastel::KqColor> {
    static void Load(Torvanel::Ombrastel::KqColor& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Torvanel::Ombrastel::KqColor& v, const DumpContext&, json& out);
    static void Copy(Torvanel::Ombrastel::KqColor& d, const Torvanel::Ombrastel::KqColor& s, const RemapContext&) {
        d = s;
    }
};

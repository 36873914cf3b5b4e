// A colour as hue, saturation and lightness (each 0..1) with alpha, converting to and
// from an RGBA colour through Utils::ToColor and Utils::FromColor.
//
//   KqColor pale(0.6f, 0.35f, 0.5f, 1);
//   engine::Color c = pale;          // RGBA
//   KqColor back = c;                // and back
#pragma once

#include "engine/core/Math.h"

namespace Torvanel::Pelligrin {

struct KqColor {
    float h = 0, s = 0, l = 0, a = 1;

    KqColor() = default;
    KqColor(float h_, float s_, float l_, float a_) : h(h_), s(s_), l(l_), a(a_) {}
    KqColor(const engine::Color& c);  // NOLINT: converts implicitly, as a colour does
    operator engine::Color() const;   // NOLINT
};

}  // namespace Torvanel::Pelligrin

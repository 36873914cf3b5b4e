// Masks: a RectMask2D (or a Mask) clips its subtree to its own rectangle, in drawing
// and in hit tests (a scroll list's viewport).
#pragma once

#include "engine/core/Core.h"

namespace engine {

class RectMask2D : public Component {
public:
    static void Describe(TypeBuilder<RectMask2D>&) {}
};

// Like RectMask2D; the object's own graphic draws only when showMaskGraphic is on.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
    static void Describe(TypeBuilder<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }
};

// False when a mask above `o` (itself included) clips the screen point away.
bool InsideMasks(const Object& o, const Vec2& screen);

}  // namespace engine

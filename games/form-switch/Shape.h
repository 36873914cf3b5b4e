// The three forms of the form switch: the piece shows one of them at a time and every
// door on the path is one of them.
#pragma once

#include "engine/core/Types.h"

namespace Torvanel::Cantreth {

enum class SHAPE { SPHERE = 0, TRIANGLE = 1, RECTANGLE = 2 };

// Declared with the shapes; nothing reads it.
enum class TouchDirection { none, left, right };

// Scene data names the shapes by these words (index = value).
inline engine::EnumNames ShapeNames() { return {"SPHERE", "TRIANGLE", "RECTANGLE"}; }

}  // namespace Torvanel::Cantreth

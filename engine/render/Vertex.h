// The vertex of the 2D drawing service and of text layout: position, texture
// coordinate and colour (straight alpha).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Vertex2D {
    Vec3 position{0};
    Vec2 uv{0};
    Color color = Color::White();
};

}  // namespace engine

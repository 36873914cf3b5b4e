// Camera-facing strips through a list of points (module-internal; lines and trails).
#pragma once

#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

// Two triangles per segment; joints are mitred (limited, so sharp turns stay short). A strip
// whose last point repeats its first is drawn as a closed loop, mitred at that joint too.
// `viewDir` is used when `orthographic`, else the direction from `cameraPos`.
void BuildRibbon(const std::vector<RibbonPoint>& pts, bool loop, bool orthographic, const Vec3& cameraPos,
                 const Vec3& viewDir, std::vector<Vertex2D>& out);

}  // namespace engine

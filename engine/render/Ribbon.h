// Camera-facing strips through a list of points (module-internal; lines and trails).
#pragma once

#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

class Material;
class Renderer;
struct RenderQueue;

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

// Builds the strip for the queue's camera and queues it as renderer `r`'s draw: the
// material's texture, blend and render queue (3000 without one), the renderer's sorting
// order and creation order, at the depth of its bounds' centre.
void SubmitRibbon(RenderQueue& q, const Renderer& r, const Material* m, const std::vector<RibbonPoint>& pts,
                  bool loop);

}  // namespace engine

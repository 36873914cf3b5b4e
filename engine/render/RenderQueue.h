// What renderers hand the frame: draws for one camera, sorted by the draw-order rules
// (module-internal).
//   - Opaque geometry (queue below 2500) is depth-tested and drawn first.
//   - Transparent geometry draws after it, sprites by sorting order first, then back
//     to front by distance from the camera, and at equal distance in creation order.
#pragma once

#include <vector>

#include "engine/render/GlDevice.h"
#include "engine/render/Vertex.h"

namespace engine {

class Camera;

struct DrawItem {
    bool isMesh = false;
    gl::MeshDraw mesh;
    gl::BatchState batch;
    uint32_t first = 0, count = 0;  // range of RenderQueue::vertices
    int queue = 3000;
    int sortingOrder = 0;
    float depth = 0;  // distance from the camera (ortho: along its view axis)
    uint64_t seq = 0;  // creation order of the renderer
};

struct RenderQueue {
    const Camera* camera = nullptr;
    Vec3 cameraPos{0};
    Vec3 cameraForward{0, 0, 1};
    bool orthographic = true;
    std::vector<DrawItem> items;
    std::vector<Vertex2D> vertices;

    float DepthOf(const Vec3& p) const {
        return orthographic ? glm::dot(p - cameraPos, cameraForward) : glm::length(p - cameraPos);
    }
    // Appends triangles (a multiple of three vertices) as one item.
    DrawItem& AddTriangles(const gl::BatchState& s, const Vertex2D* v, size_t count, int queue, int sortingOrder,
                           float depth, uint64_t seq) {
        DrawItem it;
        it.batch = s;
        it.first = uint32_t(vertices.size());
        it.count = uint32_t(count);
        it.queue = queue;
        it.sortingOrder = sortingOrder;
        it.depth = depth;
        it.seq = seq;
        vertices.insert(vertices.end(), v, v + count);
        items.push_back(it);
        return items.back();
    }
    DrawItem& AddMesh(const gl::MeshDraw& m, int queue, int sortingOrder, float depth, uint64_t seq) {
        DrawItem it;
        it.isMesh = true;
        it.mesh = m;
        it.queue = queue;
        it.sortingOrder = sortingOrder;
        it.depth = depth;
        it.seq = seq;
        items.push_back(it);
        return items.back();
    }
};

}  // namespace engine

// The 2D drawing service, for the canvas UI and anything else drawn in flat layers:
// textured, coloured triangles with a sort key, drawn by painters that the frame
// calls only when it actually draws (so headless runs that draw nothing pay nothing).
//
//  - Overlay painters draw after every camera, in screen pixels (lower-left origin,
//    z ignored), without depth test: the screen-space canvases.
//  - Camera painters draw after one camera's scene, in world units through that
//    camera, depth-tested against the scene: camera-space and world-space canvases.
// Within one painter's list, triangles draw by sort key (lower first), then in the
// order they were added. Painters draw in increasing `order`.
//
//   int id = Draw2D::AddOverlayPainter(100, [](Draw2D::List& l) {
//       l.Rect(Texture::White(), {10, 10, 200, 50}, {0, 0, 1, 1}, Color(0, 0, 0, 0.5f), 0);
//       TextStyle st; st.size = 40;
//       auto g = LayoutText("Play", st, {10, 10, 200, 50});
//       l.Triangles(g.texture, g.vertices, 1);
//   });
//   Draw2D::RemovePainter(id);
//
// Sprites give their texture and UV rectangle (Sprite::texture, Sprite::UV()); an
// untextured quad uses Texture::White(). Text comes from LayoutText (TextLayout.h).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/GlDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

class Camera;

namespace Draw2D {

enum class Blend { Alpha, Additive };

class List {
public:
    // `count` vertices, three per triangle.
    void Triangles(const std::shared_ptr<Texture>& texture, const Vertex2D* v, size_t count, double sortKey,
                   Blend blend = Blend::Alpha);
    void Triangles(const std::shared_ptr<Texture>& texture, const std::vector<Vertex2D>& v, double sortKey,
                   Blend blend = Blend::Alpha) {
        Triangles(texture, v.data(), v.size(), sortKey, blend);
    }
    // A quad from four corners: top-left, top-right, bottom-right, bottom-left.
    void Quad(const std::shared_ptr<Texture>& texture, const Vertex2D corners[4], double sortKey, Blend blend = Blend::Alpha);
    // An axis-aligned rectangle with UVs (u0, v0, u1, v1) and one colour.
    void Rect(const std::shared_ptr<Texture>& texture, const engine::Rect& r, const Vec4& uv, const Color& color,
              double sortKey, Blend blend = Blend::Alpha);

    struct Item {
        std::shared_ptr<Texture> texture;
        Blend blend;
        double key;
        size_t order;
        uint32_t first, count;
    };
    const std::vector<Item>& Items() const { return items_; }
    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    void Clear() {
        items_.clear();
        vertices_.clear();
    }

private:
    std::vector<Item> items_;
    std::vector<Vertex2D> vertices_;
};

using OverlayPainter = std::function<void(List&)>;
using CameraPainter = std::function<void(const Camera&, List&)>;

int AddOverlayPainter(int order, OverlayPainter painter);
int AddCameraPainter(int order, CameraPainter painter);
void RemovePainter(int id);

// ---- engine side: called by the frame ----
void PaintCamera(const Camera& camera);
void PaintOverlay(int screenWidth, int screenHeight);

}  // namespace Draw2D
}  // namespace engine

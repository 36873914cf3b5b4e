/*
 * Draws laid-out text as a renderer in the world. Geometry keeps the last layout and rebuilds it
 * when an input in its key changes; LocalBounds and CollectDraws both go through it. CollectDraws
 * then tints and transforms a copy of the vertices for the render queue.
 */
#include "engine/render/TextMesh.h"

#include <nlohmann/json.hpp>

#include "engine/render/RenderQueue.h"

namespace engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
    t.Field("text", &TextMesh::text);
    t.Field("font", &TextMesh::font);
    t.Field("anchor", &TextMesh::anchor,
            {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
             "LowerCenter", "LowerRight"});
    t.Field("alignment", &TextMesh::alignment, {"Left", "Center", "Right"});
    t.Field("fontSize", &TextMesh::fontSize);
    t.Field("characterSize", &TextMesh::characterSize);
    t.Field("lineSpacing", &TextMesh::lineSpacing);
    t.Field("color", &TextMesh::color);
}

const TextGeometry& TextMesh::Geometry() const {
    auto f = font ? font : Font::Default();
    if (!f) {
        geometry_ = {};
        return geometry_;
    }
    int px = f->BitmapSize();
    // The atlas generation is part of the key because texture coordinates depend on the atlas.
    // Colour is left out, as it is applied when drawing.
    Key k{text, f.get(), int(anchor), int(alignment), fontSize, characterSize, lineSpacing, f->AtlasGeneration(px)};
    if (built_ && k == key_) return geometry_;
    TextStyle st;
    st.font = f;
    st.size = px;
    st.anchor = anchor;
    st.alignment = alignment;
    st.lineSpacing = lineSpacing;
    // White vertices let CollectDraws multiply in the current colour, so a fade needs no new
    // layout.
    st.color = Color::White();
    float em = characterSize * float(fontSize > 0 ? fontSize : px) / 10.0f;
    // Glyphs are laid out at the font's bitmap size and scaled to the wanted em: characterSize 1,
    // fontSize 20 and a 40-pixel bitmap give an em of 2 units and a scale of 0.05.
    st.scale = em / float(px);
    geometry_ = LayoutText(text, st, Rect{});
    // Storing the earlier value would make the next call lay out again.
    k.generation = f->AtlasGeneration(px);  // layout may have grown the atlas
    key_ = k;
    built_ = true;
    return geometry_;
}

Bounds TextMesh::LocalBounds() const {
    const auto& g = Geometry();
    Rect e = g.extent;
    return Bounds::FromMinMax({e.x, e.y, 0}, {e.XMax(), e.YMax(), 0});
}

void TextMesh::CollectDraws(RenderQueue& q, const Camera&) {
    const auto& g = Geometry();
    if (g.vertices.empty() || !g.texture) return;
    const Material* m = CurrentMaterial().get();
    Color c = color * MaterialTint(m);
    if (c.a <= 0) return;
    const Mat4& w = transform().LocalToWorld();
    // A copy, since the cached vertices must stay in local space.
    std::vector<Vertex2D> v(g.vertices);
    for (auto& x : v) {
        x.position = Vec3(w * Vec4(x.position, 1));
        x.color = x.color * c;
    }
    gl::BatchState s;
    s.texture = g.texture.get();
    s.blend = gl::BlendMode::Alpha;
    q.AddTriangles(s, v.data(), v.size(), m && m->renderQueue >= 0 ? m->renderQueue : 3000, sortingOrder,
                   q.DepthOf(Vec3(w * Vec4(LocalBounds().center, 1))), CreationOrder());
}

void TextMesh::EngineDumpState(json& f) const {
    Renderer::EngineDumpState(f);
    f["textColor"] = JsonColor(color);
}

}  // namespace engine

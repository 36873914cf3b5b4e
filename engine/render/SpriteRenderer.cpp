/*
 * Turns a sprite into two textured triangles for the render queue. CollectDraws takes the corners
 * from the sprite's local bounds and the texture window from its UV, moves the corners to world
 * space and queues them with tint, blend mode and sort data. Nothing is queued without a sprite
 * and its texture, or when the tinted alpha is zero or less.
 */
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/render/RenderQueue.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
}

Bounds SpriteRenderer::LocalBounds() const { return sprite ? sprite->LocalBounds() : Bounds{}; }

void SpriteRenderer::CollectDraws(RenderQueue& q, const Camera&) {
    if (!sprite || !sprite->texture) return;
    const Material* m = CurrentMaterial().get();
    Color c = color * MaterialTint(m);
    if (c.a <= 0) return;
    Bounds lb = sprite->LocalBounds();
    Vec3 mn = lb.Min(), mx = lb.Max();
    Vec4 uv = sprite->UV();
    // Flipping swaps texture coordinates, not corners, so the quad keeps its place even with an
    // off-centre pivot.
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    const Mat4& w = transform().LocalToWorld();
    auto P = [&](float x, float y) { return Vec3(w * Vec4(x, y, 0, 1)); };
    Vertex2D tl{P(mn.x, mx.y), {uv.x, uv.w}, c}, tr{P(mx.x, mx.y), {uv.z, uv.w}, c};
    Vertex2D br{P(mx.x, mn.y), {uv.z, uv.y}, c}, bl{P(mn.x, mn.y), {uv.x, uv.y}, c};
    Vertex2D v[6] = {tl, tr, br, br, bl, tl};
    gl::BatchState s;
    s.texture = sprite->texture.get();
    s.blend = m && m->Blend() == gl::BlendMode::Additive ? gl::BlendMode::Additive : gl::BlendMode::Alpha;
    Vec3 centre(w * Vec4(lb.center, 1));
    // No material, or one whose queue is negative, means queue 3000; depth is taken at the
    // sprite's centre, not its pivot.
    q.AddTriangles(s, v, 6, m && m->renderQueue >= 0 ? m->renderQueue : 3000, sortingOrder, q.DepthOf(centre),
                   CreationOrder());
}

void SpriteRenderer::EngineDumpState(json& f) const {
    Renderer::EngineDumpState(f);
    f["spriteName"] = sprite ? json(sprite->name) : json(nullptr);
    Bounds b = WorldBounds();
    f["boundsMin"] = JsonVec(b.Min());
    f["boundsMax"] = JsonVec(b.Max());
}

}  // namespace engine

/*
 * Turns a mesh, its transform and its material into one draw for the render queue, or into none
 * when there is nothing to show.
 */
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/render/RenderQueue.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) { t.Field("mesh", &MeshRenderer::mesh); }

void MeshRenderer::CollectDraws(RenderQueue& q, const Camera&) {
    if (!mesh || mesh->Triangles().empty()) return;
    // Without a material of its own the object is still drawn, using the default lit one.
    const Material* m = CurrentMaterial() ? CurrentMaterial().get() : DefaultLitMaterial().get();
    gl::MeshDraw d;
    d.mesh = mesh.get();
    d.model = transform().LocalToWorld();
    d.texture = m->mainTexture.get();
    d.textureST = {m->mainTextureScale.x, m->mainTextureScale.y, m->mainTextureOffset.x, m->mainTextureOffset.y};
    d.color = m->TintColor();
    d.emission = m->Emission();
    d.lit = m->Lit();
    d.cullBack = m->cullBack;
    d.blend = m->Blend();
    // A blended draw with no alpha is dropped; opaque and cut-out draws are queued whatever their
    // alpha.
    if (d.blend != gl::BlendMode::Opaque && d.blend != gl::BlendMode::Cutout && d.color.a <= 0) return;
    q.AddMesh(d, m->Queue(), sortingOrder, q.DepthOf(WorldBounds().center), CreationOrder());
}

// The vertex count is added only when a mesh is set.
void MeshRenderer::EngineDumpState(json& f) const {
    Renderer::EngineDumpState(f);
    if (mesh) f["meshVertices"] = mesh->VertexCount();
}

}  // namespace engine

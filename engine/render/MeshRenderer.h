// MeshRenderer: draws a mesh with one material (unlit opaque, cut-out, alpha-blended,
// or lit by the directional light and the ambient colour).
//
//   auto mr = obj->AddComponent<MeshRenderer>();
//   mr->mesh = Mesh::Primitive(PrimitiveType::Cube);
//   mr->SetMaterial(Assets::Load<Material>("Materials/Block"));
//   mr->material()->SetColor(Color::Green());
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    static void Describe(TypeBuilder<MeshRenderer>& t);
    Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds{}; }
    void CollectDraws(RenderQueue& queue, const Camera& camera) override;
    void EngineDumpState(json& fields) const override;
};

}  // namespace engine

// Renderer: the base of everything drawn in the world (sprites, meshes, lines, trails,
// 3D texts, particles). It holds the material (the shared asset, and the renderer's
// own instance once code asks for it), the sorting order, world bounds and the
// visibility that the frame computes in every mode, headless included.
//
//   auto r = obj->GetComponent<MeshRenderer>();
//   r->material()->SetColor(Color::Red());         // this object only
//   r->sharedMaterial->SetColor(Color::Red());     // every user of the asset
//   if (r->IsVisibleFrom(*Camera::Main())) ...
//   Bounds b = r->WorldBounds();
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
struct RenderQueue;

class Renderer : public Component {
public:
    Renderer();
    std::shared_ptr<Material> sharedMaterial;  // scene field "material"
    int sortingOrder = 0;

    // The renderer's own material, cloned from the shared one on first use; changing it
    // changes this renderer only. Null when the renderer has no material at all.
    const std::shared_ptr<Material>& material();
    // Assigning a material makes it the shared one again (the next material() clones it).
    void SetMaterial(std::shared_ptr<Material> m);
    // What is drawn: the instance when there is one, else the shared material.
    const std::shared_ptr<Material>& CurrentMaterial() const { return instance_ ? instance_ : sharedMaterial; }
    bool HasMaterialInstance() const { return bool(instance_); }

    // Bounds in the object's local space, and in world space (the box of the
    // transformed local box; reflects a scale set in this very frame).
    virtual Bounds LocalBounds() const { return {}; }
    virtual Bounds WorldBounds() const;
    Bounds bounds() const { return WorldBounds(); }

    // Seen by some camera at the last visibility pass (frame step 12).
    bool IsVisible() const { return visible_; }
    // Frustum test against this camera now.
    bool IsVisibleFrom(const Camera& camera) const;
    // Drawn at all: enabled, on an active object.
    bool IsShown() const { return IsActiveAndEnabled() && !BeingDestroyed(); }
    uint64_t CreationOrder() const { return seq_; }

    static void Describe(TypeBuilder<Renderer>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(json& fields) const override;
    void EngineCloned(const Component& source, const RemapContext& remap) override;

    // Adds this renderer's draws for `camera` (called only for renderers the camera sees).
    virtual void CollectDraws(RenderQueue& queue, const Camera& camera) { (void)queue, (void)camera; }

    // ---- engine side ----
    static std::vector<Ref<Renderer>> AllShown();
    // The visibility pass: updates IsVisible() and sends the became-invisible hooks.
    static void UpdateVisibility();

private:
    std::shared_ptr<Material> instance_;
    uint64_t seq_ = 0;
    bool visible_ = false;
};

// Material colour with the renderer's own tint (shared helper for vertex colours).
Color MaterialTint(const Material* m);

}  // namespace engine

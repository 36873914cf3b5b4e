/*
 * Keeps a list of enabled renderers and works out, once per pass, which of them some camera sees.
 * Enabling adds a renderer to the list and disabling removes it; drawing and the visibility pass
 * both start from the filtered copy that AllShown returns. The pass compares each fresh result
 * with the stored flag and tells the object's components when a renderer drops out of view.
 * Material handling sits beside this: a private clone, once made, takes precedence over the shared
 * asset.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
uint64_t g_nextSeq = 1;

std::vector<Ref<Renderer>>& Registry() {
    static std::vector<Ref<Renderer>> r;
    return r;
}
}  // namespace

Renderer::Renderer() : seq_(g_nextSeq++) {}

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Field("material", &Renderer::sharedMaterial);
    t.Field("sortingOrder", &Renderer::sortingOrder);
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!instance_ && sharedMaterial) instance_ = sharedMaterial->Clone();
    return instance_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    // Without this reset CurrentMaterial() would keep returning the old clone and the new material
    // would not show.
    instance_.reset();
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(transform().LocalToWorld()); }

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    if (!IsShown()) return false;
    return camera.Sees(WorldBounds());
}

void Renderer::EngineEnable() {
    auto& r = Registry();
    r.push_back(Ref<Renderer>(this));
}

void Renderer::EngineDisable() {
    // Clearing the flag here means that disabling sends no became-invisible hook, and a re-enabled
    // renderer counts as unseen until the next pass.
    visible_ = false;
    Ref<Renderer> self(this);
    auto& r = Registry();
    auto it = std::find(r.begin(), r.end(), self);
    if (it != r.end()) r.erase(it);
}

void Renderer::EngineDumpState(json& f) const {
    if (const auto& m = CurrentMaterial()) f["materialState"] = m->StateJson();
    f["visible"] = visible_;
}

void Renderer::EngineCloned(const Component& source, const RemapContext&) {
    // A copy shares the source's material asset; an instance is copied as a new instance.
    const auto& src = static_cast<const Renderer&>(source);
    if (src.instance_) instance_ = src.instance_->Clone();
}

std::vector<Ref<Renderer>> Renderer::AllShown() {
    auto& r = Registry();
    // Drops references whose renderer is gone, so the loop below can dereference each entry.
    r.erase(std::remove_if(r.begin(), r.end(), [](const Ref<Renderer>& x) { return !x; }), r.end());
    std::vector<Ref<Renderer>> out;
    out.reserve(r.size());
    for (auto& x : r)
        if (x->IsShown()) out.push_back(x);
    return out;
}

void Renderer::UpdateVisibility() {
    auto cams = Camera::AllCameras();
    std::vector<Ref<Renderer>> lost;
    for (auto& ref : AllShown()) {
        Renderer& r = *ref;
        bool now = false;
        int layer = r.object().Layer();
        if (!cams.empty()) {
            Bounds b = r.WorldBounds();
            for (auto& c : cams)
                if (c->Renders(layer) && c->Sees(b)) {
                    now = true;
                    break;
                }
        }
        // Only a change from seen to unseen counts; with no cameras, every renderer seen last time
        // is lost.
        if (r.visible_ && !now) lost.push_back(ref);
        r.visible_ = now;
    }
    // Hooks after the pass, so that one that destroys or moves things does not skew it.
    for (auto& ref : lost) {
        Renderer* r = ref.Get();
        if (!r) continue;
        Ref<Object> obj(&r->object());
        // Works on a copy of the component list, since a hook may change the original; each entry
        // is checked again before its call.
        std::vector<Ref<Component>> comps;
        for (const auto& c : obj->Components()) comps.emplace_back(c.get());
        for (auto& c : comps) {
            Component* p = c.Get();
            if (!p || !p->IsActiveAndEnabled() || !obj) continue;
            Guarded(p, "became invisible", [p] { p->EngineBecameInvisible(); });
        }
    }
}

Color MaterialTint(const Material* m) { return m ? m->TintColor() : Color::White(); }

}  // namespace engine

/*
 * Keeps one shared list of enabled lights and picks from it, at each query, the active one that
 * comes first in scene order, or a null reference when there is none.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

static std::vector<Ref<Light>>& Lights() {
    static std::vector<Ref<Light>> l;
    return l;
}

void Light::Describe(TypeBuilder<Light>& t) {
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
}

void Light::EngineEnable() { Lights().push_back(Ref<Light>(this)); }
void Light::EngineDisable() {
    Ref<Light> self(this);
    auto& l = Lights();
    // Null entries left in the list are dropped in the same pass.
    l.erase(std::remove_if(l.begin(), l.end(), [&](auto& x) { return !x || x == self; }), l.end());
}

Ref<Light> Light::Active() {
    Ref<Light> best;
    for (auto& l : Lights()) {
        Light* p = l.Get();
        if (!p || !p->IsActiveAndEnabled()) continue;
        if (!best || ComesBeforeInScene(p->object(), best->object())) best = l;
    }
    return best;
}

}  // namespace engine

/*
 * Parks objects in per-kind lists used as stacks, and mirrors them in one flat registry that shows
 * whether an object is parked under any kind. Both must change together, in Create, GetObject and
 * AddObject alike.
 */
#include "framework/PullController.h"

#include <algorithm>

namespace Ostrevane {

using namespace engine;

void PullController::Create() {
    decltype(pull) kept;
    std::vector<Ref<Object>> keptRegistry;
    for (auto& [kind, list] : pull) {
        if (kind.find("Undestroyable_asdasd") == std::string::npos) continue;
        kept.Set(kind, list);
        // Rebuilt from the kept lists, so that no dropped object still counts as parked.
        for (auto& o : list) keptRegistry.push_back(o);
    }
    pull = std::move(kept);
    registry = std::move(keptRegistry);
}

bool PullController::IsParked(const Ref<Object>& object) {
    return std::find(registry.begin(), registry.end(), object) != registry.end();
}

Ref<Object> PullController::GetObject(const std::string& kind) {
    auto* list = pull.Find(kind);
    if (!list) return {};
    while (!list->empty()) {
        Ref<Object> o = list->back();
        list->pop_back();
        // Done before the check below, so a destroyed object leaves both structures; a live one
        // left here would be refused by AddObject on its return.
        registry.erase(std::remove(registry.begin(), registry.end(), o), registry.end());
        if (!o || o->BeingDestroyed()) continue;  // went with its scene, or was destroyed while parked
        o->SetActive(true);
        return o;
    }
    return {};
}

void PullController::AddObject(const std::string& kind, Ref<Object> object) {
    if (!object) return;
    if (IsParked(object)) {
        Log::Warning("Pull already has '" + object->Name() + "' inside");
        return;
    }
    registry.push_back(object);
    object->transform().SetPosition(deadPosition);
    object->transform().SetEulerAngles(deadRotation);
    object->SetActive(false);
    auto& list = pull[kind];
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

}  // namespace Ostrevane

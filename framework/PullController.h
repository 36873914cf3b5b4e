// PullController: the pool of parked (inactive) scene objects behind the framework's
// typed factory (GamePullController). It knows nothing about kinds: it parks, hands out
// (last in, first out) and forgets objects under a kind string.
//
// A parked object is inactive and lies at deadPosition with the rotation deadRotation;
// an object handed out is active and in neither structure.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "framework/InsertionMap.h"

namespace Ostrevane {

class PullController {
public:
    PullController() = delete;

    static inline engine::Vec3 deadPosition{0, -10, 0};
    static inline engine::Vec3 deadRotation{90, 0, 0};  // Euler angles, degrees
    static inline framework::InsertionMap<std::string, std::vector<engine::Ref<engine::Object>>> pull;
    // Every parked object of every kind (to detect a second return of one object).
    static inline std::vector<engine::Ref<engine::Object>> registry;

    // Rebuilds the pool: only kinds whose key contains "Undestroyable_asdasd" are carried
    // over, so with the framework's keys every rebuild leaves it empty. Dropped objects
    // are not destroyed here; they belong to the scene being left.
    static void Create();
    // The last parked object of the kind, activated; none when the kind has none. Objects
    // destroyed while parked are skipped.
    static engine::Ref<engine::Object> GetObject(const std::string& kind);
    // Parks the object under the kind; an object already parked logs the warning
    // "Pull already has '<name>' inside" and changes nothing.
    static void AddObject(const std::string& kind, engine::Ref<engine::Object> object);
    static bool IsParked(const engine::Ref<engine::Object>& object);
};

}  // namespace Ostrevane

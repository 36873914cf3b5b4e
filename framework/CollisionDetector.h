// CollisionDetector: turns the engine's 3D contact and trigger callbacks of its object
// into calls of the framework's callables. The game adds it at run time and chains the
// setter onto the add:
//
//   player->AddComponent<framework::CollisionDetector>()->SetTriggerListeners(
//       [](engine::Ref<engine::Collider3D> other) { ... });
//
// onCollision runs when a contact begins and on every physics step while it lasts,
// onCollisionExit when it ends, onTrigger when the object enters a trigger volume
// (leaving or staying in one is not forwarded). Empty callables are skipped.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics3d/Physics3D.h"
#include "framework/Actions.h"

namespace framework {

class CollisionDetector : public engine::Component, public engine::ContactListener3D {
public:
    Actions::VoidCollision onCollision;
    Actions::VoidVoid onCollisionExit;
    Actions::VoidCollider onTrigger;

    engine::Ref<CollisionDetector> SetListeners(Actions::VoidCollision onCollision, Actions::VoidVoid onCollisionExit);
    engine::Ref<CollisionDetector> SetTriggerListeners(Actions::VoidCollider onTrigger);

    void EngineCollisionEnter(const engine::Collision3D& collision) override;
    void EngineCollisionStay(const engine::Collision3D& collision) override;
    void EngineCollisionExit(const engine::Collision3D& collision) override;
    void EngineTriggerEnter(engine::Ref<engine::Collider3D> other) override;
};

}  // namespace framework

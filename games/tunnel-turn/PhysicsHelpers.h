// Two small physics components of the tunnel.
//
// FollowCube keeps its object on the tunnel's axis, 11 units behind its target along z,
// at every physics step (the camera, behind the ball).
//
// DontGoThroughThings keeps a fast rigid body from passing through thin colliders between
// two physics steps: when the body has moved further than its smallest half-size since
// the last step, a ray along that move (against layerMask) finds what it skipped. A
// trigger gets the named message "OnTriggerEnter" with the body's collider, as if the
// body had entered it; a solid collider puts the body back just before its surface
// (skinWidth of the smallest half-size short of it). The body's own colliders are not
// obstacles to it.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics3d/Physics3D.h"

namespace Torvanel::Grindlow {

class FollowCube : public engine::Component {
public:
    static constexpr float kDistanceBehind = 11;

    engine::Ref<engine::Object> toFollow;

    static void Describe(engine::TypeBuilder<FollowCube>& t);
    void EnginePhysicsStep() override;
};

class DontGoThroughThings : public engine::Component {
public:
    static inline const char* kTriggerMessage = "OnTriggerEnter";

    // ---- scene data ----
    bool sendTriggerMessage = false;  // kept for the scene data; a skipped trigger always gets the message
    int layerMask = engine::Physics3D::kAllLayers;
    float skinWidth = 0.1f;
    // ---- taken at start ----
    float minimumExtent = 0;
    float partialExtent = 0;
    float sqrMinimumExtent = 0;
    engine::Vec3 previousPosition{0};
    engine::Ref<engine::Body3D> myBody;
    engine::Ref<engine::Collider3D> myCollider;

    static void Describe(engine::TypeBuilder<DontGoThroughThings>& t);
    void EngineStart() override;
    void EnginePhysicsStep() override;
};

}  // namespace Torvanel::Grindlow

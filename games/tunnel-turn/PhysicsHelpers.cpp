/*
 * Holds two per-step position fixes that share no state: one pins an object to the z axis behind
 * its target, the other checks the path a body covered since the last step. The second depends on
 * previousPosition, which EngineStart seeds and each physics step renews at its end.
 */
#include "games/tunnel-turn/PhysicsHelpers.h"

#include <algorithm>
#include <cmath>

namespace Torvanel::Grindlow {

using namespace engine;

void FollowCube::Describe(TypeBuilder<FollowCube>& t) { t.Field("toFollow", &FollowCube::toFollow); }

void FollowCube::EnginePhysicsStep() {
    if (!toFollow) return;
    transform().SetPosition({0, 0, toFollow->transform().Position().z - kDistanceBehind});
}

void DontGoThroughThings::Describe(TypeBuilder<DontGoThroughThings>& t) {
    t.Field("sendTriggerMessage", &DontGoThroughThings::sendTriggerMessage);
    t.Field("layerMask", &DontGoThroughThings::layerMask);
    t.Field("skinWidth", &DontGoThroughThings::skinWidth);
    t.Field("minimumExtent", &DontGoThroughThings::minimumExtent);
    t.Field("partialExtent", &DontGoThroughThings::partialExtent);
    t.Field("sqrMinimumExtent", &DontGoThroughThings::sqrMinimumExtent);
    t.Field("previousPosition", &DontGoThroughThings::previousPosition);
    t.Field("myBody", &DontGoThroughThings::myBody);
    t.Field("myCollider", &DontGoThroughThings::myCollider);
}

void DontGoThroughThings::EngineStart() {
    myBody = object().GetComponent<Body3D>();
    myCollider = object().GetComponent<Collider3D>();
    if (!myBody || !myCollider) {
        Log::Warning(LogName() + ": needs a body and a collider on its object");
        return;
    }
    previousPosition = myBody->Position();
    const Vec3 e = myCollider->WorldBounds().extents;
    minimumExtent = std::min({e.x, e.y, e.z});
    // Smallest half-size 0.5 with a skinWidth of 0.1 gives 0.45 here and 0.25 for the square
    // below.
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::EnginePhysicsStep() {
    if (!myBody || !myCollider) return;
    const Vec3 move = myBody->Position() - previousPosition;
    const float sqrMove = glm::dot(move, move);
    // Comparing squares saves a root on slow steps, and passing the test means the move is longer
    // than zero, so the division below is defined.
    if (sqrMove > sqrMinimumExtent) {
        const float length = std::sqrt(sqrMove);
        const Vec3 dir = move / length;
        // The nearest hit that is not one of the body's own colliders: those lie at the
        // end of the ray, and would put the body back on every step of a fast move.
        for (const RaycastHit3D& hit : Physics3D::RaycastAll(previousPosition, dir, length, layerMask)) {
            if (hit.collider == myCollider || (hit.body && hit.body == myBody)) continue;
            // A solid hit at z = 10 on a move along +z, with partialExtent 0.45, puts the body at
            // z = 9.55.
            if (hit.isTrigger) hit.object().SendMessage(kTriggerMessage, Arg(Ref<Component>(myCollider)));
            else myBody->SetPosition(hit.point - dir * partialExtent);
            break;
        }
    }
    // Read back after any correction, so the next ray starts from where the body was put.
    previousPosition = myBody->Position();
}

}  // namespace Torvanel::Grindlow

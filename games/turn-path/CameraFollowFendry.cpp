/*
 * Eases the camera's z forward after the ball and leaves its x and y alone.
 */
#include "games/turn-path/CameraFollowFendry.h"

#include "games/turn-path/PlayerController.h"

namespace turn_path {

using namespace engine;

void CameraFollowFendry::Describe(TypeBuilder<CameraFollowFendry>& t) {
    t.Field("smooth", &CameraFollowFendry::smooth);
    t.Field("offset", &CameraFollowFendry::offset);
    t.Field("player", &CameraFollowFendry::player);
}

void CameraFollowFendry::EngineStart() {
    // A ball found in the scene replaces whatever player held before.
    if (auto ball = FindObjectOfType<PlayerController>()) player = Ref<Object>(&ball->object());
}

void CameraFollowFendry::EngineUpdate() {
    if (!player) return;
    const float target = player->transform().Position().z - offset;
    Vec3 p = transform().Position();
    if (p.z < target) {
        // With smooth 5 and a 0.02 s frame the camera covers a tenth of the gap; the clamp keeps a
        // long frame from overshooting the target.
        SetVec = {p.x, p.y, Lerp(p.z, target, Clamp01(smooth * Time::DeltaTime()))};
        transform().SetPosition(SetVec);
    }
}

}  // namespace turn_path

// On the main camera: once the runner's entry has ended, keeps the camera at the same
// x distance from the runner on every frame (its y and z stay).
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Ombrastel {

class Player;

class CameraFollowPlayer : public engine::Component {
public:
    engine::Ref<Player> player;  // found when following starts
    float diffX = -20;           // camera x - runner x, taken when following starts

    static void Describe(engine::TypeBuilder<CameraFollowPlayer>& t);
    void DOStart();
    engine::Routine Follow();
};

}  // namespace Torvanel::Ombrastel

// The slide-in of one platform: its cube child flies in, in the platform's own plane,
// from fifty times its resting distance from the track axis to its resting place.
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Farrowen {

class AnimationCube : public engine::Component {
public:
    engine::Ref<engine::Object> cube;
    float animTime = 2;
    engine::Vec3 position{0};  // the cube's resting local position, read at creation

    static void Describe(engine::TypeBuilder<AnimationCube>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;

    // Restarts the slide from the start, even when one is under way.
    void DoPosition();

private:
    void Hide();
    engine::Routine Slide();
};

}  // namespace Torvanel::Farrowen

// The small helper kit of the planet guard: the two animation waits that put panels and
// banners away, and the easing helper the craft uses.
//
//   engine::StartRoutine(this, qv_Utils::AnimatorUtils::WaitAnimationLenghtForDesactive(MainAnim, 0));
//   float k = qv_Utils::MathfUtils::EaseLerpExtreme(8);   // 8
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace planet_guard {

struct qv_Utils {
    struct AnimatorUtils {
        // Waits the length of the state `anim` is in on `layer` when the routine starts
        // (scaled seconds), then deactivates the animator's object.
        static engine::Routine WaitAnimationLenghtForDesactive(engine::Ref<engine::Animator> anim, int layer);
        // Waits `delay` seconds, sets the bool `parameter` to false, waits the length of
        // the state the animator is then in and deactivates its object.
        static engine::Routine WaitAnimationReverseForDesactive(engine::Ref<engine::Animator> anim,
                                                                std::string parameter, float delay);
    };
    struct MathfUtils {
        // A smoothstep of `value` applied to itself: every value of 1 or more comes back as it is.
        static float EaseLerpExtreme(float value);
    };
};

}  // namespace planet_guard

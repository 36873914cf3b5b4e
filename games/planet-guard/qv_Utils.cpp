/*
 * Coroutine helpers that hide an animated object once its state has played, and an easing
 * function. The animator is checked again after each wait, as it may be destroyed meanwhile.
 */
#include "games/planet-guard/qv_Utils.h"

namespace planet_guard {

using namespace engine;

Routine qv_Utils::AnimatorUtils::WaitAnimationLenghtForDesactive(Ref<Animator> anim, int layer) {
    if (!anim) co_return;
    const float length = anim->GetCurrentAnimatorStateInfo(layer).length;
    co_await WaitSeconds(length);
    if (anim) anim->object().SetActive(false);
}

Routine qv_Utils::AnimatorUtils::WaitAnimationReverseForDesactive(Ref<Animator> anim, std::string parameter,
                                                                  float delay) {
    co_await WaitSeconds(delay);
    if (!anim) co_return;
    anim->SetBool(parameter, false);
    const float length = anim->GetCurrentAnimatorStateInfo(0).length;
    co_await WaitSeconds(length);
    if (anim) anim->object().SetActive(false);
}

float qv_Utils::MathfUtils::EaseLerpExtreme(float value) {
    // Below 1 the value shrinks twice: 0.5 gives 0.25 here, then about 0.039.
    const float inner = SmoothStep(0, value, value);
    return SmoothStep(0, inner, inner);
}

}  // namespace planet_guard

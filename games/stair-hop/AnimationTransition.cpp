/*
 * Slides two image panels sideways between x = 0, where they meet over the screen, and plus or
 * minus Travel(), where they are out of view. AnimationTransitionManager drives the panels: its
 * creation hook activates the transition object, its start hook opens the panels, and DoAnimIn
 * closes them with a callback for the caller. A move raises its start event, recolours the panels
 * from the camera, places them at the starting positions and then tweens both. The end event and
 * the callback hang on one tween of the pair, which works because both share the same delay,
 * duration and ease.
 */
#include "games/stair-hop/AnimationTransition.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/AnimButtonHierarchy.h"
#include "games/stair-hop/CanvasManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

void AnimationTransition::Describe(TypeBuilder<AnimationTransition>& t) {
    t.Field("leftImage", &AnimationTransition::leftImage);
    t.Field("rightImage", &AnimationTransition::rightImage);
    t.Field("ratio", &AnimationTransition::ratio);
    t.Field("divide", &AnimationTransition::divide);
    t.Field("timeAnim", &AnimationTransition::timeAnim);
}

// In the canvas's units, so that the panels clear the screen at any screen size.
float AnimationTransition::Travel() const { return ratio * ScreenInCanvasUnits(object()).x / divide; }

void AnimationTransition::ColorPanels() {
    auto camera = cam();
    if (!camera) return;
    Color c = camera->backgroundColor;
    if (leftImage) leftImage->SetColor(c);
    if (rightImage) rightImage->SetColor(c);
}

// Places the panels at once, without a tween, and skips an image that is not set.
void AnimationTransition::SetPanels(float left, float right) {
    for (auto [image, x] : {std::pair{leftImage, left}, std::pair{rightImage, right}}) {
        if (!image) continue;
        auto rect = image->Rect();
        rect->Sync();  // the panels may not have had their own creation hooks yet
        rect->SetAnchoredX(x);
    }
}

// An enabled transition begins closed, so the screen is covered until something opens it.
void AnimationTransition::EngineEnable() {
    ColorPanels();
    SetPanels(0, 0);
}

void AnimationTransition::DoAnimationIn(std::function<void()> callback) {
    // Activation comes before the placing below: EngineEnable puts the panels at 0, and a close
    // has to begin from the open positions.
    object().SetActive(true);
    CanvasManager::_AnimationTransitionInStart();
    ColorPanels();
    // With ratio 1, divide 2 and a canvas 1080 units wide, t is 540: the left panel starts at -540
    // and the right one at 540.
    const float t = Travel();
    SetPanels(-t, t);
    if (!leftImage || !rightImage) return;
    Ref<AnimationTransition> self(this);
    Tweens::AnchorPosX(*rightImage->Rect(), 0, timeAnim).SetEase(Ease::InQuad).SetLink(this);
    Tweens::AnchorPosX(*leftImage->Rect(), 0, timeAnim).SetEase(Ease::InQuad).SetLink(this).OnComplete([self, callback] {
        Time::SetTargetFrameRate(60);
        Tweens::DelayedCall(self.Get(), 0.2f, [callback] {
            CanvasManager::_AnimationTransitionInEnd();
            if (callback) callback();
        }, true);
    });
}

void AnimationTransition::DoAnimationOut(std::function<void()> callback) {
    CanvasManager::_AnimationTransitionOutStart();
    ColorPanels();
    SetPanels(0, 0);
    if (!leftImage || !rightImage) return;
    const float t = Travel();
    Ref<AnimationTransition> self(this);
    // The wait adds to the move: with the default timeAnim the panels are clear after 0.3 + 0.6 =
    // 0.9 s.
    Tweens::AnchorPosX(*leftImage->Rect(), -t, timeAnim).SetDelay(0.3f).SetEase(Ease::OutQuad).SetLink(this);
    Tweens::AnchorPosX(*rightImage->Rect(), t, timeAnim).SetDelay(0.3f).SetEase(Ease::OutQuad).SetLink(this)
        .OnComplete([self, callback] {
            // The object is already inactive when the callback runs, so a callback that needs the
            // panels must activate them again.
            CanvasManager::_AnimationTransitionOutEnd();
            self->object().SetActive(false);
            if (callback) callback();
        });
}

void AnimationTransitionManager::Describe(TypeBuilder<AnimationTransitionManager>& t) {
    t.Field("animationTransition", &AnimationTransitionManager::animationTransition);
}

void AnimationTransitionManager::EngineCreate() {
    if (animationTransition) animationTransition->object().SetActive(true);
}

void AnimationTransitionManager::EngineStart() {
    if (!animationTransition) return;
    animationTransition->object().SetActive(true);
    animationTransition->DoAnimationOut();
}

void AnimationTransitionManager::DoAnimIn(std::function<void()> callback) {
    if (!animationTransition) return;
    animationTransition->object().SetActive(true);
    animationTransition->DoAnimationIn(std::move(callback));
}

}  // namespace Torvanel::Plimsor

// Slides of the screen UI. The children of a group are its object's direct children, in
// order; child k comes from (or leaves to) the right for even k and the left for odd k,
// at twice the screen width. Out-back and in-back eases use an overshoot of 0.6.
//
//   AnimButtonHierarchy  a group of buttons: slides in whenever it is enabled (its
//                        buttons ignore clicks until then) and out before a restart
//   AnimationScore       drops the score block in from above when the scene opens
//   AnimationTextTuto    slides the play hints in when the scene opens, pulses them on
//                        each touch and slides them out 2 s after the first touch
#pragma once

#include "engine/ui/UI.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

constexpr float kSlideOvershoot = 0.6f;

// The screen's width and height in the units of the canvas that draws `element` (pixels
// when the canvas is not scaled).
engine::Vec2 ScreenInCanvasUnits(const engine::Object& element);

class AnimButtonHierarchy : public engine::Component {
public:
    float delay = 0;

    static void Describe(engine::TypeBuilder<AnimButtonHierarchy>& t);
    void EngineEnable() override { DoAnimIn(); }
    void DoAnimIn();
    void DoAnimOut();

private:
    void SetButtons(bool interactable, bool includeInactive);
};

class AnimationScore : public engine::Component {
public:
    float delay = 0;

    static void Describe(engine::TypeBuilder<AnimationScore>& t);
    void EngineStart() override;
    void EngineDisable() override;
    void DoAnimIn();
};

class AnimationTextTuto : public ComponentHelper {
public:
    float delay = 0;
    engine::Ref<engine::RectTransform> textLeft;
    engine::Ref<engine::RectTransform> textRight;
    bool firstTouchDone = false;

    static void Describe(engine::TypeBuilder<AnimationTextTuto>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    void DoAnimIn();
    void DoAnimOut();
    void OnTouchLeft() { Pulse(textLeft); }
    void OnTouchRight() { Pulse(textRight); }

private:
    void Pulse(const engine::Ref<engine::RectTransform>& hint);
};

}  // namespace Torvanel::Plimsor

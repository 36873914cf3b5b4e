// The side-panel screen transition: two panels in the background colour that close over
// the screen (before a restart) and open again (when the scene comes up). The panels
// travel ratio x screen width / divide. Each move is announced through the canvas
// manager's four transition events.
#pragma once

#include <functional>

#include "engine/ui/UI.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class AnimationTransition : public ComponentHelper {
public:
    engine::Ref<engine::UiImage> leftImage;
    engine::Ref<engine::UiImage> rightImage;
    float ratio = 1;
    float divide = 2;
    float timeAnim = 0.6f;

    static void Describe(engine::TypeBuilder<AnimationTransition>& t);
    void EngineEnable() override;

    // Closes the panels over the screen; the callback runs 0.2 s (real time) after they meet.
    void DoAnimationIn(std::function<void()> callback = {});
    // Opens the panels after 0.3 s; the callback runs when they are out of view.
    void DoAnimationOut(std::function<void()> callback = {});
    float Travel() const;

private:
    void ColorPanels();
    void SetPanels(float left, float right);
};

// Opens the transition when the scene starts.
class AnimationTransitionManager : public engine::Component {
public:
    engine::Ref<AnimationTransition> animationTransition;

    static void Describe(engine::TypeBuilder<AnimationTransitionManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void DoAnimIn(std::function<void()> callback = {});
};

}  // namespace Torvanel::Plimsor

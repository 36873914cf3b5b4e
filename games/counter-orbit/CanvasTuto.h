// The tutorial's two hints: [0] for the left half of the screen, [1] for the right. A
// hint comes in by fading its text in while its frame widens from 0.3 to full width, and
// goes out the reverse way; both run on unscaled time, since the tutorial freezes the
// game while a hint is shown.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"

namespace Torvanel::Kernwick {

class CanvasTuto : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> textToFade;
    std::vector<engine::Ref<engine::RectTransform>> rectTransformToScale;
    float time = 0.3f;

    static inline const char* kDesktopLeft = "LEFT ARROW TO JUMP THE RED DOT";
    static inline const char* kDesktopRight = "RIGHT ARROW TO JUMP THE BLUE DOT";

    static void Describe(engine::TypeBuilder<CanvasTuto>& t);
    void EngineStart() override;

    void DOTutoAnimIn(int num);
    void DOTutoAnimOut(int num);
    void DOTutoAnimInLeft() { DOTutoAnimIn(0); }
    void DOTutoAnimInRight() { DOTutoAnimIn(1); }
    void DOTutoAnimOutLeft() { DOTutoAnimOut(0); }
    void DOTutoAnimOutRight() { DOTutoAnimOut(1); }
    // Both hints.
    void DOTutoAnimIn();
    void DOTutoAnimOut();

private:
    engine::Ref<engine::Text> TextAt(int num) const;
    engine::Ref<engine::RectTransform> RectAt(int num) const;
    void Animate(int num, float alphaFrom, float alphaTo, float scaleTo);
};

}  // namespace Torvanel::Kernwick

// The skin carousel of the shop: five slots around the current icon (the outer two at
// scale 0), slid one slot right (next) or left (previous) by the arrow buttons. The
// position may run past either end and wraps on use.
#pragma once

#include <vector>

#include "engine/ui/UI.h"

namespace Torvanel::Plimsor {

class SelectMaskLogic : public engine::Component {
public:
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonPrevious;
    engine::Ref<engine::RectTransform> MaskListParent;
    std::vector<engine::Ref<engine::RectTransform>> listMask;
    engine::Vec2 scaleNextAndPrevious{0.5f, 0.5f};
    float posPreviousNext = 176;
    int position = 0;
    engine::Ref<engine::RectTransform> previousPrevious, previous, current, next, nextNext;

    static constexpr float kMoveTime = 0.3f;

    static void Describe(engine::TypeBuilder<SelectMaskLogic>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineEnable() override;
    void EngineDisable() override;

    // The icon at p, wrapped into the list (none when the list is empty).
    engine::Ref<engine::RectTransform> GetPosition(int p) const;
    void SetPreviousPrevious();
    void SetPrevious();
    void SetCurrent();
    void SetNext();
    void SetNextNext();
    void SetIcons();
    void OnClickedNext();
    void OnClickedPrevious();
    void ReactiveButton();
    void DesactiveButton();
    void DoScale(const engine::Ref<engine::RectTransform>& r, float fromS, float toS, float duration = kMoveTime);
    void DoPosition(const engine::Ref<engine::RectTransform>& r, float fromS, float toS, float duration = kMoveTime);

private:
    void FillSlots();
    engine::Ref<engine::RectTransform> Slot(int offset);
};

}  // namespace Torvanel::Plimsor

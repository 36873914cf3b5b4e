/*
 * Runs a looping carousel of skin icons with five slots around a current position. The slots are
 * recomputed from that position by a modulo over the icon list, so the row has no end in either
 * direction. A click first animates the icons from the slots they hold, then changes the position
 * and refills the slots; the other order would animate the wrong icons. The buttons are switched
 * off for a moment after a click so that two slides do not overlap at once.
 */
#include "games/stair-hop/SelectMaskLogic.h"

#include "engine/tween/Tween.h"

namespace Torvanel::Plimsor {

using namespace engine;

void SelectMaskLogic::Describe(TypeBuilder<SelectMaskLogic>& t) {
    t.Field("buttonNext", &SelectMaskLogic::buttonNext);
    t.Field("buttonPrevious", &SelectMaskLogic::buttonPrevious);
    t.Field("MaskListParent", &SelectMaskLogic::MaskListParent);
    t.Field("scaleNextAndPrevious", &SelectMaskLogic::scaleNextAndPrevious);
    t.Field("posPreviousNext", &SelectMaskLogic::posPreviousNext);
    t.Field("position", &SelectMaskLogic::position);
    t.Method("OnClickedNext", &SelectMaskLogic::OnClickedNext);
    t.Method("OnClickedPrevious", &SelectMaskLogic::OnClickedPrevious);
    t.Method("ReactiveButton", &SelectMaskLogic::ReactiveButton);
    t.Method("DesactiveButton", &SelectMaskLogic::DesactiveButton);
}

Ref<RectTransform> SelectMaskLogic::GetPosition(int p) const {
    const int n = int(listMask.size());
    if (n == 0) return {};
    // A true modulo, for any p.
    int r = p % n;
    if (r < 0) r += n;
    return listMask[size_t(r)];
}

Ref<RectTransform> SelectMaskLogic::Slot(int offset) {
    Ref<RectTransform> r = GetPosition(position + offset);
    // An icon entering the row may have been switched off by SetIcons or EngineCreate, and has to
    // be active before it can slide in.
    if (r) r->object().SetActive(true);
    return r;
}

void SelectMaskLogic::SetPreviousPrevious() { previousPrevious = Slot(-2); }
void SelectMaskLogic::SetPrevious() { previous = Slot(-1); }
void SelectMaskLogic::SetCurrent() { current = Slot(0); }
void SelectMaskLogic::SetNext() { next = Slot(1); }
void SelectMaskLogic::SetNextNext() { nextNext = Slot(2); }

void SelectMaskLogic::FillSlots() {
    SetPreviousPrevious();
    SetPrevious();
    SetCurrent();
    SetNext();
    SetNextNext();
}

void SelectMaskLogic::SetIcons() {
    for (auto& icon : listMask)
        if (icon) icon->object().SetActive(false);
    FillSlots();
    for (auto& icon : listMask) {
        if (!icon) continue;
        bool inSlot = icon == previousPrevious || icon == previous || icon == current || icon == next || icon == nextNext;
        if (!inSlot) icon->object().SetActive(false);
    }
}

void SelectMaskLogic::EngineCreate() {
    listMask.clear();
    if (MaskListParent) {
        for (Object* child : MaskListParent->object().Children())
            if (auto r = child->GetComponent<RectTransform>()) listMask.push_back(r);
    }
    SetIcons();
    for (auto& icon : listMask) {
        if (!icon) continue;
        // Everything begins hidden and at scale zero; EngineStart then switches on and sizes the
        // icons that fill the slots.
        icon->object().SetActive(false);
        icon->transform().SetLocalScale({0, 0, 1});
    }
}

void SelectMaskLogic::EngineStart() {
    FillSlots();
    if (!current) return;
    current->Sync();
    // All slots take the height of the current icon, so the row is level.
    const float y = current->AnchoredPosition().y;
    const float s = posPreviousNext;
    const struct {
        Ref<RectTransform> icon;
        float x, scale;
    } layout[] = {{previousPrevious, -2 * s, 0},
                  {previous, -s, scaleNextAndPrevious.x},
                  {current, 0, 1},
                  {next, s, scaleNextAndPrevious.x},
                  {nextNext, 2 * s, 0}};
    for (const auto& slot : layout) {
        if (!slot.icon) continue;
        slot.icon->Sync();
        slot.icon->SetAnchoredPosition({slot.x, y});
        slot.icon->transform().SetLocalScale({slot.scale, slot.scale, 1});
    }
}

void SelectMaskLogic::EngineEnable() {
    Ref<SelectMaskLogic> self(this);
    if (buttonNext) buttonNext->onClick.AddListener(this, [self] { self->OnClickedNext(); });
    if (buttonPrevious) buttonPrevious->onClick.AddListener(this, [self] { self->OnClickedPrevious(); });
}

void SelectMaskLogic::EngineDisable() {
    if (buttonNext) buttonNext->onClick.RemoveAllListeners();
    if (buttonPrevious) buttonPrevious->onClick.RemoveAllListeners();
}

void SelectMaskLogic::OnClickedNext() {
    DesactiveButton();
    // The method is given by name, so the string has to change along with the method and its entry
    // in Describe.
    Invoke(this, "ReactiveButton", 0.2f);
    const float s = posPreviousNext, n = scaleNextAndPrevious.x;
    // Everything slides one slot to the right and the previous icon grows into the centre.
    // nextNext needs no tween, being at scale 0 already and about to leave the row.
    DoScale(previousPrevious, 0, n);
    DoPosition(previousPrevious, -2 * s, -s);
    DoScale(previous, n, 1);
    DoPosition(previous, -s, 0);
    DoScale(current, 1, n);
    DoPosition(current, 0, s);
    DoScale(next, n, 0);
    DoPosition(next, s, 2 * s);
    // From position 0 with 6 icons this gives -1, which maps to icon 5, the one just sent to the
    // centre.
    position -= 1;
    FillSlots();
}

void SelectMaskLogic::OnClickedPrevious() {
    DesactiveButton();
    Invoke(this, "ReactiveButton", 0.2f);
    const float s = posPreviousNext, n = scaleNextAndPrevious.x;
    // The mirror of OnClickedNext: icons slide left, the next one takes the centre, and
    // previousPrevious drops out unseen.
    DoScale(previous, n, 0);
    DoPosition(previous, -s, -2 * s);
    DoScale(current, 1, n);
    DoPosition(current, 0, -s);
    DoScale(next, n, 1);
    DoPosition(next, s, 0);
    DoScale(nextNext, 0, n);
    DoPosition(nextNext, 2 * s, s);
    // The position is never wrapped here; GetPosition brings it into range.
    position += 1;
    FillSlots();
}

// The button components themselves are switched, not their interactable flags.
void SelectMaskLogic::ReactiveButton() {
    if (buttonNext) buttonNext->SetEnabled(true);
    if (buttonPrevious) buttonPrevious->SetEnabled(true);
}

void SelectMaskLogic::DesactiveButton() {
    if (buttonNext) buttonNext->SetEnabled(false);
    if (buttonPrevious) buttonPrevious->SetEnabled(false);
}

void SelectMaskLogic::DoScale(const Ref<RectTransform>& r, float fromS, float toS, float duration) {
    if (!r) return;
    float z = r->transform().LocalScale().z;
    // Writing the start value first makes the slide begin from the slot's own size, even if the
    // icon was last left at another. The z scale is carried through unchanged.
    r->transform().SetLocalScale({fromS, fromS, z});
    Tweens::Scale(r->object(), Vec3(toS, toS, z), duration).SetLink(this);
}

void SelectMaskLogic::DoPosition(const Ref<RectTransform>& r, float fromS, float toS, float duration) {
    if (!r) return;
    r->Sync();
    // An icon that leaves on one side can come back on the other, so it is put at its starting
    // slot before it moves. Only x changes; the height is kept.
    r->SetAnchoredX(fromS);
    Tweens::AnchorPosX(*r, toS, duration).SetLink(this);
}

}  // namespace Torvanel::Plimsor

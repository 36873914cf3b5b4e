// Selectable: the base of buttons and sliders. It is interactable when its own flag is
// on and no canvas group above it says otherwise, and it tints its target graphic with
// the colour of its state (normal, highlighted, pressed, selected, disabled).
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool colorTransition = true;

    static void Describe(TypeBuilder<Selectable>& t);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    // Own flag, enabled, and every canvas group above allows it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }

    void EnginePointerDown(const PointerEventData& e) override;
    void EnginePointerUp(const PointerEventData& e) override;
    void EnginePointerEnter(const PointerEventData& e) override;
    void EnginePointerExit(const PointerEventData& e) override;
    void EngineSelect() override { selected_ = true; }
    void EngineDeselect() override { selected_ = false; }

    void EngineEnable() override;
    void EngineDisable() override;
    // Applies the state's colour to the target graphic (the UI pass calls it every frame).
    void UpdateVisual();

private:
    bool pressed_ = false, hovered_ = false, selected_ = false;
};

}  // namespace engine

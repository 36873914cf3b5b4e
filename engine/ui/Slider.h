// Slider: a value between a minimum and a maximum (whole numbers when asked), set by
// pressing or dragging along the slider's rectangle or by code. Each change calls
// onValueChanged with the new value as a float: handler entries marked "dynamic"
// receive it. The fill rectangle spans from the start to the value, the handle sits at it.
//
//   "components": [{"type": "Slider", "fields": {"minValue": 0, "maxValue": 3, "wholeNumbers": true,
//       "value": 1, "fillRect": "Canvas/AA/Fill",
//       "onValueChanged": [{"target": "Quality", "type": "Quality", "method": "SetAA", "dynamic": true}]}}]
#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    HandlerList onValueChanged;

    static void Describe(TypeBuilder<Slider>& t);

    float Value() const { return value; }
    // Clamps (and rounds for whole numbers); calls onValueChanged when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    void EnginePointerDown(const PointerEventData& e) override;
    void EngineDrag(const PointerEventData& e) override;
    void EngineStart() override;
    void EngineDumpState(json& fields) const override;
    // Moves the fill and the handle to the value.
    void UpdateVisuals();

private:
    float Constrain(float v) const;
    void SetFromScreen(const Vec2& screen);
};

}  // namespace engine

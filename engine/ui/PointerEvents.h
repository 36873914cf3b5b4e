// Pointer events of the UI: components on the element under the pointer implement the
// handler interfaces they care about, next to Component:
//
//   class HoldButton : public engine::Component, public engine::PointerDownHandler,
//                      public engine::PointerUpHandler {
//       void EnginePointerDown(const PointerEventData&) override { held = true; }
//       void EnginePointerUp(const PointerEventData&) override { held = false; }
//   };
//
// An event goes to the nearest object, from the element hit upward, that has an enabled
// handler of its kind, and there to every such handler. Rules:
//   - down on press; up on release, to the object that got the down even when the
//     pointer slid off it;
//   - click on release when the release lands on the same click handler as the press,
//     whether or not that element's button is interactable (a button itself ignores
//     clicks while it is not interactable);
//   - enter and exit as the pointer moves across elements (on a phone only while a
//     finger is down); select and deselect as presses move the selection; submit on
//     the return key to the selected element;
//   - begin drag, drag and end drag once the pointer moved past a small threshold after
//     a press; a drag taken by another object than the pressed one cancels the click.
// Hook names start with "Engine" like every engine hook.
#pragma once

#include <typeinfo>

#include "engine/core/Core.h"

namespace engine {

struct PointerEventData {
    int pointerId = -1;       // -1 the mouse, 0 the first touch
    Vec2 position{0};         // screen pixels, lower-left origin
    Vec2 delta{0};            // since the last frame
    Vec2 pressPosition{0};
    Ref<Object> pressed;      // the object that took the press
    Ref<Object> hovered;      // the element under the pointer
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void EnginePointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void EnginePointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void EnginePointerClick(const PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void EnginePointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void EnginePointerExit(const PointerEventData& e) = 0;
};
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void EngineSelect() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void EngineDeselect() = 0;
};
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void EngineSubmit() = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void EngineBeginDrag(const PointerEventData& e) { (void)e; }
    virtual void EngineDrag(const PointerEventData& e) = 0;
    virtual void EngineEndDrag(const PointerEventData& e) { (void)e; }
};

// Implemented by a component that carries many handler interfaces but takes only some
// kinds of event at a time (EventTrigger: the kinds it has handlers for). For the other
// kinds the event goes on upward as if the component had no such handler.
class PointerEventFilter {
public:
    virtual ~PointerEventFilter() = default;
    // `handlerKind` is the interface's type: typeid(PointerDownHandler) and so on.
    virtual bool EngineTakes(const std::type_info& handlerKind) const = 0;
};

}  // namespace engine

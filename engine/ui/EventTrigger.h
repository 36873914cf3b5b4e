// EventTrigger: scene-bound handler lists for the pointer events of a UI element, for
// elements that are not buttons (hold-to-act controls, hover effects). Each list runs
// its persistent entries in order, then the listeners added at run time, as a button's
// onClick does. The events follow the rules of PointerEvents.h: the up goes to the
// element that took the down even when the pointer slid off; enter and exit on a phone
// only while a finger is down.
//
//   {"type": "EventTrigger", "fields": {
//       "onPointerDown": [{"target": "GameManager", "type": "Dunmerric.qv_GameManager",
//                          "method": "SetButton", "arg": true}],
//       "onPointerUp": [{"target": "GameManager", "type": "Dunmerric.qv_GameManager",
//                        "method": "SetButtonUp"}]}}
//   trigger->onPointerEnter.AddListener(this, [this] { Highlight(); });
//
// A trigger takes only the kinds of event it has handlers for (a press when it has down
// or up handlers): one with no drag entries leaves drags to a scroll view above it, one
// with no click entries leaves clicks to a button above it.
#pragma once

#include "engine/core/HandlerList.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public DragHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public SubmitHandler,
                     public PointerEventFilter {
public:
    HandlerList onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
    HandlerList onBeginDrag, onDrag, onEndDrag;
    HandlerList onSelect, onDeselect, onSubmit;

    static void Describe(TypeBuilder<EventTrigger>& t);

    void EnginePointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
    void EnginePointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
    void EnginePointerClick(const PointerEventData&) override { onPointerClick.Invoke(); }
    void EnginePointerEnter(const PointerEventData&) override { onPointerEnter.Invoke(); }
    void EnginePointerExit(const PointerEventData&) override { onPointerExit.Invoke(); }
    void EngineBeginDrag(const PointerEventData&) override { onBeginDrag.Invoke(); }
    void EngineDrag(const PointerEventData&) override { onDrag.Invoke(); }
    void EngineEndDrag(const PointerEventData&) override { onEndDrag.Invoke(); }
    void EngineSelect() override { onSelect.Invoke(); }
    void EngineDeselect() override { onDeselect.Invoke(); }
    void EngineSubmit() override { onSubmit.Invoke(); }
    bool EngineTakes(const std::type_info& handlerKind) const override;

    // True when the down, up or click list has a persistent entry calling `method` of a
    // component of type `typeName` (the script's `press @Type.Method` and `click`).
    bool Calls(const std::string& typeName, const std::string& method) const;
};

}  // namespace engine

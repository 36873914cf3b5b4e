/*
 * Names the trigger's eleven handler lists as fields and answers two questions about them: which
 * kinds of event the component takes, and whether its press or click lists call a given method.
 * The event overrides in the header only invoke the matching list, so the lists' contents alone
 * decide what a trigger reacts to.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Describe(TypeBuilder<EventTrigger>& t) {
    t.Field("onPointerDown", &EventTrigger::onPointerDown);
    t.Field("onPointerUp", &EventTrigger::onPointerUp);
    t.Field("onPointerClick", &EventTrigger::onPointerClick);
    t.Field("onPointerEnter", &EventTrigger::onPointerEnter);
    t.Field("onPointerExit", &EventTrigger::onPointerExit);
    t.Field("onBeginDrag", &EventTrigger::onBeginDrag);
    t.Field("onDrag", &EventTrigger::onDrag);
    t.Field("onEndDrag", &EventTrigger::onEndDrag);
    t.Field("onSelect", &EventTrigger::onSelect);
    t.Field("onDeselect", &EventTrigger::onDeselect);
    t.Field("onSubmit", &EventTrigger::onSubmit);
}

bool EventTrigger::EngineTakes(const std::type_info& kind) const {
    // A list counts when it has persistent entries or run-time listeners, so adding the first
    // listener at run time makes the trigger take that kind.
    auto any = [](std::initializer_list<const HandlerList*> lists) {
        for (const HandlerList* l : lists)
            if (!l->entries.empty() || l->ListenerCount() > 0) return true;
        return false;
    };
    // The up goes to the element that took the down: a trigger with up handlers takes
    // the press; the same for the selection and what goes to the selected element.
    if (kind == typeid(PointerDownHandler) || kind == typeid(PointerUpHandler))
        return any({&onPointerDown, &onPointerUp});
    if (kind == typeid(PointerClickHandler)) return any({&onPointerClick});
    if (kind == typeid(PointerEnterHandler)) return any({&onPointerEnter});
    if (kind == typeid(PointerExitHandler)) return any({&onPointerExit});
    // One handler type covers begin, drag and end, so a trigger with only onEndDrag still takes
    // the whole drag.
    if (kind == typeid(DragHandler)) return any({&onBeginDrag, &onDrag, &onEndDrag});
    if (kind == typeid(SelectHandler) || kind == typeid(DeselectHandler) || kind == typeid(SubmitHandler))
        return any({&onSelect, &onDeselect, &onSubmit});
    return true;
}

bool EventTrigger::Calls(const std::string& typeName, const std::string& method) const {
    return onPointerDown.Calls(typeName, method) || onPointerUp.Calls(typeName, method) ||
           onPointerClick.Calls(typeName, method);
}

}  // namespace engine

// Button: a selectable whose click (a press and a release on the same element, fired
// on the release) or submit invokes its scene-bound handler list: the persistent
// entries in order, then the listeners added at run time. A button that is not
// interactable ignores clicks; other components on its object still get them.
//
//   "components": [{"type": "Button", "fields": {"targetGraphic": "Canvas/Play:UiImage",
//       "onClick": [{"target": "Menu", "type": "MenuController", "method": "OnPlay"}]}}]
//   button->onClick.AddListener(this, [this] { Close(); });
#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    HandlerList onClick;

    static void Describe(TypeBuilder<Button>& t);

    // Invokes the click handlers when the button is interactable.
    void Press();

    void EnginePointerClick(const PointerEventData& e) override;
    void EngineSubmit() override;
    void EngineDumpState(json& fields) const override;
};

}  // namespace engine

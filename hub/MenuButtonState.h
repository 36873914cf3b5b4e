// One game's button on the main menu: its scene (also the key of its unlock flag), its
// price, and its look: unlocked (no cover, no lock), affordable (cover at alpha 0.7) or
// locked (cover at alpha 1 and the lock). A button whose scene is not in the scene list
// is not shown, so a game's button appears once its scenes are part of the app.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Widgets.h"

namespace hub {

class MainMenuController;

class MenuButtonState : public engine::Component {
public:
    engine::Ref<MainMenuController> manager;
    engine::Ref<engine::WidgetSprite> UpBlack;
    engine::Ref<engine::WidgetSprite> ButtonLock;
    int UnLockPoint = 0;
    std::string GameSaveName;
    // The unlock flag as last read (1 unlocked, 0 locked), and whether the game was
    // locked, priced and affordable at the last refresh.
    int state = 0;
    bool IsCanBuy = false;

    static void Describe(engine::TypeBuilder<MenuButtonState>& t);
    void EngineCreate() override;

    // True when the app has the game's scene.
    bool HasScene() const;
    void SetButtonState();
    void ClickButton();
    void SetUnLockState();
};

}  // namespace hub

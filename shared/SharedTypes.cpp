/*
 * Enters the shared components in the type registry under fixed strings: the panel types carry
 * their namespace, written with dots, while ObjectPool goes in without its own.
 */
#include "shared/SharedTypes.h"

#include "shared/ObjectPool.h"
#include "shared/PanelButtons.h"
#include "shared/UIController.h"

namespace shared {

void RegisterSharedTypes(engine::TypeRegistry& reg) {
    reg.Add<ObjectPool>("ObjectPool");
    reg.Add<Torvanel::UI::UIController>("Torvanel.UI.UIController");
    reg.Add<Torvanel::UI::ButtonLike>("Torvanel.UI.ButtonLike");
    reg.Add<Torvanel::UI::ButtonRate>("Torvanel.UI.ButtonRate");
    reg.Add<Torvanel::UI::ButtonOpenUrl>("Torvanel.UI.ButtonOpenUrl");
    reg.Add<Torvanel::UI::ButtonLeaderboard>("Torvanel.UI.ButtonLeaderboard");
    reg.Add<Torvanel::UI::ButtonWatchAd>("Torvanel.UI.ButtonWatchAd");
}

}  // namespace shared

/*
 * Runs queued menu creators one at a time from a 0.5 s timer, leaving each at the head until
 * RemoveQueuedMenu drops it and starts the timer for the next.
 */
#include "framework/MenusController.h"

#include "framework/UpdateController.h"

namespace Ostrevane {

namespace {
// Runs whatever heads the queue when the timer fires.
void ShowHeadLater() {
    UpdateController::Timer(0.5f, [] {
        if (MenusController::queue.empty()) return;
        // Copied, because the creator may change the queue while it runs.
        auto head = MenusController::queue.front();
        if (head) head();
    });
}
}  // namespace

MenusController::MenusController() { queue.clear(); }

void MenusController::CreateQueuedMenu(Actions::VoidVoid creator) {
    queue.push_back(std::move(creator));
    if (queue.size() == 1) ShowHeadLater();
}

void MenusController::RemoveQueuedMenu() {
    if (!queue.empty()) queue.erase(queue.begin());
    if (!queue.empty()) ShowHeadLater();
}

void MenusController::CheckMenusQueue() {
    if (!queue.empty()) ShowHeadLater();
}

bool MenusController::RemoveMenus() { return false; }

}  // namespace Ostrevane

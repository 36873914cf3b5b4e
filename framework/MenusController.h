// MenusController: a first-in, first-out queue of menu creators, so that menus opened in
// quick succession appear one after another, each 0.5 s after the previous one closes
// (a menu's close action calls RemoveQueuedMenu), and the back-key hook.
#pragma once

#include <vector>

#include "framework/Actions.h"

namespace Ostrevane {

class MenusController {
public:
    // A new empty queue (every scene start).
    MenusController();

    static inline std::vector<Actions::VoidVoid> queue;  // the head is the menu shown

    // Appends the creator; the only entry runs 0.5 s later.
    static void CreateQueuedMenu(Actions::VoidVoid creator);
    // Drops the head; the next one runs 0.5 s later.
    static void RemoveQueuedMenu();
    // Runs whatever heads the queue 0.5 s from now (when the queue is not empty).
    static void CheckMenusQueue();
    // Closes open menus; the framework has none, so it returns false.
    static bool RemoveMenus();
};

}  // namespace Ostrevane

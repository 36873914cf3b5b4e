/*
 * Joins two tests, so a held button or a press over the interface gives false.
 */
#include "games/arrow-climber/InputManager.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Brenwold {

bool InputManager::TouchDown() const {
    return engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverUI(-1);
}

}  // namespace Brenwold

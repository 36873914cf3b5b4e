// The tap test of the climber: the primary pointer went down this frame, away from the
// interface (a press on a button never launches the arrow).
#pragma once

#include "games/arrow-climber/Singleton.h"

namespace Brenwold {

class InputManager : public Singleton<InputManager> {
public:
    static void Describe(engine::TypeBuilder<InputManager>&) {}
    bool TouchDown() const;
};

}  // namespace Brenwold

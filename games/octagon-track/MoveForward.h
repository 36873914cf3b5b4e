// Carries its object (the ball's carrier) along its own forward axis while a run is on.
#pragma once

#include "games/octagon-track/ComponentHelper.h"

namespace Torvanel::Farrowen {

class MoveForward : public ComponentHelper {
public:
    float sensitivity = 1;  // units per second
    bool isStarted = false;

    static void Describe(engine::TypeBuilder<MoveForward>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineUpdate() override;

private:
    void OnGameStarted() { isStarted = true; }
    void OnGameEnded() { isStarted = false; }
};

}  // namespace Torvanel::Farrowen

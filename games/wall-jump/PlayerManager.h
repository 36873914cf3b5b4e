// The ball: climbs at ConstantForceY, and a tap sends it across at ConstantForceX to the
// other wall (a ball at x >= 0 goes left). Every new contact stops its sideways motion;
// a wall touch scores, a bar ("Rectangle") or a square ("Carre") ends the run once.
#pragma once

#include "engine/physics2d/Physics2D.h"
#include "games/wall-jump/ComponentHelper.h"

namespace Torvanel::Pelligrin {

class PlayerManager : public ComponentHelper, public engine::ContactListener2D {
public:
    // Taps are ignored this long after a start.
    static constexpr float kLeadIn = 0.3f;
    // The game-over pause before the records are written and the scene reloads.
    static constexpr float kGameOverPause = 1;

    // ---- state ----
    bool canJump = false;
    bool isGameOver = false;

    // ---- scene data ----
    float ConstantForceX = 0;
    float ConstantForceY = 0;

    static void Describe(engine::TypeBuilder<PlayerManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineCollisionEnter2D(const engine::Collision2D& collision) override;

    void Jump(bool isLeft);
    void OnTouchScreen();
    void OnStarted();
    void OnFinished();
    void LaunchGameOver();
    void PlayerMovement();
    engine::Ref<engine::Body2D> Body() const { return _body; }

private:
    engine::Routine LeadIn();
    engine::Routine Movement();
    engine::Routine GameOverRoutine();

    engine::Ref<engine::Body2D> _body;
};

}  // namespace Torvanel::Pelligrin

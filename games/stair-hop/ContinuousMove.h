// The spike wall that chases the player from the left. It runs at 5 units a second plus
// a hundredth of its speed bonus plus its whole distance to the player, follows the
// player's height, drops the platforms it touches and ends the run when it touches the
// player.
#pragma once

#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class ContinuousMove : public ComponentHelper, public engine::ContactListener2D {
public:
    // ---- scene data ----
    bool BLOCK_ME = false;                 // freezes the wall and the camera zoom
    engine::Ref<engine::Object> spikes;     // container of the spike column; it jiggles
    engine::Ref<engine::Object> spikeToClone;

    // ---- state ----
    bool isMoving = false;
    float speed = 1;
    std::vector<engine::Ref<engine::Object>> l;  // every spike, lowest first

    static constexpr float kSpikeSpacing = 0.0163f;
    static constexpr float kJiggle = 0.0054333336f;

    static void Describe(engine::TypeBuilder<ContinuousMove>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;

    // To the left edge of the camera's view; y and z stay.
    void Reposition();
    // The left edge of a view of `halfHeight` centred at `cameraX` (the view a continue
    // leads to, while the camera still moves and zooms there).
    void RepositionAt(float cameraX, float halfHeight);
    // Player x minus wall x.
    float GetDistance();
    void DoMove() { isMoving = true; }
    void StopMove() { isMoving = false; }
    void DoContinueRestart();

private:
    void AddSpeed(int point);
    void BuildWall();
};

}  // namespace Torvanel::Plimsor

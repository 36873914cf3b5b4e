// The ball. It rides on its carrier (which the forward motion moves along the track
// axis) and is held at originalPosition under it. A tap on a screen half turns the
// carrier one face (45 degrees) about the axis while the visible ball hops; a ray from
// "GroundCheck" along the ball's down decides whether a turn landed (one point) and
// whether the ball has lost the track, in which case it sinks and play ends. The cube
// it last stood on while not turning is where a continued run starts again.
//
// States: idle (isStarted false) -> running (OnGameStarted) -> turning (isJumping, for
// animTime) -> running ... -> falling (isGameOver) -> over (OnGameEnded) -> idle after a
// continue. No turn starts while turning, falling or over, and a turn under way is
// never taken for a fall.
#pragma once

#include "engine/physics3d/Physics3D.h"
#include "engine/render/Renderer.h"
#include "games/octagon-track/ComponentHelper.h"

namespace Torvanel::Farrowen {

class Player : public ComponentHelper {
public:
    static constexpr float kTurnAngle = 45;
    static constexpr float kRestY = -0.24f;
    static constexpr float kHopHeight = 1;
    static constexpr float kFallDepth = 5;
    static constexpr float kGroundRay = 10;
    // A continued run puts the carrier this far before the last good cube.
    static constexpr float kContinueBack = 4.69f + 0.3f;

    // ---- scene data ----
    engine::Vec3 originalPosition{0, -3, 4.371f};
    engine::Ref<engine::Object> transformParent;  // the carrier
    engine::Ref<engine::Object> sphere;           // the visible ball
    engine::Ref<engine::Object> shadow;
    engine::Ref<engine::Renderer> sphereRenderer;
    float scrollSpeed = 1.5f;
    float animTime = 0.2f;

    // ---- state ----
    engine::Ref<engine::Object> groundCheck;  // the child "GroundCheck", found at creation
    engine::Ref<engine::Object> lastGoodCube;
    bool isJumping = false;
    bool isGameOver = false;
    bool isStarted = false;
    engine::RaycastHit3D hit;

    static void Describe(engine::TypeBuilder<Player>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineUpdate() override;

    void MoveLeft() { Move(-1); }
    void MoveRight() { Move(1); }
    // Stops the ball where it is: no turn, over, every routine ended.
    void OnGameEnded();
    void RestartPlayerFromContinue();
    // The ground test; with savePos and no turn under way a hit cube becomes the last
    // good cube.
    bool isGrounded(bool savePos);

private:
    void OnGameStarted() { isStarted = true; }
    void Move(int direction);
    void SetSphereY(float y);
    engine::Routine Turn(int direction);
    engine::Routine Hop();
    engine::Routine Fall();
};

}  // namespace Torvanel::Farrowen

// The player: a square that hops up the staircase, one step on a touch on the left half
// of the screen and two on the right half. A hop is three tweens played together
// (across, up and down, a quarter turn of the body); when the last one ends, a ray
// straight down tells a landing (4 or 8 points) from a miss (game over). The player
// also runs the game-over sequence, the continue after it, and wears the chosen skin.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class PlayerManager : public ComponentHelper {
public:
    static inline const char* kMask = "MASK";

    // ---- state ----
    bool canJump = false;
    bool isGameOver = false;
    bool isDoingMoveX = false;
    bool isDoingMoveY = false;
    bool isDoingRotate = false;
    const float animTime = 0.12f;
    const float jumpHeight = 0.2f;

    // ---- scene data ----
    engine::Ref<engine::Object> spriteTransform;  // the body, which turns
    engine::Ref<engine::Object> shadowTransform;
    engine::Ref<engine::SpriteRenderer> mask;     // the skin drawn over the body
    // Layers the ground rays see (the platforms'), so that the spike wall's trigger
    // never counts as ground.
    int groundLayers = -1;

    // One entry per skin icon, index = skin number (none for the icon without a skin).
    std::vector<engine::AssetRef<engine::Sprite>> listMask;

    static inline engine::Event<> OnPlayerJumpStarted;
    static inline engine::Event<float, float, float, float> OnPlayerJump;  // animTime, distX, distY, jumpHeight
    static inline engine::Event<> OnPlayerJumpEnded;

    static void Describe(engine::TypeBuilder<PlayerManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;

    bool isMoving() const { return isDoingMoveX || isDoingMoveY || isDoingRotate; }
    void OnTouchLeft() { DoMove(true); }
    void OnTouchRight() { DoMove(false); }
    void DoMove(bool isSmall);
    void CheckIfOnPlatform(bool isSmall);
    void LaunchGameOver();
    void Continue();
    void SetMask(const engine::AssetRef<engine::Sprite>& sprite);
    void ChangePlayerMask();
    void OnAnimationTransitionOutStart();

private:
    void DoMoveX(bool isSmall);
    void DoMoveY(bool isSmall);
    void DoRotate(bool isSmall);
    void HopPartDone(bool isSmall);
    engine::Routine GameOver();
};

}  // namespace Torvanel::Plimsor

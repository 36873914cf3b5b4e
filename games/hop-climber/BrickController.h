// The brick: it hangs still (a kinematic body) until the first press, which starts the
// run and is its first hop. A press on the left half of the screen (or the left arrow)
// hops up and to the left, the right half (or the right arrow) up and to the right;
// the hop replaces the brick's velocity and gravity does the rest. Its centre is kept
// inside the screen's width. An obstacle or a fall below the screen ends the run; a
// score trigger scores once and places the next stage.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"

namespace Fawnridge {

class SoundManager;

class BrickController : public engine::Component, public engine::ContactListener2D {
public:
    static inline const char* kObstacleTag = "Obstacle";
    static inline const char* kScoreTag = "scoreChecker";

    // ---- scene data ----
    float jumpHeight = 8;  // the hop's speed up
    float moveSpeed = 3;   // the hop's speed to the side
    engine::AssetRef<engine::AudioClip> deadSound, moveSound, scoreSound;
    engine::Ref<SoundManager> soundManager;

    // ---- taken at start ----
    float maxWidth = 0;
    engine::Ref<engine::Body2D> mainBody2D;
    int fingerId = -1;

    static void Describe(engine::TypeBuilder<BrickController>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineCollisionEnter2D(const engine::Collision2D& collision) override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;

    void MoveLeft() { DoMove(-1); }
    void MoveRight() { DoMove(1); }
    void DoMove(float direction);
    void Dead();

private:
    // -1 left, 1 right, 0 no hop for a press at screen x (pixels).
    static int SideOf(float screenX);
};

}  // namespace Fawnridge

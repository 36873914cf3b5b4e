// The runner: a cube that moves right at constant speed and travels up or down as the
// manager's gravityUp says. It has no body: a short ray ahead ends the run when it meets
// a block's side, and a ray along its vertical travel lands it half a unit from the
// surface it meets. Landings click, a little higher each time until the next press.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace Torvanel::Ombrastel {

class GameManager;

class Player : public engine::Component {
public:
    // ---- scene data ----
    engine::AssetRef<engine::AudioClip> impactFX;  // the landing click
    engine::Ref<engine::Object> particleInGame;    // shown while running
    engine::Ref<engine::Object> particleGameOver;  // the burst at the end
    std::vector<engine::Ref<engine::Object>> particleBackground;  // on once the run starts

    // ---- state ----
    engine::Ref<engine::AudioSource> audiosource;  // added at creation
    engine::Ref<GameManager> gameManager;
    bool firstSound = true;  // no landing has clicked yet
    float lastPosY = 0;
    bool canPlayFx = true;  // moved vertically since the last click

    static constexpr float kStartX = -22;
    static constexpr int kGameOverParticles = 50;

    static void Describe(engine::TypeBuilder<Player>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineDumpState(engine::json& fields) const override;

    // Glides into place in 1 s, then runs; `finished` runs when the glide has ended.
    void DOStart(std::function<void()> finished);
    // One step of the run.
    void Check();
    void ResetPitch();
    void ActivateParticleBackground(bool setActivate);
    void GameOver();

    engine::Routine _Start();
};

}  // namespace Torvanel::Ombrastel

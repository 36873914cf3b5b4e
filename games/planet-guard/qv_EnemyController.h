// An enemy: at its first flight it takes its target (the object tagged "Player"), the
// level's speed bonus and the game manager; then it turns toward the target and flies at
// it. Its trigger decides the hit: the craft (2 points, "+1" floats up), a defence (the
// whole defence goes) or the planet (a life).
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Varnholt {

class qv_GameManager;

class qv_EnemyController : public engine::Component, public engine::ContactListener2D {
public:
    static constexpr float kStopDistance = 0.5f;

    float Speed = 10;  // units a second
    engine::AssetRef<engine::Template> ParticleHit, FloatingText;
    std::vector<engine::AssetRef<engine::AudioClip>> DestroySound, PlanelHitSound;
    engine::Ref<engine::SpriteRenderer> TrailImage;  // may be absent
    engine::Ref<engine::Object> Player;
    engine::Ref<qv_GameManager> manager;

    static void Describe(engine::TypeBuilder<qv_EnemyController>& t);
    void EngineStart() override;
    void EngineEnable() override;
    void EngineUpdate() override { Move(); }
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;

    void PlayerHit();
    void PlanetHit(engine::Ref<engine::Object> planet);
    void DefenseHit(engine::Ref<engine::Object> defense);
    void Move();
    engine::Routine FadeTrail(engine::Color color);

private:
    void Burst();
    // A clip drawn from `clips`, at the main camera, while the game's sound is on.
    void PlayAtCamera(const std::vector<engine::AssetRef<engine::AudioClip>>& clips, bool& warned,
                      const char* field);
    bool warnedDestroySound_ = false, warnedPlanetSound_ = false;
};

}  // namespace Varnholt

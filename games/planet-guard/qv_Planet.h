// The planet: its lives, the hit animation, and the game over when the last life goes
// (the explosion, the slow motion a second later, the score paid and the panels back).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace Varnholt {

class qv_GameManager;

class qv_Planet : public engine::Component {
public:
    static inline engine::Ref<qv_Planet> Instance;

    int Lives = 1;  // at least 1; less is read as 1
    int DefaultLives = 1;
    engine::Ref<engine::Animator> PlanetAnim;  // state "hit"
    engine::AssetRef<engine::Template> DestroyParticle;
    engine::Ref<engine::Object> cacheExplosion;
    engine::Ref<qv_GameManager> manager;

    static void Describe(engine::TypeBuilder<qv_Planet>& t);
    void EngineCreate() override;

    // One life off and the hit animation; the game over when exactly none is left.
    void DoDamage();
    // Back to full lives; the last explosion goes.
    void Reset();
    void GameOver();
};

}  // namespace Varnholt

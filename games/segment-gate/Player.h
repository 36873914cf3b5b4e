// The ball of the gate flapper: a dynamic 2D body that every tap throws up at 5 units a
// second, a sprite whose colour is the ball's colour, a particle burst of two colours
// and a 3D text that pops when a gate is passed. It waits off on the menu, slides in
// unarmed and takes taps once armed.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Torvanel::Drumbeck {

class GameManager;

class Player : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;  // found at creation
    engine::Ref<engine::SpriteRenderer> sr;  // the ball's sprite (its own, when not set)
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::TextMesh> text3D;  // the score pop
    engine::Ref<engine::Collider2D> _collider;  // found at creation
    bool isStarted = false;

    // Draws of a colour other than the present one before the first other one is taken.
    static constexpr int kMaxColorDraws = 32;

    static void Describe(engine::TypeBuilder<Player>& t);
    void EngineCreate() override;
    void EngineDestroy() override;

    // Arms the ball once: its collider goes on and it takes taps.
    void DOStart();
    void DisableTouch();
    // The flap: the upward speed becomes 5, whatever it was.
    void OnTouchScreen();
    // Shuffles `colors` (the manager's list) and takes a colour other than the present one.
    void DOColor(std::vector<engine::Color>& colors);
    engine::Color GetColor() const;
    // Two puffs of `count` particles in two different colours, 0.05 s apart.
    void DOParticle(int count);
    // "+2" in the ball's colour rises above it and fades in and out.
    void DOPointAnim();
    void DesactivateRenderer();

private:
    float popRestY_ = 0;  // where the pop starts each time
};

}  // namespace Torvanel::Drumbeck

// Small effect components of the ring cross: a burst that removes itself once spent, an
// object that hides itself a second after it is shown, and a text that drops in and
// flies out (bound to the panel's events in scene data).
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Text;
}

namespace Torvanel::Vessiko {

// Every 0.5 s checks whether the object's particle systems (children included) are
// still alive; once they are not, deactivates the object or destroys it.
class ParticleAutoDestructVessiko : public engine::Component {
public:
    bool OnlyDeactivate = false;

    static void Describe(engine::TypeBuilder<ParticleAutoDestructVessiko>& t);
    void EngineEnable() override;
    engine::Routine CheckIfAlive();
};

// Deactivates its object one second after it is enabled.
class ParticleLogicVessiko : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParticleLogicVessiko>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    engine::Routine waitForDesactivate();
};

// On a text: hidden and above the screen from the first frame; DoAnimPointIn brings it
// back to its place, DoAnimPointOut sends it up again.
class AnimPointTextVessiko : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimPointTextVessiko>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void DoAnimPointIn();
    void DoAnimPointOut();

private:
    void SetAlpha(float alpha);
    void MoveY(float y, float duration);
};

}  // namespace Torvanel::Vessiko

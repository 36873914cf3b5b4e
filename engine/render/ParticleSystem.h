// ParticleSystem: an emitter of camera-facing textured particles, simulated every
// frame in every mode (frame step 12, scaled time) while its object is active.
//
// Emission: `rateOverTime` particles per second while playing, plus `bursts` at
// times within each cycle of `duration` seconds (looping or once). The shape sets
// where particles start and which way they fly: a cone around the object's local +z
// axis (`shapeAngle` degrees, from a disc of `shapeRadius`), a sphere, or a circle in
// the local x-y plane (for 2D effects). Gravity pulls by 3D gravity x gravityModifier.
// With `playOnAwake` the system plays whenever it is enabled (creation, activation,
// pooling). `simulationSpace` World leaves emitted particles behind a moving emitter.
//
//   ps->startColor = Color::Red();
//   ps->Emit(70);
//   ps->Play(); ps->Stop();
//   if (!ps->IsAlive()) Destroy(ps->object());
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleShape { Cone, Sphere, Circle };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;
    float shapeRadius = 1;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Over each particle's life: colour towards endColor (when set) and size x endSize.
    bool colorOverLifetime = false;
    Color endColor = Color(1, 1, 1, 0);
    float endSize = 1;

    static void Describe(TypeBuilder<ParticleSystem>& t);

    void Play();
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Emitting or with live particles; children's systems included when asked.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return int(particles_.size()); }
    float Time() const { return time_; }

    Bounds WorldBounds() const override;
    void CollectDraws(RenderQueue& queue, const Camera& camera) override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(json& fields) const override;

    void Simulate(float dt);
    // Frame step 12: every active system advances by the scaled frame delta.
    static void SimulateAll();

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, age, lifetime;
    };
    void Spawn(const Mat4& world);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitAccumulator_ = 0;
    bool fresh_ = false;  // played, no step yet
    Rng rng_{0};
};

}  // namespace engine

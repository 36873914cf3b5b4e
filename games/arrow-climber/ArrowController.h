// The arrow: it orbits the ring it holds, leaves along the tangent on a tap, flies
// straight, latches onto the next ring it touches, and dies on an obstacle or with the
// ring it holds. Its reset (at every start of a run) puts it and the camera at the start.
#pragma once

#include <optional>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "games/arrow-climber/CircleController.h"
#include "games/arrow-climber/GameManager.h"
#include "games/arrow-climber/TriggerDetector.h"

namespace Brenwold {

class ArrowController : public Singleton<ArrowController> {
public:
    enum class State { LEVEL_START = 0, ON_CIRCLE = 1, JUMPING = 2, DEAD = 3 };
    // Subtracted from a ring's radius to give the orbit's.
    static constexpr float circleBorderWidth = 0.04f;
    // Where a run starts.
    static constexpr engine::Vec3 kStart{0, -7, 0};

    State arrowState = State::LEVEL_START;
    float rotationDuration = 1.5f;  // seconds per orbit
    float linearVelocity = 10;      // launch speed, units per second
    engine::Event<> arrowCrashed;
    float timeSinceStart = 0;
    float startRotation = 0;
    std::optional<float> currentRotationX;
    bool movingClockwise = false;
    // None until the first view-edge crossing after a reset; then false until the next
    // crossing, and false again at every latch. The camera follows while it is true.
    std::optional<bool> outOfBorder;
    engine::Ref<TriggerDetector> triggerDetector;
    engine::Ref<engine::Body2D> rb;
    engine::Ref<CircleController> circle;
    engine::Ref<engine::PolygonCollider2D> col2D;

    static void Describe(engine::TypeBuilder<ArrowController>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineDumpState(nlohmann::json& fields) const override;

    State ArrowState() const { return arrowState; }
    void ArrowState(State state);
    void HitCircle(engine::Ref<CircleController> ring);
    void ResetArrow();

    // The unsigned angle between two vectors in degrees, 0 for a zero vector.
    static float UnsignedAngle(engine::Vec2 a, engine::Vec2 b);

private:
    void OnGameStateChanged(GameManager::State state);
    void OnTriggerEnter(engine::Ref<engine::Collider2D> other);
    void OnCrashed();
    void ShowRenderers(bool on);
};

}  // namespace Brenwold

/*
 * Moves the arrow through a run by switching between orbiting a held ring and flying free under
 * its body's velocity. EngineUpdate handles taps and the orbit, while trigger events bring
 * latches, border crossings and crashes. The optional angle currentRotationX links the two: the
 * orbit writes it, a launch takes its direction from it, and a latch clears it. Every crash goes
 * through the arrowCrashed event to OnCrashed, which ends the run; the game state Playing then
 * leads to ResetArrow, which undoes the crash.
 */
#include "games/arrow-climber/ArrowController.h"

#include <cmath>

#include "engine/core/DumpFields.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/arrow-climber/CameraController.h"
#include "games/arrow-climber/InputManager.h"
#include "games/arrow-climber/Numbers.h"
#include "games/arrow-climber/ScoreManager.h"
#include "games/arrow-climber/SoundManager.h"
#include "hub/GameData.h"

namespace Brenwold {

using namespace engine;

void ArrowController::Describe(TypeBuilder<ArrowController>& t) {
    t.Field("arrowState", &ArrowController::arrowState, {"LEVEL_START", "ON_CIRCLE", "JUMPING", "DEAD"});
    t.Field("rotationDuration", &ArrowController::rotationDuration);
    t.Field("linearVelocity", &ArrowController::linearVelocity);
    t.Field("timeSinceStart", &ArrowController::timeSinceStart);
    t.Field("startRotation", &ArrowController::startRotation);
    t.Field("movingClockwise", &ArrowController::movingClockwise);
    t.Method("ResetArrow", &ArrowController::ResetArrow);
}

void ArrowController::EngineCreate() {
    col2D = object().GetComponent<PolygonCollider2D>();
    triggerDetector = object().GetComponent<TriggerDetector>();
    if (auto gm = GameManager::Instance()) gm->gameStateChangeEvent.Add(this, &ArrowController::OnGameStateChanged);
    // The arrow listens to its own event, so a crash reported through ArrowState and one met in
    // OnTriggerEnter end the run the same way.
    arrowCrashed.Add(this, &ArrowController::OnCrashed);
}

void ArrowController::EngineStart() {
    rb = object().GetComponent<Body2D>();
    currentRotationX = 0.0f;
    if (triggerDetector) triggerDetector->TriggerEnterEvent.Add(this, &ArrowController::OnTriggerEnter);
}

void ArrowController::EngineDumpState(nlohmann::json& out) const {
    DumpFields fields(out);
    // The optional values are written as null when unset, which keeps "no angle yet" apart from an
    // angle of 0.
    if (currentRotationX) fields["currentRotationX"] = JsonFloat(*currentRotationX);
    else fields["currentRotationX"] = nullptr;
    if (outOfBorder) fields["outOfBorder"] = *outOfBorder;
    else fields["outOfBorder"] = nullptr;
    if (circle) fields["circle"] = PathOf(&circle->object());
    else fields["circle"] = nullptr;
}

void ArrowController::ArrowState(State state) {
    // Setting the current state again does nothing, so a second DEAD cannot raise the crash event
    // twice.
    if (state == arrowState) return;
    arrowState = state;
    if (state == State::DEAD) arrowCrashed.Raise();
    else if (state == State::JUMPING) circle.Reset();
}

void ArrowController::OnGameStateChanged(GameManager::State state) {
    if (state == GameManager::State::Playing) ResetArrow();
}

void ArrowController::EngineUpdate() {
    if (arrowState == State::DEAD) return;
    auto input = InputManager::Instance();
    // Right after a latch there is no angle yet, so a tap in that frame falls through to the orbit
    // step. In flight the angle of the last launch remains, and another tap sets the same velocity
    // again.
    if (input && input->TouchDown() && currentRotationX) {
        // Off along the tangent, in the direction of travel.
        const float a = *currentRotationX;
        const float v = linearVelocity;
        // The tangent of a circle at angle a is (-sin a, cos a) counterclockwise and its opposite
        // clockwise. At a = 0 with speed 10 that is (0, 10) or (0, -10).
        Vec2 velocity = movingClockwise ? Vec2(v * std::sin(a), -v * std::cos(a)) : Vec2(-v * std::sin(a), v * std::cos(a));
        if (rb) rb->SetVelocity(velocity);
        if (arrowState != State::JUMPING) {
            circle.Reset();
            arrowState = State::JUMPING;
        }
    } else if (circle) {
        timeSinceStart += Time::SmoothDeltaTime();
        const float direction = movingClockwise ? -1.0f : 1.0f;
        // The angle is computed from the whole time on the ring, not added up per frame. With 1.5
        // s per orbit, 0.375 s is a quarter turn.
        const float a = startRotation + direction * timeSinceStart * 2 * kPi / rotationDuration;
        currentRotationX = a;
        const Vec3 c = circle->transform().Position();
        const float r = circle->Radius() - circleBorderWidth;
        transform().SetPosition({c.x + r * std::cos(a), c.y + r * std::sin(a), 0});
        // Turns the arrow's up axis along its travel: at a = 0 it points up when counterclockwise,
        // and half a turn more points it down when clockwise.
        const float turn = movingClockwise ? a + kPi : a;
        transform().SetRotation(QuatFromEuler({0, 0, turn * kRad2Deg}));
    }
}

void ArrowController::OnTriggerEnter(Ref<Collider2D> other) {
    // A dead arrow takes nothing more: a ring met in the step of the crash would bring
    // it back to life on a run that has ended.
    if (circle || arrowState == State::DEAD || !other) return;
    Object& o = other->object();
    if (o.CompareTag("Obstacles")) {
        // The state is set before the event is raised, so handlers already see a dead arrow.
        arrowState = State::DEAD;
        arrowCrashed.Raise();
    } else if (o.CompareTag("WorldTopTrigger") || o.CompareTag("WorldBottomTrigger")) {
        // The first crossing finds no value and stores false; the next finds one and stores true,
        // which then holds until a latch or a reset.
        outOfBorder = outOfBorder.has_value();
    } else if (o.CompareTag("Circle")) {
        if (auto ring = o.GetComponent<CircleController>()) HitCircle(ring);
    }
}

float ArrowController::UnsignedAngle(Vec2 a, Vec2 b) {
    const double root = std::sqrt(double(glm::dot(a, a)) * double(glm::dot(b, b)));
    if (root < 1e-15) return 0;
    // Rounding can push the cosine slightly past 1 for parallel vectors, where acos would give
    // NaN.
    const double c = std::clamp(double(glm::dot(a, b)) / root, -1.0, 1.0);
    return float(std::acos(c) * 180.0 / 3.14159265358979323846);
}

void ArrowController::HitCircle(Ref<CircleController> ring) {
    if (!ring) return;
    circle = ring;
    arrowState = State::ON_CIRCLE;
    outOfBorder = false;
    timeSinceStart = 0;
    const Vec3 ringPos = ring->transform().Position();
    const Vec3 pos = transform().Position();
    const Vec2 d(ringPos.x - pos.x, ringPos.y - pos.y);
    // Read before the body is stopped below, because the direction of the orbit depends on it.
    const Vec2 arrival = rb ? rb->Velocity() : Vec2(0);
    if (rb) rb->SetVelocity({0, 0});
    // The orbit starts where the arrow touched, on whichever half of the ring.
    startRotation = std::atan2(pos.y - ringPos.y, pos.x - ringPos.x);
    currentRotationX.reset();
    const float length = glm::length(d);
    const Vec2 counterClockwise = length > 0 ? Vec2(d.y, -d.x) / length : Vec2(0);
    // Under 90 degrees from the counterclockwise tangent keeps that direction; 90 or more turns
    // clockwise. An arrow touching the ring's right side has the tangent (0, 1), so arriving with
    // (0, -10) is 180 degrees and clockwise. A zero velocity gives 0 and counterclockwise.
    movingClockwise = UnsignedAngle(counterClockwise, arrival) >= 90;
    ring->FadeOut();
    if (auto sound = SoundManager::Instance()) sound->PlayHit();
    auto camera = Camera::Main();
    const float halfHeight = camera ? camera->orthographicSize : 0.0f;
    // The score is the latch height above y = -halfHeight, rounded down: at y 2.6 with a half
    // height of 10 it is 12.
    if (auto scores = ScoreManager::Instance()) scores->DisplayScore(FloorToInt(pos.y + halfHeight));
}

void ArrowController::OnCrashed() {
    if (auto gm = GameManager::Instance()) gm->GameState(GameManager::State::Failed);
    if (auto camera = CameraController::Instance()) camera->ShakeCamera();
    if (auto sound = SoundManager::Instance()) sound->PlayCrush();
    auto scores = ScoreManager::Instance();
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(scores ? scores->CurrentScore() : 0);
    circle.Reset();
    // Stays off until ResetArrow turns it on again.
    if (col2D) col2D->SetEnabled(false);
    if (rb) rb->SetVelocity({0, 0});
    ShowRenderers(false);
}

void ArrowController::ShowRenderers(bool on) {
    if (auto r = object().GetComponent<Renderer>()) r->SetEnabled(on);
    if (auto shadow = object().FindChild("ArrowShadow"))
        if (auto r = shadow->GetComponent<Renderer>()) r->SetEnabled(on);
}

void ArrowController::ResetArrow() {
    if (arrowState != State::JUMPING) {
        circle.Reset();
        arrowState = State::JUMPING;
    }
    ShowRenderers(true);
    transform().SetPosition(kStart);
    transform().SetRotation(Quat(1, 0, 0, 0));
    movingClockwise = false;
    if (col2D) col2D->SetEnabled(true);
    // Angle 0 with counterclockwise travel makes the first tap launch the arrow straight up,
    // although it holds no ring.
    currentRotationX = 0.0f;
    outOfBorder.reset();
    if (auto camera = Camera::Main()) camera->transform().SetPosition({0, 0, -10});
}

}  // namespace Brenwold

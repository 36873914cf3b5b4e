/*
 * Turns the paddle around the ring while a run plays. Button events only store a direction in
 * horizontal; the frame update applies it, so a held button keeps turning the paddle until
 * SetButtonUp sets it to 0.
 */
#include "games/ring-paddle/qv_Control.h"

#include "engine/input/Input.h"
#include "games/ring-paddle/qv_GameManager.h"

namespace Dunmerric {

using namespace engine;

void qv_Control::Describe(TypeBuilder<qv_Control>& t) {
    t.Field("horizontal", &qv_Control::horizontal);
    t.Field("defaultRotation", &qv_Control::defaultRotation);
    t.Method("SetButton", &qv_Control::SetButton);
    t.Method("SetButtonUp", &qv_Control::SetButtonUp);
    t.Method("ResetRotation", &qv_Control::ResetRotation);
    t.Method("KeyboardControl", &qv_Control::KeyboardControl);
    t.Method("RotatePlatform", &qv_Control::RotatePlatform);
}

void qv_Control::EngineCreate() {
    GameManager = FindObjectOfType<qv_GameManager>(true);
    if (!GameManager) Log::Error(LogName() + ": the scene has no qv_GameManager");
    // Kept so that ResetRotation can put the paddle back before a new try.
    defaultRotation = transform().EulerAngles();
}

void qv_Control::EngineUpdate() {
    if (qv_GameManager::GameStarted) Turn();
}

void qv_Control::Turn() {
    const float speed = GameManager ? GameManager->PlatformSpeed : 0.0f;
    // Scaled by frame time: left (-1) at speed 75 over 0.02 s gives +1.5 degrees,
    // counter-clockwise.
    transform().Rotate({0, 0, -horizontal * Time::DeltaTime() * speed}, Space::World);
}

void qv_Control::SetButton(bool left) { horizontal = left ? -1.0f : 1.0f; }
void qv_Control::SetButtonUp() { horizontal = 0; }
void qv_Control::ResetRotation() { transform().SetEulerAngles(defaultRotation); }
void qv_Control::KeyboardControl() { horizontal = Input::GetAxisRaw("Horizontal"); }
void qv_Control::RotatePlatform() { Turn(); }

}  // namespace Dunmerric

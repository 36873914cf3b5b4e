/*
 * Turns the craft's pivot about the planet from mouse or touch input. During an unpaused run each
 * update goes through three steps in a fixed order: InputControl sets the direction, the boost
 * flag and the volume, RotateControl eases the speed and turns the pivot, and SoundControl lowers
 * the volume. The steps share currentSpeed, isPushBost and the audio source, so changing their
 * order changes which frame's input they act on.
 */
#include "games/planet-guard/qv_PlayerController.h"

#include "engine/input/Input.h"
#include "games/planet-guard/qv_GameManager.h"
#include "games/planet-guard/qv_TimeManager.h"
#include "games/planet-guard/qv_Utils.h"
#include "hub/GameData.h"

namespace Varnholt {

using namespace engine;

namespace {

bool Held() { return Input::GetMouseButton(0) || Input::TouchCount() > 0; }

// Gives one answer for the whole frame, so a mouse press and several touches that begin together
// reverse the craft once, not back and forth.
bool Began() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Began) return true;
    return false;
}

}  // namespace

void qv_PlayerController::Describe(TypeBuilder<qv_PlayerController>& t) {
    t.Field("Speed", &qv_PlayerController::Speed);
    t.Field("SpeedBoost", &qv_PlayerController::SpeedBoost);
    t.Field("Player", &qv_PlayerController::Player);
    t.Field("TrailRect", &qv_PlayerController::TrailRect);
    t.Field("TrailSidePos", &qv_PlayerController::TrailSidePos);
    t.Field("MoveSound", &qv_PlayerController::MoveSound);
    t.Field("Source", &qv_PlayerController::Source);
    t.Field("rotateToRight", &qv_PlayerController::rotateToRight);
    t.Field("currentSpeed", &qv_PlayerController::currentSpeed);
    t.Field("timePress", &qv_PlayerController::timePress);
    t.Field("isPushBost", &qv_PlayerController::isPushBost);
    t.Field("overPause", &qv_PlayerController::overPause);
    t.Field("Manager", &qv_PlayerController::Manager);
    t.Field("TimeManager", &qv_PlayerController::TimeManager);
    t.Method("SetOverPause", &qv_PlayerController::SetOverPause);
}

void qv_PlayerController::EngineStart() {
    // TimeManager, and Source below, are looked up here and replace anything the scene data put in
    // those fields.
    TimeManager = qv_TimeManager::Instance;
    currentSpeed = Speed;
    if (TrailRect) TrailSidePos = TrailRect->AnchoredPosition().x;
    Source = object().GetComponent<AudioSource>();
    if (Source) Source->clip = MoveSound;
}

void qv_PlayerController::EngineUpdate() {
    if (!Player || !Manager || !Manager->isPlaying) return;
    if (TimeManager && TimeManager->isPause()) return;
    InputControl();
    RotateControl();
    SoundControl();
}

void qv_PlayerController::InputControl() {
    // Skips input only: while the pointer is over the pause button the craft keeps turning and the
    // sound keeps fading.
    if (overPause) return;
    const float dt = Time::DeltaTime();
    if (Held()) {
        // Adds up the time held until release. With frames of 0.06 s the sums are 0.06, 0.12 and
        // 0.18, still at plain speed, and the fourth frame reaches 0.24, past kHoldToBoost, and
        // boosts.
        timePress += dt;
        if (timePress <= kHoldToBoost) {
            isPushBost = false;
            currentSpeed = Speed;
        } else {
            isPushBost = true;
            if (Source) Source->SetVolume(1);
        }
    } else {
        // The boost flag stays: after a boost the turn keeps easing toward it.
        currentSpeed = Speed;
        timePress = 0;
    }
    if (!Began()) return;
    rotateToRight = !rotateToRight;
    if (TrailRect) {
        // The trail changes sides with the direction: an anchored x of 40 becomes -40, and 40
        // again at the next press.
        TrailSidePos = -TrailSidePos;
        TrailRect->SetAnchoredX(TrailSidePos);
    }
    auto hubData = hub::Singleton<hub::GameData>::Instance();
    // Without hub data the move sound stays silent, unlike in qv_GameManager, where a missing hub
    // counts as sound on.
    if (Source && hubData && hubData->GetGameAudio() == 0) Source->Play();
}

void qv_PlayerController::RotateControl() {
    const float dt = Time::DeltaTime();
    const float target = isPushBost ? SpeedBoost : Speed;
    // Eases from the present speed toward the target. Until the hold turns into a boost,
    // InputControl has just set currentSpeed to Speed; during the boost it leaves the value alone,
    // so the speed builds up from frame to frame.
    currentSpeed = Lerp(currentSpeed, target, dt * planet_guard::qv_Utils::MathfUtils::EaseLerpExtreme(8));
    // Clockwise on screen when turning right.
    const float step = dt * currentSpeed;
    // The step is in degrees and scaled by frame time: at 10 degrees a second, a frame of 0.02 s
    // turns the pivot by 0.2.
    Player->transform().Rotate(Vec3{0, 0, rotateToRight ? -step : step});
}

void qv_PlayerController::SoundControl() {
    // A boosting frame has just set the volume to 1, so it stays near full: with a frame of 0.02 s
    // it ends at 0.98. Once the boost is over nothing here raises it, and it sinks toward 0.
    if (Source) Source->SetVolume(Lerp(Source->Volume(), 0, Time::DeltaTime()));
}

}  // namespace Varnholt

/*
 * Flies the craft and keeps the account of its run: every active update turns tilt into movement,
 * then movement into a score and a light level. A contact only clears a flag; the following update
 * settles the crash, and a second flag then blocks both flying and settling again. Pausing has a
 * flag of its own that stops the update before anything moves. The rest attitude is read once at
 * the start, so storing another one does not affect a run under way.
 */
#include "games/skyline/PlayerManager.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "games/skyline/Steering.h"
#include "hub/GameData.h"

namespace Selvaran {

using namespace engine;

void PlayerManager::Describe(TypeBuilder<PlayerManager>& t) {
    t.Field("speed", &PlayerManager::speed);
    t.Field("PauseMenuobj", &PlayerManager::PauseMenuobj).Required();
    t.Field("GameOverMenu", &PlayerManager::GameOverMenu).Required();
    t.Field("HighScoreObj", &PlayerManager::HighScoreObj).Required();
    t.Field("ScoreObj", &PlayerManager::ScoreObj).Required();
    t.Field("zrotation", &PlayerManager::zrotation);
    t.Field("xrotation", &PlayerManager::xrotation);
    t.Field("score", &PlayerManager::score);
    t.Field("alive", &PlayerManager::alive);
    t.Field("Paused", &PlayerManager::Paused);
    t.Field("GameLost", &PlayerManager::GameLost);
    t.Method("PauseMenu", &PlayerManager::PauseMenu);
    t.Method("RetryButton", &PlayerManager::RetryButton);
    t.Method("MainMenuButton", &PlayerManager::MainMenuButton);
}

void PlayerManager::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["calibration"] = calibration;
}

int PlayerManager::ScoreAt(float z) {
    if (!std::isfinite(z)) return 0;
    // float(INT_MAX) rounds up to 2147483648, one more than an int can hold, so equality has to be
    // caught here as well before the cast.
    if (z >= float(INT_MAX)) return INT_MAX;
    if (z <= float(INT_MIN)) return INT_MIN;
    return int(z);
}

Vec3 PlayerManager::FixAcceleration(const Vec3& acceleration) const { return TurnByQuat(calibration, acceleration); }

void PlayerManager::EngineStart() {
    calibration = ReadCalibration();
    if (HighScoreObj) HscoreText = HighScoreObj->GetComponent<Text>();
    if (ScoreObj) ScoreText = ScoreObj->GetComponent<Text>();
    if (HscoreText) HscoreText->SetText("High score : " + std::to_string(Prefs::GetInt(kHighScoreKey)));
    ShowScore();
}

void PlayerManager::ShowScore() {
    if (ScoreText) ScoreText->SetText("Score : " + std::to_string(score));
}

void PlayerManager::EngineCollisionEnter(const Collision3D& collision) {
    (void)collision;
    alive = false;
}

void PlayerManager::Crash() {
    GameLost = true;
    Time::SetTimeScale(0);
    if (GameOverMenu) GameOverMenu->SetActive(true);
    if (score > Prefs::GetInt(kHighScoreKey)) Prefs::SetInt(kHighScoreKey, score);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(score);
}

void PlayerManager::EngineUpdate() {
    // Settled before any movement, so the score that is paid out is the one the previous update
    // showed. Crash sets GameLost, and the next line then leaves at once.
    if (!alive && !GameLost) Crash();
    if (Paused || GameLost) return;

    const float dt = Time::DeltaTime();
    speed += dt * kAcceleration;
    const Steer steer = ReadSteer(calibration);
    Lean(xrotation, zrotation, steer);

    Transform& tr = transform();
    Vec3 p = tr.Position();
    // At speed 20, full steering both ways and a 0.02 s frame, the craft moves 0.4 sideways, 0.264
    // up and 0.4 forward.
    p.x += steer.x * speed * dt;
    p.y += steer.y * speed * kClimbShare * dt;
    p.z += speed * dt;
    tr.SetPosition(p);
    const Quat now = tr.Rotation();
    tr.SetRotation(MakeQuat(xrotation, now.y, zrotation, now.w));

    score = ScoreAt(p.z);
    ShowScore();
    Settings().ambient.intensity = AmbientAt(score);
}

void PlayerManager::PauseMenu() {
    // Without this, a press after the crash could set the time running again behind the game-over
    // panel. The alive test covers the gap between the contact and the update that settles it.
    if (GameLost || !alive) return;
    // The panel's own visibility decides which way to switch, and Paused and the time scale are
    // then set to match it.
    const bool show = !(PauseMenuobj && PauseMenuobj->ActiveSelf());
    if (PauseMenuobj) PauseMenuobj->SetActive(show);
    Paused = show;
    Time::SetTimeScale(show ? 0.0f : 1.0f);
}

// The time scale may still be 0 here; the scene that loads sets it back to 1, through
// ObstacleManager in the flight and MenuManager in the menu.
void PlayerManager::RetryButton() { Scenes::Load(kFlightScene); }

void PlayerManager::MainMenuButton() { Scenes::Load(kMenuScene); }

void DestroyTimer::Describe(TypeBuilder<DestroyTimer>& t) { t.Field("counter", &DestroyTimer::counter); }

// The delay is handed over at creation, so counter has to hold its value by then.
void DestroyTimer::EngineCreate() { Destroy(Ref<Object>(&object()), counter); }

}  // namespace Selvaran

/*
 * Keeps the state, score and speed of one run and settles it at the end. Play moves the state to
 * Playing and starts the first crossing; GameOver moves it to Fail, pays the points, updates the
 * best and has the panel shown after a delay. Restart reloads the scene, and the static isRestart
 * flag carries the choice of start across the reload. The static getters fall back to defaults
 * when there is no instance.
 */
#include "games/lane-jumper/GameManagerBrastow.h"

#include <climits>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Device.h"
#include "games/lane-jumper/Floors.h"
#include "games/lane-jumper/Panels.h"
#include "hub/GameData.h"

namespace lane_jumper {

using namespace engine;

void GameManagerBrastow::Describe(TypeBuilder<GameManagerBrastow>& t) {
    t.Field("state", &GameManagerBrastow::state, EnumNames{"Menu", "Playing", "Pause", "Fail"});
    t.Field("score", &GameManagerBrastow::score);
    t.Field("speedPlayer", &GameManagerBrastow::speedPlayer);
    t.Field("limitedSpeed", &GameManagerBrastow::limitedSpeed);
    t.Field("increaseSpeedAfter", &GameManagerBrastow::increaseSpeedAfter);
    t.Field("increaseStep", &GameManagerBrastow::increaseStep);
    t.Method("Play", &GameManagerBrastow::Play);
    t.Method("GameOver", &GameManagerBrastow::GameOver);
    t.Method("Restart", &GameManagerBrastow::Restart);
    t.Method("ShowGameOverDelay", &GameManagerBrastow::ShowGameOverDelay);
}

void GameManagerBrastow::EngineStart() {
    instance = Ref<GameManagerBrastow>(this);
    state = GameState::Menu;
    increaseSpeedAfter_ = increaseSpeedAfter;
}

void GameManagerBrastow::EngineUpdate() {
    // With the defaults, score 5 lifts the speed from 5 to 5.15 and moves the next raise to score
    // 10. The limit is tested before the step is added, so the last raise goes from about 5.9 to
    // 6.05.
    if (score >= increaseSpeedAfter_ && speedPlayer < limitedSpeed) {
        // Saturating, so that a huge threshold can't wrap to a negative one and trigger raises on
        // each frame.
        increaseSpeedAfter_ = SaturatingAdd(increaseSpeedAfter_, increaseSpeedAfter);
        speedPlayer += increaseStep;
    }
    if (Input::GetKeyDown(Key::P)) Time::SetTimeScale(Time::TimeScale() == 1 ? 0 : 1);
    if (Input::GetKeyDown(Key::Escape)) Application::Quit();
}

int GameManagerBrastow::Score() { return instance ? instance->score : 0; }
void GameManagerBrastow::SetScore(int value) {
    if (instance) instance->score = value;
}
float GameManagerBrastow::Speed() { return instance ? instance->speedPlayer : 0; }
GameManagerBrastow::GameState GameManagerBrastow::CurrentState() {
    return instance ? instance->state : GameState::Menu;
}
int GameManagerBrastow::Best() { return Prefs::GetInt(kBest, 0); }

int GameManagerBrastow::Points() { return PointsOf(Score()); }

int GameManagerBrastow::PointsOf(int value) {
    // Multiplied as long long so the product can't overflow before the clamp: 500,000,000 would
    // give 2,500,000,000 and returns INT_MAX.
    const long long p = 5LL * value;
    return p > INT_MAX ? INT_MAX : p < INT_MIN ? INT_MIN : int(p);
}

void GameManagerBrastow::Play() {
    // A second start (a play press racing the restart's) would run two crossings at once.
    if (state == GameState::Playing || state == GameState::Fail) return;
    state = GameState::Playing;
    if (auto floors = FloorController::instance) floors->CreateTrap();
}

void GameManagerBrastow::GameOver() {
    // Paid once per run, whatever touches the trap and however often.
    if (state == GameState::Fail) return;
    state = GameState::Fail;
    const int points = PointsOf(score);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(points);
    // The best is stored in points, not in crossings, so it is compared with points and can be
    // shown as it is.
    if (Best() < points) Prefs::SetInt(kBest, points);
    // Started on the manager, since the runner that reports the trap destroys its own object right
    // after this call.
    StartRoutine(this, ShowGameOverDelay(1.5f));
}

Routine GameManagerBrastow::ShowGameOverDelay(float time) {
    co_await WaitSeconds(time);
    if (auto gui = MainGUI::instance) gui->GameOverUI();
}

void GameManagerBrastow::Restart(bool isRestart) {
    GlobalValueBrastow::isRestart = isRestart;
    Scenes::Load(Scenes::ActiveIndex());
}

void GameManagerBrastow::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["increaseSpeedAfter_"] = increaseSpeedAfter_;
    f["points"] = Points();
    f["isRestart"] = GlobalValueBrastow::isRestart;
    f["isSound"] = GlobalValueBrastow::isSound;
}

}  // namespace lane_jumper

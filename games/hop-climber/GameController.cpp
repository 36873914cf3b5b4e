/*
 * Holds one run's state, score and screens, and writes its records to Prefs. StartGame and
 * GameOver each refuse a repeat, and neither leads back to PREGAME, so a new run comes from
 * loading the scene again. The score stays in memory until GameOver pays it out and compares it
 * with the stored best.
 */
#include "games/hop-climber/GameController.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "hub/GameData.h"

namespace Fawnridge {

using namespace engine;

namespace {
void Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(const Ref<Text>& t, std::string s) {
    if (t) t->SetText(std::move(s));
}
}  // namespace

void GameController::Describe(TypeBuilder<GameController>& t) {
    t.Field("score", &GameController::score);
    t.Field("scoreText", &GameController::scoreText).Required();
    t.Field("newBestScoreText", &GameController::newBestScoreText).Required();
    t.Field("gameoverScoreText", &GameController::gameoverScoreText).Required();
    t.Field("gameoverBestScoreText", &GameController::gameoverBestScoreText).Required();
    t.Field("gamesPlayedText", &GameController::gamesPlayedText).Required();
    t.Field("pregameCanvas", &GameController::pregameCanvas).Required();
    t.Field("gameoverCanvas", &GameController::gameoverCanvas).Required();
    t.Field("ingameCanvas", &GameController::ingameCanvas).Required();
    t.Field("pauseCanvas", &GameController::pauseCanvas).Required();
    t.Field("currentState", &GameController::currentState, EnumNames{"PREGAME", "INGAME", "GAMEOVER"});
    t.Method("StartGame", &GameController::StartGame);
    t.Method("addScore", &GameController::addScore);
    t.Method("GameOver", &GameController::GameOver);
    t.Method("CheckHighScore", &GameController::CheckHighScore);
    t.Method("Pause", &GameController::Pause);
    t.Method("Resume", &GameController::Resume);
}

// The two label texts are saved here because GameOver overwrites them with label plus number:
// "Best: " and 42 become "Best: 42". The score is printed from its field, so a value set in the
// scene shows from the start.
void GameController::EngineCreate() {
    instance = Ref<GameController>(this);
    currentState = GameStates::PREGAME;
    if (gamesPlayedText) gamesPlayedLabel_ = gamesPlayedText->text;
    if (gameoverBestScoreText) bestScoreLabel_ = gameoverBestScoreText->text;
    Show(pregameCanvas, true);
    Show(ingameCanvas, false);
    Show(pauseCanvas, false);
    Show(gameoverCanvas, false);
    if (newBestScoreText) newBestScoreText->object().SetActive(false);
    SetText(scoreText, std::to_string(score));
}

// Falling back to PREGAME makes the brick's contact callbacks ignore everything when there is no
// controller.
GameStates GameController::State() { return instance ? instance->currentState : GameStates::PREGAME; }

void GameController::StartGame() {
    // One run per scene: a second start would count the run twice.
    if (currentState != GameStates::PREGAME) return;
    currentState = GameStates::INGAME;
    Show(pregameCanvas, false);
    Show(ingameCanvas, true);
    // Counted at the start, so a run left through "Restart" or "Home" counts as played too.
    Prefs::AddInt(kGamesPlayed, 1);
}

// A score of 12 becomes 18. The state is not tested here; the brick calls this only during INGAME.
void GameController::addScore() {
    score = SaturatingAdd(score, kPointsPerTrigger);
    SetText(scoreText, std::to_string(score));
}

void GameController::GameOver() {
    // The fall and an obstacle can both end a run: it is paid and counted once.
    if (currentState == GameStates::GAMEOVER) return;
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(score);
    currentState = GameStates::GAMEOVER;
    // Must come before the best is read back below: with 30 stored and a score of 36, it saves 36
    // and the label then shows 36, not 30.
    CheckHighScore();
    SetText(gamesPlayedText, gamesPlayedLabel_ + std::to_string(Prefs::GetInt(kGamesPlayed, 0)));
    SetText(gameoverScoreText, std::to_string(score));
    SetText(gameoverBestScoreText, bestScoreLabel_ + std::to_string(Prefs::GetInt(kBestScore, 0)));
    // The time scale is left alone, so the brick goes on falling in view until the canvas appears.
    StartRoutine(this, ShowGameOverCanvas());
}

Routine GameController::ShowGameOverCanvas() {
    co_await WaitSeconds(kGameOverDelay);
    Show(gameoverCanvas, true);
}

// Only a higher score counts: equalling the best changes nothing, and a first run that ends at 0
// is no record because a missing best reads as 0.
void GameController::CheckHighScore() {
    if (score <= Prefs::GetInt(kBestScore, 0)) return;
    Prefs::SetInt(kBestScore, score);
    if (newBestScoreText) newBestScoreText->object().SetActive(true);
}

// currentState is not touched, so Resume returns to whichever state was paused, PREGAME or INGAME.
// Calling it twice does no more than calling it once.
void GameController::Pause() {
    Time::SetTimeScale(0);
    Show(pauseCanvas, true);
}

void GameController::Resume() {
    Time::SetTimeScale(1);
    Show(pauseCanvas, false);
}

}  // namespace Fawnridge

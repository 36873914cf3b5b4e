/*
 * Runs the part of a quiz round that the modes share, from countdown to game over. StartGamePlay
 * prepares the score and starts the Counter, whose last step calls StartFillCircle on the active
 * mode; that schedules StartTimer. The end of the timer animation comes back through
 * ProgressBarState to OnGameOver, which acts only while isGameStarted is set. Countdown and timer
 * find their mode through the static table in GamePlayBase, one slot per mode.
 */
#include "games/ink-word-quiz/GamePlay.h"

#include "engine/prefs/Prefs.h"
#include "games/ink-word-quiz/AudioManager.h"
#include "games/ink-word-quiz/GameUIController.h"
#include "hub/GameData.h"

namespace Wendrath {

using namespace engine;

static void ShowText(const Ref<Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}
static void Show(const Ref<Text>& t, bool on) {
    if (t) t->object().SetActive(on);
}

Ref<GamePlayBase> GamePlayBase::Of(GameMode mode) {
    // Values outside 0 to 3 give an empty reference instead of reading past the table.
    int i = int(mode);
    return i >= 0 && i < 4 ? instances_[i] : Ref<GamePlayBase>();
}

void GamePlayBase::EngineCreate() {
    auto& slot = instances_[int(Mode())];
    // The first component of a mode keeps the slot; a later one removes its whole object.
    if (slot && slot.Get() != this) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    slot = Ref<GamePlayBase>(this);
}

bool GamePlayBase::CheckTable() {
    std::string why;
    if (ValidateColorTable(colorData, why)) return true;
    if (!reported_)
        Log::Error(LogName() + ": the " + ModeName(Mode()) + " colour table cannot be played: " + why);
    reported_ = true;
    return false;
}

void GamePlayBase::StartGamePlay(GameMode) {
    if (!CheckTable()) return;
    bool rescued = false;
    // The rescue flag is cleared as it is read, so one rescue carries score and speed over into
    // one run.
    if (UsesRescue()) {
        rescued = Prefs::GetInt(Keys::kHasRescued, 0) != 0;
        Prefs::SetInt(Keys::kHasRescued, 0);
    }
    isGameStarted = false;
    highScore = Prefs::GetInt(Keys::HighScore(GameUIController::ActiveGameMode), 0);
    ShowText(txtHighScore, FormatScore(highScore));
    if (!rescued) {
        score = 0;
        ShowText(txtScore, "00");
        Diffuculty = 1;
        if (auto timer = TimerAnimator()) timer->SetSpeed(1);
    }
    if (txtCounter) {
        Show(txtCounter, true);
        if (auto counter = txtCounter->object().GetComponent<Counter>()) counter->StartCounter();
    }
    Show(txtObjective, true);
    ShowText(txtObjective, Objective());
}

// StartTimer is called by name, so the string must match the method name registered in
// DescribeBase.
void GamePlayBase::StartFillCircle() { Invoke(this, "StartTimer", 0.5f); }

void GamePlayBase::OnGameOver() {
    // Only a run in play ends: the timer's end and a wrong answer never both count.
    if (!isGameStarted) return;
    isGameStarted = false;
    HideQuestion();
    const int shown = ShownScore(score);
    Prefs::SetInt(Keys::LastScore(Mode()), shown);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(shown);
    if (auto ui = GameUIController::instance) ui->LoadGameOverScreen();
}

void GamePlayBase::UpdateScore(int scoreUpdate) {
    score = AddClamped(score, scoreUpdate);
    if (Mode() == GameMode::Chrono && score < 0) score = 0;
    const int shown = ShownScore(score);
    ShowText(txtScore, FormatScore(shown));
    // A new record is saved as soon as it is passed, not at game over. A score of 6 shows as 24
    // and so replaces a record of 20.
    if (shown > highScore) {
        highScore = shown;
        ShowText(txtHighScore, FormatScore(highScore));
        Prefs::SetInt(Keys::HighScore(Mode()), highScore);
    }
}

void GamePlayBase::UpdateDifficulty() {
    // Starting from 1, ten calls give a speed of 1.5.
    Diffuculty += 0.05f;
    if (auto timer = TimerAnimator()) timer->SetSpeed(Diffuculty);
}

ColorData GamePlayBase::GetRandomColorData() {
    // With the default WidenAbove() of 20, a score of 20 still draws from the first 4 entries and
    // 21 from the first 8. The table's size caps this, and an empty table gives a default
    // ColorData.
    const int n = std::min(score <= WidenAbove() ? 4 : 8, int(colorData.size()));
    if (n <= 0) return {};
    return colorData[size_t(RandomInt(0, n))];
}

void GamePlayBase::ResetCircle() {
    Show(txtObjective, false);
    GenerateRandomColor();
    if (auto timer = TimerAnimator()) timer->SetTrigger(FillTrigger());
}

void GamePlayBase::PlayAnswerSound() {
    if (auto audio = AudioManager::instance()) audio->PlayAnswerSound();
}

// ---- countdown ----

void Counter::Describe(TypeBuilder<Counter>& t) {
    t.Field("txtCounter", &Counter::txtCounter);
    t.Field("counterIndex", &Counter::counterIndex);
    t.Method("StartCounter", &Counter::StartCounter);
    t.Method("OnCounterAnimationDone", &Counter::OnCounterAnimationDone);
}

void Counter::StartCounter() {
    auto animator = object().GetComponent<Animator>();
    // From 3, four calls show 3, 2, 1 and Go; the fifth finds -1, starts the active mode and sets
    // the index back to 3 for the next run.
    if (counterIndex >= 0) {
        if (txtCounter) txtCounter->SetText(counterIndex == 0 ? "Go" : std::to_string(counterIndex));
        if (animator) animator->SetTrigger("CounterFade");
        --counterIndex;
        return;
    }
    if (animator) animator->SetTrigger("TurnOff");
    if (auto mode = GamePlayBase::Of(GameUIController::ActiveGameMode)) mode->StartFillCircle();
    counterIndex = 3;
}

// ---- timer end ----

void ProgressBarState::Describe(TypeBuilder<ProgressBarState>& t) {
    t.Method("OnCircleAnimationCompleted", &ProgressBarState::OnCircleAnimationCompleted);
}

void ProgressBarState::OnCircleAnimationCompleted() {
    if (auto mode = GamePlayBase::Of(GameUIController::ActiveGameMode)) mode->OnGameOver();
}

}  // namespace Wendrath

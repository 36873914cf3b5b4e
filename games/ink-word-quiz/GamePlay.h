// The four ways to play. Each mode is one component on its own play screen; the screen
// controller starts a run with StartGamePlay. A run counts down 3-2-1-Go, shows a first
// question half a second later and from then on judges answers against the mode's
// timer animation, whose playback speed rises with every right answer. The timer's end,
// or a wrong answer (except in the timed mode), ends the run: the records are stored,
// the wallet is paid and the game-over screen shows.
//
// The shared design lives in GamePlayBase; the modes differ in their questions, their
// judging and their timer (see Modes.h).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "games/ink-word-quiz/QuizRules.h"

namespace Wendrath {

class GamePlayBase : public engine::Component {
public:
    // ---- scene data ----
    std::vector<ColorData> colorData;  // at least 8; the first 4 are the basic colours
    engine::Ref<engine::Text> txtScore, txtHighScore;
    engine::Ref<engine::Text> txtCounter;  // carries the Counter and its animator
    engine::Ref<engine::Text> txtObjective;

    // ---- run state ----
    int score = 0;      // right answers (the shown score is four times this)
    int highScore = 0;  // best shown score of the mode
    bool isGameStarted = false;
    float Diffuculty = 1;  // the timer's playback speed

    virtual GameMode Mode() const = 0;
    virtual const char* Objective() const = 0;

    void EngineCreate() override;

    void StartGamePlay(GameMode gameMode);
    // The countdown is over: the first question comes 0.5 s later.
    void StartFillCircle();
    // The next question and a fresh timer; answers count from here.
    virtual void StartTimer() = 0;
    virtual void OnGameOver();
    void UpdateScore(int scoreUpdate);
    void UpdateDifficulty();
    virtual void GenerateRandomColor() = 0;
    ColorData GetRandomColorData();
    virtual void ResetCircle();

    // Checks the colour table; false when the mode cannot be played (logged once as an
    // error), and then it refuses to start.
    bool CheckTable();
    // The animator that plays the timer.
    virtual engine::Ref<engine::Animator> TimerAnimator() const = 0;
    // The fill trigger of the timer.
    virtual const char* FillTrigger() const = 0;

    // The mode component of a mode (its static instance).
    static engine::Ref<GamePlayBase> Of(GameMode mode);

    template <class T>
    static void DescribeBase(engine::TypeBuilder<T>& t);

protected:
    // Draws among the first n entries, n = 4 until the score passes `widenAbove`, then 8.
    virtual int WidenAbove() const { return 20; }
    // Reads and clears the rescue flag (all modes but the timed one).
    virtual bool UsesRescue() const { return true; }
    // Hides what the run showed (game over).
    virtual void HideQuestion() = 0;
    void PlayAnswerSound();

private:
    static inline engine::Ref<GamePlayBase> instances_[4];
    bool reported_ = false;  // the table's fault has been logged
};

// The countdown text: 3, 2, 1, "Go", each one play of "CounterFade", whose end event
// calls OnCounterAnimationDone.
class Counter : public engine::Component {
public:
    engine::Ref<engine::Text> txtCounter;
    int counterIndex = 3;

    static void Describe(engine::TypeBuilder<Counter>& t);
    void StartCounter();
    void OnCounterAnimationDone() { StartCounter(); }
};

// On each timer object: the end event of the timer's animation ends the run.
class ProgressBarState : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ProgressBarState>& t);
    void OnCircleAnimationCompleted();
};

template <class T>
void GamePlayBase::DescribeBase(engine::TypeBuilder<T>& t) {
    t.Field("colorData", &GamePlayBase::colorData);
    t.Field("txtScore", &GamePlayBase::txtScore);
    t.Field("txtHighScore", &GamePlayBase::txtHighScore);
    t.Field("txtCounter", &GamePlayBase::txtCounter);
    t.Field("txtObjective", &GamePlayBase::txtObjective);
    t.Field("score", &GamePlayBase::score);
    t.Field("highScore", &GamePlayBase::highScore);
    t.Field("isGameStarted", &GamePlayBase::isGameStarted);
    t.Field("Diffuculty", &GamePlayBase::Diffuculty);
    t.Method("StartFillCircle", &GamePlayBase::StartFillCircle);
    t.Method("StartTimer", &GamePlayBase::StartTimer);
    t.Method("OnGameOver", &GamePlayBase::OnGameOver);
    t.Method("UpdateScore", &GamePlayBase::UpdateScore);
    t.Method("UpdateDifficulty", &GamePlayBase::UpdateDifficulty);
    t.Method("GenerateRandomColor", &GamePlayBase::GenerateRandomColor);
    t.Method("ResetCircle", &GamePlayBase::ResetCircle);
}

}  // namespace Wendrath

// The four modes.
//
// | mode       | the player answers                                      | a wrong answer        | timer                   |
// | Classic    | true or false: does the word name its own ink colour?   | ends the run          | one fill per question   |
// | Chrono     | true or false, as Classic                               | costs a right answer  | one fill for the run    |
// | Findcolor  | the colour button the word names (never its own ink)    | ends the run          | one fill per question   |
// | Tapcolor   | which of four same-named labels is printed in its name  | ends the run          | one bar fill per question |
#pragma once

#include <vector>

#include "games/ink-word-quiz/GamePlay.h"
#include "shared/Extensions.h"

namespace Wendrath {

// The modes with a coloured disc, whose animator plays the timer fill, and a word.
class DiscPlay : public GamePlayBase {
public:
    engine::Ref<engine::UiImage> colorImage;
    engine::Ref<engine::Text> colorName;

    void StartTimer() override;
    engine::Ref<engine::Animator> TimerAnimator() const override;

    template <class T>
    static void DescribeDisc(engine::TypeBuilder<T>& t) {
        DescribeBase(t);
        t.Field("colorImage", &DiscPlay::colorImage);
        t.Field("colorName", &DiscPlay::colorName);
    }

protected:
    void HideQuestion() override;
    // Ink and word of a true-or-false question: the word names its own ink when the
    // first of four draws says so, else a second draw's colour (its own ink by chance).
    void DrawTrueOrFalse();
    // Right answer of a true-or-false question: does the word's colour equal the disc's?
    bool CheckResult(bool userAnswer) const;
};

class GamePlay_Classic : public DiscPlay {
public:
    static engine::Ref<GamePlay_Classic> instance() { return engine::RefCast<GamePlay_Classic>(Of(GameMode::Classic)); }
    static void Describe(engine::TypeBuilder<GamePlay_Classic>& t);
    GameMode Mode() const override { return GameMode::Classic; }
    const char* Objective() const override { return "True or false?"; }
    const char* FillTrigger() const override { return "FillProgressBar"; }
    void GenerateRandomColor() override { DrawTrueOrFalse(); }
    void OnAnswerButtonPressed(bool userAnswer);
};

class GamePlay_Chrono : public DiscPlay {
public:
    static engine::Ref<GamePlay_Chrono> instance() { return engine::RefCast<GamePlay_Chrono>(Of(GameMode::Chrono)); }
    static void Describe(engine::TypeBuilder<GamePlay_Chrono>& t);
    GameMode Mode() const override { return GameMode::Chrono; }
    const char* Objective() const override { return "Just check check check!"; }
    const char* FillTrigger() const override { return "FillProgressBar_Chrono"; }
    void GenerateRandomColor() override { DrawTrueOrFalse(); }
    void OnAnswerButtonPressed(bool userAnswer);

protected:
    bool UsesRescue() const override { return false; }
};

class GamePlay_FindColor : public DiscPlay {
public:
    static engine::Ref<GamePlay_FindColor> instance() {
        return engine::RefCast<GamePlay_FindColor>(Of(GameMode::Findcolor));
    }
    static void Describe(engine::TypeBuilder<GamePlay_FindColor>& t);
    GameMode Mode() const override { return GameMode::Findcolor; }
    const char* Objective() const override { return "Find the Wendrath!"; }
    const char* FillTrigger() const override { return "FillProgressBar"; }
    // The disc and the word take one colour; the word names another.
    void GenerateRandomColor() override;
    // A colour button, which passes its own object.
    void OnAnswerButtonPressed(engine::Ref<engine::Object> btn);
    // Right when the colour the word names is the button's colour.
    bool CheckResult(const engine::Color& buttonColor) const;

protected:
    int WidenAbove() const override { return 10; }
};

class GamePlay_TapColor : public GamePlayBase {
public:
    engine::Ref<engine::Object> ColorPanel;        // its first four children are the buttons
    engine::Ref<engine::Object> ProgressBarPanel;  // its first child carries the bar's animator

    static engine::Ref<GamePlay_TapColor> instance() {
        return engine::RefCast<GamePlay_TapColor>(Of(GameMode::Tapcolor));
    }
    static void Describe(engine::TypeBuilder<GamePlay_TapColor>& t);
    GameMode Mode() const override { return GameMode::Tapcolor; }
    const char* Objective() const override { return "Tap the Wendrath!"; }
    const char* FillTrigger() const override { return "FillProgressBar_TapColor"; }
    engine::Ref<engine::Animator> TimerAnimator() const override;
    void StartTimer() override;
    // Four buttons of four different colours, all labelled with the name of one of them.
    void GenerateRandomColor() override;
    void OnAnswerButtonPressed(engine::Ref<engine::Object> btn);
    // Right when the first entry named by the label has the button's colour.
    bool CheckResult(const engine::Color& buttonColor, const std::string& label) const;

    // The button `k` of the panel (none when it has fewer children).
    engine::Ref<engine::Object> ButtonAt(int k) const;

    template <class T>
    static void ShuffleGenericList(std::vector<T>& list) {
        shared::Extensions::Shuffle(list);
    }

protected:
    void HideQuestion() override;
};

}  // namespace Wendrath

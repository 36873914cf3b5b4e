/*
 * Draws the questions of the four modes and judges the answers. A question lives in the widgets
 * themselves: the draw writes colours and words to them, and CheckResult reads them back and looks
 * the word up in colorData. An answer therefore has to be judged before the next question is
 * drawn. Answers count only while isGameStarted is set, which StartTimer does last, after the
 * question is drawn and the fill triggered.
 */
#include "games/ink-word-quiz/Modes.h"

namespace Wendrath {

using namespace engine;

static void Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}
static void HideObjective(const Ref<Text>& t) {
    if (t) t->object().SetActive(false);
}

// ---- the disc modes ----

Ref<Animator> DiscPlay::TimerAnimator() const {
    // The timer's animator sits on the disc's own object, so hiding the disc hides the timer with
    // it.
    return colorImage ? colorImage->object().GetComponent<Animator>() : Ref<Animator>();
}

void DiscPlay::StartTimer() {
    // HideQuestion switches the disc off, so it has to come back on before its animator is
    // triggered.
    if (colorImage) colorImage->object().SetActive(true);
    HideObjective(txtObjective);
    GenerateRandomColor();
    if (auto timer = TimerAnimator()) timer->SetTrigger(FillTrigger());
    isGameStarted = true;
}

void DiscPlay::HideQuestion() {
    if (colorName) colorName->SetText("");
    if (colorImage) colorImage->object().SetActive(false);
}

void DiscPlay::DrawTrueOrFalse() {
    // k is 0 to 3, and 0 forces a true statement. The other three cases take the second draw,
    // which may match by chance: with four equally likely colours the word is true in 1/4 + 3/4 x
    // 1/4 = 7/16 of the questions.
    const int k = RandomInt(0, 4);
    const ColorData ink = GetRandomColorData();
    const ColorData other = GetRandomColorData();
    if (colorImage) colorImage->SetColor(ink.color);
    if (colorName) {
        colorName->SetText(k == 0 ? ink.colorName : other.colorName);
        colorName->SetColor(ink.color);
    }
}

bool DiscPlay::CheckResult(bool userAnswer) const {
    if (!colorName || !colorImage) return false;
    const ColorData* named = FindByName(colorData, colorName->GetText());
    if (!named) return false;  // a word the table does not know is never right
    // The inner comparison is the truth of the statement, the outer one whether the player agrees.
    // The word RED on a blue disc gives false, so answering false is right and answering true is
    // wrong.
    return (named->color == colorImage->GetColor()) == userAnswer;
}

void GamePlay_Classic::Describe(TypeBuilder<GamePlay_Classic>& t) {
    DescribeDisc(t);
    t.Method("OnAnswerButtonPressed", &GamePlay_Classic::OnAnswerButtonPressed);
}

void GamePlay_Classic::OnAnswerButtonPressed(bool userAnswer) {
    if (!isGameStarted) return;
    if (CheckResult(userAnswer)) {
        // StartTimer draws the next question and restarts the fill before the score is updated, so
        // the draw works with the score from before this answer.
        StartTimer();
        UpdateScore(1);
        UpdateDifficulty();
    } else {
        OnGameOver();
    }
    PlayAnswerSound();
}

void GamePlay_Chrono::Describe(TypeBuilder<GamePlay_Chrono>& t) {
    DescribeDisc(t);
    t.Method("OnAnswerButtonPressed", &GamePlay_Chrono::OnAnswerButtonPressed);
}

// One fill lasts the whole run, so the next question comes from GenerateRandomColor directly;
// calling StartTimer here would trigger the fill again and give the player fresh time. A wrong
// answer takes a point and the run goes on.
void GamePlay_Chrono::OnAnswerButtonPressed(bool userAnswer) {
    if (!isGameStarted) return;
    if (CheckResult(userAnswer)) {
        GenerateRandomColor();
        UpdateScore(1);
        UpdateDifficulty();
    } else {
        UpdateScore(-1);
        GenerateRandomColor();
    }
    PlayAnswerSound();
}

void GamePlay_FindColor::Describe(TypeBuilder<GamePlay_FindColor>& t) {
    DescribeDisc(t);
    t.Method("OnAnswerButtonPressed", &GamePlay_FindColor::OnAnswerButtonPressed);
}

void GamePlay_FindColor::GenerateRandomColor() {
    ColorData ink, other;
    // Both are drawn again until the colours differ, so the word never names its own ink. The loop
    // needs a table with at least two different colours to end, and ActivateGamePlay refuses to
    // start a mode whose CheckTable fails.
    do {
        ink = GetRandomColorData();
        other = GetRandomColorData();
    } while (ink.color == other.color);  // a playable table has four distinct basic colours
    if (colorImage) colorImage->SetColor(ink.color);
    if (colorName) {
        colorName->SetText(other.colorName);
        colorName->SetColor(ink.color);
    }
}

bool GamePlay_FindColor::CheckResult(const Color& buttonColor) const {
    if (!colorName) return false;
    const ColorData* named = FindByName(colorData, colorName->GetText());
    // The ink plays no part: for the word RED printed in blue, the red button is right and the
    // blue one wrong.
    return named && named->color == buttonColor;
}

void GamePlay_FindColor::OnAnswerButtonPressed(Ref<Object> btn) {
    if (!isGameStarted) return;
    Ref<UiImage> image = btn ? btn->GetComponent<UiImage>() : Ref<UiImage>();
    // A press that carries no object, or one without an image, is treated as a wrong answer and
    // ends the run.
    if (image && CheckResult(image->GetColor())) {
        StartTimer();
        UpdateScore(1);
        UpdateDifficulty();
    } else {
        OnGameOver();
    }
    PlayAnswerSound();
}

// ---- tap the colour ----

void GamePlay_TapColor::Describe(TypeBuilder<GamePlay_TapColor>& t) {
    DescribeBase(t);
    t.Field("ColorPanel", &GamePlay_TapColor::ColorPanel);
    t.Field("ProgressBarPanel", &GamePlay_TapColor::ProgressBarPanel);
    t.Method("OnAnswerButtonPressed", &GamePlay_TapColor::OnAnswerButtonPressed);
}

Ref<Animator> GamePlay_TapColor::TimerAnimator() const {
    Ref<Object> bar = ProgressBarPanel ? ProgressBarPanel->Child(0) : Ref<Object>();
    return bar ? bar->GetComponent<Animator>() : Ref<Animator>();
}

// Only the upper bound is tested, so k must not be negative.
Ref<Object> GamePlay_TapColor::ButtonAt(int k) const {
    return ColorPanel && k < ColorPanel->ChildCount() ? ColorPanel->Child(k) : Ref<Object>();
}

// Order matters: the panel is shown and the animator's speed restored before the fill is
// triggered, since HideQuestion left the speed at 0.
void GamePlay_TapColor::StartTimer() {
    Show(ProgressBarPanel, true);
    if (auto timer = TimerAnimator()) timer->SetSpeed(Diffuculty);  // halted at the last game over
    HideObjective(txtObjective);
    GenerateRandomColor();
    if (auto timer = TimerAnimator()) timer->SetTrigger(FillTrigger());
    isGameStarted = true;
}

void GamePlay_TapColor::GenerateRandomColor() {
    std::vector<int> list{0, 1, 2, 3};
    // The numbers are indices into colorData. Below a score of 10 only the first four entries are
    // used; from 10 on, four are picked out of the first eight.
    if (score >= 10) list.insert(list.end(), {4, 5, 6, 7});
    ShuffleGenericList(list);
    const int a = RandomInt(0, 4);
    // The name is taken from one of the first four shuffled places, the ones the buttons use, so
    // exactly one button matches. With 2, 0, 3, 1 and a = 2, entry 3 is named on all the labels
    // and the third button, which has its colour, is right.
    const size_t named = size_t(list[size_t(a)]);
    for (int k = 0; k < 4; ++k) {
        const size_t entry = size_t(list[size_t(k)]);
        Ref<Object> button = ButtonAt(k);
        // A missing button or an index beyond the table is skipped, and that button keeps the look
        // it had.
        if (!button || entry >= colorData.size() || named >= colorData.size()) continue;
        if (auto image = button->GetComponent<UiImage>()) image->SetColor(colorData[entry].color);
        Ref<Object> labelObject = button->ChildCount() > 0 ? button->Child(0) : Ref<Object>();
        if (auto label = labelObject ? labelObject->GetComponent<Text>() : Ref<Text>()) {
            label->SetText(colorData[named].colorName);
            label->SetColor(colorData[entry].color);
        }
    }
    Show(ColorPanel, true);
}

bool GamePlay_TapColor::CheckResult(const Color& buttonColor, const std::string& label) const {
    const ColorData* named = FindByName(colorData, label);
    return named && named->color == buttonColor;
}

void GamePlay_TapColor::OnAnswerButtonPressed(Ref<Object> btn) {
    if (!isGameStarted) return;
    Ref<UiImage> image = btn ? btn->GetComponent<UiImage>() : Ref<UiImage>();
    // The label is the button's first child, the same place GenerateRandomColor writes it. A
    // button lacking the image or the label counts as a wrong answer.
    Ref<Object> labelObject = btn && btn->ChildCount() > 0 ? btn->Child(0) : Ref<Object>();
    Ref<Text> label = labelObject ? labelObject->GetComponent<Text>() : Ref<Text>();
    if (image && label && CheckResult(image->GetColor(), label->GetText())) {
        StartTimer();
        UpdateScore(1);
        UpdateDifficulty();
    } else {
        OnGameOver();
    }
    PlayAnswerSound();
}

void GamePlay_TapColor::HideQuestion() {
    Show(ColorPanel, false);
    // The bar is stopped before its panel is hidden; StartTimer sets the speed again for the next
    // run.
    if (auto timer = TimerAnimator()) timer->SetSpeed(0);
    Show(ProgressBarPanel, false);
}

}  // namespace Wendrath

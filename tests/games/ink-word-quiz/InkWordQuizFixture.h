// The fixture of the ink words's suites: the game's real scene on the app's data, with
// helpers that pass the input gate, start a run of a mode from the menus, and answer
// right or wrong by reading the question the way a player reads it.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "games/ink-word-quiz/AudioManager.h"
#include "games/ink-word-quiz/GameUIController.h"
#include "games/ink-word-quiz/InkWordQuizTypes.h"
#include "games/ink-word-quiz/InputManager.h"
#include "games/ink-word-quiz/Modes.h"
#include "tests/support/GameFixture.h"

namespace inkwordquiztest {

using namespace engine;
using namespace Wendrath;

inline constexpr const char* kMain = "Canvas/MainScreen";
inline constexpr const char* kSelect = "Canvas/SelectMode";
inline constexpr const char* kGameOver = "Canvas/GameOver";
inline constexpr const char* kQuit = "Canvas/Quit-Confirm";

class InkWordQuizTest : public gametest::GameTest {
protected:
    InkWordQuizTest() : GameTest(Wendrath::kGame) {}
    void SetUp() override {
        GameTest::SetUp();
        ResetStatics();
    }
    void TearDown() override {
        GameTest::TearDown();
        ResetStatics();
    }
    // What outlives a scene: the gate, the last mode, and the listeners tests add.
    static void ResetStatics() {
        InputManager::isTouchAvailable = true;
        GameUIController::ActiveGameMode = GameMode::Classic;
        AudioManager::OnSoundStatusChangedEvent.Clear();
        AudioManager::OnMusicStatusChangedEvent.Clear();
    }

    void Load() {
        LoadScene("Wendrath");
        ui = GameUIController::instance;
        ASSERT_TRUE(ui);
    }
    // Past the gate that the last gated press closed.
    void Settle() { Seconds(0.55); }
    void Push(const std::string& path) {
        Click(path);
        Settle();
    }

    static std::string ModeButton(GameMode m) {
        static const char* names[] = {"Classic", "Chrono", "FindColor", "TapColor"};
        return std::string(kSelect) + "/Card/" + names[int(m)];
    }
    static std::string Screen(GameMode m) {
        static const char* names[] = {"Classic", "Chrono", "FindColor", "TapColor"};
        return std::string("Canvas/Play") + names[int(m)];
    }
    static Ref<GamePlayBase> ModeOf(GameMode m) {
        Ref<Object> screen = FindObjectByPath(Screen(m));
        return screen ? screen->GetComponent<GamePlayBase>() : Ref<GamePlayBase>();
    }

    // From the main screen's play button to the moment answers count.
    void StartMode(GameMode m) {
        Load();
        Push(std::string(kMain) + "/Play");
        Click(ModeButton(m));
        mode = ModeOf(m);
        ASSERT_TRUE(mode);
        ASSERT_TRUE(Until([&] { return mode->isGameStarted; }, 8)) << "the first question comes";
    }

    // ---- answering ----
    Ref<DiscPlay> Disc() const { return RefCast<DiscPlay>(mode); }
    Ref<GamePlay_TapColor> Tap() const { return RefCast<GamePlay_TapColor>(mode); }
    const ColorData* Named(const std::string& word) const { return FindByName(mode->colorData, word); }
    std::string Word() const { return Disc()->colorName->GetText(); }
    Color Ink() const { return Disc()->colorImage->GetColor(); }
    // True-or-false modes: the truth of the question shown.
    bool Truth() const { return Named(Word())->color == Ink(); }

    // Clicks the answer that is right (or wrong) for the question on screen.
    void Answer(bool right) {
        const std::string screen = Screen(mode->Mode());
        switch (mode->Mode()) {
            case GameMode::Classic:
            case GameMode::Chrono:
                Click(screen + ((Truth() == right) ? "/Answers/True" : "/Answers/False"));
                return;
            case GameMode::Findcolor: {
                const Color named = Named(Word())->color;
                for (Object* b : FindObjectByPath(screen + "/Swatches")->Children())
                    if ((b->GetComponent<UiImage>()->GetColor() == named) == right) {
                        Click(PathOf(b));
                        return;
                    }
                break;
            }
            case GameMode::Tapcolor:
                for (int k = 0; k < 4; ++k)
                    if (TapButtonRight(k) == right) {
                        Click(PathOf(Tap()->ButtonAt(k).Get()));
                        return;
                    }
                break;
        }
        FAIL() << "no " << (right ? "right" : "wrong") << " answer on screen";
    }
    bool TapButtonRight(int k) const {
        Ref<Object> b = Tap()->ButtonAt(k);
        const ColorData* named = Named(b->Child(0)->GetComponent<Text>()->GetText());
        return named && named->color == b->GetComponent<UiImage>()->GetColor();
    }
    Ref<Animator> Timer() const { return mode->TimerAnimator(); }

    Ref<GameUIController> ui;
    Ref<GamePlayBase> mode;
};

}  // namespace inkwordquiztest

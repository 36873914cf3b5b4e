// The run from the title to the finish screen and back: states, screens, the score that
// is stored and paid, pause, the sound switch, the tap hint and the advert counter.
#include "tests/games/arrow-climber/ArrowClimberFixture.h"

#include "engine/anim/Animator.h"
#include "engine/ui/UiImage.h"

namespace arrowclimbertest {
namespace {

// Follows the title into play and checks at each step which canvas groups are active. The level
// stays inactive until play begins, so there is no loader to query before then.
TEST_F(ArrowClimberTest, TheTitleWaitsForPlayWhichStartsARunOnTheStartRing) {
    Load();
    EXPECT_EQ(State(), GameManager::State::MainScreen);
    EXPECT_TRUE(Active("Canvas/MainScreen/PlayGroup"));
    EXPECT_FALSE(Active("Canvas/MainScreen/ReplayButton"));
    EXPECT_FALSE(Active("Canvas/Hud"));
    EXPECT_FALSE(Active("Level"));
    EXPECT_FALSE(loader());  // its start lays out the first run

    int raised = 0;
    // The handler counts state events from here on. Setting the state already held must leave the
    // count at 0, so the 1 after Play() is that single change to Playing.
    gm()->gameStateChangeEvent.Add(this, "count", [&](GameManager::State) { ++raised; });
    gm()->GameState(GameManager::State::MainScreen);
    EXPECT_EQ(raised, 0) << "the state it holds raises nothing";

    Play();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(State(), GameManager::State::Playing);
    EXPECT_FALSE(Active("Canvas/MainScreen"));
    EXPECT_TRUE(Active("Canvas/Hud"));
    EXPECT_TRUE(Active("Canvas/TapHint"));
    EXPECT_EQ(TextOf("Canvas/Hud/Score/Value"), "0");
    ASSERT_TRUE(loader());
    EXPECT_EQ(loader()->loadedLevelPieces.size(), 3u);
    // The arrow is not on a ring as soon as play starts. The ring's name is read through circle,
    // so the test has to stop here if no latch comes within a second.
    ASSERT_TRUE(Until([] { return bool(arrow()->circle); }, 1));
    EXPECT_EQ(arrow()->circle->object().Name(), "StartCircle");
    EXPECT_EQ(ArrowState(), ArrowController::State::ON_CIRCLE);
    EXPECT_EQ(Errors(), 0);
}

// One score is followed through the stored best, the wallet and the finish screen. The wallet is
// seeded with 150 to show that a run adds to it: a score of 24 would leave 174.
TEST_F(ArrowClimberTest, ACrashStoresTheBestPaysTheWalletAndTheFinishScreenShowsTheSameScore) {
    Prefs::SetInt("GamePoint", 150);
    LoadAndPlay();
    const int score = LatchThenCrash(20);
    EXPECT_GT(score, 20);
    EXPECT_EQ(State(), GameManager::State::Failed);
    EXPECT_EQ(scores()->CurrentScore(), score);
    EXPECT_EQ(Prefs::GetInt("BestScore", 0), score);
    EXPECT_EQ(Wallet(), 150 + score);
    EXPECT_EQ(Sounds("Crush"), 1);

    // The finish screen comes 1.5 s later and counts up to what was paid.
    Seconds(1.4);
    EXPECT_FALSE(Active("Canvas/MainScreen"));
    // The checks at 1.4 s and 1.6 s bracket the delay, so a screen that comes too early fails as
    // well as one that comes too late.
    Seconds(0.2);
    EXPECT_TRUE(Active("Canvas/MainScreen/ReplayButton"));
    EXPECT_TRUE(Active("Canvas/MainScreen/Score"));
    EXPECT_FALSE(Active("Canvas/MainScreen/PlayGroup"));
    EXPECT_FALSE(Active("Canvas/Hud"));
    EXPECT_FALSE(Active("Level"));
    EXPECT_EQ(TextOf("Canvas/MainScreen/Score/Best"), "Best: " + std::to_string(score));
    const std::string shown = "Current: " + std::to_string(score);
    EXPECT_TRUE(Until([&] { return TextOf("Canvas/MainScreen/Score/Current") == shown; }, 2));
    // Until() returns at the first match, so a count that ran past the score would go unnoticed
    // without this extra wait.
    Seconds(0.5);
    EXPECT_EQ(TextOf("Canvas/MainScreen/Score/Current"), shown) << "the count-up stops at the score";
    EXPECT_EQ(Prefs::GetInt("AdCounter", 0), 1);

    // A second, poorer run: the best stays, the wallet takes its zero.
    Click(kReplay);
    Frames(2);
    EXPECT_EQ(State(), GameManager::State::Playing);
    EXPECT_EQ(TextOf("Canvas/Hud/Score/Value"), "0");
    EXPECT_TRUE(Active("Level"));
    CrashIntoTheWall();
    EXPECT_EQ(scores()->CurrentScore(), 0);
    EXPECT_EQ(Prefs::GetInt("BestScore", 0), score);
    EXPECT_EQ(Wallet(), 150 + score);
    Seconds(1.6);
    // The label still held the first run's score, so reading zero shows that it was counted afresh
    // for this run.
    EXPECT_TRUE(Until([] { return TextOf("Canvas/MainScreen/Score/Current") == "Current: 0"; }, 1));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ArrowClimberTest, PauseStopsTheClockAndItsExitLeavesForTheHub) {
    LoadAndPlay();
    ASSERT_TRUE(Until([] { return bool(arrow()->circle); }, 1));
    Click("Canvas/Hud/PauseButton");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Active("Canvas/PauseScreen"));
    EXPECT_FALSE(Active("Canvas/Hud"));
    Frames(10);  // the smoothed frame time runs down
    // The angle is sampled only after those frames. Taken sooner, the leftover frame time could
    // still turn the arrow and break the exact comparison below.
    const float angle = *arrow()->currentRotationX;
    Tap(0.5f, 0.9f);  // on the pause screen's backdrop: no launch
    Frames(10);
    EXPECT_EQ(*arrow()->currentRotationX, angle);

    Click("Canvas/PauseScreen/ResumeButton");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Active("Canvas/PauseScreen"));
    EXPECT_TRUE(Active("Canvas/Hud"));
    // Neither the tap made during the pause nor the click on the resume button is carried over as
    // a launch.
    EXPECT_EQ(ArrowState(), ArrowController::State::ON_CIRCLE);

    Click("Canvas/Hud/PauseButton");
    Click("Canvas/PauseScreen/ExitButton");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    // The time scale outlives the scene, so leaving from a pause has to put it back to 1 or the
    // hub would start with its clock stopped.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// The stored value is inverted: GameAudio 1 means silent and shows the SoundDisabled sprite, 0
// means audible and shows Sound.
TEST_F(ArrowClimberTest, TheSoundButtonTurnsTheHubsSwitch) {
    Prefs::SetInt("GameAudio", 1);
    LoadAndPlay();
    auto image = FindObjectByPath("Canvas/Hud/SoundButton")->GetComponent<UiImage>();
    EXPECT_EQ(image->GetSprite()->name, "SoundDisabled");
    ASSERT_TRUE(LaunchTowards({1, 0}));
    ASSERT_TRUE(Until([] { return ArrowState() == ArrowController::State::DEAD; }, 3));
    EXPECT_EQ(Sounds("Crush"), 0) << "silent while the switch is off";

    // These clicks follow the crash directly, while the HUD is still up; the finish screen hides
    // it 1.5 s later.
    Click("Canvas/Hud/SoundButton");
    EXPECT_EQ(Prefs::GetInt("GameAudio", -1), 0);
    EXPECT_EQ(image->GetSprite()->name, "Sound");
    Click("Canvas/Hud/SoundButton");
    EXPECT_EQ(Prefs::GetInt("GameAudio", -1), 1);
    EXPECT_EQ(image->GetSprite()->name, "SoundDisabled");
}

TEST_F(ArrowClimberTest, TheTapHintGoesAtTheFirstTapAwayFromTheButtons) {
    LoadAndPlay();
    auto hint = FindObjectByPath("Canvas/TapHint")->GetComponent<Animator>();
    EXPECT_TRUE(hint->GetCurrentAnimatorStateInfo().IsName("Pulse"));
    Click("Canvas/Hud/PauseButton");
    Click("Canvas/PauseScreen/ResumeButton");
    EXPECT_TRUE(hint->GetCurrentAnimatorStateInfo().IsName("Pulse"));
    EXPECT_EQ(ArrowState(), ArrowController::State::ON_CIRCLE) << "a press on a button never launches";
    // This one tap does both jobs: it hides the hint and launches the arrow.
    TapOpen();
    EXPECT_TRUE(hint->GetCurrentAnimatorStateInfo().IsName("Hidden"));
    EXPECT_EQ(ArrowState(), ArrowController::State::JUMPING);
}

TEST_F(ArrowClimberTest, TheAdvertCounterRunsFromOneToItsLimitAndStartsOver) {
    Load();
    auto ads = FindObjectOfType<AdsManager>();
    // A limit of 3 lets five requests pass it: the third still stores 3, and the fourth starts
    // again at 1, not 0.
    ads->showAdAfterPlays = 3;
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        ads->RequestAd();
        seen.push_back(Prefs::GetInt("AdCounter", 0));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2}));
    ads->ShowAd();
    // Showing an advert stores a zero. The default of -1 tells that apart from a missing key.
    EXPECT_EQ(Prefs::GetInt("AdCounter", -1), 0);
}

}  // namespace
}  // namespace arrowclimbertest

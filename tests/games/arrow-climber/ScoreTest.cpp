// The score: the count-up of a latch, the finish screen's count, and the crash that ends
// a run at the height it reached.
#include "tests/games/arrow-climber/ArrowClimberFixture.h"

namespace arrowclimbertest {
namespace {

TEST_F(ArrowClimberTest, TheCountUpClimbsByTwoToItsTarget) {
    struct Case {
        int target;
        std::vector<std::string> shown;
    };
    const Case cases[] = {{5, {"2", "4", "6"}}, {1, {"2"}}, {0, {"0"}}};
    LoadAndPlay();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.target);
        scores()->_currentScore = 0;
        scores()->scoreText->SetText("0");
        scores()->DisplayScore(k.target);
        EXPECT_EQ(TextsOver("Canvas/Hud/Score/Value", 40), k.shown);
    }
}

TEST_F(ArrowClimberTest, TheFinishScreenCountsUpInSeventhsOfTheScore) {
    struct Case {
        int score;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {14, {"Current: 0", "Current: 2", "Current: 4", "Current: 6", "Current: 8", "Current: 10",
              "Current: 12", "Current: 14"}},
        {3, {"Current: 0", "Current: 1", "Current: 2", "Current: 3"}},
        {0, {"Current: 0"}},
    };
    Load();
    const char* label = "Canvas/MainScreen/Score/Current";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.score);
        StartRoutine(screens().Get(), "ShowCurrentScore", Arg(k.score));
        EXPECT_EQ(TextsOver(label, 90), k.shown);
    }
}

// The run ends at the height it reached, even when the count-up has not got there: the
// best, the wallet and the finish screen agree, and the count-up does not run on into
// the next run.
TEST_F(ArrowClimberTest, ACrashDuringTheCountUpEndsTheRunAtItsTarget) {
    Prefs::SetInt("GamePoint", 10);
    LoadAndPlay();
    ASSERT_TRUE(LaunchTowards({1, 0}));  // towards the wall, a few frames away
    scores()->DisplayScore(40);
    ASSERT_TRUE(Until([] { return ArrowState() == ArrowController::State::DEAD; }, 2));
    EXPECT_EQ(scores()->CurrentScore(), 40);
    EXPECT_EQ(Prefs::GetInt("BestScore", 0), 40);
    EXPECT_EQ(Wallet(), 50);
    Seconds(0.5);
    EXPECT_EQ(scores()->CurrentScore(), 40) << "the count-up stopped";
    EXPECT_TRUE(Until([] { return TextOf("Canvas/MainScreen/Score/Current") == "Current: 40"; }, 3));

    scores()->DisplayScore(90);  // a count-up still running when the next run starts
    Click(kReplay);
    Seconds(0.5);
    EXPECT_EQ(scores()->CurrentScore(), 0);
    EXPECT_EQ(TextOf("Canvas/Hud/Score/Value"), "0");
}

}  // namespace
}  // namespace arrowclimbertest

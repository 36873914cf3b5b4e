// The run's spine: points and the wallet, the "Perfect" texts, the records, the panels,
// restart and home, and the sound switch.
#include <algorithm>

#include "engine/render/Camera.h"
#include "tests/games/orbit-timing/OrbitTimingFixture.h"

namespace orbittimingtest {
namespace {

TEST_F(OrbitTimingTest, PerfectsInARowChainTheComboAndEveryGainIsPaidAtOnce) {
    // The wallet starts at 7 rather than empty, so a payment that overwrote it would show. Over
    // the four catches it should read 9, 12, 16 and 17 while the run's points read 2, 5, 9 and 10.
    Prefs::SetInt("GamePoint", 7);
    StartRun();
    const struct {
        bool perfect;
        int gain;
        const char* text;  // the newest floating text ("" for none)
    } hits[] = {{true, 2, "Perfect"}, {true, 3, "Perfect X2"}, {true, 4, "Perfect X3"}, {false, 1, ""}};
    int points = 0;
    for (const auto& h : hits) {
        // Texts from earlier catches can still be on screen, as each lives for two seconds. Only
        // those missing from this snapshot count as made by the current catch.
        const auto before = FindObjectsOfType<FloatingText>();
        ASSERT_TRUE(h.perfect ? CatchPerfect() : CatchOrdinary()) << "the catch of " << h.gain;
        points += h.gain;
        EXPECT_EQ(gm->Point, points);
        EXPECT_EQ(GamePoint(), 7 + points) << "paid as it is scored";
        EXPECT_EQ(TextOf(kCounter), std::to_string(points));
        std::vector<std::string> made;
        for (auto& t : FindObjectsOfType<FloatingText>())
            if (std::find(before.begin(), before.end(), t) == before.end()) made.push_back(t->floatingText->text);
        if (*h.text) {
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0], h.text);
        } else {
            EXPECT_TRUE(made.empty()) << "no text for an ordinary catch";
        }
    }
    // The ordinary catch at the end of the table breaks the chain, so the combo is back to zero
    // after three perfects.
    EXPECT_EQ(spawner->perfectCombo, 0);
    EXPECT_EQ(Sounds("Perfect"), 3);
    EXPECT_EQ(Sounds("Catch"), 1);
    // The end pays nothing more.
    ASSERT_TRUE(PressWhen([](float d) { return d > 1.0f; }));
    // The gains 2 + 3 + 4 + 1 make 10, and the press that ends the run leaves the wallet at 17.
    EXPECT_EQ(GamePoint(), 7 + 10);
    EXPECT_EQ(Prefs::GetInt("Best", 0), 10);
    EXPECT_EQ(TextOf(kBest), "BEST: 10");
}

TEST_F(OrbitTimingTest, APerfectTextShowsOverItsTargetAndGoesAfterTwoSeconds) {
    StartRun();
    // Taken before the catch, so that the position check below uses the target that was caught,
    // whichever one the spawner holds afterwards.
    const auto caught = spawner->CurrentDot;
    ASSERT_TRUE(CatchPerfect());
    auto texts = FindObjectsOfType<FloatingText>();
    ASSERT_EQ(texts.size(), 1u);
    // This reference tests false once the object is destroyed, which is how the two lifetime
    // checks below see the text go.
    Ref<Object> text(&texts[0]->object());
    EXPECT_EQ(text->Parent(), Find("Canvas")) << "on the menus' canvas";
    // Placed at the target's point on the screen.
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(caught->transform().Position());
    const Vec3 at = text->transform().Position();
    EXPECT_NEAR(at.x, screen.x, 40);
    EXPECT_NEAR(at.y, screen.y, 60);
    // The two waits bracket the lifetime: at 1.9 seconds the text must still exist, at 2.1 it must
    // be gone.
    Seconds(1.9);
    EXPECT_TRUE(text);
    Seconds(0.2);
    EXPECT_FALSE(text);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(OrbitTimingTest, BestIsWrittenOnlyWhenStrictlyBeaten) {
    const struct {
        int stored;
        int best;  // after a run of one ordinary catch
    } cases[] = {{0, 1}, {1, 1}, {5, 5}};
    // Each run scores exactly 1, so the stored values 0, 1 and 5 stand for a record that is
    // beaten, tied and out of reach.
    for (const auto& c : cases) {
        Prefs::SetInt("Best", c.stored);
        StartRun();
        ASSERT_TRUE(CatchOrdinary());
        ASSERT_TRUE(PressWhen([](float d) { return d > 1.0f; }));
        EXPECT_EQ(Prefs::GetInt("Best", 0), c.best) << "stored " << c.stored;
        EXPECT_EQ(TextOf(kBest), "BEST: " + std::to_string(c.best));
    }
}

TEST_F(OrbitTimingTest, RestartGoesStraightIntoPlayAndHomeBackToTheStartPanel) {
    StartRun();
    ASSERT_TRUE(CatchOrdinary());
    ASSERT_TRUE(PressWhen([](float d) { return d > 1.0f; }));
    EXPECT_TRUE(Active("Canvas/Gameover"));
    // Left frozen by anything, a restart still runs.
    Time::SetTimeScale(0);
    Click(kRestart);
    Frames(1);
    // A frame passes and Bind() is called before gm is read again, here and after the home button
    // below.
    Bind();
    // This flag outlives the change of scene and tells the two buttons apart afterwards: set, the
    // game opens in play; cleared, it opens on the start panel.
    EXPECT_TRUE(GlobalValue::isRestart);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(gm->State, GameManager::GameState::Playing);
    EXPECT_EQ(gm->Point, 0);
    EXPECT_FALSE(Active("Canvas/Startmenu"));
    EXPECT_TRUE(Active("Canvas/GUI"));
    EXPECT_EQ(TextOf(kCounter), "0");

    ASSERT_TRUE(PressWhen([](float d) { return d > 1.0f; }));
    Time::SetTimeScale(0);
    Click(kHome);
    Frames(1);
    Bind();
    EXPECT_FALSE(GlobalValue::isRestart);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(gm->State, GameManager::GameState::Menu);
    EXPECT_TRUE(Active("Canvas/Startmenu"));
    EXPECT_FALSE(Active("Canvas/GUI"));
    // The single point comes from the one ordinary catch of the first run. The second run ended
    // without a catch, and neither button pays anything.
    EXPECT_EQ(Prefs::GetInt("GamePoint", 0), 1);

    Click(kBack);
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(OrbitTimingTest, TheSoundButtonSwitchesTheHubFlagAndClicksOnlyWhenTurnedOn) {
    Load();
    EXPECT_EQ(TextOf(kSoundLabel), "Sound: On");
    // A baseline, so that the later checks count only the clicks made from here on.
    const int clicks = Sounds("Click");
    Click(kSound);
    // The stored flag is inverted: 1 means the sound is off and 0 means it is on. Both reads pass
    // the opposite value as the default, so a key that was never written fails the check.
    EXPECT_EQ(Prefs::GetInt("GameAudio", 0), 1);
    EXPECT_EQ(TextOf(kSoundLabel), "Sound: Off");
    EXPECT_EQ(Sounds("Click"), clicks);
    // With the sound off nothing plays: the play button's click, a catch.
    Click(kPlay);
    ASSERT_TRUE(CatchOrdinary());
    EXPECT_EQ(Sounds("Click"), clicks);
    EXPECT_EQ(Sounds("Catch"), 0);

    // A visit with the flag off shows it so; switching on clicks once.
    Load();
    EXPECT_EQ(TextOf(kSoundLabel), "Sound: Off");
    Click(kSound);
    EXPECT_EQ(Prefs::GetInt("GameAudio", 1), 0);
    EXPECT_EQ(TextOf(kSoundLabel), "Sound: On");
    EXPECT_EQ(Sounds("Click"), clicks + 1);
}

TEST_F(OrbitTimingTest, TheRateButtonOpensTheStorePageAndTheEmptySocialLinkOpensNothing) {
    Load();
    Click(kRate);
    EXPECT_EQ(Events("url"), 1);
    Click(kPlay);
    // The run is ended first because the social link belongs to the game-over panel.
    ASSERT_TRUE(PressWhen([](float d) { return d > 1.0f; }));
    Click(kSocial);
    EXPECT_EQ(Events("url"), 1) << "no social page is set";
    auto panel = FindObjectOfType<MainMenuGameOver>();
    ASSERT_TRUE(panel);
    // With a link set on the live panel the same button opens a page, which shows that the
    // unchanged count above came from the link and not from a button that does nothing.
    panel->facebookLink = "https://example.org/orbit";
    Click(kSocial);
    EXPECT_EQ(Events("url"), 2);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace orbittimingtest

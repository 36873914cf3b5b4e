// The menu before a run and the start: the records behind the panel, the camera's width,
// the music switch, the platforms' intro, the one start of the run, the runner's entry,
// the camera's follow, the score tick and the colour schedule.
#include <climits>

#include "shared/SharedRecords.h"
#include "tests/games/flip-runner/FlipRunnerFixture.h"

namespace fliprunnertest {
namespace {

class Start : public FlipRunnerTest {};

TEST_F(Start, TheMenuShowsTheSharedRecordsAndNothingRunsYet) {
    // What the other game that shares the records wrote is what this one shows.
    shared::SharedRecords::SetLastScore(40);
    shared::SharedRecords::SetLastScore(16);
    Load();
    EXPECT_EQ(TextOf(kBest), "Best\n 40");
    EXPECT_EQ(TextOf(kLast), "Last\n 16");
    EXPECT_EQ(TextOf(kScore), "0");
    EXPECT_EQ(gm->transform().Position(), Vec3(0));
    EXPECT_EQ(RunnerAt(), Vec3(-22, 0, 0));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Quality::AntiAliasing(), 0) << "nothing here but axis-aligned edges";
    EXPECT_FALSE(gm->gravityUp);
    auto panel = Torvanel::UI::UIController::self;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->OnUIAnimOutStart.ListenerCount(), 1u) << "the start is added once, in code";
    EXPECT_FALSE(panel->OnUIAnimOutStart.Calls("Torvanel.Ombrastel.GameManager", "OnClickedStart"));
    // The menu comes in over an empty scene, and the title reads over it.
    Seconds(1.3);
    EXPECT_TRUE(Row().empty());
    EXPECT_EQ(gm->count, 0);
    EXPECT_FALSE(gm->gameStarted);
    EXPECT_EQ(TextOf("TitleCanvas/TitleHolder/Title"), "Flip Runner");
    EXPECT_FLOAT_EQ(Find("TitleCanvas/TitleHolder")->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(Active(kPlay));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Start, TheCameraShowsTwentyTwoUnitsAcrossOnEveryScreen) {
    for (auto [w, h] : {std::pair{1080, 1920}, {1080, 2340}, {1200, 1600}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen::SetSize(w, h);
        Load();
        EXPECT_NEAR(Camera::Main()->OrthographicWidth(), 22, 1e-4f);
    }
}

TEST_F(Start, TheMusicPlaysUnlessItsSwitchIsOff) {
    for (int music : {0, 1}) {
        SCOPED_TRACE(music);
        Prefs::SetInt("GameMusic", music);
        Load();
        auto source = Find("MUSIC")->GetComponent<AudioSource>();
        EXPECT_EQ(gm->audioSource, source);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_TRUE(source->loop);
        EXPECT_EQ(source->mute, music != 0);
    }
}

TEST_F(Start, PlayPlacesFortyFivePlatformsOnePerFrameEachWithItsIntro) {
    Play();
    ASSERT_EQ(gm->count, 1) << "the first comes with the play button's click";
    auto first = At(-15);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object().Name(), "platform-15");
    EXPECT_EQ(first->transform().Position(), Vec3(-15, 0, 0));
    EXPECT_GT(TopY(first), 55) << "the ceiling drops in from above";
    EXPECT_LT(BottomY(first), -55) << "the floor rises from below";
    for (int i = 2; i <= 45; ++i) {
        Frames(1);
        ASSERT_EQ(gm->count, i);
    }
    Frames(1);
    EXPECT_EQ(gm->count, 45);
    auto row = Row();
    ASSERT_EQ(row.size(), 45u);
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->num, int(i) - 15);
        EXPECT_FLOAT_EQ(row[i]->transform().Position().x, float(row[i]->num));
        EXPECT_EQ(row[i]->platformPosition, PlatformPositions(0, 0)) << "the first platforms are flat";
    }
    EXPECT_EQ(gm->lastPlatform, At(29));
    // Every intro ends closed, blocks meeting at y = 0 (those near the runner open by then).
    Seconds(0.75);
    for (auto& p : Row()) {
        if (p->distance() <= Constants::distFront + 5) continue;
        EXPECT_FLOAT_EQ(TopY(p), 25) << p->num;
        EXPECT_FLOAT_EQ(BottomY(p), -25) << p->num;
    }
}

TEST_F(Start, TheFirstIntroToEndFarFromTheRunnerStartsTheRunOnce) {
    Play();
    // Platform 1 is the first one more than 22 units from the runner waiting at x = -22;
    // the run starts in the frame its floor arrives.
    auto trigger = At(-15);
    while (!gm->gameStarted) {
        Frames(1);
        ASSERT_LT(gm->count, 46);
        if (!gm->gameStarted) continue;
        trigger = At(1);
        ASSERT_TRUE(trigger);
        EXPECT_FLOAT_EQ(BottomY(trigger), -25);
        EXPECT_NE(BottomY(At(2)), -25) << "the next one is still coming in";
    }
    EXPECT_TRUE(IsInvoking(gm.Get(), "Add1Point"));
    // The later intros end far from the runner too; the run still starts once: one entry,
    // one score tick a second.
    Seconds(1.02);
    EXPECT_EQ(gm->point, 8);
    Seconds(1);
    EXPECT_EQ(gm->point, 16);
    EXPECT_EQ(TextOf(kScore), "16");
    gm->point = INT_MAX - 3;
    gm->Add1Point();
    EXPECT_EQ(gm->point, INT_MAX) << "the score never wraps";
}

TEST_F(Start, TheRunnerGlidesInThenRunsAndTheCameraFollows) {
    StartRun();
    auto cam = Camera::Main();
    const Vec3 camAt = cam->transform().Position();
    EXPECT_EQ(camAt, Vec3(6, 0, -10));
    Seconds(0.5);
    EXPECT_GT(RunnerAt().x, -22);
    EXPECT_LT(RunnerAt().x, 0);
    EXPECT_EQ(cam->transform().Position(), camAt) << "the camera waits for the entry";
    EXPECT_EQ(gm->point, 0);
    ASSERT_TRUE(Until([&] { return RoutineCount(player.Get()) > 0; }, 0.6));
    EXPECT_NEAR(RunnerAt().x, 0.25f, 0.26f);
    EXPECT_TRUE(Find("Main Camera/Dust")->ActiveSelf()) << "the background particles come on";
    auto follow = cam->object().GetComponent<CameraFollowPlayer>();
    EXPECT_FLOAT_EQ(follow->diffX, 6);
    Seconds(1);
    EXPECT_NEAR(RunnerAt().x, 15.25f, 0.3f) << "15 units a second";
    EXPECT_FLOAT_EQ(cam->transform().Position().x, RunnerAt().x + 6);
    EXPECT_FLOAT_EQ(cam->transform().Position().y, 0);
    EXPECT_FLOAT_EQ(cam->transform().Position().z, -10);
}

// Every press flips the travel, the press on the play button too: one press on the menu
// before it sends the runner to the ceiling instead of the floor.
TEST_F(Start, PressesBeforeTheRunSetTheSideTheRunnerStartsOn) {
    for (int pressesOnMenu : {0, 1, 2}) {
        SCOPED_TRACE(pressesOnMenu);
        Load();
        Seconds(1.3);
        for (int i = 0; i < pressesOnMenu; ++i) Press();
        Click(kPlay);
        const bool down = pressesOnMenu % 2 == 0;
        EXPECT_EQ(gm->gravityUp, down);
        ASSERT_TRUE(Until([&] { return gm->gameStarted; }, 2));
        ASSERT_TRUE(Until([&] { return RoutineCount(player.Get()) > 0; }, 1.2));
        Frames(8);
        EXPECT_FLOAT_EQ(RunnerAt().y, down ? -2.5f : 2.5f);
        Prefs::DeleteAll();
    }
}

TEST_F(Start, TheColourPairFollowsTheScoreAndPlatformsAlternateItsTwoColours) {
    Load();
    const KqColor a{Color::Red(), Color::Green()}, b{Color::Blue(), Color::Black()}, c{Color::White(), Color::Yellow()};
    gm->colors = {a, b, c};
    gm->changeColorEachXPoints = 5;
    struct Case {
        int point;
        KqColor pair;
    } cases[] = {{0, a}, {4, a}, {5, b}, {8, b}, {10, c}, {16, a}, {24, b}, {2147483647, b}};
    for (const Case& k : cases) {
        gm->point = k.point;
        EXPECT_EQ(gm->GetColor(), k.pair) << k.point;
    }
    // Placed platforms take the pair of the moment: the first, odd ones colour A.
    gm->point = 0;
    Seconds(1.3);
    Click(kPlay);
    Frames(44);
    auto colour = [](const Ref<MeshRenderer>& r) { return r->material()->color(); };
    for (auto& p : Row()) {
        const Color want = (p->num + 15) % 2 != 0 ? a.colorA : a.colorB;
        EXPECT_EQ(colour(p->platformTopRenderer), want) << p->num;
        EXPECT_EQ(colour(p->platformCenterRenderer), want) << p->num;
        EXPECT_EQ(colour(p->platformBottomRenderer), want) << p->num;
    }
    EXPECT_NE(At(0)->platformTopRenderer->material(), At(2)->platformTopRenderer->material())
        << "each renderer has its own material";
}

}  // namespace
}  // namespace fliprunnertest

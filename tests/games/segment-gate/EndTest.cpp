// The end of a run: the records, the wallet and the game-over count, the one game over
// and the one reload on both paths, silent effects with the sound off, the way back to
// the hub, and the checks of the colour list and the bar's segments.
#include <climits>

#include "engine/core/Events.h"
#include "tests/games/segment-gate/SegmentGateFixture.h"

namespace segmentgatetest {
namespace {

class End : public SegmentGateTest {};

TEST_F(End, TheGameOverStoresTheRecordsCountsAndPays) {
    struct Case {
        const char* what;
        int best, count, wallet;  // stored before; -1: absent
        int score;
        int bestAfter, countAfter, walletAfter;  // -1: still absent
    } cases[] = {
        {"a first run without a point", -1, -1, -1, 0, -1, 1, 0},
        {"a new best", 4, 2, 10, 8, 8, 3, 18},
        {"a tie keeps the best", 6, 0, 0, 6, 6, 1, 6},
        {"a lower score keeps the best", 12, 5, 3, 2, 12, 6, 5},
        {"the count never wraps", 0, INT_MAX, 0, 2, 2, INT_MAX, 2},
        {"the wallet stays within an int", 0, 0, INT_MAX - 1, 10, 10, 1, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        if (c.best >= 0) Prefs::SetInt("DrumbeckBEST_SCORE", c.best);
        if (c.count >= 0) Prefs::SetInt("DrumbeckGAMEOVER_COUNT", c.count);
        if (c.wallet >= 0) Prefs::SetInt("GamePoint", c.wallet);
        StartRun();
        gm->SetPoint(c.score);
        gm->GameOver();
        EXPECT_EQ(Prefs::GetInt("DrumbeckLAST_SCORE", -1), c.score);
        EXPECT_EQ(Prefs::GetInt("DrumbeckBEST_SCORE", -1), c.bestAfter);
        EXPECT_EQ(Prefs::GetInt("DrumbeckGAMEOVER_COUNT", -1), c.countAfter);
        EXPECT_EQ(Prefs::GetInt("GamePoint", 0), c.walletAfter);
        EXPECT_FALSE(Prefs::HasKey("GAMEOVER_COUNT")) << "the game's own count, not the shared key";
    }
}

TEST_F(End, TheRunEndsOnceAndTheSceneReloadsOnceOnEitherPath) {
    for (bool fromBorder : {false, true}) {
        SCOPED_TRACE(fromBorder ? "from a border" : "from a bar");
        Prefs::DeleteAll();
        StartRun();
        const int fails = Sounds("Fail");
        gm->SetPoint(4);
        gm->GameOver(fromBorder);
        gm->GameOver(!fromBorder);  // another segment, a solid contact or a border: nothing more
        EXPECT_TRUE(gm->isGameOver);
        EXPECT_EQ(Prefs::GetInt("DrumbeckGAMEOVER_COUNT"), 1);
        EXPECT_EQ(Prefs::GetInt("GamePoint"), 4);
        EXPECT_EQ(Sounds("Fail"), fails + 1);
        // Taps do nothing now; 0.3 s later the ball's collider is gone and its sprite hidden.
        const int jumps = Sounds("Jump");
        Flap();
        EXPECT_EQ(Sounds("Jump"), jumps);
        Seconds(0.32);
        EXPECT_FALSE(player->object().GetComponent<Collider2D>());
        EXPECT_FALSE(player->sr->Enabled());
        EXPECT_GT(Burst()->ParticleCount(), 20) << "bursts every fifth frame";
        // No bar comes any more; the scene loads again a little over 2 s after the end, once.
        EXPECT_LE(Bars().size(), 1u);
        Seconds(1.6);
        EXPECT_TRUE(gm);
        ASSERT_TRUE(Until([&] { return !gm; }, 0.3));
        Frames(1);
        auto fresh = FindObjectOfType<GameManager>();
        ASSERT_TRUE(fresh);
        EXPECT_FALSE(fresh->isGameOver);
        Seconds(3);
        EXPECT_TRUE(fresh) << "no second reload";
        EXPECT_EQ(Settings().gravity2d, Vec2(0, -20));
        EXPECT_EQ(Time::TargetFrameRate(), 60);
    }
}

TEST_F(End, NoGateCountsOnceTheRunHasEnded) {
    StartRun();
    HoldBallAt(0);
    BallCollider()->SetEnabled(false);
    ASSERT_TRUE(Until([] { return !Bars().empty(); }, 1.5));
    auto bar = Bars().front();
    gm->GameOver(true);  // the border path keeps the segments triggers
    BallCollider()->SetEnabled(true);
    // Right in front of the bar's segment of the ball's colour, within the 0.3 s the
    // ball's collider has left.
    HoldBallAt(SegmentOf(*bar, player->GetColor())->transform().Position().y);
    const Vec3 p = player->transform().Position();
    player->transform().SetPosition({bar->transform().Position().x - 0.4f, p.y, 0});
    Seconds(0.25);
    EXPECT_LT(bar->transform().Position().x, player->transform().Position().x) << "the bar went by";
    EXPECT_EQ(gm->point(), 0);
    EXPECT_EQ(Sounds("Point"), 0);
    EXPECT_EQ(Prefs::GetInt("DrumbeckLAST_SCORE", -1), 0);
}

TEST_F(End, AfterTheReloadTheMenuShowsTheRunAndItsBackButtonLeadsToTheHub) {
    Prefs::SetInt("DrumbeckBEST_SCORE", 2);
    StartRun();
    gm->SetPoint(6);
    gm->GameOver();
    ASSERT_TRUE(Until([&] { return !gm; }, 3)) << "the scene reloads";
    Load();
    EXPECT_EQ(TextOf("ScorePanel/Menu/BestHolder/Best/Text"), "Best\n6");
    EXPECT_EQ(TextOf("ScorePanel/Menu/LastHolder/Last/Text"), "Last\n6");
    EXPECT_FALSE(player->object().ActiveSelf());
    EXPECT_TRUE(Bars().empty());
    Seconds(1.4);
    Click("ScorePanel/Menu/BackHolder/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    // Leaving the game's subsystem brings back the engine's gravity.
    EXPECT_EQ(Settings().gravity2d, Vec2(0, -9.81f));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, WithTheSoundOffOnlyTheMusicPlays) {
    Prefs::SetInt("GameAudio", 1);
    Prefs::SetInt("GameMusic", 1);  // not read: the music always plays
    StartRun();
    HoldBallAt(0);
    Flap();
    HoldBallAt(0);
    ASSERT_TRUE(Until([] { return !Bars().empty(); }, 1.5));
    HoldBallAt(SegmentOf(*Bars().front(), player->GetColor())->transform().Position().y);
    ASSERT_TRUE(Until([&] { return gm->point() == 2; }, 1.5));
    gm->GameOver();
    EXPECT_EQ(Sounds("Music"), 1);
    EXPECT_EQ(Events("sound"), 1) << "no flap, point or fail sound";
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1) << "the game never writes the switch";
}

// A colour list without two different colours would make the ball's colour draw loop for
// ever; a bar with more segments than colours would read past the list.
TEST_F(End, TheColourListAndTheBarAreCheckedAtTheStart) {
    Load();
    const int errors = Errors();
    const Color pink = gm->colors.front();
    gm->colors = {pink, pink};
    gm->CheckColors();
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_EQ(gm->colors, GameManager::DefaultColors());

    for (size_t count : {size_t(3), size_t(6)}) {
        SCOPED_TRACE(count);
        const int before = Errors();
        gm->colors.clear();
        for (size_t i = 0; i < count; ++i) gm->colors.push_back(Color(0.1f * float(i), 0.5f, 1, 1));
        gm->CheckColors();
        EXPECT_EQ(Errors(), before + 1);
        EXPECT_TRUE(Logged("segments for " + std::to_string(count) + " colours"));
        // A bar colours only the segments both lists have; the ball still changes colour.
        gm->SpawnObstacle();
        auto bar = Bars().back();
        for (size_t i = 0; i < std::min(count, bar->srs.size()); ++i)
            EXPECT_TRUE(Util::IsEqual(bar->srs[i]->color, gm->colors[i])) << i;
        player->object().SetActive(true);
        const Color was = player->GetColor();
        gm->SetPoint(2);
        EXPECT_FALSE(Util::IsEqual(player->GetColor(), was));
        Destroy(Ref<Object>(&bar->object()));
        Frames(1);
    }
    EXPECT_EQ(Errors(), errors + 3);
}

TEST_F(End, TheBallsColourDrawEndsEvenWithNoOtherColour) {
    StartRun();
    HoldBallAt(0);
    const Color c = player->GetColor();
    std::vector<Color> same{c, c, c};
    player->DOColor(same);  // returns: the draws are capped
    EXPECT_TRUE(Util::IsEqual(player->GetColor(), c));
    gm->colors = {c};
    player->DOParticle(5);  // two puffs, the second in the same colour
    Seconds(0.06);
    EXPECT_EQ(Burst()->ParticleCount(), 10);
    EXPECT_TRUE(Util::IsEqual(Burst()->startColor, c));
}

}  // namespace
}  // namespace segmentgatetest

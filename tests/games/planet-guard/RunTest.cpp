// The menu at the start, a run from the play button, the spawn loop and the round-robin
// pool.
#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

class Run : public PlanetGuardTest {};

TEST_F(Run, TheSceneStartsInTheMenuWithThePoolMadeAndNothingFlying) {
    Prefs::SetInt(kBestKey, 12);
    Load();
    Seconds(1.2);
    EXPECT_FALSE(gm->isPlaying);
    EXPECT_TRUE(Active("Menu/MainPanel/Content/Play"));
    EXPECT_TRUE(gm->MainAnim->GetBool("show"));
    EXPECT_FALSE(Active("Menu/GameOverPanel"));
    EXPECT_EQ(TextOf(kBest), "BEST SCORE: 12");
    EXPECT_EQ(TextOf(kScore), "SCORE:0");
    ASSERT_EQ(spawner->PoolObjects.size(), 20u);
    for (const auto& e : spawner->PoolObjects) {
        EXPECT_FALSE(e->ActiveSelf());
        EXPECT_EQ(e->Parent()->Name(), "Enemies");
    }
    EXPECT_TRUE(Flying().empty());
    // The background takes one of its colours.
    const Color bg = gm->BackgroundRender->color;
    EXPECT_NE(std::find(gm->BackgroundsColors.begin(), gm->BackgroundsColors.end(), bg), gm->BackgroundsColors.end());
    // The leaderboard buttons are never usable here: no code signs the player in.
    for (const auto& b : gm->PlayServiceButtons) {
        EXPECT_FALSE(b->IsInteractable());
        auto icon = b->object().Find("Icon")->GetComponent<UiImage>();
        EXPECT_EQ(icon->color, b->disabledColor);
    }
    // The craft waits: presses in the menu do not turn it.
    const float angle = CraftAngle();
    Tap(0.5f, 0.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(CraftAngle(), angle);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Run, PlayStartsARunHidesTheMenuAndSendsEnemiesRoundRobinFromTheStrips) {
    StartRun();
    planet->Lives = 1000;  // the run lasts however the enemies fly
    EXPECT_TRUE(spawner->PoolObjects[0]->ActiveSelf()) << "the first enemy goes at once";
    EXPECT_EQ(spawner->currentPool, 1);
    for (const auto& d : gm->ExtraDefenses) EXPECT_TRUE(d->ActiveSelf());
    // The menu fades and goes once its state has run its length.
    EXPECT_TRUE(Active("Menu/MainPanel"));
    EXPECT_TRUE(Until([] { return !Active("Menu/MainPanel"); }, 2));

    // Each enemy starts on a strip: at its height, within its width plus the whole-unit
    // offset of -5 to 4.
    auto onAStrip = [&](const Vec3& p) {
        for (const auto& s : spawner->SpawnerPositions) {
            const Vec3 c = s->transform().Position();
            const float w = s->Size().x;
            if (std::abs(p.y - c.y) < 1e-4f && p.x >= c.x - w / 2 - 5 - 1e-4f && p.x <= c.x + w / 2 + 4 + 1e-4f)
                return true;
        }
        return false;
    };
    std::vector<double> starts;
    int expected = spawner->currentPool;  // the next slot; counted from here on
    double last = -1;
    for (int frame = 0; frame < 60 * 30 && starts.size() < 24; ++frame) {
        Frames(1);
        if (spawner->currentPool == expected % 20) continue;
        // A new spawn this frame: the slot after the last one.
        ASSERT_EQ(spawner->currentPool, (expected + 1) % 20);
        const auto& e = spawner->PoolObjects[size_t(expected % 20)];
        EXPECT_TRUE(e->ActiveSelf());
        EXPECT_TRUE(onAStrip(e->transform().Position())) << e->transform().Position().x;
        if (last >= 0) starts.push_back(Time::SceneTime() - last);
        last = Time::SceneTime();
        ++expected;
    }
    // Waits of 0.2 to 0.5 s of game time between spawns (to the frame).
    for (double gap : starts) {
        EXPECT_GE(gap, 0.2 - 1e-6);
        EXPECT_LE(gap, 0.5 + 1.0 / 60 + 1e-6);
    }
    // Past the twentieth spawn the pool has started over.
    EXPECT_GT(expected, 20);
    EXPECT_LE(Flying().size(), 20u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Run, AnEnemyStillFlyingWhenItsTurnComesAgainStartsOverFromTheNewPlace) {
    StartQuietRun();
    auto e = Send(0, 0, 8);
    Seconds(0.5);
    ASSERT_TRUE(e->object().ActiveSelf());
    spawner->currentPool = 0;
    spawner->Spawn();
    EXPECT_TRUE(e->object().ActiveSelf());
    EXPECT_GT(e->transform().Position().y, 10) << "back on a strip";
    EXPECT_EQ(spawner->currentPool, 1);
}

TEST_F(Run, APressOnPlayWhileARunIsUnderWayChangesNothing) {
    StartRun();
    Seconds(1);
    const int pool = spawner->currentPool;
    gm->TryAgain();
    EXPECT_EQ(spawner->currentPool, pool) << "no second start";
    EXPECT_EQ(RoutineCount(spawner.Get()), 1u);
}

}  // namespace
}  // namespace planetguardtest

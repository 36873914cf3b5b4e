// The levels as designs: a plan wins each one, the same taps in the wrong order or at
// random do not.
#include "tests/games/tap-physics/TapPhysicsFixture.h"

namespace tapphysicstest {
namespace {

class PlayTest : public TapPhysicsTest {
public:
    // Each plan plays its level from the start up to its last tap.
    void PlanLevel1() {
        ASSERT_TRUE(TapSliderAt("Level/BallA", 0, 0.35f, 0, 8));
        ASSERT_TRUE(Until([] { return Active("Level/BlueBurst"); }, 3));
        ASSERT_TRUE(TapSliderAt("Level/BallB", 0, 0.35f, 0, 0));
    }
    void PlanLevel2() {
        Seconds(2);
        ASSERT_TRUE(PumpSwing("Level/Rope/Ball", Pos("Level/Rope").z, [] { return Active("Level/BlueBurst"); }));
        float aim = Pos("Level/GoldCrystal").z + 0.6f;
        ASSERT_TRUE(Until([&] { return Pos("Level/Drifter").z <= aim; }, 30));
        TapObject("Level/Drifter");
    }
    void PlanLevel3() {
        Seconds(2);
        TapObject("Level/Lever");
        Seconds(1.5);
        TapObject("Level/Block");
        ASSERT_TRUE(Until([] { return Active("Level/BlueBurst"); }, 6));
        ASSERT_TRUE(UntilCamZ(34));
        ASSERT_TRUE(Until([] { return std::fabs(Pos("Level/GoldSlider/GoldCrystal").x) < 0.3f; }, 5));
        TapObject("Level/CannonBall");
    }
};

TEST_F(PlayTest, EachLevelIsWonByItsPlan) {
    struct Case {
        const char* scene;
        void (PlayTest::*plan)();
        int points;
    };
    for (Case c : {Case{"Assemble1", &PlayTest::PlanLevel1, 50}, Case{"Assemble2", &PlayTest::PlanLevel2, 100},
                   Case{"Assemble3", &PlayTest::PlanLevel3, 150}}) {
        Prefs::DeleteAll();
        LoadScene(c.scene);
        (this->*c.plan)();
        ASSERT_TRUE(UntilEnd()) << c.scene;
        EXPECT_NE(Won()->process, 0) << c.scene;
        EXPECT_EQ(Missed()->process, 0) << c.scene;
        EXPECT_EQ(Prefs::GetInt("GamePoint"), c.points) << c.scene;
        EXPECT_EQ(Prefs::GetInt("AssembleL"), c.points / 50) << c.scene;
        ASSERT_TRUE(Until([] { return Won()->process == 3; }, 4)) << c.scene;
        // The camera came to rest through the open gate, short of its stop.
        EXPECT_GT(CamZ(), Pos("Gate/Field").z);
        EXPECT_LT(CamZ(), Won()->ReserveDist);
        EXPECT_EQ(Errors(), 0) << c.scene;
    }
}

TEST_F(PlayTest, TheRightTapsInTheWrongOrderLoseTheLevel) {
    // The second ball fired while the glass still stands is spent on it.
    LoadScene("Assemble1");
    ASSERT_TRUE(TapSliderAt("Level/BallB", 0, 0.35f, 0, 0));
    Seconds(2);
    EXPECT_TRUE(Active("Level/GoldCase"));
    ASSERT_TRUE(TapSliderAt("Level/BallA", 0, 0.35f, 0, 8));
    ASSERT_TRUE(UntilEnd());
    EXPECT_TRUE(Active("Level/BlueBurst"));
    EXPECT_NE(Missed()->process, 0);

    // A ball freed before the barrier is down rests against it.
    LoadScene("Assemble3");
    Seconds(2);
    TapObject("Level/Block");
    Seconds(3);
    TapObject("Level/Lever");
    ASSERT_TRUE(UntilEnd());
    EXPECT_FALSE(Active("Level/BlueBurst"));
    EXPECT_NE(Missed()->process, 0);
}

TEST_F(PlayTest, RandomTapsDoNotWinALevel) {
    for (const char* scene : {"Assemble1", "Assemble2", "Assemble3"})
        for (unsigned seed = 1; seed <= 5; ++seed) {
            LoadScene(scene);
            EXPECT_FALSE(RandomTapsWin(seed)) << scene << " seed " << seed;
            EXPECT_NE(Missed()->process, 0) << scene << " seed " << seed;
        }
}

}  // namespace
}  // namespace tapphysicstest

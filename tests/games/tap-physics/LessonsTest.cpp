// The tutorial overlay of the first level: its timetable, the tap it waits for, and the
// taps it ignores.
#include "tests/games/tap-physics/TapPhysicsFixture.h"

namespace tapphysicstest {
namespace {

class LessonsTest : public TapPhysicsTest {
protected:
    static Ref<Lessons> Overlay() { return Get<Lessons>("Canvas/Lessons"); }
    static float AlphaOf(const std::string& path) { return Get<Graphic>(path)->Alpha(); }
    // Seconds since the level started (its first frame runs the start hooks).
    void At(double seconds) { Until([&] { return Time::TimeSinceLevelLoad() >= seconds; }, seconds + 1); }
};

TEST_F(LessonsTest, TheOverlayRunsItsTimetableAndWaitsForTheMarkedTap) {
    LoadScene("Assemble1");
    At(2.9);
    EXPECT_EQ(Overlay()->Process, 0);
    EXPECT_FALSE(Active("Canvas/Lessons/Pointer"));
    At(3.1);
    EXPECT_EQ(Overlay()->Process, 1);
    EXPECT_TRUE(Active("Canvas/Lessons/FirstHint"));
    At(3.6);
    EXPECT_FLOAT_EQ(AlphaOf("Canvas/Lessons/FirstHint"), 1);
    // With Message 2 the first hint leaves on its own, before the tap hint comes.
    At(5.8);
    EXPECT_FALSE(Active("Canvas/Lessons/FirstHint"));
    EXPECT_FALSE(Active("Canvas/Lessons/TapHint"));
    At(6.1);
    EXPECT_TRUE(Active("Canvas/Lessons/TapHint"));
    EXPECT_EQ(Overlay()->Process, 3);
    At(6.6);
    EXPECT_EQ(Overlay()->Process, 4);
    Frames(30);
    EXPECT_EQ(Overlay()->Process, 4);  // it waits

    TapObject("Level/BallA");
    EXPECT_EQ(Overlay()->MessageBox, 1);
    ASSERT_TRUE(Until([] { return !Active("Canvas/Lessons/TapHint"); }, 1));
    EXPECT_TRUE(Active("Canvas/Lessons/Closing"));
    EXPECT_FLOAT_EQ(AlphaOf("Canvas/Lessons/Closing"), 0);
    Seconds(4.5);
    EXPECT_EQ(Overlay()->Process, 0);  // the closing word comes 5 s after
    ASSERT_TRUE(Until([] { return Overlay()->Process == 7; }, 1));
    ASSERT_TRUE(Until([] { return Overlay()->Process == 8; }, 2));
    ASSERT_TRUE(Until([] { return !Active("Canvas/Lessons"); }, 1));
    EXPECT_FALSE(Active("Canvas/Lessons/Closing"));
    EXPECT_FALSE(Active("Canvas/Lessons/Pointer"));
}

TEST_F(LessonsTest, AnEarlyTapIsCountedAndTheOverlaySkipsTheWait) {
    LoadScene("Assemble1");
    At(4);
    TapObject("Level/BallA");
    EXPECT_EQ(Overlay()->MessageBox, 1);
    At(6.05);
    ASSERT_EQ(Overlay()->Process, 3);
    bool sawWaiting = false;
    ASSERT_TRUE(Until([&] {
        sawWaiting |= Overlay()->Process == 4;
        return Overlay()->Process == 6 || Overlay()->Process == 0;
    }, 2));
    EXPECT_FALSE(sawWaiting);  // from the fade-in straight on, in one frame
}

TEST_F(LessonsTest, WithMessageOneTheFirstHintStaysAndTheOverlayIgnoresItsOwnTaps) {
    LoadScene("Assemble1", 0);
    Overlay()->Message = 1;
    At(5.9);
    EXPECT_TRUE(Active("Canvas/Lessons/FirstHint"));
    EXPECT_FLOAT_EQ(AlphaOf("Canvas/Lessons/FirstHint"), 1);
    Overlay()->EngineMouseDown();
    Overlay()->OnTouchDown();
    EXPECT_EQ(Overlay()->MessageBox, 0);
}

}  // namespace
}  // namespace tapphysicstest

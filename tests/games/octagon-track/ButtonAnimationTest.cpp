// The press animation of the menu buttons.
#include "OctagonTrackFixture.h"

#include "games/octagon-track/ButtonAnimation.h"

namespace octagontracktest {
namespace {

class OctagonTrackButton : public OctagonTrackTest {
protected:
    Ref<ButtonAnimation> restart;
    void SetUp() override {
        OctagonTrackTest::SetUp();
        Load();
        Find("Canvas/Menu/ButtonRestart")->SetActive(true);
        restart = Find("Canvas/Menu/ButtonRestart")->GetComponent<ButtonAnimation>();
    }
    float ScaleX() { return restart->transform().LocalScale().x; }
    // The smallest and the last x scale over `s` seconds.
    std::pair<float, float> Watch(double s) {
        float low = ScaleX();
        for (int i = 0; i < int(s * 60); ++i) {
            Frames(1);
            low = std::min(low, ScaleX());
        }
        return {low, ScaleX()};
    }
};

TEST_F(OctagonTrackButton, APressSqueezesToHalfAndSpringsBackAndAnotherPressWithinASecondDoesNot) {
    restart->EnginePointerDown({});
    auto [low, end] = Watch(0.5);
    EXPECT_NEAR(low, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(end, 1.0f);
    // The animation leaves the z scale at 0, not 1.
    EXPECT_EQ(restart->transform().LocalScale().z, 0.0f);
    EXPECT_TRUE(restart->isClicked());

    restart->EnginePointerClick({});  // the click of the same tap, within the second
    // This watch ends about 0.9 s after the press, still inside the second; the 0.2 s that follow
    // take it past the end and clear the flag.
    auto [low2, end2] = Watch(0.4);
    EXPECT_FLOAT_EQ(low2, 1.0f);
    EXPECT_FLOAT_EQ(end2, 1.0f);
    Seconds(0.2);
    EXPECT_FALSE(restart->isClicked());
    restart->EngineSubmit();
    EXPECT_LT(Watch(0.3).first, 0.6f);
}

TEST_F(OctagonTrackButton, AHoveredButtonSqueezesFromItsEnlargedSizeAndAnExitDropsThePendingSpringBack) {
    restart->EnginePointerEnter({});
    Seconds(0.3);
    ASSERT_FLOAT_EQ(ScaleX(), 1.3f);
    restart->EnginePointerDown({});
    auto [low, end] = Watch(0.5);
    // The squeeze is relative to the present size: half of the hovered 1.3 is 0.65.
    EXPECT_NEAR(low, 0.65f, 0.01f);
    EXPECT_FLOAT_EQ(end, 1.3f);

    // With the 0.5 s watched above, 1.1 s have passed since the press, so the button accepts
    // another.
    Seconds(0.6);
    ASSERT_FALSE(restart->isClicked());
    restart->EnginePointerDown({});
    Seconds(0.1);  // halfway down
    restart->EnginePointerExit({});
    auto [low3, end3] = Watch(0.6);
    // The exit came before the squeeze was complete, so the scale never got down to its half.
    EXPECT_GT(low3, 0.65f);
    EXPECT_FLOAT_EQ(end3, 1.0f);  // no spring-back to twice the squeezed size
}

TEST_F(OctagonTrackButton, TheUiDeliversATapOnTheButtonAsAPress) {
    Click("Canvas/Menu/ButtonRestart");
    EXPECT_TRUE(restart->isClicked());
    EXPECT_LT(Watch(0.3).first, 0.6f);
}

}  // namespace
}  // namespace octagontracktest

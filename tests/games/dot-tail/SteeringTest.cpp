// The head's steering (the mouse without a press on the desktop, the first touch on a
// phone) and where new dots are placed.
#include <cmath>

#include "tests/games/dot-tail/DotTailFixture.h"

namespace dottailtest {
namespace {

class Steering : public DotTailTest {};

TEST_F(Steering, EachFrameTheHeadGoesATenthAndAHalfOfTheWayToJustAboveThePointer) {
    StartRun();
    const float w = gm->width / 2, h = gm->height / 2;
    struct Case {
        const char* what;
        Vec2 pointer;  // pixels
        Vec2 target;   // where the head aims
    } cases[] = {
        {"inside", PixelsOf({1, 2}), {1, 2.3f}},
        {"right of the view", {1080 + 400, 960}, {w, 0.3f}},
        {"above the view", {540, 1920 + 300}, {0, h + 0.3f}},
        {"below and left of the view", {-300, -300}, {-w, -h + 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 from(-0.5f, -1);
        gm->transform().SetPosition({from.x, from.y, 0});
        Input::QueuePointerMove(c.pointer);
        Frames(1);
        const Vec2 expected = from + (c.target - from) * 0.12f;
        EXPECT_NEAR(HeadPos().x, expected.x, 1e-4f);
        EXPECT_NEAR(HeadPos().y, expected.y, 1e-4f);
        EXPECT_EQ(gm->transform().Position().z, 0);
        // Turned towards the pointer itself (no clamp, no lift).
        const Vec3 p = Camera::Main()->ScreenToWorldPoint({c.pointer, 0});
        const float angle = std::atan2(p.y - HeadPos().y, p.x - HeadPos().x) * kRad2Deg;
        EXPECT_NEAR(std::remainder(gm->rg->Rotation() - angle, 360.0f), 0, 1e-3f);
        EXPECT_NEAR(std::remainder(gm->transform().EulerAngles().z - angle, 360.0f), 0, 1e-3f);
    }
    // Held off the top right corner it settles there: in the view, but for the lift.
    Input::QueuePointerMove({1080 + 500, 1920 + 500});
    Seconds(1.5);
    EXPECT_NEAR(HeadPos().x, w, 1e-3f);
    EXPECT_NEAR(HeadPos().y, h + 0.3f, 1e-3f);
}

TEST_F(Steering, OnAPhoneTheFirstTouchSteersAndACancelledOneKeepsTheTarget) {
    Platform::SetKind(PlatformKind::Android);
    StartRun();
    // The tap on the start button is the last touch so far.
    const Vec2 play = gm->touchPos;
    EXPECT_NEAR(play.x, 540, 1);
    EXPECT_LT(play.y, 960);
    // A pointer moving with no finger down changes nothing.
    Input::QueuePointerMove({100, 1800});
    Frames(2);
    EXPECT_EQ(gm->touchPos, play);
    // A finger down, then dragged: followed.
    Input::QueuePointerMove({800, 1500});
    Input::QueuePointerDown({800, 1500});
    Frames(1);
    EXPECT_EQ(gm->touchPos, Vec2(800, 1500));
    Input::QueuePointerMove({700, 1400});
    Frames(1);
    EXPECT_EQ(gm->touchPos, Vec2(700, 1400));
    const Vec3 target = gm->mousePosition;
    // Taken away by the system somewhere else: the target stays, also after the touch.
    Input::QueuePointerMove({200, 300});
    Input::QueuePointerCancel();
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    ASSERT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(gm->touchPos, Vec2(700, 1400));
    Frames(3);
    EXPECT_EQ(gm->touchPos, Vec2(700, 1400));
    EXPECT_EQ(gm->mousePosition, target);
}

class Placement : public DotTailTest {};

TEST_F(Placement, ADotComesAtLeast3FromTheHeadAndHalfAUnitInsideTheViewAtEveryShape) {
    const Vec2 sizes[] = {{1080, 1920}, {1080, 2340}, {1200, 1600}, {720, 1280}};
    for (Vec2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(int(size.x), int(size.y));
        Load();
        const float w = gm->width / 2, h = gm->height / 2;
        EXPECT_FLOAT_EQ(gm->width, 12 * size.x / size.y);
        const Vec2 heads[] = {{0, 0}, {w, h + 0.3f}, {-w, -h}, {w, -h}, {-1, 2}};
        for (Vec2 at : heads) {
            gm->transform().SetPosition({at.x, at.y, 0});
            for (int i = 0; i < 40; ++i) {
                auto dot = gm->InstantiateCircle();
                ASSERT_TRUE(dot);
                const Vec3 p = dot->transform().Position();
                EXPECT_LE(std::fabs(p.x), w - 0.5f + 1e-4f);
                EXPECT_LE(std::fabs(p.y), h - 0.5f + 1e-4f);
                EXPECT_EQ(p.z, 0);
                EXPECT_GE(glm::distance(Vec2(p), at), 3.0f);
                EXPECT_TRUE(dot->object().ActiveSelf());
                EXPECT_EQ(dot->object().Name(), "_circleBody0");
                Destroy(Ref<Object>(&dot->object()));
            }
            Frames(1);
        }
    }
}

TEST_F(Placement, AViewWithNoSpotFarEnoughTakesTheFarthestOfAFixedNumberOfDraws) {
    Load();
    gm->width = gm->height = 2;  // no spot inside is 3 from anything
    gm->transform().SetPosition({0.2f, -0.1f, 0});
    const Vec2 headAt(0.2f, -0.1f);
    SeedGlobalRandom(77);
    Vec2 farthest(0);
    float best = -1;
    for (int i = 0; i < GameManagerTrellow::kMaxPlacementTries; ++i) {
        const float x = UtilTrellow::GetRandomNumber(-0.5f, 0.5f);
        const float y = UtilTrellow::GetRandomNumber(-0.5f, 0.5f);
        if (glm::distance(Vec2(x, y), headAt) > best) best = glm::distance(Vec2(x, y), headAt), farthest = {x, y};
    }
    SeedGlobalRandom(77);
    auto dot = gm->InstantiateCircle();
    ASSERT_TRUE(dot);
    EXPECT_EQ(Vec2(dot->transform().Position()), farthest);
    EXPECT_TRUE(dot->object().ActiveSelf());
}

}  // namespace
}  // namespace dottailtest

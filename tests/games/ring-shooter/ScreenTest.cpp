// What the player sees of a level at every screen shape: the whole queue, the ring drawn
// where its dots ride, and the goal below the header; the first level's hint and the
// loss that reads as one.
#include <algorithm>

#include "tests/games/ring-shooter/RingShooterFixture.h"

namespace {

using namespace ringshootertest;

struct Shape {
    int w, h;
};

class Screens : public RingShooterTest, public ::testing::WithParamInterface<Shape> {
protected:
    void StartOn(int level) {
        Prefs::SetInt("LEVEL_PLAYED", level);
        Prefs::SetInt("LEVEL", level);
        StartGame();
    }
    // The screen box of a sprite (pixels, lower-left origin).
    static Rect OnScreen(const SpriteRenderer& s) {
        Bounds b = s.WorldBounds();
        auto cam = Camera::Main();
        Vec3 lo = cam->WorldToScreenPoint(b.center - b.extents), hi = cam->WorldToScreenPoint(b.center + b.extents);
        return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
    }
    static float HeaderBottom() {
        float bottom = 1e9f;
        auto corners = ScreenCorners(*RectTransform::Of(*FindObjectByPath("Canvas/Header")));
        for (const Vec2& c : *corners) bottom = std::min(bottom, c.y);
        return bottom;
    }
};

TEST_P(Screens, TheLongestQueueTheRingAndTheGoalAreInViewBelowTheHeader) {
    const Shape shape = GetParam();
    Screen::SetSize(shape.w, shape.h);
    StartOn(9);  // nine queued dots, the most a level has
    ASSERT_EQ(gm->Dots.size(), 9u);
    const float header = HeaderBottom();
    for (auto& d : gm->Dots) {
        Rect r = OnScreen(*d->DotSprite);
        EXPECT_GE(r.y, 0) << "a queued dot below the screen";
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.XMax(), float(shape.w));
    }
    // The goal the shots fly into: on screen, clear of the header, on the shots' lane.
    Rect goal = OnScreen(*FindObjectByPath("Goal")->GetComponent<SpriteRenderer>());
    EXPECT_LE(goal.YMax(), header);
    EXPECT_GT(goal.y, OnScreen(*gm->Dots.front()->DotSprite).YMax());
    EXPECT_NEAR(goal.Center().x, float(shape.w) / 2, 1);
    // The ring is drawn through the ring dots at every shape.
    Bounds ring = FindObjectByPath("ContainerParent/RingArt")->GetComponent<SpriteRenderer>()->WorldBounds();
    EXPECT_NEAR(ring.extents.x, gm->positionTouchBorder, 0.02f * gm->positionTouchBorder);
    for (auto& d : RingDots())
        EXPECT_NEAR(glm::length(Vec2(d->transform().Position())), gm->positionTouchBorder, 1e-3f);
    EXPECT_EQ(Automation::LayoutProblems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shapes, Screens,
                         ::testing::Values(Shape{1080, 1920}, Shape{1080, 2340}, Shape{1200, 1600}, Shape{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

class Feedback : public Screens {};

TEST_F(Feedback, OnlyTheFirstLevelShowsTheHint) {
    StartOn(1);
    EXPECT_TRUE(Active("Canvas/FirstLevelHint"));
    EXPECT_EQ(TextOf("Canvas/FirstLevelHint/Card/Tap"), "TAP TO SHOOT");
    cm->PlayLevel(2, false);
    EXPECT_FALSE(Active("Canvas/FirstLevelHint"));
    cm->PlayLevel(1, false);
    EXPECT_TRUE(Active("Canvas/FirstLevelHint"));
}

TEST_F(Feedback, ALossTurnsTheShotAndTheDotItTouchedAndFlashesUntilTheReplay) {
    StartOn(5);
    UntilPlaying();
    ASSERT_GT(gm->hitColor.a, 0);
    EXPECT_FALSE(Active("Canvas/LossFeedback"));
    Shoot();  // the last ring dot was made at the bottom, in the shot's way
    for (int i = 0; i < 30 && !gm->isGameOver; ++i) Frames(1);
    ASSERT_TRUE(gm->isGameOver);
    auto shot = gm->lastShoots.back();
    EXPECT_EQ(shot->DotSprite->color, gm->hitColor);
    int red = 0;
    for (auto& d : RingDots()) red += d->DotSprite->color == gm->hitColor;
    EXPECT_EQ(red, 1) << "the ring dot it touched";
    Frames(3);
    EXPECT_TRUE(Active("Canvas/LossFeedback"));
    EXPECT_GT(FindObjectByPath("Canvas/LossFeedback")->GetComponent<CanvasGroup>()->alpha, 0.9f);
    EXPECT_EQ(TextOf("Canvas/LossFeedback/Badge/Missed"), "MISSED");
    // It has faded by the time the level is played again, whose dots are plain again.
    Seconds(1.2);
    EXPECT_TRUE(gm->canShoot && !gm->isGameOver);
    EXPECT_LT(FindObjectByPath("Canvas/LossFeedback")->GetComponent<CanvasGroup>()->alpha, 0.05f);
    for (auto& d : gm->Dots) EXPECT_NE(d->DotSprite->color, gm->hitColor);
}

}  // namespace

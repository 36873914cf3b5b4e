// Colours: the HSL conversions, the muted random colours, the background's cycle, the
// buttons following it and the background filling the view.
#include "tests/games/wall-jump/WallJumpFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "games/wall-jump/ColorManager.h"
#include "games/wall-jump/Utils.h"

namespace walljumptest {
namespace {

void ExpectColor(const Color& got, const Color& want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

TEST(WallJumpColor, HslToRgbaAndBack) {
    struct Case {
        KqColor hsl;
        Color rgba;
    };
    const float third = 1.0f / 3;
    for (const Case& c : {
             Case{{0, 0, 0.3f, 1}, {0.3f, 0.3f, 0.3f, 1}},
             Case{{0.7f, 0, -0.5f, 1}, {-0.5f, -0.5f, -0.5f, 1}},  // grey, not clamped
             Case{{0.2f, 0, 1.7f, 0.5f}, {1.7f, 1.7f, 1.7f, 0.5f}},
             Case{{0, 1, 0.5f, 1}, {1, 0, 0, 1}},
             Case{{third, 1, 0.5f, 1}, {0, 1, 0, 1}},
             Case{{2 * third, 1, 0.5f, 1}, {0, 0, 1, 1}},
             Case{{1, 1, 0.5f, 1}, {1, 0, 0, 1}},            // a hue of 1 wraps to red
             Case{{0, 1, 0.25f, 0.2f}, {0.5f, 0, 0, 0.2f}},  // dark: q = l (1 + s)
             Case{{0.5f, 0.5f, 0.75f, 1}, {0.625f, 0.875f, 0.875f, 1}},  // light: q = l + s - l s
             Case{{0, 1, 1, 1}, {1, 0.998f, 0.998f, 1}},  // lightness 1 is held just below white
         }) {
        std::string what = std::to_string(c.hsl.h) + " " + std::to_string(c.hsl.s) + " " + std::to_string(c.hsl.l);
        ExpectColor(Utils::ToColor(c.hsl), c.rgba, what);
    }
    struct Back {
        Color rgba;
        float h, s, l;
    };
    for (const Back& c : {Back{{0, 1, 0, 1}, third, 1, 0.5f}, Back{{1, 1, 1, 1}, 0, 0, 1},
                          Back{{0, 0, 0, 1}, 0, 0, 0}, Back{{1, 0, 1, 1}, 5.0f / 6, 1, 0.5f},
                          Back{{0.25f, 0.5f, 0.75f, 1}, 7.0f / 12, 0.5f, 0.5f}}) {
        KqColor k = c.rgba;
        EXPECT_NEAR(k.h, c.h, 1e-5f);
        EXPECT_NEAR(k.s, c.s, 1e-5f);
        EXPECT_NEAR(k.l, c.l, 1e-5f);
        ExpectColor(Color(k), c.rgba, "round trip");
    }
}

TEST(WallJumpColor, RandomColoursAreMuted) {
    SeedGlobalRandom(5);
    float minS = 1, maxS = 0, minL = 1, maxL = 0;
    for (int i = 0; i < 2000; ++i) {
        KqColor k = Utils::GetRandomColor();
        minS = std::min(minS, k.s), maxS = std::max(maxS, k.s);
        minL = std::min(minL, k.l), maxL = std::max(maxL, k.l);
    }
    EXPECT_GE(minS, 0.3f - 1e-4f);
    EXPECT_LT(maxS, 0.4f + 1e-4f);
    EXPECT_GE(minL, 0.45f - 1e-4f);
    EXPECT_LT(maxL, 0.6f + 1e-4f);
    EXPECT_LT(minS, 0.31f);  // the whole range is used
    EXPECT_GT(maxL, 0.59f);
}

TEST_F(WallJumpTest, TheBackgroundBlendsToANewMutedColourEveryTenSeconds) {
    Load();
    auto bg = FindObjectByPath("Main Camera/Background")->GetComponent<SpriteRenderer>();
    Color first = bg->color;
    Seconds(0.5);
    Color halfway = bg->color;
    Seconds(0.6);
    Color target = bg->color;
    EXPECT_NE(halfway, first);
    EXPECT_NE(halfway, target);
    KqColor k = target;
    EXPECT_GE(k.s, 0.3f - 1e-3f);
    EXPECT_LT(k.s, 0.4f + 1e-3f);
    Seconds(8.7);  // 9.8 s: still the first target
    EXPECT_EQ(bg->color, target);
    Seconds(1.5);
    EXPECT_NE(bg->color, target);

    // The icons of the menu buttons take the background's colour, in 8 bits a channel.
    auto icon = FindObjectByPath("Canvas/ButtonStart/Icon")->GetComponent<UiImage>();
    EXPECT_EQ(ToColor32(icon->color), ToColor32(bg->color));
    EXPECT_EQ(icon->color, FromColor32(ToColor32(icon->color)));
    // Five seconds after a run starts they stop following.
    auto follower = FindObjectByPath("Canvas/ButtonStart")->GetComponent<UpdateButtonColor>();
    follower->OnStarted();
    Seconds(5.1);
    Color kept = icon->color;
    Seconds(10);
    EXPECT_NE(bg->color, kept);
    EXPECT_EQ(icon->color, kept);
}

TEST_F(WallJumpTest, TheBackgroundFillsTheViewAtEveryScreenShape) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1200, 1600}, std::pair{720, 1280}}) {
        Screen::SetSize(w, h);
        Load();
        auto camera = Camera::Main();
        Bounds b = FindObjectByPath("Main Camera/Background")->GetComponent<SpriteRenderer>()->WorldBounds();
        EXPECT_NEAR(b.Size().y, 2 * camera->orthographicSize, 1e-3f) << w << "x" << h;
        EXPECT_NEAR(b.Size().x, 2 * camera->orthographicSize * float(w) / float(h), 1e-3f) << w << "x" << h;
        EXPECT_NEAR(b.center.x, camera->transform().Position().x, 1e-4f);
        // Both wall faces are in view, with some wall beside them.
        EXPECT_GT(camera->OrthographicWidth() / 2, 5.95f + 0.5f) << w << "x" << h;
        Fresh();
    }
    Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace walljumptest

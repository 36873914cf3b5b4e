// The utility kit: the easing helper, the two text effects on a text's real vertices,
// the world-to-canvas conversion in each canvas mode, and the wait that puts a panel away.
#include "games/planet-guard/qv_Extensions.h"
#include "games/planet-guard/qv_TextGradient.h"
#include "games/planet-guard/qv_TextSpace.h"
#include "games/planet-guard/qv_Utils.h"
#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

using planet_guard::qv_Extensions;
using planet_guard::qv_TextGradient;
using planet_guard::qv_TextSpace;
using planet_guard::qv_Utils;

class Kit : public PlanetGuardTest {
protected:
    // A text on an overlay canvas of its own.
    Ref<Text> MakeText(const std::string& s, UiAlign align, Color color = Color::White()) {
        Ref<Object> canvas = Object::Create("TestCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        Ref<Object> o = Object::Create("TestText", canvas);
        o->AddComponent<RectTransform>()->SetSizeDelta({800, 300});
        auto text = o->AddComponent<Text>();
        text->SetText(s);
        text->fontSize = 50;
        text->alignment = align;
        text->color = color;
        return text;
    }
    static std::vector<Vertex2D> Mesh(const Text& t) { return t.FinalMesh().vertices; }
};

TEST_F(Kit, EaseLerpExtremeGivesBackEveryValueOfOneOrMore) {
    for (float v : {8.0f, 1.0f, 2.5f, 0.0f}) EXPECT_FLOAT_EQ(qv_Utils::MathfUtils::EaseLerpExtreme(v), v) << v;
    EXPECT_NEAR(qv_Utils::MathfUtils::EaseLerpExtreme(0.5f), 0.0390625f, 1e-6f);
}

TEST_F(Kit, TheGradientBlendsTopToBottomOrLeftToRight) {
    Load();
    auto text = MakeText("AB\nCD", UiAlign::MiddleCenter, Color(1, 1, 1, 0.5f));
    auto g = text->object().AddComponent<qv_TextGradient>();
    g->StartColor = Color(1, 0, 0, 1);
    g->EndColor = Color(0, 0, 1, 1);
    auto extreme = [](const std::vector<Vertex2D>& v, bool vertical, bool top) {
        const Vertex2D* best = &v[0];
        for (const auto& x : v) {
            const float c = vertical ? x.position.y : x.position.x, b = vertical ? best->position.y : best->position.x;
            if (top ? c > b : c < b) best = &x;
        }
        return *best;
    };
    // Vertical: the top takes the start colour, the bottom the end; each vertex keeps its alpha.
    auto v = Mesh(*text);
    ASSERT_EQ(v.size(), 4u * 6u);
    EXPECT_EQ(extreme(v, true, true).color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(extreme(v, true, false).color, Color(0, 0, 1, 0.5f));
    g->useImageAlpha = false;
    EXPECT_EQ(extreme(Mesh(*text), true, true).color, Color(1, 0, 0, 1));
    // The offset moves the blend.
    g->useImageAlpha = true;
    g->Offset = 0.25f;
    EXPECT_EQ(extreme(Mesh(*text), true, true).color, Color(0.75f, 0, 0.25f, 0.5f));
    // Horizontal: left to right, and the blend's alpha even with useImageAlpha.
    g->Offset = 0;
    g->GradientType = qv_TextGradient::Type::Horizontal;
    v = Mesh(*text);
    EXPECT_EQ(extreme(v, false, false).color, Color(1, 0, 0, 1));
    EXPECT_EQ(extreme(v, false, true).color, Color(0, 0, 1, 1));
    // A text of spaces has no height: the vertical blend takes its first end instead of
    // dividing by zero.
    g->GradientType = qv_TextGradient::Type::Vertical;
    text->SetText("  ");
    for (const auto& x : Mesh(*text)) EXPECT_EQ(x.color, Color(0, 0, 1, 0.5f));
}

TEST_F(Kit, LetterSpacingSpreadsEachLineByTheTextsAlignment) {
    Load();
    struct Case {
        UiAlign align;
        float a;
    } cases[] = {{UiAlign::UpperLeft, 0}, {UiAlign::MiddleCenter, 0.5f}, {UiAlign::LowerRight, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        auto text = MakeText("ABC\nDE", c.align);
        auto space = text->object().AddComponent<qv_TextSpace>();
        space->SetSpacing(0);
        const auto before = Mesh(*text);
        space->SetSpacing(20);
        const auto after = Mesh(*text);
        ASSERT_EQ(after.size(), before.size());
        const float offset = 20 * 50 / 100.0f;  // spacing x font size / 100
        const int lines[2] = {3, 2};
        size_t v = 0;
        for (int length : lines)
            for (int i = 0; i < length; ++i)
                for (int k = 0; k < 6; ++k, ++v) {
                    EXPECT_NEAR(after[v].position.x - before[v].position.x,
                                offset * float(i) - c.a * offset * float(length - 1), 1e-3f);
                    EXPECT_EQ(after[v].position.y, before[v].position.y);
                }
        Destroy(Ref<Object>(&text->object().Root()));
    }
    // Without a text beside it the effect leaves the mesh alone and says so once.
    Ref<Object> canvas = Object::Create("Other");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Ref<Object> o = Object::Create("Picture", canvas);
    o->AddComponent<RectTransform>();
    auto image = o->AddComponent<UiImage>();
    o->AddComponent<qv_TextSpace>()->SetSpacing(20);
    const auto plain = image->FinalMesh().vertices;
    ASSERT_FALSE(plain.empty());
    Frames(3);
    int said = 0;
    for (const auto& l : Log::Captured()) said += l.message == "LetterSpacing: Missing Text component";
    EXPECT_EQ(said, 1);
}

TEST_F(Kit, AWorldPointShowsOnACanvasByTheCanvassMode) {
    Load();
    auto cam = Camera::Main();
    const Vec3 world{1.5f, -2, 0};
    const Vec3 screen = cam->WorldToScreenPoint(world);
    auto make = [](CanvasRenderMode mode) {
        Ref<Object> o = Object::Create("Canvas " + std::to_string(int(mode)));
        o->AddComponent<RectTransform>();
        auto c = o->AddComponent<Canvas>();
        c->renderMode = mode;
        c->planeDistance = 5;
        return c;
    };
    auto overlay = make(CanvasRenderMode::ScreenSpaceOverlay);
    auto camera = make(CanvasRenderMode::ScreenSpaceCamera);
    auto placed = make(CanvasRenderMode::WorldSpace);
    Frames(1);
    const Vec3 a = qv_Extensions::CalculatePositionFromTransformToRectTransform(*overlay, world, *cam);
    EXPECT_NEAR(a.x, screen.x, 1e-3f);
    EXPECT_NEAR(a.y, screen.y, 1e-3f);
    // On the camera canvas's plane, over the same screen point.
    const Vec3 b = qv_Extensions::CalculatePositionFromTransformToRectTransform(*camera, world, *cam);
    const Vec3 back = cam->WorldToScreenPoint(b);
    EXPECT_NEAR(back.x, screen.x, 0.5f);
    EXPECT_NEAR(back.y, screen.y, 0.5f);
    EXPECT_NEAR(camera->transform().InverseTransformPoint(b).z, 0, 1e-3f);
    EXPECT_EQ(qv_Extensions::CalculatePositionFromTransformToRectTransform(*placed, world, *cam), Vec3(0));
}

TEST_F(Kit, TheWaitPutsAnObjectAwayOnceItsAnimatorsStateHasRunItsLength) {
    Load();
    Seconds(1.2);
    // A state without a clip is 0 s long: away at the next frame.
    auto score_anim = score->ScoreAnim;
    ASSERT_EQ(score_anim->GetCurrentAnimatorStateInfo(0).length, 0);
    StartRoutine(gm.Get(), qv_Utils::AnimatorUtils::WaitAnimationLenghtForDesactive(score_anim, 0));
    EXPECT_TRUE(score_anim->object().ActiveSelf());
    Frames(1);
    EXPECT_FALSE(score_anim->object().ActiveSelf());
    // The main panel: the length of the state it is in when the wait starts.
    auto panel = gm->MainAnim;
    const float length = panel->GetCurrentAnimatorStateInfo(0).length;
    ASSERT_GT(length, 0.5f);
    StartRoutine(gm.Get(), qv_Utils::AnimatorUtils::WaitAnimationLenghtForDesactive(panel, 0));
    Seconds(length - 0.05);
    EXPECT_TRUE(panel->object().ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(panel->object().ActiveSelf());
}

}  // namespace
}  // namespace planetguardtest

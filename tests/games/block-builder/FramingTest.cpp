// What the player sees at every screen shape: the top storey, the preview and the
// placement sparks stay on screen and below the counters every frame from the first
// placement up to storey 20, with detours sideways and in depth; the game-over card
// shows this run beside the records and lays out cleanly around the skin preview.
#include <algorithm>
#include <string>

#include "engine/core/Automation.h"
#include "engine/ui/UI.h"
#include "tests/games/block-builder/BlockBuilderFixture.h"

namespace blockbuildertest {
namespace {

struct Shape {
    int w, h;
};

// Screen rectangle (pixels, lower-left origin) of a set of world points.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(const Vec3& screen) {
        x0 = std::min(x0, screen.x);
        x1 = std::max(x1, screen.x);
        y0 = std::min(y0, screen.y);
        y1 = std::max(y1, screen.y);
    }
};

Box CubeOnScreen(const Camera& cam, const Object& cube) {
    Box b;
    for (int i = 0; i < 8; ++i) {
        Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        b.Add(cam.WorldToScreenPoint(cube.transform().TransformPoint(corner)));
    }
    return b;
}

Box BoundsOnScreen(const Camera& cam, const Bounds& w) {
    Box b;
    for (int i = 0; i < 8; ++i) {
        Vec3 c = w.center + Vec3((i & 1) ? w.extents.x : -w.extents.x, (i & 2) ? w.extents.y : -w.extents.y,
                                 (i & 4) ? w.extents.z : -w.extents.z);
        b.Add(cam.WorldToScreenPoint(c));
    }
    return b;
}

// The lowest screen y of the counters at the top.
float HudBottom() {
    float bottom = 1e9f;
    for (const char* path : {"Canvas/Hud/ScoreArea", "Canvas/Hud/HeightArea"}) {
        auto corners = ScreenCorners(*RectTransform::Of(*FindObjectByPath(path)));
        for (const Vec2& c : *corners) bottom = std::min(bottom, c.y);
    }
    return bottom;
}

class BlockBuilderFraming : public BlockBuilderTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(BlockBuilderFraming, TheTopThePreviewAndTheSparksStayInViewBelowTheCountersToStorey20) {
    const Shape shape = GetParam();
    Screen::SetSize(shape.w, shape.h);
    Start();
    auto gc = Controller();
    auto cam = Camera::Main();
    ASSERT_TRUE(gc && cam);
    gc->cubeRandomizeInterval = 0.25f;  // quicker hops; the level-ups halve it as usual
    const float hud = HudBottom();
    ASSERT_LT(hud, float(shape.h));

    std::string worst;
    auto inView = [&](const Box& b, const char* what) {
        bool ok = b.x0 >= 0 && b.x1 <= float(shape.w) && b.y0 >= 0 && b.y1 <= hud;
        if (!ok && worst.empty())
            worst = std::string(what) + " at storey " + std::to_string(gc->Storey()) + ": x " +
                    std::to_string(b.x0) + ".." + std::to_string(b.x1) + ", y " + std::to_string(b.y0) + ".." +
                    std::to_string(b.y1) + " (hud at " + std::to_string(hud) + ")";
        return ok;
    };
    auto check = [&] {
        if (auto p = gc->RandomizedCube()) inView(CubeOnScreen(*cam, *p), "preview");
        if (auto last = gc->LastCube()) inView(CubeOnScreen(*cam, *last), "top block");
        for (auto& ps : FindObjectsOfType<ParticleSystem>())
            if (ps->ParticleCount() > 0) inView(BoundsOnScreen(*cam, ps->WorldBounds()), "sparks");
    };

    // Up, a detour one block forward and back one storey higher, up, a detour two blocks
    // out to the right at storey 14 and back one storey higher, up to storey 20.
    const std::string plan = "UUUUFUBUUUUUUUUUURRULLUUUUU";
    for (char step : plan) {
        Vec3 face = step == 'U' ? kUp : step == 'F' ? kForward : step == 'B' ? kBack : step == 'R' ? kRight : kLeft;
        bool there = RunUntil([&] {
            check();
            return !gc->TouchDisabled() && gc->RandomizedCube() && gc->LastLocalFreePos() == face;
        });
        ASSERT_TRUE(there) << "no hop onto the face for step " << step << " at storey " << gc->Storey()
                            << (gc->HasFallen() ? " (the tower tipped)" : "");
        int before = gc->CubeNum();
        Tap();
        ASSERT_EQ(gc->CubeNum(), before + 1);
        ASSERT_FALSE(gc->HasFallen()) << "the planned tower tipped at storey " << gc->Storey();
    }
    EXPECT_EQ(gc->Storey(), 20);
    // The sparks and the zoom of the last placement, and the hops after it.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        check();
    }
    EXPECT_EQ(worst, "");
}

TEST_P(BlockBuilderFraming, TheGameOverCardShowsThisRunBesideTheRecordsAroundTheSkinPreview) {
    const Shape shape = GetParam();
    Screen::SetSize(shape.w, shape.h);
    Prefs::SetInt("HIGHSCORE", 300);
    Prefs::SetInt("BESTHEIGHT", 20);
    Start();
    auto gc = Controller();
    gc->cubeRandomizeInterval = 0.1f;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PlaceOn(kUp));
    ASSERT_TRUE(RunUntil([&] { return gc->IsHopping(); }));
    auto structure = Find("Structure");
    structure->GetComponent<Body3D>()->SetKinematic(true);
    structure->transform().SetPosition({0, 0.5f, 0});  // the tip test
    ASSERT_TRUE(RunUntil([&] { return Find("DemoCube")->ActiveSelf(); }, 400));
    Seconds(0.5);  // the preview's pop

    EXPECT_EQ(TextOf("Canvas/GameOverUI/Card/Score"), "24");
    EXPECT_EQ(TextOf("Canvas/GameOverUI/Card/Height"), "3");
    EXPECT_EQ(TextOf("Canvas/GameOverUI/Card/BestScore"), "300");
    EXPECT_EQ(TextOf("Canvas/GameOverUI/Card/BestHeight"), "20");
    EXPECT_EQ(Automation::LayoutProblems(), std::vector<std::string>{});

    // The preview's disc (drawn by its own camera) clears the texts and buttons around it.
    auto previewCam = Find("Preview Camera")->GetComponent<Camera>();
    auto disc = Find("DemoCube/Backdrop");
    Box d;
    for (Vec3 corner : {Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, -0.5f, 0), Vec3(-0.5f, 0.5f, 0), Vec3(0.5f, 0.5f, 0)})
        d.Add(previewCam->WorldToScreenPoint(disc->transform().TransformPoint(corner)));
    // The quad faces its camera: a square on the screen.
    EXPECT_NEAR(d.x1 - d.x0, d.y1 - d.y0, 0.05f * (d.y1 - d.y0));
    for (const char* path : {"Canvas/GameOverUI/SkinLabel", "Canvas/GameOverUI/Previous", "Canvas/GameOverUI/Next",
                             "Canvas/GameOverUI/Restart", "Canvas/GameOverUI/Card"}) {
        auto corners = ScreenCorners(*RectTransform::Of(*Find(path)));
        Box r;
        for (const Vec2& c : *corners) r.Add({c.x, c.y, 0});
        bool apart = r.x1 <= d.x0 || r.x0 >= d.x1 || r.y1 <= d.y0 || r.y0 >= d.y1;
        EXPECT_TRUE(apart) << path << " overlaps the preview's disc";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BlockBuilderFraming,
                         ::testing::Values(Shape{1080, 1920}, Shape{1080, 2340}, Shape{1200, 1600}, Shape{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
}  // namespace blockbuildertest

// The scene passage overlay, the menu queue and the advert facade.
#include "engine/physics3d/Physics3D.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace frameworktest {
namespace {

// A screen controller that a passage constructs.
struct NextScreen {
    // A static count outlives a single test, so SetUp puts it back to zero before the scene loads.
    // It counts constructions and so shows how often a passage swapped the screen.
    static inline int built = 0;
    NextScreen() { ++built; }
};

class Passage : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        NextScreen::built = 0;
        Load("FrameworkTest");
    }
    static ScenePassageController& Overlay() { return *ScenePassageController::instance; }
    // The overlay blocks clicks through this collider, so its enabled flag tells whether a passage
    // is holding input. The component is dereferenced unchecked, so a scene with an overlay must
    // be loaded first.
    static bool ColliderOn() { return Overlay().object().GetComponent<BoxCollider3D>()->Enabled(); }
};

TEST_F(Passage, TheSceneOpensWithAFadeFromBlackAndParksTheOverlay) {
    EXPECT_FALSE(ColliderOn());
    EXPECT_GT(Overlay().OverlayColor().a, 0.9f);
    // Right after the load the alpha is still above 0.9. The fade must be over within 1.1 s, which
    // is why the other tests wait that long before starting a passage of their own.
    RunSeconds(1.1);
    EXPECT_EQ(Overlay().OverlayColor().a, 0);
    EXPECT_EQ(Overlay().transform().Position(), Vec3(0, -10, 0));
    EXPECT_TRUE(Overlay().object().IsSurvivor());
    EXPECT_EQ(Overlay().object().Layer(), 30);
}

TEST_F(Passage, APassageDarkensSwapsTheScreenOnceAndBrightens) {
    RunSeconds(1.1);
    Time::SetTimeScale(6);  // frames of 0.1 s
    ScenePassageController::LoadScene<NextScreen>();
    ScenePassageController::LoadScene<NextScreen>();  // ignored while one runs
    EXPECT_TRUE(ColliderOn());
    EXPECT_EQ(Overlay().sceneToLoad, "+");
    // At 0.1 s a frame the alpha changes by 0.1 per frame, so black takes about ten frames and the
    // swap follows at frame 10 to 12. The cap of 20 turns a passage that never builds its screen
    // into a failed check instead of an endless loop.
    int frames = 0;
    while (NextScreen::built == 0 && frames < 20) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(NextScreen::built, 1);
    EXPECT_NEAR(frames, 11, 1);
    EXPECT_NEAR(Overlay().OverlayColor().a, 0.9f, 1e-4);  // falling in the same frame
    EXPECT_FALSE(ColliderOn());
    EXPECT_EQ(Overlay().sceneToLoad, "");
    EXPECT_FLOAT_EQ(UpdateController::lastSceneLoadTime, UpdateController::time());
    Frames(1);
    EXPECT_NEAR(Overlay().OverlayColor().a, 0.9f, 1e-4);  // the frame after is skipped
    // The alpha stood at 0.9 after the skipped frame, and nine steps of 0.1 bring it to exactly 0,
    // where the overlay parks again.
    Frames(9);
    EXPECT_EQ(Overlay().OverlayColor().a, 0);
    EXPECT_EQ(Overlay().transform().Position(), Vec3(0, -10, 0));
    EXPECT_EQ(NextScreen::built, 1);
}

TEST_F(Passage, AWithheldContinuationIsAskedForEveryBlackFrameAndRunsOnce) {
    RunSeconds(1.1);
    int asked = 0;
    Actions::VoidVoid go;
    ScenePassageController::LoadScene<NextScreen>([&](Actions::VoidVoid continuation) {
        ++asked;
        // The latest continuation is kept without being called, so the overlay stays black and
        // asks again in the next frame.
        go = continuation;
    });
    // Darkening uses about 1 s. The remaining 0.5 s is some 30 black frames at 60 per second,
    // hence more than 20 requests.
    RunSeconds(1.5);
    ASSERT_TRUE(Automation::Capture(OutputPath("framework-passage-black.png")));
    EXPECT_GT(asked, 20);
    EXPECT_EQ(NextScreen::built, 0);
    EXPECT_EQ(Overlay().OverlayColor().a, 1);
    // The first call builds the screen at once, with no frame in between. The second must do
    // nothing, or the count would reach 2.
    go();
    go();
    EXPECT_EQ(NextScreen::built, 1);
    RunSeconds(1.2);
    EXPECT_EQ(NextScreen::built, 1);
    EXPECT_EQ(Overlay().OverlayColor().a, 0);
}

TEST_F(Passage, WhileItRunsTheOverlayStopsClicksOnThePlaneBehindIt) {
    RunSeconds(1.1);
    UpdateController::SetMainCamera();  // looking down on the GUI plane
    CameraController{};
    int clicks = 0;
    auto b = framework::GUIButton::Create("Textures/Button", -1, {0, 0}, {-1, -1}, false, [&] { ++clicks; });
    const Vec2 at = ScreenOf(b->sceneObject());
    GUIController::OnClick(at);
    EXPECT_EQ(clicks, 1);
    // The continuation is dropped, so this passage never finishes by itself. The overlay's
    // collider is on as soon as LoadScene returns, and the same click that counted before is now
    // stopped.
    ScenePassageController::LoadScene<NextScreen>([](Actions::VoidVoid) {});
    GUIController::OnClick(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Passage, TheFirstOverlaySurvivesAndLaterOnesRemoveThemselves) {
    Ref<ScenePassageController> first = ScenePassageController::instance;
    Load("FrameworkTest");
    Frames(1);
    EXPECT_EQ(ScenePassageController::instance, first);
    int overlays = 0;
    for (auto& c : FindObjectsOfType<ScenePassageController>()) {
        (void)c;
        ++overlays;
    }
    EXPECT_EQ(overlays, 1);

    // In a scene of another subsystem the parked overlay neither stops bodies nor rays.
    RunSeconds(1.1);
    Load("FrameworkOther");
    EXPECT_TRUE(first);
    // The ray runs from height 40 down to -60 and passes the parking spot at (0, -10, 0), so a
    // collider left on there would be hit.
    EXPECT_FALSE(Physics3D::Raycast({0, 40, 0}, {0, -1, 0}, 100));
    RunSeconds(2.5);
    EXPECT_LT(FindObjectByName("Ball")->transform().Position().y, 20);
}

// ---------------------------------------------------------------- menus and adverts

TEST_F(Passage, QueuedMenusOpenOneAfterAnother) {
    std::vector<std::pair<std::string, double>> shown;
    const double start = Time::SceneTime();
    for (const char* name : {"first", "second", "third"})
        MenusController::CreateQueuedMenu([&shown, start, n = std::string(name)] {
            shown.push_back({n, Time::SceneTime() - start});
        });
    RunSeconds(1);
    ASSERT_EQ(shown.size(), 1u);
    // A menu opens half a second after it reaches the front of the queue. The tolerance is one and
    // a half frames.
    EXPECT_NEAR(shown[0].second, 0.5, 1.5 / 60);
    MenusController::RemoveQueuedMenu();
    // The same delay applies after a removal: 0.4 s is too early for the second menu and 0.6 s is
    // enough.
    RunSeconds(0.4);
    EXPECT_EQ(shown.size(), 1u);
    RunSeconds(0.2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, "second");
    MenusController::RemoveQueuedMenu();
    RunSeconds(0.6);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].first, "third");
    MenusController::RemoveQueuedMenu();
    MenusController::RemoveQueuedMenu();  // an empty queue stays empty
    EXPECT_FALSE(MenusController::RemoveMenus());
    EXPECT_TRUE(MenusController::queue.empty());
}

TEST_F(Passage, TheAdvertFacadeContinuesAtOnceAndShowsNothing) {
    int ended = 0;
    AdsController::instance->Show([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(LogCount("TryShow", LogLevel::Info), 1);
    // Unlike Show, these two never run their callback, not even half a second later, so ended
    // stays at 1.
    AdsController::instance->ShowRewardedAd([&] { ++ended; });
    AdsController::instance->ShowVideoAd([&] { ++ended; });
    RunSeconds(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Logged("Try Show Rewarded Ad"));
    AdsController::instance->ShowBanner();
    AdsController::instance->HideBanner();
}

}  // namespace
}  // namespace frameworktest

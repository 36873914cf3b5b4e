// Camera metrics and the slide input: pointer events from touches and the mouse, slides
// and pinches inside the map.
#include "tests/framework/FrameworkTestSupport.h"

namespace frameworktest {
namespace {

class Slide : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Load("FrameworkTest");
        // The list is static and outlives a test, so it is emptied once the scene is up and each
        // test sees just its own events.
        GameController::pointerEvents.clear();
    }
    static std::vector<std::string>& Events() { return GameController::pointerEvents; }
    // The events of the frames run since the last call.
    std::vector<std::string> Take() {
        // Events() is a reference to the game's own list, so a copy has to be taken before the
        // clear.
        auto e = Events();
        Events().clear();
        return e;
    }
};

TEST_F(Slide, CameraMetricsFollowTheOrthographicSize) {
    // The size asked for is limited to 0.5 to 25: 40 becomes 25 and 0.1 becomes 0.5. The height is
    // twice that size and the width follows the 1080 by 1920 screen, so 12.8 gives 25.6 m by 14.4
    // m.
    struct Case {
        float size, width, height, ortho;
    } cases[] = {
        {12.8f, 14.4f, 25.6f, 12.8f},
        {40, 25 * 2 * 1080.0f / 1920, 50, 25},
        {0.1f, 0.5f * 2 * 1080.0f / 1920, 1, 0.5f},
    };
    for (const auto& c : cases) {
        CameraController::cameraSize(c.size);
        EXPECT_FLOAT_EQ(CameraController::cameraSize(), c.ortho);
        EXPECT_NEAR(CameraController::widthInMeters, c.width, 1e-4);
        EXPECT_NEAR(CameraController::heightInMeters, c.height, 1e-4);
        EXPECT_NEAR(CameraController::pixelSize, c.width / 1080, 1e-7);
    }
    // The argument is a width, not an orthographic size. A width of 10 gives a height of 10 * 1920
    // / 1080 = 17.78 and half of that, 8.89, as the size.
    CameraController::ResizeCamera(10);  // not clamped
    EXPECT_NEAR(CameraController::cameraSize(), 10 * 1920 / 2160.0f, 1e-4);
    EXPECT_NEAR(CameraController::heightInMeters, 17.7778f, 1e-3);
    EXPECT_NEAR(CameraController::GetHeightInMeters(14.4f), 25.6f, 1e-4);
    EXPECT_NEAR(CameraController::GetWidthInMeters(25.6f), 14.4f, 1e-4);
}

TEST_F(Slide, ATapReportsOverDownUpAndClickInItsFrames) {
    // Press, Move and Release each run a frame of their own, so the expected lists hold one "over"
    // for each of these calls and one more for each extra frame while the finger is down.
    Press({500, 500});
    EXPECT_EQ(Take(), (std::vector<std::string>{"over", "down"}));
    Move({503, 504});  // under 7 pixels in all
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"over", "over"}));
    Release();
    EXPECT_EQ(Take(), (std::vector<std::string>{"over", "up", "click"}));
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"up-off"}));  // once, the frame after
}

TEST_F(Slide, ATouchThatSlidesSevenPixelsIsNoClick) {
    Press({500, 500});
    // Exactly 7 pixels already counts as a slide, so the limit itself is excluded from a click.
    // The release is still reported.
    Move({507, 500});
    Release();
    Frames(1);
    auto e = Take();
    EXPECT_EQ(std::count(e.begin(), e.end(), "click"), 0);
    EXPECT_EQ(std::count(e.begin(), e.end(), "up"), 1);
}

TEST_F(Slide, AMouseClickReportsTheClickBeforeTheRelease) {
    GameControllerFace::platform = GameControllerFace::Platform::PC;
    Press({400, 900});
    EXPECT_EQ(Take(), (std::vector<std::string>{"over", "down"}));
    Move({415, 900});  // a mouse may travel up to 20 pixels
    Release();
    EXPECT_EQ(Take(), (std::vector<std::string>{"over", "over", "click", "up"}));
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"over"}));  // no off-screen release on a computer
}

TEST_F(Slide, ReadOnlyNeverMovesTheCameraAndSlideFollowsTheFinger) {
    const Vec3 start = Camera::Main()->transform().Position();
    Press({540, 960});
    Move({300, 500});
    Release();
    EXPECT_EQ(Camera::Main()->transform().Position(), start);

    // In mode Slide with a wide map, dragging left and down moves the view right and up.
    SlideController::Create(Vec2(100, 100), Vec2(100, 100), SlideController::Mode::Slide, 3);
    // Starting at the centre makes the camera position equal to the distance dragged. With a map
    // this wide the limits play no part.
    CameraController::cameraPosition({0, 0});
    Press({540, 960});
    Move({440, 860});
    Frames(1);
    // At a view 14.4 m wide a pixel is 0.0133 m, so 100 pixels move the camera by about 1.33 m on
    // both axes.
    const float metresPerPixel = CameraController::widthInMeters / 1080;
    Vec2 p = CameraController::cameraPosition();
    EXPECT_NEAR(p.x, 100 * metresPerPixel, 1e-3);
    EXPECT_NEAR(p.y, 100 * metresPerPixel, 1e-3);
    Release();
}

TEST_F(Slide, CameraMovesStayInsideTheMap) {
    // The extent is half the map's width, so the centre may go as far as the extent minus half the
    // view: 20 - 5 = 15 and 14.4 - 7.2 = 7.2. If that is negative, as 5 - 7.2 is, the camera stays
    // at 0. SetCameraPositionX returns true only if the request was used as it stood.
    struct Case {
        Vec2 extent;
        float view, request, x;
        bool unchanged;
    } cases[] = {
        {{5, 5}, 14.4f, 3, 0, false},         // the map is no wider than the view
        {{14.4f, 14.4f}, 14.4f, 10, 7.2f, false},
        {{20, 20}, 10, 18, 15, false},
        {{20, 20}, 10, -3, -3, true},
        {{20, 20}, 10, -18, -15, false},
    };
    for (const auto& c : cases) {
        SlideController::Create(c.extent, Vec2(100, 100), SlideController::Mode::ReadOnly, 3);
        CameraController::ResizeCamera(c.view);
        EXPECT_EQ(SlideController::SetCameraPositionX(c.request), c.unchanged) << c.request;
        EXPECT_NEAR(CameraController::cameraPosition().x, c.x, 1e-4) << c.request;
    }
    SlideController::Create(Vec2(20, 20), Vec2(5, 5), SlideController::Mode::ReadOnly, 3);
    // The view is 10 m wide and so about 17.8 m high, which is more than the map's 10 m. There is
    // no room to move, and the request for 4 ends at 0.
    EXPECT_FALSE(SlideController::SetCameraPositionY(4));
    EXPECT_EQ(CameraController::cameraPosition().y, 0);
}

TEST_F(Slide, APinchZoomsInsideTheMap) {
    SlideController::Create(Vec2(40, 40), Vec2(60, 60), SlideController::Mode::Zoom, 3);
    CameraController::ResizeCamera(30);
    CameraController::cameraPosition({0, 0});
    Press({400, 960});
    Input::QueueFingerDown(1, {600, 960});
    // The second finger is only queued until a frame runs. That frame starts the pinch and stores
    // the gap of 600 - 400 = 200 pixels and the current width, on which later widths are based.
    Frames(1);
    EXPECT_TRUE(SlideController::isZooming);
    EXPECT_NEAR(SlideController::zoomDeltaStart, 200, 1e-3);
    EXPECT_NEAR(SlideController::mapWidthStart, 30, 1e-4);
    // Fingers 100 pixels further apart ask for 0.8 of the width.
    Move({350, 960});
    Input::QueueFingerMove(1, {650, 960});
    // Move has already run a frame with a gap of 250. The result is still 30 * 0.8 = 24, because
    // the width is worked out from the start of the pinch and not from the previous frame.
    Frames(1);
    EXPECT_NEAR(CameraController::widthInMeters, 24, 1e-3);
    // Closer than 19 m is not allowed.
    Move({200, 960});
    Input::QueueFingerMove(1, {800, 960});
    Frames(1);
    EXPECT_NEAR(CameraController::widthInMeters, 19, 1e-3);
    Release();
    Input::QueueFingerUp(1);
    Frames(2);
    EXPECT_FALSE(SlideController::isZooming);

    // In ReadOnly a pinch changes nothing.
    SlideController::Create(Vec2(40, 40), Vec2(60, 60), SlideController::Mode::ReadOnly, 3);
    Press({400, 960});
    Input::QueueFingerDown(1, {600, 960});
    Frames(1);
    Move({100, 960});
    Frames(1);
    // The gap grew from 200 to 500 pixels, yet the width is still the 19 m left by the zoom above.
    EXPECT_NEAR(CameraController::widthInMeters, 19, 1e-3);
    Release();
    Input::QueueFingerUp(1);
    Frames(2);
}

TEST_F(Slide, AWrongVersionOnlyWarns) {
    SlideController::Create(14.4f, 25.6f, SlideController::Mode::ReadOnly, 2);
    EXPECT_TRUE(Logged("Wrong version of SlideController"));
    // Despite the warning the controller is set up: the single width fills both sides, and the
    // first touch is reset to a point outside the screen.
    EXPECT_EQ(SlideController::directedWidth, Vec2(14.4f, 14.4f));
    EXPECT_EQ(SlideController::firstTouchStart, Vec2(-100, -100));
}

}  // namespace
}  // namespace frameworktest

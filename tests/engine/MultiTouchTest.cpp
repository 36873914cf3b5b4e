// Further fingers of a multi-touch screen: touches only, after the primary pointer, with
// the same Began-before-Ended timing.
#include "engine/input/Input.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

using MultiTouch = EngineTest;

TEST_F(MultiTouch, ASecondFingerIsATouchOfItsOwn) {
    Input::QueuePointerDown({100, 100});
    Input::QueueFingerDown(1, {300, 100});
    Input::QueueFingerUp(1);  // released in the frame of its press: waits a frame
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(300, 100));
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 100));  // the pointer is finger 0 only
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::QueueFingerDown(2, {500, 500});
    Input::QueueFingerMove(2, {520, 500});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Input::QueueFingerMove(2, {540, 510});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(20, 10));
    Input::QueuePointerUp();
    Input::QueueFingerUp(2);
    Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::QueueFingerDown(0, {1, 1});  // finger 0 is the pointer's: ignored here
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(MultiTouch, ACancelledPressEndsAsCanceledAndReleasesTheMouseButton) {
    Input::QueuePointerDown({100, 100});
    Input::QueuePointerCancel();  // in the frame of its press: waits a frame, as a release does
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    // A move before the cancel in one frame: the cancelled touch is where it went.
    Input::QueuePointerDown({10, 10});
    Frames(1);
    Input::QueuePointerMove({40, 30});
    Input::QueuePointerCancel();
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(40, 30));
    // The next press ends as an ordinary release again.
    Input::QueuePointerDown({10, 10});
    Frames(1);
    Input::QueuePointerUp();
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace enginetest

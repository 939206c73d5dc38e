/*
 * Drives Input the way the window would, by feeding events and calling BeginFrame by hand, with
 * each call standing for one frame. The tests follow touches, keys and pinches over several
 * frames, because most rules concern what lasts and what is cleared between them.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace ashvale::engine {
namespace {
namespace ie = input_events;

TEST(Input, TouchPhasesAcrossFrames) {
    Input::Feed(ie::PointerDown{0, {10, 20}});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::pointerWentDown());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // A frame without events: the touch stays, but its start is no longer reported.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::pointerWentDown());

    Input::Feed(ie::PointerMove{0, {15, 20}});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (ScreenPoint{5, 0}));

    Input::Feed(ie::PointerUp{0, {15, 20}});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The ended touch was listed for exactly one frame; this one removes it.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST(Input, ATapWithinOneFrameIsSeenBeganThenEnded) {
    Input::Feed(ie::PointerDown{0, {1, 1}});
    Input::Feed(ie::PointerUp{0, {1, 1}});
    // Both events are applied here, but the up is put back in the queue, so the second BeginFrame
    // ends the touch without any new event.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, KeysDownHeldUpAndBack) {
    Input::Feed(ie::KeyDown{KeyCode::Q});
    Input::Feed(ie::KeyDown{KeyCode::Escape});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    EXPECT_TRUE(Input::backKeyPressed());
    // Nothing is fed, so the press flags clear while the key stays held.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    EXPECT_FALSE(Input::backKeyPressed());
    Input::Feed(ie::KeyUp{KeyCode::Q});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
}

TEST(Input, PinchFromTwoTouchesAndFromCtrlWheel) {
    Input::Feed(ie::PointerDown{1, {100, 100}});
    Input::Feed(ie::PointerDown{2, {200, 100}});
    Input::BeginFrame();
    EXPECT_EQ(Input::pinchDelta(), 0);  // the pinch starts, nothing moved yet
    // The distance grows from 100 to 150 pixels, hence the 50 below.
    Input::Feed(ie::PointerMove{2, {250, 100}});
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 50);
    // The distance stays at 150, so the change is 0 and not 50 again.
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 0);

    // Removes both touches, leaving the wheel as the only source of pinch.
    Input::Reset();
    Input::Feed(ie::Wheel{2, true});
    Input::Feed(ie::Wheel{1, false});
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 2 * Input::kWheelPinchPixels);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1);
}

}  // namespace
}  // namespace ashvale::engine

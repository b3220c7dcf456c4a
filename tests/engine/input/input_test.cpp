/*
 * Checks how pointer events turn into per-frame mouse and touch state. Events are fed in between
 * frames and show up when the next frame runs, so each group of checks follows a Frames call.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {};

TEST_F(InputTest, PressHoldReleaseAreSeenOnTheirFrames) {
  InputFeed::Press({100, 200});
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  InputFeed::Move({150, 200});
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::mousePosition(), (Vector2{150, 200}));
  InputFeed::Release();
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Ended lasts one frame: the released touch could still be read after the previous frame and is
  // gone after this one.
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, OnlyTheFirstFingerCountsWithMultiTouchOff) {
  Input::QueuePointerDown(1, {10, 10});
  Input::QueuePointerDown(2, {500, 500});
  // Finger 1 is still held, so neither this move nor the later release of finger 2 may affect the
  // mouse position or button.
  Input::QueuePointerMove(2, {600, 600});
  Frames(1);
  EXPECT_EQ(Input::mousePosition(), (Vector2{10, 10}));
  Input::QueuePointerUp(2, {600, 600});
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::QueuePointerUp(1, {12, 10});
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TapWithinOneFrameIsBothPressedAndReleased) {
  InputFeed::Press({5, 5});
  // No frame runs between press and release, so neither may cancel the other, or a quick tap would
  // be lost.
  InputFeed::Release();
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

}  // namespace

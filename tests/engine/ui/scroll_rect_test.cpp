/*
 * Drives a sideways scroll view through its normalized position and through a scripted finger, and
 * reads the result from the content's anchored position. The content's pivot and anchor are both
 * at the left edge, so x is 0 at the start and -1200 at the end, the 1800 of content less the 600
 * in view.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// a 600-wide view over 1800-wide content, scrolling sideways
class UiScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    view = MakeImage("view", canvas->node(), {0, 0}, {600, 300})->rectTransform();
    view->node()->AddComponent<RectMask2D>();
    scroll = view->node()->AddComponent<ScrollRect>();
    scroll->SetVertical(false);
    content = MakeRect("content", view->node(), {0, 0}, {1800, 300});
    content->SetPivot({0, 0.5f});
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    // One frame lets the canvas and the scroll view settle before a test reads or drags them.
    Frames(1);
  }
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollRectTest, NormalizedPositionMapsTheHiddenLength) {
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(content->anchoredPosition().x, -1200, 1e-3f);
  // A quarter of the hidden 1200 is 300, and the content moves left, hence the minus.
  scroll->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_NEAR(content->anchoredPosition().x, -300, 1e-3f);
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.25f, 1e-5f);
}

TEST_F(UiScrollRectTest, ElasticPullPastTheEdgeSpringsBackAndClampedStops) {
  Press(kCentre);
  MoveTo(kCentre + Vector2{300, 0}, 6);  // pulled right past the start
  float pulled = content->anchoredPosition().x;
  EXPECT_GT(pulled, 0);
  EXPECT_LT(pulled, 250);  // rubber band: less than the finger moved
  Release();
  // Sixty frames of 1/60 s give the spring one second to bring the content back.
  Frames(60);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 0.5f);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  Press(kCentre);
  MoveTo(kCentre + Vector2{300, 0}, 6);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
  // The finger ends 2000 left of where it was pressed, well over the hidden 1200, so the clamp
  // decides the result.
  MoveTo(kCentre + Vector2{-2000, 0}, 6);
  EXPECT_NEAR(content->anchoredPosition().x, -1200, 1e-3f);
  Release();
  Frames(10);
  EXPECT_NEAR(content->anchoredPosition().x, -1200, 1e-3f);
}

TEST_F(UiScrollRectTest, MaskHidesContentOutsideTheViewFromThePointer) {
  // 800 from the content's left: on screen at x 1040, right of the view (240 to 840)
  MakeImage("far", content->node(), {-100, 0}, {100, 100});
  InputFeed::Move({1040, 960});
  Frames(1);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
  // With the mask off the same pointer position hits the image, which shows that the mask caused
  // the miss above.
  view->node()->GetComponent<RectMask2D>()->SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

}  // namespace

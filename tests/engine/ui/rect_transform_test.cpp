/*
 * Checks how anchors, pivot, anchored position and size delta turn into a node's local position,
 * rectangle and screen corners, and back again. The tests change one input, such as the parent's
 * size, the local position or the parent itself, and read the derived values, often straight away
 * with no frame in between. The 400x200 panel is the usual parent: its edges lie 200 and 100 from
 * its centre, which is at (540, 960) on screen.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/rect_transform_utility.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// a 400x200 panel centred on a 1080x1920 canvas at scale 1
class UiRectTransformTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    panel = MakeRect("panel", canvas->node(), {0, 0}, {400, 200});
  }
  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
};

// localPosition is where the pivot lands, measured from the panel's centre. rect is measured from
// the pivot, so a pivot of 1 gives a negative minimum.
struct AnchorCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 localPosition;
  Rect rect;
};

TEST_F(UiRectTransformTest, AnchorsPivotAndAnchoredPositionPlaceTheRect) {
  // Size is the anchor span plus sizeDelta, and the pivot sits at its share of that span plus
  // anchoredPosition. In the last case the anchors span x -100 to 100, so the width is 200 + 10 =
  // 210. Pivot x 0 picks the span's left end, so the node lands at -100 + 5 = -95.
  const AnchorCase cases[] = {
      {"centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {100, 50},
       {10, 20},
       {-50, -25, 100, 50}},
      {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80}, {0, 0, 100, 50}},
      {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {190, 80}, {-100, -50, 100, 50}},
      {"stretch both", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 60}, {0, 95}, {-200, -60, 400, 60}},
      {"middle half, left pivot",
       {0.25f, 0.5f},
       {0.75f, 0.5f},
       {0, 0.5f},
       {5, 0},
       {10, 30},
       {-95, 0},
       {0, -15, 210, 30}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* rt = RectTransform::Create(c.what, panel->node());
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(Vector2(rt->node()->localPosition()), c.localPosition);
    EXPECT_EQ(rt->rect(), c.rect);
    EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    // world corners are screen pixels: the canvas centre is (540, 960)
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is the bottom-left and corner 2 the top-right.
    EXPECT_EQ(corners[0],
              (Vector3{540 + c.localPosition.x + c.rect.xMin(), 960 + c.localPosition.y + c.rect.yMin(), 0}));
    EXPECT_EQ(corners[2],
              (Vector3{540 + c.localPosition.x + c.rect.xMax(), 960 + c.localPosition.y + c.rect.yMax(), 0}));
  }
}

TEST_F(UiRectTransformTest, ParentResizeKeepsAnchoredPositionAndStretchedSize) {
  RectTransform* corner = RectTransform::Create("corner", panel->node());
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({50, 50});
  corner->SetAnchoredPosition({-10, -20});
  RectTransform* fill = RectTransform::Create("fill", panel->node());
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({-20, -20});
  panel->SetSizeDelta({600, 300});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -20}));
  // The panel's top-right corner moved from (200, 100) to (300, 150), so the node follows to 300 -
  // 10 and 150 - 20.
  EXPECT_EQ(Vector2(corner->node()->localPosition()), (Vector2{290, 130}));
  EXPECT_EQ(fill->rect().size(), (Vector2{580, 280}));
  // anchors changed later keep the anchored position too
  corner->SetAnchors({0, 0}, {0, 0});
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -20}));
  // The anchor is now the bottom-left corner at (-300, -150), and the same offset of (-10, -20) is
  // applied from there.
  EXPECT_EQ(Vector2(corner->node()->localPosition()), (Vector2{-310, -170}));
}

TEST_F(UiRectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
  RectTransform* rt = RectTransform::Create("r", panel->node());
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140. Setting the second offset must leave the first
  // one alone, as the next two checks confirm.
  EXPECT_EQ(rt->rect().size(), (Vector2{360, 140}));
  EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_EQ(c[0], (Vector3{540 - 200 + 10, 960 - 100 + 20, 0}));
  EXPECT_EQ(c[2], (Vector3{540 + 200 - 30, 960 + 100 - 40, 0}));
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_EQ(rt->rect().width, 100);
  // The anchors still span the panel's 400, so a width of 100 is held as 100 - 400 = -300.
  EXPECT_EQ(rt->sizeDelta().x, -300);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
  EXPECT_EQ(rt->rect().height, 50);
  rt->GetWorldCorners(c);
  // Corner 1 is the top-left: 15 below the panel's top edge at 1060.
  EXPECT_EQ(c[1].y, 960 + 100 - 15);
}

TEST_F(UiRectTransformTest, MovingTheNodeMovesTheAnchoredPosition) {
  RectTransform* rt = MakeRect("r", panel->node(), {0, 0}, {10, 10});
  // The anchored position stays zero, so the node jumps from the panel's centre to its top-left
  // corner.
  rt->SetAnchors({0, 1}, {0, 1});
  EXPECT_EQ(Vector2(rt->node()->localPosition()), (Vector2{-200, 100}));
  // a tween moving the node's local position is seen by the anchored position
  rt->node()->SetLocalPosition({-150, 60, 0});
  // Measured from the anchor at (-200, 100): -150 + 200 = 50 and 60 - 100 = -40.
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{50, -40}));
  // re-parenting with the world position kept keeps the screen position
  RectTransform* other = MakeRect("other", canvas->node(), {300, 300}, {100, 100});
  rt->node()->SetParent(other->node());
  Canvas::ForceUpdateCanvases();
  Vector3 p = rt->node()->position();
  EXPECT_NEAR(p.x, 540 - 150, 1e-3f);
  EXPECT_NEAR(p.y, 960 + 60, 1e-3f);
  // From the new parent's centre the node is at (-450, -240). That parent's top-left anchor is at
  // (-50, 50), which gives (-400, -290).
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{-150 - 300 + 50, 60 - 300 - 50}));
}

TEST_F(UiRectTransformTest, ScreenPointConversionsAndCentre) {
  RectTransform* rt = MakeRect("btn", panel->node(), {100, 50}, {80, 40});
  Vector2 local;
  // The button's centre is at (640, 1010) on screen, so it covers x 600 to 680 and y 990 to 1030.
  // The points below lie one pixel inside and one pixel outside its right edge.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {650, 1020}, local));
  EXPECT_EQ(local, (Vector2{10, 10}));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {679, 1029}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {681, 1010}));
  EXPECT_EQ(RectTransformUtility::ScreenCenterOf(rt->node()), (Vector2{640, 1010}));
  // A node without a RectTransform gives an empty result, not a default point.
  EXPECT_FALSE(RectTransformUtility::ScreenCenterOf(Node::Create("plain")).has_value());
  EXPECT_EQ(RectTransformUtility::FindRootCanvas(rt->node()), canvas);
  // the centre follows the canvas scale: at 540x960 everything halves
  Screen::SetSize(540, 960);
  EXPECT_EQ(RectTransformUtility::ScreenCenterOf(rt->node()), (Vector2{320, 505}));
}

// A stretched grandchild's rectangle, once read, follows every change above it.
TEST_F(UiRectTransformTest, ARectangleReadOnceFollowsChangesAboveIt) {
  RectTransform* mid = MakeRect("mid", panel->node(), {0, 0}, {0, 0});
  mid->SetAnchors({0, 0}, {1, 1});  // the panel's size
  RectTransform* leaf = MakeRect("leaf", mid->node(), {0, 0}, {-20, -10});
  leaf->SetAnchors({0, 0}, {0.5f, 1});  // half the width, 20 and 10 in from the edges
  // 400 * 0.5 - 20 = 180 and 200 - 10 = 190, with the pivot still in the middle. The checks below
  // would catch this first result being kept after a change.
  EXPECT_EQ(leaf->rect(), (Rect{-90, -95, 180, 190}));

  panel->SetSizeDelta({600, 400});
  EXPECT_EQ(leaf->rect(), (Rect{-140, -195, 280, 390})) << "the panel grew";
  mid->SetPivot({0, 0});
  leaf->SetPivot({0, 0});
  EXPECT_EQ(leaf->rect(), (Rect{0, 0, 280, 390})) << "pivots moved to the corner";

  RectTransform* other = MakeRect("other", canvas->node(), {0, 0}, {100, 50});
  mid->node()->SetParent(other->node());
  // 100 * 0.5 - 20 = 30 and 50 - 10 = 40.
  EXPECT_EQ(leaf->rect(), (Rect{0, 0, 30, 40})) << "moved under a 100x50 rectangle";

  // Just the component goes. Its node stays as mid's parent and is given a new RectTransform
  // below.
  Node::Destroy(static_cast<Component*>(other));
  // With a zero span the size delta is all that is left, so the size turns negative and is not
  // clamped to zero.
  EXPECT_EQ(leaf->rect(), (Rect{0, 0, -20, -10})) << "a parent whose rectangle went spans nothing";
  other->node()->AddComponent<RectTransform>()->SetSizeDelta({60, 30});
  EXPECT_EQ(leaf->rect(), (Rect{0, 0, 10, 20})) << "a new 60x30 rectangle there";
}

}  // namespace

/*
 * Checks the positions and sizes that layout groups and fitters give to interface nodes on a
 * 1080x1920 canvas. Each test builds a small node tree, sets the component up, runs a canvas
 * update or a frame, and compares the outcome with numbers worked out by hand. Group placements
 * are read as insets from the parent's top-left corner, so they don't depend on where the parent
 * stands. The table-driven tests share one canvas and destroy a case's nodes before building the
 * next.
 */
#include <vector>

#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiLayoutGroupTest : public UiTest {
 protected:
  void SetUp() override {
    // The base set-up empties the world and sets the screen size that MakeCanvas reads for its
    // scaler, so it must run first.
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  std::vector<RectTransform*> Children(Node* parent, int n, Vector2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i) out.push_back(MakeRect("c" + std::to_string(i), parent, {0, 0}, size));
    return out;
  }
  /// Child's left and top edge distances from the parent's left and top edges, canvas units (scale 1).
  static Vector2 Inset(RectTransform* child, RectTransform* parent) {
    // Corner 1 is the top-left one. World y grows upwards, so the vertical inset is parent minus
    // child, while the horizontal one is child minus parent.
    Vector3 c[4], p[4];
    child->GetWorldCorners(c);
    parent->GetWorldCorners(p);
    return {c[1].x - p[1].x, p[1].y - c[1].y};
  }
  Canvas* canvas = nullptr;
};

struct RowCase {
  const char* what;
  TextAnchor alignment;
  bool control, expand;
  float x[3];   // left insets of the three children
  float width;  // width of each child
  float top;    // top inset
};

TEST_F(UiLayoutGroupTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  // The 470 units between the side paddings hold 3 * 100 + 2 * 15 = 330, which leaves 140: the
  // centred row starts at 10 + 70 = 80, the right-aligned one at 10 + 140 = 150. Vertically 100 -
  // 5 - 5 - 50 leaves 40, so the top inset is 5, 25 or 45. Expanded cells are (470 - 30) / 3 =
  // 146.6667 wide, so the second starts at 10 + 146.6667 + 15 = 171.6667.
  const RowCase cases[] = {
      {"upper left, own sizes", TextAnchor::UpperLeft, false, false, {10, 125, 240}, 100, 5},
      {"middle centre, own sizes", TextAnchor::MiddleCenter, false, false, {80, 195, 310}, 100, 25},
      {"lower right, own sizes", TextAnchor::LowerRight, false, false, {150, 265, 380}, 100, 45},
      // expanding without control spreads the cells; each child sits at its cell's start
      {"expand, own sizes", TextAnchor::UpperLeft, false, true, {10, 171.6667f, 333.3333f}, 100, 5},
      // controlled and expanded: children share the room (no preferred sizes on empty nodes)
      {"control and expand", TextAnchor::UpperLeft, true, true, {10, 171.6667f, 333.3333f}, 146.6667f, 5},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* row = MakeRect("row", canvas->node(), {0, 0}, {500, 100});
    auto* g = row->node()->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. Left and right differ, so swapping them would shift
    // the expected insets.
    g->SetPadding({10, 20, 5, 5});
    g->SetSpacing(15);
    g->SetChildAlignment(c.alignment);
    // All four flags are set, so no case rests on the group's defaults.
    g->SetChildControlWidth(c.control);
    g->SetChildControlHeight(false);
    g->SetChildForceExpandWidth(c.expand);
    g->SetChildForceExpandHeight(false);
    auto kids = Children(row->node(), 3, {100, 50});
    Canvas::ForceUpdateCanvases();
    for (int i = 0; i < 3; ++i) {
      Vector2 inset = Inset(kids[static_cast<size_t>(i)], row);
      EXPECT_NEAR(inset.x, c.x[i], 1e-3f) << "child " << i;
      EXPECT_NEAR(inset.y, c.top, 1e-3f) << "child " << i;
      EXPECT_NEAR(kids[static_cast<size_t>(i)]->rect().width, c.width, 1e-3f);
    }
    Node::Destroy(row->node());
    Node::FlushDestroyed();
  }
}

TEST_F(UiLayoutGroupTest, VerticalGroupUsesPreferredSizesAndSkipsIgnoredAndInactiveChildren) {
  RectTransform* col = MakeRect("col", canvas->node(), {0, 0}, {300, 600});
  auto* g = col->node()->AddComponent<VerticalLayoutGroup>();
  g->SetPadding({10, 10, 20, 0});
  g->SetSpacing(8);
  // Controlled and expanded width gives each laid-out child 300 - 10 - 10 = 280. Controlled height
  // takes the LayoutElement's preferred height in place of the 50 the children were made with.
  g->SetChildControlWidth(true);
  g->SetChildControlHeight(true);
  g->SetChildForceExpandWidth(true);
  g->SetChildForceExpandHeight(false);
  auto kids = Children(col->node(), 4, {50, 50});
  kids[0]->node()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
  kids[1]->node()->AddComponent<LayoutElement>()->SetPreferredHeight(60);
  kids[2]->node()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  kids[3]->node()->AddComponent<LayoutElement>()->SetPreferredHeight(40);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Inset(kids[0], col), (Vector2{10, 20}));
  // 20 + 100 + 8 = 128. Child 3 then follows at 128 + 60 + 8 = 196, because the ignored child
  // between them takes neither height nor spacing.
  EXPECT_EQ(Inset(kids[1], col), (Vector2{10, 128}));
  EXPECT_EQ(Inset(kids[3], col), (Vector2{10, 196}));
  EXPECT_EQ(kids[0]->rect().size(), (Vector2{280, 100}));
  EXPECT_EQ(kids[2]->rect().size(), (Vector2{50, 50}));  // ignored: untouched
  EXPECT_FLOAT_EQ(g->preferredHeight(), 20 + 100 + 8 + 60 + 8 + 40);
  // deactivating a child closes the gap at the next layout, without anyone marking it
  kids[1]->node()->SetActive(false);
  // A plain frame, not a forced update, has to pick the change up here.
  Frames(1);
  EXPECT_EQ(Inset(kids[3], col), (Vector2{10, 128}));
}

struct GridCase {
  const char* what;
  GridLayoutGroup::Constraint constraint;
  int count, children;
  Vector2 expectLast;  // inset of the last child
};

TEST_F(UiLayoutGroupTest, GridFillsRowsWithCellsSpacingAndPadding) {
  // Each row starts 80 + 20 = 100 below the last, each column 100 + 10 = 110 further right.
  // Flexible has 330 inside the padding: three cells need 320 and four would need 430, so the
  // seventh child opens the third row. Two columns put the fifth child there too. Two rows for
  // five children need three columns, so the fifth is second in the second row.
  const GridCase cases[] = {
      // width 340 fits three 100-wide cells with 10 spacing and 5+5 padding
      {"flexible", GridLayoutGroup::Constraint::Flexible, 0, 7, {5, 10 + 2 * 100}},
      {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, 5, {5, 10 + 2 * 100}},
      {"two rows", GridLayoutGroup::Constraint::FixedRowCount, 2, 5, {5 + 110, 10 + 100}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* grid = MakeRect("grid", canvas->node(), {0, 0}, {340, 400});
    auto* g = grid->node()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 80});
    g->SetSpacing({10, 20});
    g->SetPadding({5, 5, 10, 10});
    g->SetConstraint(c.constraint);
    g->SetConstraintCount(c.count);
    auto kids = Children(grid->node(), c.children, {30, 30});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Inset(kids[0], grid), (Vector2{5, 10}));
    if (c.constraint == GridLayoutGroup::Constraint::Flexible) {
      EXPECT_EQ(Inset(kids[4], grid), (Vector2{115, 110}));
    }
    EXPECT_EQ(Inset(kids.back(), grid), c.expectLast);
    for (RectTransform* k : kids) EXPECT_EQ(k->rect().size(), (Vector2{100, 80}));
    Node::Destroy(grid->node());
    Node::FlushDestroyed();
  }
}

TEST_F(UiLayoutGroupTest, ContentSizeFitterFollowsTheGroupsPreferredSize) {
  RectTransform* content = MakeRect("content", canvas->node(), {0, 0}, {200, 10});
  content->SetPivot({0.5f, 1});
  auto* g = content->node()->AddComponent<VerticalLayoutGroup>();
  g->SetPadding({10, 10, 10, 10});
  g->SetSpacing(5);
  g->SetChildForceExpandHeight(false);
  auto* fit = content->node()->AddComponent<ContentSizeFitter>();
  fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  Children(content->node(), 3, {120, 40});
  Frames(1);
  // The width is the widest child plus padding, 120 + 20. The children have no layout element, so
  // their own sizes count.
  EXPECT_EQ(content->rect().size(), (Vector2{140, 20 + 3 * 40 + 2 * 5}));
  // a child added later (as a pool would) grows the content at the next frame
  MakeRect("late", content->node(), {0, 0}, {160, 40});
  Frames(1);
  EXPECT_EQ(content->rect().size(), (Vector2{180, 20 + 4 * 40 + 3 * 5}));
}

struct AspectCase {
  AspectRatioFitter::AspectMode mode;
  float ratio;
  Vector2 size;
};

TEST_F(UiLayoutGroupTest, AspectRatioFitterModes) {
  // The ratio is width over height, and the parent is 400x200. The first two modes keep one side
  // of 100x60: 100 / 2 = 50 and 60 * 0.5 = 30. FitInParent is limited by the height at ratio 1 and
  // by the width at ratio 4 (400 / 4 = 100). EnvelopeParent must cover the 400 width, so at ratio
  // 1 it is taller than the parent.
  const AspectCase cases[] = {
      {AspectRatioFitter::AspectMode::WidthControlsHeight, 2, {100, 50}},
      {AspectRatioFitter::AspectMode::HeightControlsWidth, 0.5f, {30, 60}},
      {AspectRatioFitter::AspectMode::FitInParent, 1, {200, 200}},
      {AspectRatioFitter::AspectMode::EnvelopeParent, 1, {400, 400}},
      {AspectRatioFitter::AspectMode::FitInParent, 4, {400, 100}},
  };
  RectTransform* parent = MakeRect("parent", canvas->node(), {0, 0}, {400, 200});
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    RectTransform* rt = MakeRect("fitted", parent->node(), {0, 0}, {100, 60});
    auto* f = rt->node()->AddComponent<AspectRatioFitter>();
    f->SetAspectRatio(c.ratio);
    f->SetAspectMode(c.mode);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rt->rect().size(), c.size);
    // The comparison goes by enumerator order, so reordering the modes changes which cases get
    // this check.
    if (c.mode >= AspectRatioFitter::AspectMode::FitInParent) {
      EXPECT_EQ(rt->rect().center(), (Vector2{0, 0}));
    }
    Node::Destroy(rt->node());
    Node::FlushDestroyed();
  }
}

}  // namespace

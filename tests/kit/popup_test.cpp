// The popup base: its animations and the guard that drops show and hide
// requests while an animation runs.
#include "kit/popup.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "kit/ui_factory.h"

using namespace engine;

namespace {

// Builds a popup by hand in place of its prefab: a stretched root with the Popup component, a
// transparent full-size mask and a 700 by 800 panel under it, plus a button on the canvas as a
// flight target. Each test opens the popup itself, since SetUp leaves its node inactive.
class AppPopupTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    RectTransform* rt = UiFactory::MakeStretch("Popup", canvas->node());
    popup = rt->node()->AddComponent<Popup>();
    popup->_rectTransform = rt;
    popup->_mask = UiFactory::MakeFill("Mask", rt->node(), Color(0, 0, 0, 0));
    popup->_panel = UiFactory::MakeRect("Panel", rt->node(), {0.5f, 0.5f}, {0, 100}, {700, 800})->node();
    target = UiFactory::MakeRect("Button", canvas->node(), {1, 1}, {-130, -150}, {190, 200})->node();
    rt->node()->SetActive(false);
    Frames(1);
  }
  /// Opens the popup the way the interface does: activate, then OnShow.
  void Open() {
    popup->node()->SetActive(true);
    popup->OnShow();
  }
  float PanelAlpha() const { return popup->_panel->GetComponent<CanvasGroup>()->alpha(); }
  float MaskAlpha() const { return popup->_mask->color().a; }
  bool Shown() const { return popup->node()->activeSelf(); }

  Canvas* canvas = nullptr;
  Popup* popup = nullptr;
  Node* target = nullptr;
};

TEST_F(AppPopupTest, ShowZoomsInFromOneAndAHalfAndDimsToTheTarget) {
  popup->_targetAlpha = 0.5f;
  Open();
  EXPECT_FALSE(popup->_isAllowClick);
  EXPECT_NEAR(popup->_panel->localScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(MaskAlpha(), 0);
  // Nine frames at 60 a second land inside the zoom, so the scale must lie strictly between its
  // two ends.
  Frames(9);  // 0.15 s
  EXPECT_GT(popup->_panel->localScale().x, 1.0f);
  EXPECT_LT(popup->_panel->localScale().x, 1.5f);
  Frames(10);
  EXPECT_NEAR(popup->_panel->localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(PanelAlpha(), 1.0f, 1e-4f);
  EXPECT_NEAR(MaskAlpha(), 0.5f, 1e-4f);  // half dimmed
  EXPECT_TRUE(popup->_isAllowClick);
}

TEST_F(AppPopupTest, RequestsDuringAnAnimationAreDropped) {
  Open();
  Frames(5);
  popup->OnHide();  // while opening: lost
  popup->OnShow();  // a second show: ignored, the zoom goes on
  Frames(20);
  EXPECT_TRUE(Shown());
  EXPECT_NEAR(PanelAlpha(), 1.0f, 1e-4f);
  // two quick taps on close close it once
  int closed = 0;
  popup->OnHide([&] { ++closed; });
  Frames(3);
  // A dropped request loses its callback too: closed stays at 1 although both calls passed one.
  popup->OnHide([&] { ++closed; });
  Frames(30);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(popup->_isAllowClick);
  // Hiding ends at the scale and alphas that the next show starts from.
  EXPECT_NEAR(popup->_panel->localScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(PanelAlpha(), 0);
  EXPECT_EQ(MaskAlpha(), 0);
}

TEST_F(AppPopupTest, SlideUpStartsBelowTheScreenAndSlideDownLeavesIt) {
  // Read before OnMoveUp, which shifts the panel at once.
  const Vector3 rest = popup->_panel->localPosition();
  popup->node()->SetActive(true);
  int upDone = 0;
  popup->OnMoveUp([&] { ++upDone; });
  // No frame has run yet, so the call itself must place the panel 1.1 * 1920 = 2112 units under
  // its rest position.
  EXPECT_NEAR(popup->_panel->localPosition().y, rest.y - 1.1f * 1920, 1e-2f);
  EXPECT_NEAR(popup->_panel->localScale().x, 1.0f, 1e-4f);
  popup->OnMoveUp([&] { ++upDone; });  // ignored while it slides
  // 31 frames are just over half a second.
  Frames(31);
  EXPECT_EQ(upDone, 1);
  EXPECT_NEAR(popup->_panel->localPosition().y, rest.y, 1e-2f);
  // This test leaves _targetAlpha alone, so 0.7 is the default dimming.
  EXPECT_NEAR(MaskAlpha(), 0.7f, 1e-4f);
  int downDone = 0;
  popup->OnMoveDown([&] { ++downDone; });
  EXPECT_EQ(MaskAlpha(), 0);  // at once
  Frames(31);
  EXPECT_EQ(downDone, 1);
  EXPECT_FALSE(Shown());
  // The way down ends exactly 1920 units below rest, not at the 2112 where the way up begins.
  EXPECT_NEAR(popup->_panel->localPosition().y, rest.y - 1920, 1e-2f);
  EXPECT_EQ(PanelAlpha(), 0);
}

TEST_F(AppPopupTest, FlyingIntoAButtonDeactivatesAndTheNextShowOpensInPlace) {
  Open();
  Frames(20);
  bool arrived = false;
  popup->OnMoveToTarget(target, [&] { arrived = true; });
  Frames(31);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(Shown());
  // World positions are compared because the panel and the button have different parents and
  // anchors, so their local positions do not relate.
  EXPECT_NEAR(popup->_panel->position().x, target->position().x, 0.5f);
  EXPECT_NEAR(popup->_panel->position().y, target->position().y, 0.5f);
  EXPECT_NEAR(popup->_panel->localScale().x, 0, 1e-4f);
  Open();
  Frames(20);
  // The flight left the panel on the button at scale 0, so this holds only if showing moves it
  // back to its rest position.
  EXPECT_EQ(popup->_panel->localPosition(), popup->panelRestPosition());
}

TEST_F(AppPopupTest, CloseButtonHidesLikeOnHide) {
  Open();
  Frames(20);
  popup->OnClickClose();
  Frames(20);
  EXPECT_FALSE(Shown());
}

}  // namespace

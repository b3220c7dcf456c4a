// The main canvas's controller on the booted game: the home layout chosen
// by "home_new", the canvas scale, and popups asked for before they exist.
#include "app/ui_controller.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game_boot_fixture.h"
#include "kit/popup.h"

using namespace engine;

namespace {

// Adds nothing to the boot fixture except a suite name. Each test boots the real game to its home
// screen, takes the UIController from the game manager and drives it directly, stepping frames
// where a result needs one.
class AppUIControllerTest : public GameBootTest {};

TEST_F(AppUIControllerTest, HomeNewPicksTheLayoutAndDeactivatesTheOther) {
  ASSERT_TRUE(BootToHome());
  UIController* ui = gm()->uiController;
  struct Case {
    int homeNew;
    bool useNew;
  };
  // Zero means the classic layout and any other number the new one, so 7 and -1 count as well. The
  // closing 0 checks the way back once both layouts have been used.
  for (Case c : {Case{0, false}, Case{1, true}, Case{7, true}, Case{-1, true}, Case{0, false}}) {
    PlayerPrefs::SetInt("home_new", c.homeNew);
    ui->CheckHomeUse();
    HomeUIController* picked = c.useNew ? ui->HomeUINew : ui->HomeUI;
    HomeUIController* other = c.useNew ? ui->HomeUI : ui->HomeUINew;
    EXPECT_EQ(ui->GetHome(), picked) << c.homeNew;
    EXPECT_TRUE(picked->node()->activeSelf()) << c.homeNew;
    // The layout not picked may not have been built yet, so a null pointer counts as switched off.
    EXPECT_TRUE(!other || !other->node()->activeSelf()) << c.homeNew;
  }
}

TEST_F(AppUIControllerTest, ClassicLayoutWhenTheServedValueIsZero) {
  // Has to be set before the boot, since the layout is picked while the game starts.
  served["home_new"] = "0";
  ASSERT_TRUE(BootToHome());
  EXPECT_EQ(home(), gm()->uiController->HomeUI);
  EXPECT_EQ(gm()->uiController->HomeUINew, nullptr) << "only the layout shown is built";
}

TEST_F(AppUIControllerTest, CanvasScaleIsWorldUnitsPerCanvasUnitAtEveryWindowSize) {
  ASSERT_TRUE(BootToHome());
  UIController* ui = gm()->uiController;
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  // the lesson hand's offset from a target, in world units scaled by the factor (2.05 x s, -1.8 x s)
  const Vector3 target{1.5f, -6, 0};
  // Both windows have the same 9:16 shape, so the scale must not change although the second has
  // half the pixels.
  for (Vector2 size : {Vector2{1080, 1920}, Vector2{540, 960}}) {
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Frames(1);
    EXPECT_NEAR(ui->GetCanvasScale(), 0.01f, 1e-6f) << size.x;
    EXPECT_NEAR(ui->GetCanvasScaleFactor(), 1, 1e-4f) << size.x;
    const float s = ui->GetCanvasScaleFactor();
    const Vector3 hand = target + Vector3{2.05f * s, -1.8f * s, 0};
    // With s = 1 the hand is at (1.5 + 2.05, -6 - 1.8) = (3.55, -7.8). The view is 10.8 by 19.2
    // world units around the origin, so that is 0.829 of the width and 0.094 of the height: x is
    // pixel 895 of 1080, or 447.5 of 540.
    const Vector3 onScreen = cam->WorldToScreenPoint(hand);
    // the same place in the picture: the same fraction of the window
    EXPECT_NEAR(onScreen.x / size.x, (5.4f + 3.55f) / 10.8f, 1e-4f) << size.x;
    EXPECT_NEAR(onScreen.y / size.y, (9.6f - 7.8f) / 19.2f, 1e-4f) << size.x;
    // and an interface node there has that world position
    RectTransform* markerRect = RectTransform::Create("marker", ui->node());
    // At 0.01 world units per canvas unit, (355, -780) is (3.55, -7.8), the hand's place again.
    markerRect->SetAnchoredPosition({355, -780});
    Node* marker = markerRect->node();
    // The marker is new, so the layout is brought up to date by hand before its world position is
    // read.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(marker->position().x, hand.x, 1e-3f) << size.x;
    EXPECT_NEAR(marker->position().y, hand.y, 1e-3f) << size.x;
    Node::Destroy(marker);
  }
}

// Counts the calls it receives. OnShow still passes on to Popup, so the normal showing happens,
// while Init does nothing but count.
class CountingPopup : public Popup {
 public:
  void OnShow() override {
    ++shows;
    Popup::OnShow();
  }
  void Init() override { ++inits; }
  int shows = 0, inits = 0;
};

TEST_F(AppUIControllerTest, ShowOperationsOpenWhatExistsAndReportTheRest) {
  ASSERT_TRUE(BootToHome());
  UIController* ui = gm()->uiController;
  ui->popupRating = nullptr;  // as if it had not joined the game
  ui->ShowPopupRating();
  EXPECT_TRUE(Logged("The rating popup is not in the game yet"));
  Node* n = Node::Create("PopupDaily", ui->canvas->node());
  // Starts hidden, so being active afterwards can only come from ShowPopupDaily.
  n->SetActive(false);
  auto* daily = n->AddComponent<CountingPopup>();
  ui->popupDaily = daily;
  ui->ShowPopupDaily();
  EXPECT_TRUE(n->activeSelf());
  EXPECT_EQ(daily->shows, 1);
  EXPECT_EQ(daily->inits, 1);
}

TEST_F(AppUIControllerTest, BlockScreenTakesTapsAboveEverything) {
  ASSERT_TRUE(BootToHome());
  UIController* ui = gm()->uiController;
  ui->SetBlockScreen(true);
  Frames(1);
  EXPECT_TRUE(ui->blockScreen->node()->activeInHierarchy());
  // The middle of a 1080x1920 screen. Hits come topmost first, so the blocker has to be the first
  // entry.
  auto hits = EventSystem::Get().RaycastAll({540, 960});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].gameObject, ui->blockScreen->node());
  ui->SetBlockScreen(false);
  EXPECT_FALSE(ui->blockScreen->node()->activeSelf());
}

}  // namespace

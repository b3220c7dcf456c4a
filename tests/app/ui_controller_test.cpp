// The main canvas's controller on the booted game: the home layout chosen
// by "home_new", the canvas scale, and popups asked for before they exist.
#include "app/ui_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game_boot_fixture.h"
#include "kit/popup.h"

using namespace engine;

namespace {

class AppUIControllerTest : public GameBootTest {};

TEST_F(AppUIControllerTest, HomeNewPicksTheLayoutAndDeactivatesTheOther) {
  ASSERT_TRUE(BootToHome());
  UIController* ui = gm()->uiController;
  struct Case {
    int homeNew;
    bool useNew;
  };
  for (Case c : {Case{0, false}, Case{1, true}, Case{7, true}, Case{-1, true}, Case{0, false}}) {
    PlayerPrefs::SetInt("home_new", c.homeNew);
    ui->CheckHomeUse();
    HomeUIController* picked = c.useNew ? ui->HomeUINew : ui->HomeUI;
    HomeUIController* other = c.useNew ? ui->HomeUI : ui->HomeUINew;
    EXPECT_EQ(ui->GetHome(), picked) << c.homeNew;
    EXPECT_TRUE(picked->node()->activeSelf()) << c.homeNew;
    EXPECT_FALSE(other->node()->activeSelf()) << c.homeNew;
  }
}

TEST_F(AppUIControllerTest, ClassicLayoutWhenTheServedValueIsZero) {
  served["home_new"] = "0";
  ASSERT_TRUE(BootToHome());
  EXPECT_EQ(home(), gm()->uiController->HomeUI);
  EXPECT_FALSE(gm()->uiController->HomeUINew->node()->activeSelf());
}

TEST_F(AppUIControllerTest, CanvasScaleFactorIsOneOnTheReferenceScreen) {
  ASSERT_TRUE(BootToHome());
  UIController* ui = gm()->uiController;
  EXPECT_FLOAT_EQ(ui->GetCanvasScale(), ui->oriCanvasScaleX);
  EXPECT_FLOAT_EQ(ui->GetCanvasScaleFactor(), 1);
  Screen::SetSize(540, 960);  // the default window: half the pixels per canvas unit
  Frames(1);
  EXPECT_FLOAT_EQ(ui->GetCanvasScaleFactor(), 0.5f);
}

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
  ui->ShowPopupSetting();
  EXPECT_TRUE(Logged("The settings popup is not in the game yet"));
  Node* n = Node::Create("PopupDaily", ui->canvas->node());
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
  auto hits = EventSystem::Get().RaycastAll({540, 960});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].gameObject, ui->blockScreen->node());
  ui->SetBlockScreen(false);
  EXPECT_FALSE(ui->blockScreen->node()->activeSelf());
}

}  // namespace

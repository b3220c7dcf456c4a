// Hearts in the real game: the payout split, the burst from an end-screen
// button into the bar, plain and video payouts, the next customer, and the
// wallet the decoration screen spends from.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "core/game_events.h"
#include "engine/bus/message_bus.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_ui_controller.h"
#include "gameplay/heart_bar_controller.h"
#include "gameplay/splash_heart.h"
#include "kit/game_shell.h"
#include "kit/ui_shell.h"
#include "photo/photo_controller.h"
#include "photo/photo_rules.h"
#include "services/mediation_manager.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

TEST(SplashHeartSplit, EachHeartPaysItsShareAndTheRestComesLast) {
  struct Case {
    int payout, hearts, each, leftover;
  };
  const Case cases[] = {
      {57, 10, 5, 7}, {114, 10, 11, 4}, {100, 10, 10, 0}, {9, 10, 0, 9},
      {57, 7, 8, 1},  {57, 0, 0, 57},   {0, 10, 0, 0},    {-20, 10, 0, 0},
  };
  for (const Case& c : cases) {
    const SplashHeart::Split s = SplashHeart::SplitPayout(c.payout, c.hearts);
    EXPECT_EQ(s.each, c.each) << c.payout << " over " << c.hearts;
    EXPECT_EQ(s.leftover, c.leftover) << c.payout << " over " << c.hearts;
  }
}

class HeartsTest : public GameBootTest {
 protected:
  /// A visit with customer 0 photographed at `score` (with `worn` put on first), on the end screen, with
  /// `wallet` hearts.
  void EndScreen(int score, int wallet, bool videoUnit = false,
                 std::initializer_list<std::pair<ACCESSORIES_TYPE, int>> worn = {}) {
    served["use_decor_system"] = "true";
    if (videoUnit) SetBuildSettingsJson({{"rewardedAdUnits", nlohmann::json::array({"A"})}});
    ASSERT_TRUE(BootToHome());
    UserData::Instance->isShowCameraWarning = false;
    DataManager::Get().SetTotalHeart(wallet);
    home()->StartVisit(0, true);
    Run(2);
    gc = gm()->gameController;
    ui = gm()->gamePlayUI;
    ASSERT_TRUE(gc && ui && ui->_heartBarController && PhotoController::Instance);
    gc->pictureScore = score;
    for (const auto& [kind, flag] : worn) gc->character->AddItem(kind, 0, flag);
    PhotoController::Instance->CaptureFunc();
    Run(4);  // the shutter, then the count-up to the score
    ASSERT_TRUE(ui->_btnNext->node()->activeInHierarchy());
    ASSERT_TRUE(ui->_heartBar->activeInHierarchy());
    customer = gc->characterNode;
    _sub = MessageBus::Default().Subscribe<ChangeHeartValueEvent>(
        [this](const ChangeHeartValueEvent&) { seen.push_back(DataManager::Get().TotalHeart()); });
  }
  /// The wallet as it should be after each heart of `each` and the leftover, from `from`.
  static std::vector<int> Steps(int from, int each, int leftover) {
    std::vector<int> out;
    for (int i = 1; i <= 10; ++i) out.push_back(from + i * each);
    out.push_back(from + 10 * each + leftover);
    return out;
  }
  bool Blocked() const {
    UIShell* shell = GameShell::instance ? GameShell::instance->ui : nullptr;
    return shell && shell->blockScreen && shell->blockScreen->node()->activeSelf();
  }
  std::string BarText() const { return ui->_heartBarController->_txtHeart->text(); }
  /// A new customer is in the chair and the end screen is gone.
  bool NextCustomerIn() const {
    return gc->characterNode && gc->characterNode != customer && gc->charIDChoice == 1 &&
           !ui->_btnNext->node()->activeInHierarchy() && !ui->bottomButton->activeSelf();
  }

  /// Draws the screen into shots/hearts_test/NAME for a person to look at (skipped without a drawing device).
  static void Shot(const std::string& name) {
    constexpr int kW = 540, kH = 960;
    Graphics& g = Graphics::Get();
    GraphicsConfig cfg;
    cfg.headless = true;
    cfg.width = kW;
    cfg.height = kH;
    if (!(g.ready() && g.headless() && g.width() == kW && g.height() == kH) && !g.Init(cfg)) return;
    Screen::SetSize(kW, kH);
    RenderPipeline::Get().DrawFrame();
    Graphics::Get().MarkFrameDrawn();
    if (auto shot = Graphics::Get().ReadScreen()) {
      const auto dir = std::filesystem::path(SALON_BINARY).parent_path() / "shots" / "hearts_test";
      std::filesystem::create_directories(dir);
      shot->SavePng((dir / name).string());
    }
    Screen::SetSize(1080, 1920);
  }

  GameController* gc = nullptr;
  GamePlayUIController* ui = nullptr;
  Node* customer = nullptr;
  std::vector<int> seen;

 private:
  Subscription _sub;
};

TEST_F(HeartsTest, PlainPayoutFliesTheScoreIntoTheBarThenTheNextCustomerComes) {
  EndScreen(57, 20);
  EXPECT_EQ(ui->_btnNext->node()->GetComponentInChildren<Text>()->text(), "57");
  ui->OnClickBtnNextHeart();
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(SplashHeart::Instance()->_totalCoinLeft, 10);
  ui->OnClickBtnNextHeart();  // a second tap during the burst pays nothing more
  EXPECT_EQ(SplashHeart::Instance()->_totalCoinLeft, 10);
  // every heart lands within 0.5 + 0.6 + 0.5 s; the bar counts up with them
  Run(1.7f);
  EXPECT_EQ(seen, Steps(20, 5, 7));
  EXPECT_EQ(DataManager::Get().TotalHeart(), 77);
  EXPECT_EQ(BarText(), "77");
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart", 0), 77);
  EXPECT_EQ(SplashHeart::Instance()->_totalCoinLeft, 0);
  EXPECT_EQ(EventCount("ev_button_get"), 1);
  // the next customer a second after the last heart
  ASSERT_TRUE(RunUntil([this] { return NextCustomerIn(); }, 1.5f));
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(ui->IsPayingOut());
  EXPECT_EQ(DataManager::Get().TotalHeart(), 77);
  // the new customer's photo is taken with a camera of her own (the last one went with its customer)
  PhotoController::Instance->imageBytes.clear();
  Run(1.1f);
  PhotoController::Instance->CaptureFunc();
  Run(2.5f);
  EXPECT_FALSE(PhotoController::Instance->imageBytes.empty());
  EXPECT_TRUE(gc->character->playerCam->FindChild("CustomerCamera"));
}

TEST_F(HeartsTest, VideoPayoutDoublesOnlyWhenTheVideoWasWatched) {
  EndScreen(57, 0, true);
  ASSERT_GT(mediation->initializeCalls, 0);
  mediation->DeliverStarted();
  mediation->DeliverLoaded("A");
  EXPECT_EQ(ui->_btnNextAds->node()->GetComponentInChildren<Text>()->text(), "114");

  // closed before the reward: no hearts, no next customer, both buttons still there
  ui->OnClickBtnNextHeartAds();
  ASSERT_EQ(mediation->shows.size(), 1u);
  mediation->DeliverHidden("A");
  Run(3);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(gc->characterNode, customer);
  EXPECT_TRUE(ui->_btnNext->node()->activeInHierarchy());
  EXPECT_TRUE(ui->_btnNextAds->node()->activeInHierarchy());
  EXPECT_FALSE(Blocked());

  // watched: twice the score, 11 a heart and 4 with the last
  mediation->DeliverLoaded("A");
  ui->OnClickBtnNextHeartAds();
  ASSERT_EQ(mediation->shows.size(), 2u);
  mediation->DeliverReward("A");
  mediation->DeliverHidden("A");
  EXPECT_TRUE(Blocked());
  Run(1.7f);
  EXPECT_EQ(seen, Steps(0, 11, 4));
  EXPECT_EQ(DataManager::Get().TotalHeart(), 114);
  EXPECT_EQ(EventCount("ev_ads_get_double"), 2);
  ASSERT_TRUE(RunUntil([this] { return NextCustomerIn(); }, 1.5f));
}

TEST_F(HeartsTest, AFirstPhotoWithGlassesAndHatOffers120And240) {
  EndScreen(100, 0, false, {{ACCESSORIES_TYPE::glasses, 11}, {ACCESSORIES_TYPE::hat, 12}});
  EXPECT_EQ(gc->pictureScore, 120);
  EXPECT_EQ(PhotoController::Instance->scoreText->text(), "120");
  EXPECT_EQ(PhotoController::Instance->scoreText->color(), PhotoRules::ScoreColor(120));
  EXPECT_EQ(ui->_btnNext->node()->GetComponentInChildren<Text>()->text(), "120");
  EXPECT_EQ(ui->_btnNextAds->node()->GetComponentInChildren<Text>()->text(), "240");
  Shot("end_screen_120.png");
  ui->OnClickBtnNextHeart();
  Run(0.45f);
  Shot("burst_mid_flight.png");
  Run(1.3f);
  EXPECT_EQ(DataManager::Get().TotalHeart(), 120);
}

TEST_F(HeartsTest, BothBarsShowTheOneWalletAndAHiddenBarCatchesUp) {
  EndScreen(100, 300);
  Node* decorBar = ui->node()->FindChild("DecorLayer/HeartBar");
  ASSERT_TRUE(decorBar && decorBar->GetComponent<HeartBarController>());
  auto* decor = decorBar->GetComponent<HeartBarController>();
  EXPECT_FALSE(decorBar->activeInHierarchy());
  // decoration spends while the end-screen bar is hidden
  ui->_heartBarController->Hide();
  DataManager::Get().AddHeart(-250);
  EXPECT_EQ(BarText(), "300");  // hidden: not listening
  ui->_heartBarController->Show();
  EXPECT_EQ(BarText(), "50");
  decorBar->parent()->SetActive(true);
  EXPECT_EQ(decor->_txtHeart->text(), "50");
  ui->OnClickBtnNextHeart();
  Run(1.7f);
  EXPECT_EQ(decor->_txtHeart->text(), "150");
  EXPECT_EQ(BarText(), "150");
}

}  // namespace

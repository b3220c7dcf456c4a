// Start-up of the whole game with scripted services: the order of the
// game manager's steps, the wait for consent and remote values, the first
// run against later runs, and the first-run routes of "gameplay_new".
#include "app/game_manager.h"

#include "core/data_manager.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game_boot_fixture.h"
#include "home/home_item_controller.h"
#include "picker/page_swiper.h"
#include "services/consent_manager.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

class AppGameManagerTest : public GameBootTest {};

TEST_F(AppGameManagerTest, FirstStartBootsThroughTheLoadingScreenToTheRoster) {
  Boot();
  Frames(1);
  // the first frame shows the loading screen alone: the game scene has only started its decodes
  EXPECT_TRUE(LoadingUI::Exists());
  // The scene is built over several frames, so code that runs this early must cope with a null
  // game manager.
  EXPECT_EQ(gm(), nullptr);
  ASSERT_TRUE(RunUntil([] { return LoadingUI::Instance()->IsLoadingComplete(); }));
  ASSERT_NE(gm(), nullptr);
  EXPECT_TRUE(gm()->IsNewUser());
  EXPECT_EQ(PlayerPrefs::GetString("currentVersion"), "1.0.0");
  // SetUp clears this static pointer, so a match shows that this boot set it again.
  EXPECT_EQ(UserData::Instance, gm()->userData);
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_EQ(Application::targetFrameRate(), 60);
  // "home_new" 1 keeps the new layout
  ASSERT_NE(home(), nullptr);
  EXPECT_EQ(home(), gm()->uiController->HomeUINew);
  EXPECT_TRUE(home()->node()->activeInHierarchy());
  EXPECT_EQ(gm()->uiController->HomeUI, nullptr) << "only the layout shown is built";
  // the loading screen fades across while the portraits' entrance plays in front of the player
  Node* loadingNode = LoadingUI::Instance()->node();
  EXPECT_TRUE(loadingNode->activeSelf());
  // Three frames are 0.05 s, enough for the fade to have begun and too short for it to end, hence
  // the strict bounds on both sides.
  Frames(3);
  auto* fade = loadingNode->GetComponent<CanvasGroup>();
  ASSERT_NE(fade, nullptr);
  EXPECT_GT(fade->alpha(), 0.f);
  EXPECT_LT(fade->alpha(), 1.f);
  ASSERT_FALSE(home()->itemHomeList.empty());
  EXPECT_LT(home()->itemHomeList.front()->node()->localScale().x, 1.f) << "the entrance is playing";
  // The three frames above already count towards the fade, so a full kFadeSeconds more is sure to
  // pass its end.
  Run(LoadingUI::kFadeSeconds);
  EXPECT_FALSE(loadingNode->activeSelf());
  // it is not shown again: its pictures have gone
  for (Image* image : loadingNode->GetComponentsInChildren<Image>(true)) EXPECT_EQ(image->sprite(), nullptr);
  // remote and consent were in at once, so the bar ended 3 s after the game scene started
  EXPECT_LT(Time::time(), 4.0);
  // the stored theme (a first start: Christmas) brought the snow
  for (Node* snow : gm()->snowEffects) EXPECT_TRUE(snow->activeSelf());
  EXPECT_FALSE(gm()->leafEffect->activeSelf());
  // the consent flow started the rewarded videos
  EXPECT_TRUE(CorvaneSDK::ConsentManager::IsDoneConsent);
  EXPECT_EQ(mediation->initializeCalls, 1);
  // 0.5 s later the home screen greets the new player
  Run(0.6f);
  EXPECT_EQ(EventCount("ev_user_first_open"), 1);
  EXPECT_EQ(EventCount("ev_start_session"), 1);
  // The home screen's own new-player flag is down once the greeting has gone out.
  EXPECT_FALSE(home()->IsNewUser());
}

TEST_F(AppGameManagerTest, SecondStartIsNotANewPlayerEvenAfterAnUpdate) {
  ASSERT_TRUE(BootToHome());
  Run(0.6f);
  // Restart keeps the data folder and the stored values but installs new fakes, so the event
  // counts below cover the second start alone.
  Restart();
  // Restart leaves the application version as it was, so the update has to be set here, before the
  // boot that compares it with the stored 1.0.0.
  Application::SetVersion("1.1.0");
  ASSERT_TRUE(BootToHome());
  EXPECT_FALSE(gm()->IsNewUser());
  EXPECT_TRUE(Logged("Returning player (last run: version 1.0.0)"));
  EXPECT_EQ(PlayerPrefs::GetString("currentVersion"), "1.1.0");
  Run(0.6f);
  EXPECT_EQ(EventCount("ev_user_first_open"), 0);
  EXPECT_EQ(EventCount("ev_start_session"), 1);
}

TEST_F(AppGameManagerTest, ConsentFormHoldsTheBarAndItsCloseGivesTenSeconds) {
  consent->formRequired = true;
  Boot();
  ASSERT_TRUE(RunUntil([this] { return consent->formShowing(); }, 5));
  LoadingUI* loading = LoadingUI::Instance();
  // The elapsed time is compared exactly after 180 more frames: a held bar adds nothing at all,
  // not merely very little.
  const float held = loading->_loadingTimeTracking;
  Run(3);
  EXPECT_EQ(loading->_loadingTimeTracking, held);
  EXPECT_FALSE(CorvaneSDK::ConsentManager::IsDoneConsent);
  const double closed = Time::time();
  consent->DismissForm();
  // the close resumes the bar for 10 s; the remote values being in already shortens it to 3 s
  ASSERT_TRUE(RunUntil([loading] { return loading->IsLoadingComplete(); }, 15));
  // Only the time since the close counts. The 3 s spent waiting on the form are not taken off it,
  // and 0.1 s allows for about six frames.
  EXPECT_NEAR(Time::time() - closed, 3.0, 0.1);
  EXPECT_TRUE(CorvaneSDK::ConsentManager::IsDoneConsent);
}

// The form is closed but ads may still not be requested, so consent never counts as done. Nothing
// then shortens the 10 s given by the close, and the rewarded videos are not initialized.
TEST_F(AppGameManagerTest, ConsentNeverSettledLeavesTheBarItsOwnTime) {
  consent->formRequired = true;
  consent->canRequestAdsAfterForm = false;
  Boot();
  ASSERT_TRUE(RunUntil([this] { return consent->formShowing(); }, 5));
  const double closed = Time::time();
  consent->DismissForm();
  ASSERT_TRUE(RunUntil([] { return LoadingUI::Instance()->IsLoadingComplete(); }, 15));
  EXPECT_NEAR(Time::time() - closed, 10.0, 0.1);
  EXPECT_FALSE(CorvaneSDK::ConsentManager::IsDoneConsent);
  EXPECT_EQ(mediation->initializeCalls, 0);
}

TEST_F(AppGameManagerTest, RedSantaReplacesTheStoredThemeOnAFirstStartOnly) {
  served["red_santa_default"] = "true";
  ASSERT_TRUE(BootToHome());
  EXPECT_EQ(gm()->DataManager->ThemeType(), static_cast<int>(Configs::ThemeType::RED_SANTA));
  for (Node* snow : gm()->snowEffects) EXPECT_TRUE(snow->activeSelf());
  // The served map survives a restart, so red_santa_default is still true on the second boot.
  // Halloween staying in place shows that a later start ignores it.
  Restart();
  // Stored before the boot, because the start reads the theme and picks the matching effects:
  // leaves for Halloween, snow for Christmas and Red Santa.
  PlayerPrefs::SetInt("themeType", static_cast<int>(Configs::ThemeType::HALLOWEEN));
  ASSERT_TRUE(BootToHome());
  EXPECT_EQ(gm()->DataManager->ThemeType(), static_cast<int>(Configs::ThemeType::HALLOWEEN));
  EXPECT_TRUE(gm()->leafEffect->activeSelf());
  for (Node* snow : gm()->snowEffects) EXPECT_FALSE(snow->activeSelf());
}

TEST_F(AppGameManagerTest, GameplayNewBringsTheChosenCustomerInOnAFirstStart) {
  // Values 1 to 4 map to customer ids; the neighbours on both sides, 0 and 5, give -1 for no
  // customer.
  EXPECT_EQ(GameManager::FirstCustomerFor(1), 5);
  EXPECT_EQ(GameManager::FirstCustomerFor(2), 0);
  EXPECT_EQ(GameManager::FirstCustomerFor(3), 14);
  EXPECT_EQ(GameManager::FirstCustomerFor(4), 15);
  EXPECT_EQ(GameManager::FirstCustomerFor(0), -1);
  EXPECT_EQ(GameManager::FirstCustomerFor(5), -1);

  served["gameplay_new"] = "3";
  Boot();
  int customer = -1;
  double arrived = -1;
  ASSERT_TRUE(RunUntil([] { return gm() != nullptr; }, 5));
  // Replaces the real visit with a recorder of the id and the time. It must be in place before the
  // data step, which starts the route, so the test first waits only for the game manager to exist.
  gm()->visit.beginVisit = [&](int id, bool) {
    customer = id;
    arrived = Time::time();
  };
  ASSERT_TRUE(RunUntil([] { return LoadingUI::Instance()->_isLoadDataDone; }));
  const double dataStep = Time::time();
  EXPECT_TRUE(Logged("data gameplay_new: 3"));
  UIController* ui = gm()->uiController;
  EXPECT_TRUE(ui->blockScreen->node()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return customer >= 0; }, 2));
  EXPECT_EQ(customer, 14);
  // The customer comes 0.66 s after the data step; 0.02 s leaves room for one frame of 1/60 s. The
  // blocking screen covers this wait and stays up for about a second more.
  EXPECT_NEAR(arrived - dataStep, 0.66, 0.02);
  EXPECT_FALSE(ui->GetHome()->node()->activeSelf());
  Run(1.05f);
  EXPECT_FALSE(ui->blockScreen->node()->activeSelf());
  EXPECT_EQ(EventCount("ev_choose_character_15"), 0);  // no choice event on the first-run route
}

TEST_F(AppGameManagerTest, FirstRunRouteSeatsTheRemoteCustomer) {
  served["gameplay_new"] = "1";
  ASSERT_TRUE(BootToHome());
  // The data step comes at 80 % of a bar of about 3 s, so some 0.6 s of the 0.66 s delay are over
  // when BootToHome returns. The remaining part falls within these 0.3 s.
  Run(0.3f);
  GameController* gc = gm()->gameController;
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->charIDChoice, 5);
  EXPECT_NE(gc->character, nullptr);
  EXPECT_TRUE(gc->IsStart());
  EXPECT_EQ(gc->pictureScore, 100) << "no photo taken yet: the first score";
  EXPECT_TRUE(gm()->uiController->GamePlayUI->activeSelf());
  EXPECT_FALSE(home()->node()->activeSelf());
  ASSERT_NE(PageSwiper::Instance, nullptr);
  EXPECT_EQ(PageSwiper::Instance->_currentPage, 1);
  const auto& priority = gm()->userData->listCharPriority;
  EXPECT_EQ(std::count(priority.begin(), priority.end(), 5), 0) << "her visit took her off the list";
  // The number in the event name counts from one: customer id 5 is level 006.
  EXPECT_EQ(EventCount("start_level_006"), 1);
  EXPECT_EQ(EventCount("ev_choose_character_6"), 0) << "the first-run route sends no choice event";
  EXPECT_TRUE(gm()->uiController->blockScreen->node()->activeSelf());
  Run(1.1f);
  EXPECT_FALSE(gm()->uiController->blockScreen->node()->activeSelf());
}

TEST_F(AppGameManagerTest, StartDelayCallsBackAfterGameTime) {
  ASSERT_TRUE(BootToHome());
  double called = -1;
  const double asked = Time::time();
  // called stays at -1 if the callback never runs, which fails the check below. Frames are the
  // smallest step of game time, so the callback may be up to 1/60 s off.
  gm()->StartDelay(1.5f, [&] { called = Time::time(); });
  Run(2);
  EXPECT_NEAR(called - asked, 1.5, 1.0 / 60 + 1e-3);
}

TEST_F(AppGameManagerTest, VersionCheckWithoutADataManagerSaysSo) {
  Debug::BeginCapture();
  // There is no boot here, so no data manager exists. The message is logged while the component is
  // being added: the log is read without running a frame.
  Node::Create("LoneGameManager")->AddComponent<GameManager>();
  auto log = Debug::CapturedTexts();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "No data manager: the last run's version is not read, so this start is not taken for a "
                      "new player"),
            log.end());
}

TEST_F(AppGameManagerTest, TabletAsksTheScreen) {
  struct Case {
    int w, h;
    bool tablet;
  };
  // The static check needs no booted game and follows the current screen size, so each case sets
  // its own. Height over width is 1.6 for the tablet and about 1.78 for the phone; TearDown
  // restores the size.
  for (Case c : {Case{800, 1280, true}, Case{1080, 1920, false}}) {
    Screen::SetSize(c.w, c.h);
    EXPECT_EQ(GameManager::IsDeviceTablet(), c.tablet) << c.w << "x" << c.h;
  }
}

}  // namespace

// The daily reward popup in the real game: a week of claims with the clock
// set per day (the same day number a month later included), what each day
// releases, the seventh claim closing the calendar, the theme's cell
// pictures, short clothes lists and counts out of range.
#include "home/daily_ui_controller.h"

#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "engine/platform/clock.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/item_daily_controller.h"

using namespace engine;

namespace {

class DailyRewardTest : public GameBootTest {
 protected:
  void SetUp() override {
    GameBootTest::SetUp();
    ASSERT_TRUE(BootToHome());
    Run(0.5f);
    daily = static_cast<DailyUIController*>(gm()->uiController->popupDaily);
    ASSERT_NE(daily, nullptr);
  }
  void TearDown() override {
    Clock::Reset();
    GameBootTest::TearDown();
  }
  void On(int y, int m, int d) { Clock::Set(std::make_shared<FakeClock>(DateTime{y, m, d, 10, 0, 0, 0})); }
  void Open() {
    gm()->uiController->ShowPopupDaily();
    Run(0.8f);
  }
  void Close() {
    daily->OnHide();
    Run(0.8f);
  }
  bool ClaimShown() const { return daily->btnClaim->node()->activeSelf(); }
  std::string Title(int i) const { return daily->itemDailyList[i]->title->text(); }
  bool Claimed(int i) const { return daily->itemDailyList[i]->completeLayer->activeSelf(); }
  static UserData& Profile() { return *UserData::Instance; }
  DailyUIController* daily = nullptr;
};

TEST_F(DailyRewardTest, AWeekOfClaimsReleasesTheCalendarInOrder) {
  struct Step {
    int y, m, d;
    bool claimable;
    int today;  // the highlighted cell after the visit's claim (or without one)
    int count;  // claims made after the visit
  };
  const Step week[] = {
      {2027, 3, 5, true, 0, 1},    // first claim
      {2027, 3, 5, false, 0, 1},   // again the same day: nothing to claim, Day 1 stays "Today"
      {2027, 3, 9, true, 1, 2},    // missed days do not matter
      {2027, 4, 9, true, 2, 3},    // the same day number a month later is another day
      {2027, 4, 10, true, 3, 4},   //
      {2027, 4, 11, true, 4, 5},   //
      {2027, 4, 12, true, 5, 6},   // day 6
      {2027, 4, 13, true, 6, 7},   // day 7: the calendar is done
      {2027, 4, 14, false, -1, 7}  // nothing more to claim
  };
  for (const Step& s : week) {
    SCOPED_TRACE(std::to_string(s.m) + "/" + std::to_string(s.d));
    On(s.y, s.m, s.d);
    Open();
    EXPECT_EQ(ClaimShown(), s.claimable);
    if (s.claimable) daily->OnClickClaim();
    Run(0.8f);
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(Profile().dailyLoginCount, s.count);
    Close();
    Open();  // reopened the same day
    EXPECT_FALSE(ClaimShown());
    for (int i = 0; i < DailyUIController::kDays; ++i) {
      EXPECT_EQ(Title(i), i == s.today ? "Today" : "Day " + std::to_string(i + 1)) << i;
      EXPECT_EQ(Claimed(i), i < s.count) << i;
    }
    Close();
  }
  // every held-back item was released, the clothes of day 6 (element 1) before those of day 7 (element 0)
  UserData& p = Profile();
  EXPECT_EQ(p.dailyNecklaceId, -1);
  EXPECT_EQ(p.dailyGlassesId, -1);
  EXPECT_EQ(p.dailyEarringId, -1);
  EXPECT_EQ(p.dailyHatId, -1);
  EXPECT_EQ(p.dailyBackground, -1);
  EXPECT_EQ(p.dailyClothesIds, (std::vector<int>{-1, -1}));
  EXPECT_EQ(p.lastDayLogin, 13);
  EXPECT_EQ(EventCount("ev_login_reward_claim"), 7);
}

TEST_F(DailyRewardTest, DaySixAndDaySevenReleaseTheirOwnClothes) {
  UserData& p = Profile();
  std::vector<int> released;
  daily->onItemUnlocked = [&](int day) { released.push_back(day); };
  p.dailyLoginCount = 5;
  On(2027, 3, 5);
  Open();
  daily->OnClickClaim();
  EXPECT_EQ(p.dailyClothesIds, (std::vector<int>{12, -1}));  // day 6 releases element 1
  On(2027, 3, 6);
  Close();
  Open();
  daily->OnClickClaim();
  EXPECT_EQ(p.dailyClothesIds, (std::vector<int>{-1, -1}));  // day 7 element 0
  EXPECT_EQ(released, (std::vector<int>{5, 6}));
}

TEST_F(DailyRewardTest, ShortClothesListsAndCountsOutOfRangeStayInsideTheCalendar) {
  UserData& p = Profile();
  const struct {
    std::vector<int> clothes;
    int count;
    std::vector<int> clothesAfter;
    int countAfter;
    bool claimable;
  } cases[] = {
      {{}, 5, {12, -1}, 6, true},         // no clothes list: the defaults fill it, day 6 releases element 1
      {{30}, 6, {-1, 8}, 7, true},        // one entry: day 7 releases it, the missing one is the default
      {{12, 8}, -4, {12, 8}, 1, true},    // a negative count is no claims made: day 1 is claimed
      {{12, 8}, 40, {12, 8}, 40, false},  // past the calendar: nothing to claim, nothing released
  };
  int day = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    p.dailyClothesIds = c.clothes;
    p.dailyLoginCount = c.count;
    On(2027, 5, day++);
    Open();
    EXPECT_EQ(ClaimShown(), c.claimable);
    if (ClaimShown()) daily->OnClickClaim();
    Run(0.8f);
    EXPECT_EQ(p.dailyClothesIds, c.clothesAfter);
    EXPECT_EQ(p.dailyLoginCount, c.countAfter);
    Close();
  }
}

TEST_F(DailyRewardTest, CellsWearTheThemesPicturesAndRedSantaTheChristmasOnes) {
  const struct {
    Configs::ThemeType theme;
    const char* todayBar;
    const char* dayBg;
  } cases[] = {{Configs::ThemeType::DEFAULT, "DailyToday1Old", "Daily2Old"},
               {Configs::ThemeType::CHRISTMAS, "DailyToday1", "Daily2"},
               {Configs::ThemeType::HALLOWEEN, "DailyToday1Halloween", "Daily2Halloween"},
               {Configs::ThemeType::RED_SANTA, "DailyToday1", "Daily2"}};
  On(2027, 3, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.theme));
    gm()->ChangeTheme(c.theme);
    Open();
    EXPECT_EQ(daily->itemDailyList[0]->titleBar->sprite()->name, c.todayBar);
    EXPECT_EQ(daily->itemDailyList[1]->bg->sprite()->name, c.dayBg);
    Close();
  }
}

TEST_F(DailyRewardTest, TheClaimedMarkRunsOnUnscaledTime) {
  On(2027, 3, 5);
  Open();
  Time::SetTimeScale(0);
  daily->OnClickClaim();
  ItemDailyController* cell = daily->itemDailyList[0];
  EXPECT_TRUE(cell->completeLayer->activeSelf());
  EXPECT_FLOAT_EQ(cell->completeLayer->GetComponent<Image>()->color().a, 0);
  EXPECT_FLOAT_EQ(cell->tick->localScale().x, 2);
  Run(0.7f);
  EXPECT_FLOAT_EQ(cell->tick->localScale().x, 1);
  EXPECT_FLOAT_EQ(cell->completeLayer->GetComponent<Image>()->color().a, 1);
  Time::SetTimeScale(1);
}

}  // namespace

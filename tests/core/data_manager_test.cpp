// The preference properties: the key each one reads and writes, its default
// on a fresh install, and the "equals 1" rule of the true/false values. A
// renamed key would silently lose every player's stored value.
#include "core/data_manager.h"

#include <functional>

#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"

using engine::PlayerPrefs;

namespace {

// The tests go through one DataManager on one side and straight to PlayerPrefs on the other, so a
// getter and a setter that agree on a wrong key still fail.
class CoreDataManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The store is closed before and after each test, because the fresh-install test needs keys
    // that the writing test has not filled.
    PlayerPrefs::Close();
  }
  void TearDown() override {
    PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  DataManager data;
};

// A property is covered by both tests as soon as it has a row in the table. The accessors are
// member pointers wrapped as functions, so one loop can call them all.
struct IntKey {
  const char* key;
  int fresh;
  std::function<int(const DataManager&)> get;
  std::function<void(DataManager&, int)> set;
};

const std::vector<IntKey>& IntKeys() {
  using D = DataManager;
  static const std::vector<IntKey> keys = {
      {"TotalHeart", 0, &D::TotalHeart, &D::SetTotalHeart},
      {"themeType", 1, &D::ThemeType, &D::SetThemeType},
      {"IsDoneTutItem", 0, &D::IsDoneItemTut, &D::SetIsDoneItemTut},
      {"IsDoneAccessoryTut", 0, &D::IsDoneAccessoryTut, &D::SetIsDoneAccessoryTut},
      {"TotalLevelPassed", 0, &D::TotalLevelPassed, &D::SetTotalLevelPassed},
      {"IsDoneShowRating", 0, &D::IsDoneShowRating, &D::SetIsDoneShowRating},
      {"CountShowPopupHalloween", 0, &D::CountShowPopupHalloween, &D::SetCountShowPopupHalloween},
      {"CountWatchAdsRewardUnlockHalloween", 0, &D::CountWatchAdsRewardUnlockHalloween,
       &D::SetCountWatchAdsRewardUnlockHalloween},
  };
  return keys;
}

struct BoolKey {
  const char* key;
  bool fresh;
  std::function<bool(const DataManager&)> get;
  std::function<void(DataManager&, bool)> set;
};

// isNewUser is the one row that starts true, which shows that a missing key is not simply read as
// false.
const std::vector<BoolKey>& BoolKeys() {
  using D = DataManager;
  static const std::vector<BoolKey> keys = {
      {"isAskTheme", false, &D::IsAskTheme, &D::SetIsAskTheme},
      {"isUnlockHalloweenTheme", false, &D::IsUnlockHalloweenTheme, &D::SetIsUnlockHalloweenTheme},
      {"IsDoneFirstCapture", false, &D::IsDoneFirstCapture, &D::SetIsDoneFirstCapture},
      {"isNewUser", true, &D::IsNewUser, &D::SetIsNewUser},
  };
  return keys;
}

TEST_F(CoreDataManagerTest, FreshInstallReadsTheDefaults) {
  for (const IntKey& k : IntKeys()) EXPECT_EQ(k.get(data), k.fresh) << k.key;
  for (const BoolKey& k : BoolKeys()) EXPECT_EQ(k.get(data), k.fresh) << k.key;
  EXPECT_EQ(data.CurrentVersion(), "");
  EXPECT_FLOAT_EQ(data.AccumulateRevenue(), 0.f);
}

TEST_F(CoreDataManagerTest, EachPropertyWritesItsOwnKeyAtOnce) {
  for (const IntKey& k : IntKeys()) {
    // values every key may hold (the theme is one of four)
    k.set(data, 3);
    // The fallback -100 is neither a default nor a value written here, so a setter that used
    // another key shows as -100.
    EXPECT_EQ(PlayerPrefs::GetInt(k.key, -100), 3) << k.key;
    // This write goes around the setter. A getter that remembered the 3 instead of reading the
    // store would fail on the next line.
    PlayerPrefs::SetInt(k.key, 2);
    EXPECT_EQ(k.get(data), 2) << k.key;
  }
  for (const BoolKey& k : BoolKeys()) {
    // Writing the opposite of the default makes the stored value tell: isNewUser must store 0, the
    // other rows 1.
    k.set(data, !k.fresh);
    EXPECT_EQ(PlayerPrefs::GetInt(k.key, -100), k.fresh ? 0 : 1) << k.key;
    PlayerPrefs::SetInt(k.key, 2);  // only 1 reads as true
    EXPECT_FALSE(k.get(data)) << k.key;
    PlayerPrefs::SetInt(k.key, 1);
    EXPECT_TRUE(k.get(data)) << k.key;
  }
  data.SetCurrentVersion("1.4.2");
  EXPECT_EQ(PlayerPrefs::GetString("currentVersion"), "1.4.2");
  data.SetAccumulateRevenue(0.25f);
  // 0.25 has an exact binary form, and the fallback -1 would give away a missing key.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("accumulateRevenue", -1.f), 0.25f);
}

}  // namespace

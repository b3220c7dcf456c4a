#include "core/user_data.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/configs.h"
#include "core/save_system.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UserDataTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("userdata_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Application::SetDataDir(dir.string());
  }
  void TearDown() override {
    Application::SetDataDir("");
    Clock::Reset();
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  // A profile stored with one field changed, then loaded.
  UserData LoadAfterStoring(const std::function<void(PlayerData&)>& edit) {
    UserData u;
    PlayerData d = u.ToPlayerData();
    edit(d);
    SaveSystem::savePlayer(d);
    UserData loaded;
    loaded.initDataStart();
    return loaded;
  }
  fs::path dir;
};

TEST_F(UserDataTest, MissingFileGivesDefaultsAndTheLogLine) {
  Debug::BeginCapture();
  UserData u;
  u.initDataStart();
  EXPECT_EQ(UserData::Instance, &u);
  EXPECT_EQ(Debug::CapturedTexts(), std::vector<std::string>{"Save not found!!"});
  Debug::EndCapture();
  EXPECT_EQ(u.isNewHat, Configs::DEFAULT_NEW_HAT);
  EXPECT_EQ(u.dailyClothesIds, (std::vector<int>{12, 8}));
  EXPECT_EQ(u.listCharPriority, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(fs::exists(SaveSystem::FilePath()));  // nothing is written yet
}

TEST_F(UserDataTest, LoadRulesAndListMigration) {
  auto hat = LoadAfterStoring([](PlayerData& d) { d.isNewHat = std::vector<int>(10, -1); });
  EXPECT_EQ(hat.isNewHat, (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 36}));
  auto prio =
      LoadAfterStoring([](PlayerData& d) { d.listCharPriority = std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2}; });
  EXPECT_EQ(prio.listCharPriority, (std::vector<int>{9, 8, 7, 6, 5, 4}));
  EXPECT_EQ(LoadAfterStoring([](PlayerData& d) { d.dailyHatId = -1; }).dailyHatId, -1);
  EXPECT_EQ(LoadAfterStoring([](PlayerData& d) { d.dailyHatId = 0; }).dailyHatId, 10);
  EXPECT_EQ(LoadAfterStoring([](PlayerData& d) { d.maxPage = 0; }).maxPage, 1);
  auto clothes = LoadAfterStoring([](PlayerData& d) {
    d.dailyClothesIds.reset();
    d.isOffHand.reset();
    d.listCharHomeLock.reset();
    d.glassesLockVideo.reset();
  });
  EXPECT_EQ(clothes.dailyClothesIds, (std::vector<int>{12, 8}));
  EXPECT_EQ(clothes.isOffHand, std::vector<bool>{false});
  EXPECT_TRUE(clothes.listCharHomeLock.empty());
  EXPECT_EQ(clothes.glassesLockVideo, Configs::GLASSES_LOCK_VIDEO);
}

TEST_F(UserDataTest, ProfileWrittenReadAndWrittenAgainIsByteIdentical) {
  UserData u;
  u.onMusic = false;
  u.countDoneCapture = 7;
  u.listCharHomeLock = {-17, 18};
  u.isNewClothes[0] = 3;
  u.saveData();
  auto first = *ReadFileBytes(SaveSystem::FilePath());
  UserData v;
  v.initDataStart();
  EXPECT_FALSE(v.onMusic);
  EXPECT_EQ(v.listCharHomeLock, (std::vector<int>{-17, 18}));
  v.saveData();
  EXPECT_EQ(*ReadFileBytes(SaveSystem::FilePath()), first);
}

TEST_F(UserDataTest, UnreadableProfileIsKeptAsDamaged) {
  fs::create_directories(dir);
  { std::ofstream(SaveSystem::FilePath()) << "not a profile"; }
  UserData u;
  u.onSound = false;
  u.initDataStart();
  EXPECT_TRUE(u.onSound);  // defaults
  EXPECT_TRUE(fs::exists(SaveSystem::FilePath() + ".damaged"));
  EXPECT_FALSE(fs::exists(SaveSystem::FilePath()));
}

TEST_F(UserDataTest, NewDayResetUsesTheDayOfMonthOnly) {
  UserData u;
  u.lastDayLogin2 = 5;
  u.isClaimDailyReward = true;
  Clock::Set(std::make_shared<FakeClock>(DateTime{2027, 2, 5, 9, 0, 0, 5}));
  u.ResetDataNewDay();
  EXPECT_TRUE(u.isClaimDailyReward);  // the 5th of another month is no new day
  Clock::Set(std::make_shared<FakeClock>(DateTime{2027, 2, 6, 9, 0, 0, 6}));
  u.ResetDataNewDay();
  EXPECT_FALSE(u.isClaimDailyReward);
  EXPECT_TRUE(u.firstTimeLoginPerDay);
  EXPECT_EQ(u.lastDayLogin2, 6);
  EXPECT_TRUE(fs::exists(SaveSystem::FilePath()));
}

TEST_F(UserDataTest, RemoteListsReplaceDropOrKeepTheLists) {
  struct Case {
    std::optional<std::string> json;
    std::vector<int> want;
  };
  for (const Case& c : std::vector<Case>{
           {std::nullopt, {0, 1, 2, 3, 4, 5}},
           {"", {0, 1, 2, 3, 4, 5}},
           {R"({"listCharacterPriority":[14,2,0]})", {14, 2, 0}},
           {R"({"listCharacterPriority":[]})", {}},
           {R"({"listCharacterPriority":[14,7,99,13]})", {14, 13}},  // 7 and 99 are no customers
           {R"({"listCharacterPriority":[14,)", {0, 1, 2, 3, 4, 5}},
           {R"({"other":[1]})", {0, 1, 2, 3, 4, 5}},
           {R"({"listCharacterPriority":["a"]})", {0, 1, 2, 3, 4, 5}},
       }) {
    UserData u;
    u.ApplyCharPriorityJson(c.json);
    EXPECT_EQ(u.listCharPriority, c.want) << c.json.value_or("(none)");
  }
  UserData u;
  u.ApplyCharLockJson(R"({"listCharacterLock":[20,21]})", false);
  EXPECT_TRUE(u.listCharHomeLock.empty());  // later runs keep their list
  u.ApplyCharLockJson(R"({"listCharacterLock":[20,21]})", true);
  EXPECT_EQ(u.listCharHomeLock, (std::vector<int>{20, 21}));
  u.listCharHomeLock = {-17};
  u.ApplyLockTwoNewCharacter(true);
  EXPECT_EQ(u.listCharHomeLock, (std::vector<int>{-17, 18, 19}));
}

}  // namespace

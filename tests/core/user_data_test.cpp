/*
 * Follows a profile through its whole life: defaults, storing, loading with repair of odd values,
 * rejection of files that do not fit, the daily rules and the lists sent from a server. Most tests
 * write a profile through SaveSystem or as a raw NRBF stream, then call initDataStart() on a new
 * UserData and compare its fields. The data folder, the clock and the preferences are shared by
 * the whole process, so tests that change them must put them back.
 */
#include "core/user_data.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/configs.h"
#include "core/save_system.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/player_prefs.h"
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
    // The date tests install a fake clock for the whole process, which would otherwise still run
    // in later tests.
    Clock::Reset();
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  // A profile stored with one field changed, then loaded.
  UserData LoadAfterStoring(const std::function<void(PlayerData&)>& edit) {
    // The edit starts from a complete default profile, so whatever differs after loading comes
    // from the one changed field. A second UserData does the loading, so no value can survive in
    // memory.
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

// The capture starts before the load and the log is compared as a whole, so any further line would
// fail too.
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
  // Ten stored entries come back as the twelve of the default list, ending in 36.
  auto hat = LoadAfterStoring([](PlayerData& d) { d.isNewHat = std::vector<int>(10, -1); });
  EXPECT_EQ(hat.isNewHat, (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 36}));
  auto prio = LoadAfterStoring(
      [](PlayerData& d) { d.listCharPriority = std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19}; });
  // Eight stored customers are cut to the first six, so 18 and 19 go.
  EXPECT_EQ(prio.listCharPriority, (std::vector<int>{12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(LoadAfterStoring([](PlayerData& d) { d.dailyHatId = -1; }).dailyHatId, -1);
  // A stored 0 is replaced by 10, while -1 is a real value and is kept, as the line above shows.
  EXPECT_EQ(LoadAfterStoring([](PlayerData& d) { d.dailyHatId = 0; }).dailyHatId, 10);
  EXPECT_EQ(LoadAfterStoring([](PlayerData& d) { d.maxPage = 0; }).maxPage, 1);
  auto clothes = LoadAfterStoring([](PlayerData& d) {
    // reset() stores the list as null, which differs from storing an empty one. All four null
    // lists here load as their defaults.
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

// Writes a PlayerData stream after `edit` has reshaped its member list.
static void StoreStream(const std::function<void(NrbfObject&)>& edit) {
  UserData u;
  // These values all differ from the defaults (0, true, 0 to 5, and 10), so a test can tell a
  // profile that was read from one that was rejected.
  u.countDoneCapture = 9;
  u.onMusic = false;
  u.listCharPriority = {14, 2};
  u.dailyHatId = -1;
  // The library name given here must not matter to the loader: the reordering test reads such
  // streams back in full.
  NrbfObject o = u.ToPlayerData().ToNrbf("AnotherBuild, Version=2.0.0.0");
  edit(o);
  // The bytes go straight to the profile's path without savePlayer, so the stream can have a shape
  // the game itself would not write. The callers make the folder first.
  WriteFileAtomic(SaveSystem::FilePath(), WriteNrbf(o));
}

// The pointer leads into the object's own member list, so adding or removing members can make it
// stale. An unknown name gives null, and the callers use the result without a check, so they must
// ask for a name that exists.
static NrbfMember* Member(NrbfObject& o, const std::string& name) {
  for (auto& m : o.members)
    if (m.name == name) return &m;
  return nullptr;
}

TEST_F(UserDataTest, MembersAreReadByNameWhateverTheirOrderOrNumber) {
  struct Case {
    const char* what;
    std::function<void(NrbfObject&)> edit;
    // The hat id tells whether the member was found: -1 is what was stored, 10 is what an absent
    // member turns into.
    int wantHatId;
  };
  for (const Case& c : std::vector<Case>{
           {"reversed", [](NrbfObject& o) { std::reverse(o.members.begin(), o.members.end()); }, -1},
           {"one more member",
            [](NrbfObject& o) {
              NrbfMember extra;
              extra.name = "addedLater";
              extra.type = NrbfType::Int32Array;
              extra.intArray = std::vector<int>{1, 2};
              // Inserted at index 5, the extra member pushes all later ones back by one, so a
              // reader going by position would mix them up.
              o.members.insert(o.members.begin() + 5, extra);
            },
            -1},
           {"one member fewer, others rotated",
            [](NrbfObject& o) {
              // The eighth member becomes the first and the first seven move to the end, before
              // one is taken out.
              std::rotate(o.members.begin(), o.members.begin() + 7, o.members.end());
              o.members.erase(std::find_if(o.members.begin(), o.members.end(),
                                           [](const NrbfMember& m) { return m.name == "dailyHatId"; }));
            },
            10},
       }) {
    fs::create_directories(dir);
    StoreStream(c.edit);
    Debug::BeginCapture();
    UserData u;
    u.initDataStart();
    auto log = Debug::CapturedTexts();
    Debug::EndCapture();
    EXPECT_EQ(u.countDoneCapture, 9) << c.what;
    EXPECT_FALSE(u.onMusic) << c.what;
    EXPECT_EQ(u.listCharPriority, (std::vector<int>{14, 2})) << c.what;
    EXPECT_EQ(u.dailyHatId, c.wantHatId) << c.what;
    EXPECT_FALSE(fs::exists(SaveSystem::FilePath() + ".damaged")) << c.what;
    bool saidUnknown =
        std::find(log.begin(), log.end(), "Profile member addedLater is unknown to this version; skipped") !=
        log.end();
    // The message must appear in the row with the extra member and in no other: a missing member
    // is filled in without it.
    EXPECT_EQ(saidUnknown, std::string(c.what) == "one more member") << c.what;
  }
}

// One misfit rejects the whole file. In the third case countDoneCapture itself is sound and stored
// as 9, yet it loads as 0, and the file is set aside as .damaged.
TEST_F(UserDataTest, AnotherClassOrAWrongMemberTypeRejectsTheFile) {
  for (const auto& edit : std::vector<std::function<void(NrbfObject&)>>{
           [](NrbfObject& o) { o.className = "SettingsData"; },
           [](NrbfObject& o) {
             // The type and the value field that goes with it are changed together, so the stream
             // stays well formed and just the type is wrong for this member.
             Member(o, "countDoneCapture")->type = NrbfType::Boolean;
             Member(o, "countDoneCapture")->boolValue = true;
           },
           [](NrbfObject& o) {
             NrbfMember* m = Member(o, "listCharPriority");
             m->type = NrbfType::BooleanArray;
             m->boolArray = std::vector<bool>{true};
           },
       }) {
    // Emptying the folder removes the .damaged file of the previous round, which would otherwise
    // satisfy the check below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    StoreStream(edit);
    UserData u;
    u.initDataStart();
    EXPECT_EQ(u.countDoneCapture, 0);
    EXPECT_TRUE(u.onMusic);
    EXPECT_TRUE(fs::exists(SaveSystem::FilePath() + ".damaged"));
  }
}

TEST_F(UserDataTest, EmptyOrTooShortListsTakeTheirDefaults) {
  struct Case {
    const char* what;
    std::function<void(PlayerData&)> edit;
    // A function rather than an expected value, because the rows look at members of different
    // types. Some stored members also load under another name: isNewXoan1 ends up in
    // isNewXoan1New.
    std::function<bool(const UserData&)> holds;
  };
  using V = std::vector<int>;
  using B = std::vector<bool>;
  for (const Case& c : std::vector<Case>{
           {"dailyClothesIds empty", [](PlayerData& d) { d.dailyClothesIds = V{}; },
            [](const UserData& u) {
              return u.dailyClothesIds == V{12, 8};
            }},
           {"dailyClothesIds one entry", [](PlayerData& d) { d.dailyClothesIds = V{-1}; },
            [](const UserData& u) {
              // Two entries are needed, so a single -1 is replaced by the whole default and not
              // filled up to {-1, 8}.
              return u.dailyClothesIds == V{12, 8};
            }},
           {"dailyClothesIds given",
            [](PlayerData& d) {
              d.dailyClothesIds = V{-1, 8};
            },
            [](const UserData& u) {
              // With both entries present the list is kept, even though one of them is -1.
              return u.dailyClothesIds == V{-1, 8};
            }},
           {"isUnlockChar0", [](PlayerData& d) { d.isUnlockChar0 = B{}; },
            [](const UserData& u) { return u.isUnlockChar0 == B{true}; }},
           {"isUnlockChar1", [](PlayerData& d) { d.isUnlockChar1 = B{}; },
            [](const UserData& u) { return u.isUnlockChar1 == B{true}; }},
           {"isUnlockChar2", [](PlayerData& d) { d.isUnlockChar2 = B{}; },
            [](const UserData& u) { return u.isUnlockChar2 == B{true}; }},
           {"isNewXoan1", [](PlayerData& d) { d.isNewXoan1 = B{}; },
            [](const UserData& u) { return u.isNewXoan1New == B{false}; }},
           {"isNewXoan2", [](PlayerData& d) { d.isNewXoan2 = B{}; },
            [](const UserData& u) { return u.isNewXoan2New == B{false}; }},
           {"isNewBoxEarring", [](PlayerData& d) { d.isNewBoxEarring = B{}; },
            [](const UserData& u) { return u.isNewBoxEarringNew == B{true}; }},
           {"isOffHand", [](PlayerData& d) { d.isOffHand = B{}; },
            [](const UserData& u) { return u.isOffHand == B{false}; }},
           {"isOffHand given", [](PlayerData& d) { d.isOffHand = B{true}; },
            [](const UserData& u) { return u.isOffHand == B{true}; }},
           {"isNewHat empty", [](PlayerData& d) { d.isNewHat = V{}; },
            [](const UserData& u) { return u.isNewHat == Configs::DEFAULT_NEW_HAT; }},
           {"hatLockVideo empty", [](PlayerData& d) { d.hatLockVideo = V{}; },
            [](const UserData& u) { return u.hatLockVideo == Configs::HAT_LOCK_VIDEO; }},
       }) {
    // Each row starts without a file, so a store that failed could not be hidden by the profile of
    // the row before.
    fs::remove_all(dir);
    EXPECT_TRUE(c.holds(LoadAfterStoring(c.edit))) << c.what;
  }
}

// Entries that are no customers are dropped before the list is cut to six. From 9, 8, 7, 6, 5, 4,
// 3, 2 the first four go and 5, 4, 3, 2 remain; cutting first would have left just 5 and 4.
TEST_F(UserDataTest, StoredPriorityListKeepsOnlyCustomersAndIsNeverPadded) {
  struct Case {
    // Null and empty mean different things here: no value gives the default list, an empty one
    // stays empty.
    std::optional<std::vector<int>> stored;
    std::vector<int> want;
  };
  for (const Case& c : std::vector<Case>{
           {std::nullopt, {0, 1, 2, 3, 4, 5}},
           {std::vector<int>{}, {}},  // used up: the next customer is chosen at random
           {std::vector<int>{3, 4, 5}, {3, 4, 5}},
           {std::vector<int>{0, 7, 100, -1, 14}, {0, 14}},
           {std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2}, {5, 4, 3, 2}},
           {std::vector<int>{0, 1, 2, 3, 4, 5, 12, 13}, {0, 1, 2, 3, 4, 5}},
       }) {
    fs::remove_all(dir);
    auto u = LoadAfterStoring([&](PlayerData& d) { d.listCharPriority = c.stored; });
    EXPECT_EQ(u.listCharPriority, c.want);
  }
}

// The changed fields cover a flag, a number and lists with a negative entry. They already satisfy
// the loading rules, so loading must not alter them and the second file has to match the first
// byte for byte.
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

TEST_F(UserDataTest, EveryDamagedProfileIsKeptBesideTheOthers) {
  fs::create_directories(dir);
  const std::string path = SaveSystem::FilePath();
  for (const char* text : {"not a profile", "another bad start"}) {
    { std::ofstream(path) << text; }
    // The stream above is closed at the end of its block, so the whole text is in the file before
    // it is loaded.
    UserData u;
    // Set against the default on purpose: a failed load has to put the defaults over values
    // already in the object, not leave them alone.
    u.onSound = false;
    u.initDataStart();
    EXPECT_TRUE(u.onSound);  // defaults
    // The bad file is moved, not copied, so the path is free for the next save.
    EXPECT_FALSE(fs::exists(path));
  }
  auto text = [](const std::string& p) {
    auto b = ReadFileBytes(p);
    return b ? std::string(b->begin(), b->end()) : std::string("(none)");
  };
  // The first damaged file keeps the plain suffix and the next gets a number, so the second does
  // not replace the first.
  EXPECT_EQ(text(path + ".damaged"), "not a profile");
  EXPECT_EQ(text(path + ".damaged.2"), "another bad start");
}

TEST_F(UserDataTest, NewDayResetWithoutAStoredDateUsesTheDayOfMonth) {
  UserData u;
  // Only the day number is set and no full date is stored, so 5 is compared with the clock's day
  // of the month.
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
  // The test never saves by itself, so the file shows that the reset stores the profile.
  EXPECT_TRUE(fs::exists(SaveSystem::FilePath()));
}

// A claim stores the day number (the profile's format) and the full date beside it; with the date there,
// the same day number a month later is a new day. A profile from before the date was kept still works by
// the day number alone.
TEST_F(UserDataTest, ClaimTimelineComparesFullDatesOnceStored) {
  // The full date is kept in the preferences, so they are opened inside the test folder, which
  // TearDown deletes.
  PlayerPrefs::Open((dir / "prefs.json").string());
  auto on = [](int y, int m, int d) {
    Clock::Set(std::make_shared<FakeClock>(DateTime{y, m, d, 9, 0, 0, 0}));
  };
  UserData u;
  struct Step {
    int y, m, d;
    bool claim;     // claim if one is possible
    bool possible;  // a claim is possible on that day
  };
  // The steps build on each other. The last two do not claim, so both are compared with the claim
  // of 9 March 2027, whose day number they share.
  const Step timeline[] = {
      {2027, 3, 5, true, true},   // first claim
      {2027, 3, 5, true, false},  // the same day again
      {2027, 3, 9, true, true},   // days missed do not matter
      {2027, 4, 9, false, true},  // the same day number a month later is another day
      {2028, 4, 9, false, true},  // and a year later
  };
  for (const Step& s : timeline) {
    on(s.y, s.m, s.d);
    EXPECT_EQ(u.CheckNewDay(), s.possible) << s.y << "-" << s.m << "-" << s.d;
    // Asking a second time must give the same answer, since CheckNewDay alone records nothing.
    // SaveNewDayToLastDay stores the day, which makes the second step on 5 March come out false.
    if (s.claim && u.CheckNewDay()) u.SaveNewDayToLastDay();
  }
  EXPECT_EQ(u.lastDayLogin, 9);  // the profile keeps the day number

  // the new-day reset follows the same rule
  u.isClaimDailyReward = true;
  // The reset keeps its own day, apart from the claim's. After the reset on 5 May, 5 June has the
  // same day number and still has to reset, because the full dates differ.
  on(2027, 5, 5);
  u.ResetDataNewDay();
  EXPECT_FALSE(u.isClaimDailyReward);
  u.isClaimDailyReward = true;
  on(2027, 6, 5);
  u.ResetDataNewDay();
  EXPECT_FALSE(u.isClaimDailyReward);
  u.isClaimDailyReward = true;
  // The call before has recorded 5 June, so this one changes nothing and the flag set again just
  // above stays true.
  u.ResetDataNewDay();
  EXPECT_TRUE(u.isClaimDailyReward);  // same date: no reset
  // Closed before TearDown removes the folder that holds the preferences file.
  PlayerPrefs::Close();
}

// Only a well-formed list of numbers under the right name has an effect, and an empty one counts:
// it clears the list. No text, broken JSON, another name or entries that are not numbers leave the
// list as it was.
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
    // A new object for each row, so a list that is left alone shows as the default 0 to 5.
    UserData u;
    u.ApplyCharPriorityJson(c.json);
    EXPECT_EQ(u.listCharPriority, c.want) << c.json.value_or("(none)");
  }
  UserData u;
  // The same text is applied twice and just the flag changes: with false the list stays empty,
  // with true it is taken over.
  u.ApplyCharLockJson(R"({"listCharacterLock":[20,21]})", false);
  EXPECT_TRUE(u.listCharHomeLock.empty());  // later runs keep their list
  u.ApplyCharLockJson(R"({"listCharacterLock":[20,21]})", true);
  EXPECT_EQ(u.listCharHomeLock, (std::vector<int>{20, 21}));
  u.listCharHomeLock = {-17};
  // The two new characters are added after the entries already there, so -17 stays in front of 18
  // and 19.
  u.ApplyLockTwoNewCharacter(true);
  EXPECT_EQ(u.listCharHomeLock, (std::vector<int>{-17, 18, 19}));
}

}  // namespace

// Decoration data: the catalogues read from JSON, the ownership records in the
// preference store, and the shop's rules (what a cell shows, what a tap does,
// buying with hearts, whether anything is affordable).
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/data_manager.h"
#include "core/decor_record.h"
#include "core/game_events.h"
#include "decor/config_data_manager.h"
#include "decor/decor_shop.h"
#include "engine/bus/message_bus.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"

using DecorShop::CellState;
using DecorShop::TapAction;
using engine::PlayerPrefs;

namespace {

// Values for a row's Status as the cell table below uses them: an unowned row is had for hearts at
// 3, for a video at 1, and offers no tap at 2. A row at 0 needs no ownership, and a number outside
// this set is treated like 0.
constexpr int kUnlock = 0, kReward = 1, kDaily = 2, kCoin = 3;

// The preference store is wiped before and after each test because records outlive the manager
// that wrote them. The member manager is not started here, so a test can first set the theme or
// fill the store and only then load.
class DecorDataTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefs::Close();
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  // Gives the key a record is saved under. It differs from the bare name, which the round-trip
  // test relies on when it checks that the bare key stays absent.
  static std::string Key(const char* name) { return DecorRecord::KeyFor(name); }
  DataManager data;
};

TEST_F(DecorDataTest, CatalogueKeepsArrayOrderFirstOfDuplicatesAndAnswersUnknownWithNothing) {
  DecorConfigDataManager m("Json/Test");
  // Five rows go in and three come out: the second row with Id 5 and the row with no Id are
  // dropped, and the others keep the array's order rather than being sorted.
  m.InitFromText(R"([{"Id":5,"Status":3,"Cost":40,"IsNew":true},
                     {"Id":1,"Status":0,"Cost":0,"IsNew":false},
                     {"Id":5,"Status":0,"Cost":1,"IsNew":false},
                     {"Status":1},
                     {"Id":2,"Status":1,"Cost":7,"IsNew":false}])");
  std::vector<int> ids;
  for (const auto& r : m.GetDictionary()) ids.push_back(r.Id);
  EXPECT_EQ(ids, (std::vector<int>{5, 1, 2}));
  ASSERT_NE(m.GetConfigDataById(5), nullptr);
  // Cost 40 belongs to the first row with Id 5. A result of 1 would mean the later duplicate had
  // replaced it.
  EXPECT_EQ(m.GetConfigDataById(5)->Cost, 40);
  EXPECT_TRUE(m.GetConfigDataById(5)->IsNew);
  EXPECT_EQ(m.GetConfigDataById(9), nullptr);
  // a theme number without a row falls back to the first row for display
  EXPECT_EQ(m.ShownId(2), 2);
  // First means first in the array, so the missing 3 gives 5 and not the lowest Id, 1.
  EXPECT_EQ(m.ShownId(3), 5);
  // A new load replaces the old rows even when the text cannot be parsed. With no first row left
  // to fall back on, ShownId answers -1.
  m.InitFromText("not json");
  EXPECT_TRUE(m.GetDictionary().empty());
  EXPECT_EQ(m.ShownId(0), -1);
}

TEST_F(DecorDataTest, ShippedCataloguesHaveUniqueIdsAndEveryPicture) {
  namespace fs = std::filesystem;
  const DecorIndex all[] = {DecorIndex::BG, DecorIndex::TABLE, DecorIndex::CHAIR, DecorIndex::TOOL};
  const std::string saved = engine::Resources::root();
  engine::Resources::SetRoot(SALON_ASSET_DIR);
  // The shared catalogues are reset once the root points at the shipped assets, so Instance() does
  // not hand back rows loaded under another root. The reset after the loop keeps the shipped rows
  // from reaching later tests.
  ConfigDataManager::Reset();
  ConfigDataManager& c = ConfigDataManager::Instance();
  for (DecorIndex i : all) {
    const auto& m = c.For(i);
    std::ifstream f(fs::path(SALON_ASSET_DIR) / (m.jsonPath() + ".json"));
    nlohmann::json raw = nlohmann::json::parse(f);
    std::set<int> seen;
    // The raw file is checked as well, because the loader drops duplicates silently. A row without
    // an Id makes at() throw, which also fails the test.
    for (const auto& r : raw) EXPECT_TRUE(seen.insert(r.at("Id").get<int>()).second) << m.jsonPath();
    // Equal sizes show that the loader lost no row on the way.
    ASSERT_EQ(m.GetDictionary().size(), raw.size()) << m.jsonPath();
    for (const auto& row : m.GetDictionary()) {
      // An empty name means there is no picture to look for, so only names that are given must
      // exist as files.
      for (const std::string& pic : {DecorShop::PreviewSprite(i, row.Id), DecorShop::SceneSprite(i, row.Id)})
        if (!pic.empty()) {
          EXPECT_TRUE(fs::exists(fs::path(SALON_ASSET_DIR) / (pic + ".png"))) << pic;
        }
    }
  }
  ConfigDataManager::Reset();
  engine::Resources::SetRoot(saved);
}

TEST_F(DecorDataTest, SpriteNamesCountFromOneWithoutLeadingZeros) {
  EXPECT_EQ(DecorShop::SceneSprite(DecorIndex::CHAIR, 2), "DecorLayer/Chair/chair3");
  // Ids start at 0 and picture numbers at 1, so id 9 becomes 10. Together with id 2 giving chair3,
  // this covers both one and two digits without padding.
  EXPECT_EQ(DecorShop::SceneSprite(DecorIndex::CHAIR, 9), "DecorLayer/Chair/chair10");
  EXPECT_EQ(DecorShop::SceneSprite(DecorIndex::TABLE, 0), "DecorLayer/Table/table1");
  EXPECT_EQ(DecorShop::SceneSprite(DecorIndex::BG, 11), "DecorLayer/BackgroundPhoto/bgPhotoRoom12");
  EXPECT_EQ(DecorShop::PreviewSprite(DecorIndex::CHAIR, 9), "DecorLayer/ChairPreview/uiChair10");
  EXPECT_EQ(DecorShop::PreviewSprite(DecorIndex::BG, 2), "DecorLayer/BackgroundPreview/uiBg3");
  EXPECT_EQ(DecorShop::PreviewSprite(DecorIndex::TOOL, 0), "DecorLayer/ToolPreview/ToolPreview1");
}

TEST_F(DecorDataTest, FreshInstallUsesTheStoredThemeAndOwnsNothing) {
  // The theme has to be set before Start, which loads the records. Only the background takes its
  // first CurrentUseId from the theme; the chair starts at 0.
  data.SetThemeType(2);
  data.Start();
  EXPECT_EQ(data.BackgroundDataManager.CurrentUseId, 2);
  EXPECT_EQ(data.ChairDataManager.CurrentUseId, 0);
  for (DecorRecord* r :
       {&data.BackgroundDataManager, &data.TableDataManager, &data.ChairDataManager, &data.ToolDataManager}) {
    EXPECT_TRUE(r->ListUnlockedId.empty());
    EXPECT_TRUE(r->ListClickedId.empty());
  }
  // nothing is written until the first change, so a later theme still decides the fresh record
  EXPECT_FALSE(PlayerPrefs::HasKey(Key("BackgroundDataSaveName")));
  data.SetThemeType(0);
  // With no record stored, loading again consults the theme again, so the id moves from 2 to 0.
  data.LoadBackgroundData();
  EXPECT_EQ(data.BackgroundDataManager.CurrentUseId, 0);
}

TEST_F(DecorDataTest, RecordsRoundTripUnderThePathKey) {
  data.Start();
  data.ChairDataManager.SetUnlocked(4);
  data.ChairDataManager.SetUnlocked(4);  // owned already: unchanged list, still written
  data.ChairDataManager.SetClicked(4);
  data.ChairDataManager.Use(4);
  data.BackgroundDataManager.UseBackground(7);
  // The whole text is compared, so the order of the members and the lack of spaces are part of the
  // stored format.
  EXPECT_EQ(PlayerPrefs::GetString(Key("ChairDataSaveName")),
            R"({"ListUnlockedId":[4],"ListClickedId":[4],"CurrentUseId":4})");
  EXPECT_FALSE(PlayerPrefs::HasKey("ChairDataSaveName"));
  // The second manager shares only the store with the first, so what it reports must have been
  // saved by the setters themselves. The table was not changed and therefore still gives 0.
  DataManager again;
  again.Start();
  EXPECT_EQ(again.ChairDataManager.ListUnlockedId, (std::vector<std::int32_t>{4}));
  EXPECT_TRUE(again.ChairDataManager.IsClicked(4));
  EXPECT_EQ(again.ChairDataManager.CurrentUseId, 4);
  EXPECT_EQ(again.BackgroundDataManager.CurrentUseId, 7);
  EXPECT_EQ(again.TableDataManager.CurrentUseId, 0);
}

TEST_F(DecorDataTest, StoredRecordsOfEveryShape) {
  struct Case {
    const char* name;
    const char* pathKeyText;  // null: absent
    const char* bareKeyText;  // null: absent
    std::vector<std::int32_t> unlocked;
    int current;
  };
  // A record is taken whole or not at all: the cases with a wrong type or an oversized id also
  // carry CurrentUseId 1, yet 0 is expected. The id 99999999999 does not fit in 32 bits, whose
  // signed limit is 2147483647. Duplicates are no error: [1,1,5,1] loads as {1, 5}, in order of
  // first appearance.
  const Case cases[] = {
      {"bare name accepted",
       nullptr,
       R"({"ListUnlockedId":[2],"ListClickedId":[],"CurrentUseId":2})",
       {2},
       2},
      {"path form wins",
       R"({"ListUnlockedId":[3],"CurrentUseId":3})",
       R"({"ListUnlockedId":[2],"CurrentUseId":2})",
       {3},
       3},
      {"duplicates dropped",
       R"({"ListUnlockedId":[1,1,5,1],"ListClickedId":[5,5],"CurrentUseId":5})",
       nullptr,
       {1, 5},
       5},
      {"not json", "{broken", nullptr, {}, 0},
      {"wrong types", R"({"ListUnlockedId":"1,2","CurrentUseId":1})", nullptr, {}, 0},
      {"id out of range", R"({"ListUnlockedId":[99999999999],"CurrentUseId":1})", nullptr, {}, 0},
      {"not an object", "[1,2]", nullptr, {}, 0},
  };
  for (const Case& c : cases) {
    // Without this wipe a key left by the previous case could answer for one that is meant to be
    // absent.
    PlayerPrefs::DeleteAll();
    if (c.pathKeyText) PlayerPrefs::SetString(Key("TableDataSaveName"), c.pathKeyText);
    if (c.bareKeyText) PlayerPrefs::SetString("TableDataSaveName", c.bareKeyText);
    DataManager d;
    d.LoadTableData();
    EXPECT_EQ(d.TableDataManager.ListUnlockedId, c.unlocked) << c.name;
    EXPECT_EQ(d.TableDataManager.CurrentUseId, c.current) << c.name;
    if (c.pathKeyText) {
      // Loading does not write back, so even text with duplicates keeps its exact form although
      // the record in memory is already reduced.
      EXPECT_EQ(PlayerPrefs::GetString(Key("TableDataSaveName")), c.pathKeyText) << c.name;
    }
  }
  // the unreadable text stays until the first change replaces it
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetString(Key("TableDataSaveName"), "{broken");
  DataManager d;
  d.LoadTableData();
  // The failed load left empty lists, so this change saves a complete new record built from them.
  d.TableDataManager.Use(1);
  EXPECT_EQ(PlayerPrefs::GetString(Key("TableDataSaveName")),
            R"({"ListUnlockedId":[],"ListClickedId":[],"CurrentUseId":1})");
}

TEST_F(DecorDataTest, CellStateAndTapByStatusOwnershipAndUse) {
  // In the expected CellState the first flag goes with the row in use, the second with an unowned
  // coin or video row, the third with coin and the fourth with video. The last follows IsNew and
  // is off once the item is clicked.
  struct Case {
    const char* name;
    DecorConfigData row;
    std::vector<std::int32_t> unlocked, clicked;
    int inUse;
    CellState shown;
    TapAction tap;
    bool usable;
  };
  // Each row is given as Id, Status, Cost, IsNew. The item in use is usable but has no tap action,
  // since it is already on. The row with status 9 can be used unowned, and its cost of 10 is not
  // asked for.
  const Case cases[] = {
      {"in use beats owned and price",
       {3, kCoin, 50, true},
       {3},
       {},
       3,
       {true, false, false, false, true},
       TapAction::Nothing,
       true},
      {"coin not owned",
       {3, kCoin, 50, false},
       {},
       {},
       0,
       {false, true, true, false, false},
       TapAction::SpendHearts,
       false},
      {"coin owned", {3, kCoin, 50, false}, {3}, {}, 0, {}, TapAction::Use, true},
      {"video not owned",
       {4, kReward, 0, true},
       {},
       {},
       0,
       {false, true, false, true, true},
       TapAction::WatchVideo,
       false},
      {"video owned, clicked", {4, kReward, 0, true}, {4}, {4}, 0, {}, TapAction::Use, true},
      {"daily not owned", {5, kDaily, 0, false}, {}, {}, 0, {}, TapAction::Nothing, false},
      {"free", {6, kUnlock, 0, true}, {}, {}, 0, {false, false, false, false, true}, TapAction::Use, true},
      {"unknown status is free", {7, 9, 10, false}, {}, {}, 0, {}, TapAction::Use, true},
  };
  for (const Case& c : cases) {
    DecorRecord r;
    // The fields are filled directly because the setters would also save the record.
    r.ListUnlockedId = c.unlocked;
    r.ListClickedId = c.clicked;
    r.CurrentUseId = c.inUse;
    EXPECT_EQ(DecorShop::StateOf(c.row, r), c.shown) << c.name;
    EXPECT_EQ(DecorShop::ActionFor(c.row, r), c.tap) << c.name;
    EXPECT_EQ(DecorShop::IsUsable(c.row, r), c.usable) << c.name;
  }
}

class DecorShopTest : public DecorDataTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it empties the store that Start reads.
    DecorDataTest::SetUp();
    data.Start();
    // The chairs get fixed prices here, so the purchases below do not depend on the shipped files:
    // 0 is free, 2 costs 300, 3 has a negative price and 4 costs 900.
    catalogue.ChairConfigDataManager.InitFromText(
        R"([{"Id":0,"Status":0,"Cost":0,"IsNew":false},{"Id":2,"Status":3,"Cost":300,"IsNew":true},
            {"Id":3,"Status":3,"Cost":-20,"IsNew":false},{"Id":4,"Status":3,"Cost":900,"IsNew":false}])");
  }
  ConfigDataManager catalogue;
};

TEST_F(DecorShopTest, ExactlyCostBuysSavesBeforeTakingHeartsAndPutsInUse) {
  data.SetTotalHeart(300);
  data.ChairDataManager.SetUnlocked(3);  // the free-priced one is owned already
  std::vector<int> chairs;
  std::string storedWhenPaid;
  auto& bus = engine::MessageBus::Default();
  auto a = bus.Subscribe<ChangeDecorChairEvent>(
      [&](const ChangeDecorChairEvent& e) { chairs.push_back(e.DecorChairId); });
  auto b = bus.Subscribe<ChangeHeartValueEvent>([&](const ChangeHeartValueEvent&) {
    // The store is read inside the heart message, since a look after the purchase could not tell
    // whether saving or paying came first.
    storedWhenPaid = PlayerPrefs::GetString(Key("ChairDataSaveName"));
  });
  // The balance equals the price, 300 against 300, so the comparison must include equality.
  EXPECT_TRUE(DecorShop::CanBuyDecor(data, catalogue));
  EXPECT_TRUE(DecorShop::SpendHeartToUnlock(data, DecorIndex::CHAIR,
                                            *catalogue.ChairConfigDataManager.GetConfigDataById(2)));
  EXPECT_EQ(data.TotalHeart(), 0);
  // The new id is appended after the 3 owned before, giving [3,2].
  EXPECT_NE(storedWhenPaid.find("\"ListUnlockedId\":[3,2]"), std::string::npos) << storedWhenPaid;
  EXPECT_EQ(data.ChairDataManager.CurrentUseId, 2);
  EXPECT_TRUE(data.ChairDataManager.IsClicked(2));
  // One entry means the purchase announced the chair exactly once.
  EXPECT_EQ(chairs, (std::vector<int>{2}));
  // No hearts are left, chairs 2 and 3 are owned, and chair 4 costs 900.
  EXPECT_FALSE(DecorShop::CanBuyDecor(data, catalogue));
  // too few hearts: nothing changes
  EXPECT_FALSE(DecorShop::SpendHeartToUnlock(data, DecorIndex::CHAIR,
                                             *catalogue.ChairConfigDataManager.GetConfigDataById(4)));
  EXPECT_EQ(data.TotalHeart(), 0);
  EXPECT_FALSE(data.ChairDataManager.IsUnlocked(4));
  EXPECT_EQ(data.ChairDataManager.CurrentUseId, 2);
}

TEST_F(DecorShopTest, NegativeCostCostsNothingAndVideoUnlockOwnsAndUses) {
  data.SetTotalHeart(5);
  EXPECT_TRUE(DecorShop::SpendHeartToUnlock(data, DecorIndex::CHAIR,
                                            *catalogue.ChairConfigDataManager.GetConfigDataById(3)));
  // The price of -20 is charged as 0; subtracting it as it stands would raise the balance from 5
  // to 25.
  EXPECT_EQ(data.TotalHeart(), 5);
  // This path takes only the kind and the id, with no row and no price, and still marks the item
  // owned, clicked and in use.
  DecorShop::UnlockByVideo(data, DecorIndex::TABLE, 6);
  EXPECT_TRUE(data.TableDataManager.IsUnlocked(6));
  EXPECT_TRUE(data.TableDataManager.IsClicked(6));
  EXPECT_EQ(data.TableDataManager.CurrentUseId, 6);
}

}  // namespace

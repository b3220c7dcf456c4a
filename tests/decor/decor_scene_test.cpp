// The decoration in the scene: the pieces follow the change messages, the
// wall's slides land on fixed heights however they overlap, and the
// decoration button's dot follows every change of the wallet.
#include "core/data_manager.h"
#include "core/game_events.h"
#include "decor/btn_decor_controller.h"
#include "decor/config_data_manager.h"
#include "decor/decor_pieces.h"
#include "engine/bus/message_bus.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class DecorSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefs::Close();
    PlayerPrefs::DeleteAll();
    _root = Resources::root();
    Resources::SetRoot(SALON_ASSET_DIR);
    ConfigDataManager::Reset();
    DataManager::Get().Start();
  }
  void TearDown() override {
    ConfigDataManager::Reset();
    Resources::SetRoot(_root);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  std::string _root;
};

TEST_F(DecorSceneTest, ChairFollowsTheChangeMessageWithItsOwnNumbering) {
  Node* n = Node::Create("Chair");
  auto* sr = n->AddComponent<SpriteRenderer>();
  n->AddComponent<ChairGameplay>();
  Frames(1);
  ASSERT_TRUE(sr->sprite);
  EXPECT_EQ(sr->sprite->name, "chair1");
  MessageBus::Default().Publish(ChangeDecorChairEvent{2});
  EXPECT_EQ(sr->sprite->name, "chair3");
  // an inactive chair misses the message and catches up with the record when shown again
  n->SetActive(false);
  DataManager::Get().ChairDataManager.Use(4);
  MessageBus::Default().Publish(ChangeDecorChairEvent{4});
  n->SetActive(true);
  Frames(1);
  EXPECT_EQ(sr->sprite->name, "chair5");
}

TEST_F(DecorSceneTest, BackdropShowsTheFirstRowForAThemeWithoutOne) {
  DataManager::Get().BackgroundDataManager.Use(77);
  Node* n = Node::Create("PhotoRoom");
  auto* sr = n->AddComponent<SpriteRenderer>();
  n->AddComponent<BackgroundPhotoRoom>();
  Frames(1);
  ASSERT_TRUE(sr->sprite);
  EXPECT_EQ(sr->sprite->name, "bgPhotoRoom1");
}

TEST_F(DecorSceneTest, WallSlidesToFixedHeightsEvenWhenMovesOverlap) {
  Node* n = Node::Create("BG");
  n->SetPosition({2, -1, 0});
  auto* wall = n->AddComponent<BackgroundGameplay>();
  wall->MoveUp(350);
  Frames(60);
  EXPECT_NEAR(n->position().y, 2.5f, 1e-4);
  // closed and reopened before the first slide ends: still rest and rest + 3.5, never beyond
  wall->MoveDown(350);
  Frames(10);
  wall->MoveUp(350);
  Frames(10);
  wall->MoveUp(350);
  Frames(60);
  EXPECT_NEAR(n->position().y, 2.5f, 1e-4);
  wall->MoveDown(350);
  Frames(60);
  EXPECT_NEAR(n->position().y, -1.0f, 1e-4);
  EXPECT_NEAR(n->position().x, 2.0f, 1e-4);
}

TEST_F(DecorSceneTest, NoticeDotFollowsEveryHeartChange) {
  Node* button = Node::Create("BtnDecor");
  Node* dot = Node::Create("Noti", button);
  auto* c = button->AddComponent<BtnDecorController>();
  c->_objNoti = dot;
  c->Check();
  EXPECT_FALSE(dot->activeSelf());
  // the cheapest heart item of the shipped catalogues costs 100
  const struct {
    int add;
    bool shown;
  } steps[] = {{99, false}, {1, true}, {-1, false}, {501, true}, {-600, false}};
  for (const auto& s : steps) {
    DataManager::Get().AddHeart(s.add);
    EXPECT_EQ(dot->activeSelf(), s.shown) << "after adding " << s.add;
  }
  DataManager::Get().AddHeart(100);
  EXPECT_TRUE(dot->activeSelf());
  // everything at that price owned: nothing left to buy for 100
  for (DecorIndex i : {DecorIndex::BG, DecorIndex::TABLE, DecorIndex::CHAIR, DecorIndex::TOOL})
    for (const auto& row : ConfigDataManager::Instance().For(i).GetDictionary())
      if (row.Status == 3 && row.Cost <= 100) {
        DecorRecord& r = i == DecorIndex::BG      ? DataManager::Get().BackgroundDataManager
                         : i == DecorIndex::TABLE ? DataManager::Get().TableDataManager
                         : i == DecorIndex::CHAIR ? DataManager::Get().ChairDataManager
                                                  : DataManager::Get().ToolDataManager;
        r.SetUnlocked(row.Id);
      }
  DataManager::Get().AddHeart(0);
  EXPECT_FALSE(dot->activeSelf());
}

}  // namespace

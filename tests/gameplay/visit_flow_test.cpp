// The visit's flow in the real game: a customer brought in, pages turned,
// the photo view and back, replay, the next customer and the way home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "decor/decor_layer_controller.h"
#include "engine/input/input_feed.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/home_ui_controller.h"
#include "picker/page_swiper.h"
#include "styling/background_capture_controller.h"
#include "styling/char_controller.h"
#include "styling/face_controller.h"
#include "styling/game_controller.h"
#include "styling/head_controller.h"

using namespace engine;

namespace {

class VisitFlowTest : public GameBootTest {
 protected:
  void StartVisit(int id) {
    served["option_ui_select_item"] = "1";  // the bag layout: 3.5 units of background a page on a phone
    SkipLessons();
    ASSERT_TRUE(BootToHome());
    home()->StartVisit(id, true);  // as a portrait tap: home away, blocker, the customer 0.66 s later
    Run(2);
    gc = gm()->gameController;
    ui = gm()->gamePlayUI;
    picker = PageSwiper::Instance;
    ASSERT_TRUE(gc && ui && picker);
  }
  void TurnPages(int n) {
    for (int i = 0; i < n; ++i) {
      picker->OnClickNext();
      Run(1.1f);
    }
  }
  float BgX() const { return gc->BG->position().x; }

  GameController* gc = nullptr;
  GamePlayUIController* ui = nullptr;
  PageSwiper* picker = nullptr;
};

TEST_F(VisitFlowTest, AVisitBegunWhileACustomerSitsSeatsOnlyTheNewOne) {
  StartVisit(18);
  CharController* first = gc->character;
  ASSERT_TRUE(first);
  gc->Init(GameController::kSelfieId, false);  // the selfie view's shot while she is in the chair
  Run(0.1f);
  const auto seated = gc->characterHolder->GetComponentsInChildren<CharController>();
  ASSERT_EQ(seated.size(), 1u);
  EXPECT_EQ(seated[0], gc->character);
  EXPECT_EQ(gc->charIDChoice, GameController::kSelfieId);
}

TEST_F(VisitFlowTest, BackFromThePhotoPutsTheBackgroundOnPageOneWithThePicker) {
  StartVisit(0);
  EXPECT_FLOAT_EQ(BgX(), 10.5f);
  TurnPages(3);
  EXPECT_EQ(picker->_currentPage, 4);
  EXPECT_NEAR(BgX(), 10.5f - 3 * 3.5f, 1e-3f);
  picker->HandleTakePicture();
  ui->ResetState(false);
  EXPECT_FALSE(gc->IsStart());
  ui->OnClickBack();
  Run(0.1f);
  EXPECT_TRUE(gc->IsStart());
  EXPECT_EQ(picker->_currentPage, 1);
  EXPECT_FLOAT_EQ(BgX(), 10.5f);
}

TEST_F(VisitFlowTest, ReplayRebuildsTheCustomerAndKeepsThePage) {
  StartVisit(3);
  TurnPages(2);
  Node* before = gc->characterNode;
  gc->itemUsed[4] = true;
  ui->ReplayFunc();
  Run(0.2f);
  EXPECT_EQ(gc->charIDChoice, 3);
  EXPECT_NE(gc->characterNode, nullptr);
  EXPECT_NE(gc->characterNode, before);
  EXPECT_FALSE(gc->itemUsed[4]);
  EXPECT_EQ(picker->_currentPage, 3);
  EXPECT_NEAR(BgX(), 10.5f - 2 * 3.5f, 1e-3f);
  EXPECT_EQ(EventCount("start_level_004"), 2);
}

TEST_F(VisitFlowTest, NextCustomerComesFromThePriorityList) {
  StartVisit(0);
  EXPECT_EQ(gm()->userData->listCharPriority, (std::vector<int>{1, 2, 3, 4, 5}));
  ui->HandleNextCharacter();
  Run(1.2f);
  EXPECT_EQ(gc->charIDChoice, 1);
  EXPECT_EQ(EventCount("ev_choose_character_2"), 1);
  EXPECT_EQ(EventCount("start_level_002"), 1);
  EXPECT_EQ(gm()->userData->listCharPriority, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_TRUE(gc->IsStart());
  EXPECT_EQ(picker->_currentPage, 1);
}

TEST_F(VisitFlowTest, SelfieVisitUsesTheFirstCustomersTemplate) {
  StartVisit(100);
  EXPECT_EQ(gc->charIDChoice, 100);
  ASSERT_NE(gc->character, nullptr);
  EXPECT_EQ(gc->character->customerId, 0);
  EXPECT_EQ(EventCount("start_level_100"), 1);
  EXPECT_EQ(EventCount("start_level_001"), 0);
}

TEST_F(VisitFlowTest, AFirstPhotoTakenMakesLaterVisitsStartLowAndTapsStayUnderTheOldCap) {
  served["use_decor_system"] = "false";
  StartVisit(0);
  EXPECT_EQ(gc->pictureScore, 100);
  gm()->DataManager->SetIsDoneFirstCapture(true);
  ui->HandleNextCharacter();
  Run(1.2f);
  EXPECT_EQ(gc->pictureScore, 50);
  for (int i = 0; i < 40; ++i) gc->RandomScoreAdd();
  EXPECT_EQ(gc->pictureScore, 100);
}

TEST_F(VisitFlowTest, ABareHandPullsAFaceButShowsNoReplay) {
  StartVisit(0);
  ASSERT_EQ(gc->_typeChoice, ITEM_TYPE::NULL_);
  InputFeed::Press({540, 1300});
  Frames(2);
  EXPECT_TRUE(gc->_isTouch);
  EXPECT_EQ(gc->character->head->face->actionType, ACTION_TYPE::hold);
  InputFeed::Release();
  Frames(2);
  EXPECT_FALSE(ui->_btnReplayV1->node()->activeSelf());
  gc->_typeChoice = ITEM_TYPE::comb;
  InputFeed::Press({540, 1300});
  Frames(2);
  InputFeed::Release();
  Frames(2);
  EXPECT_TRUE(ui->_btnReplayV1->node()->activeSelf());
  EXPECT_TRUE(gc->itemUsed[4]);
}

// The salon wall, the photo room and the first backdrop hold no pixels while the home screen is up: a visit
// decodes them as their files are, and the way home lets them go again.
TEST_F(VisitFlowTest, TheSalonsBigPicturesAreHeldOnlyDuringAVisit) {
  SkipLessons();
  ASSERT_TRUE(BootToHome());
  gc = gm()->gameController;
  ASSERT_TRUE(gc && gc->BG && gc->photoRoom);
  const auto pictures = [&] {
    return std::vector<std::shared_ptr<Sprite>>{gc->BG->GetComponent<SpriteRenderer>()->sprite,
                                                gc->photoRoom->GetComponent<SpriteRenderer>()->sprite,
                                                BackgroundCaptureController::FirstBackdrop()};
  };
  for (const auto& s : pictures()) {
    ASSERT_TRUE(s && s->texture);
    EXPECT_TRUE(s->texture->pixelsDeferred()) << s->texture->name;
  }
  home()->StartVisit(2, true);
  Run(2);
  ui = gm()->gamePlayUI;
  ASSERT_TRUE(ui && PageSwiper::Instance);
  PageSwiper::Instance->HandleTakePicture();  // the photo: the room and the backdrop behind the customer
  Run(1.5f);
  ASSERT_TRUE(gc->photoRoom->activeSelf());
  for (const auto& s : pictures()) {
    SCOPED_TRACE(s->texture->name);
    const DecodedPicture file = PictureDecoder::DecodeNow(s->texture->name);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(s->texture->rawData(), file.rgba);
  }
  ui->BackHomeFunc();
  for (const auto& s : pictures()) EXPECT_TRUE(s->texture->pixelsDeferred()) << s->texture->name;
}

// The visit's start in both layouts of the picker and the background chooser (bags, or boxes and a row).
class VisitStartTest : public VisitFlowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    Resources::WatchDecodes(nullptr);
    VisitFlowTest::TearDown();
  }
};

TEST_P(VisitStartTest, TheFramesAfterAPortraitTapDecodeNoPictureThemselves) {
  const bool bags = GetParam();
  served["option_ui_select_item"] = bags ? "1" : "0";
  served["option_ui_select_background"] = bags ? "1" : "0";
  Resources::UnloadUnusedAssets();  // nothing left decoded by an earlier test
  SkipLessons();
  ASSERT_TRUE(BootToHome());
  std::vector<std::string> decodedHere;
  Resources::WatchDecodes([&](const std::string& path) { decodedHere.push_back(path); });
  // the first visit builds the picker and the chooser as well, the second only brings her customer
  for (int id : {3, 14}) {
    SCOPED_TRACE(id);
    decodedHere.clear();
    home()->StartVisit(id, true);
    Run(2);
    gc = gm()->gameController;
    ASSERT_TRUE(gc && gc->IsStart() && gc->character);
    EXPECT_EQ(gc->character->customerId, id);
    EXPECT_EQ(PageSwiper::IsBagLayout(), bags);
    EXPECT_TRUE(decodedHere.empty()) << "decoded on the main thread: "
                                     << ::testing::PrintToString(decodedHere);
    gm()->gamePlayUI->BackHomeFunc();
    Run(1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, VisitStartTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Bags" : "Boxes"; });

TEST_F(VisitFlowTest, HomeEmptiesTheChair) {
  StartVisit(2);
  ui->BackHomeFunc();
  Run(0.2f);
  EXPECT_FALSE(gc->IsStart());
  EXPECT_EQ(gc->characterNode, nullptr);
  EXPECT_EQ(gc->charIDChoice, -1);
  EXPECT_FALSE(gc->chair->activeSelf());
  EXPECT_FALSE(gm()->uiController->GamePlayUI->activeSelf());
  EXPECT_TRUE(home()->node()->activeSelf());
  EXPECT_EQ(gm()->characterHolder->childCount(), 0);
}

TEST_F(VisitFlowTest, ACustomerRemovedBehindTheControllersBackIsForgotten) {
  StartVisit(1);
  gc->_typeChoice = ITEM_TYPE::water;
  InputFeed::Press({540, 1300});
  Frames(2);
  ASSERT_TRUE(gc->character && gc->characterNode);
  // the way the home screen clears the chair: every child of the holder, the controller not told
  std::vector<Node*> seated;
  for (const auto& child : gm()->characterHolder->children()) seated.push_back(child.get());
  for (Node* n : seated) Node::Destroy(n);
  Frames(1);
  EXPECT_EQ(gc->character.Get(), nullptr);
  EXPECT_EQ(gc->characterNode.Get(), nullptr);
  // everything that reaches for the customer later finds none: the held stroke, the release, the sways
  // of a page turn, the hop out and back, and a replay that seats a fresh one
  Frames(2);
  InputFeed::Release();
  Frames(2);
  picker->OnClickNext();
  gc->MoveOutCharacter();
  gc->MoveInCharacter();
  Run(1.1f);
  EXPECT_EQ(gc->characterNode.Get(), nullptr);
  ui->ReplayFunc();
  Run(0.2f);
  ASSERT_TRUE(gc->character && gc->characterNode);
  EXPECT_EQ(gc->characterNode->parent(), gm()->characterHolder);
}

TEST_F(VisitFlowTest, TheDecorationScreenTakesEveryCornerButtonAwayAndGivesThemBack) {
  served["use_decor_system"] = "true";
  StartVisit(2);
  auto screens = ui->node()->parent()->GetComponentsInChildren<DecorLayerController>(true);
  ASSERT_EQ(screens.size(), 1u);
  const std::vector<Button*> corner = {ui->_btnHomeV1, ui->_btnDecor, ui->btnShopTheme, ui->btnSwapTheme,
                                       ui->btnUndo};
  auto scale = [](Button* b) { return b->node()->localScale().x; };
  ui->OnClickBtnDecor();
  Run(1.2f);
  ASSERT_TRUE(ui->IsDecorLayerShowing());
  for (Button* b : corner)
    EXPECT_LT(scale(b), 0.01f) << b->node()->name << " shows over the decoration screen";
  screens[0]->OnClickBtnBack();
  Run(2);
  for (Button* b : corner) EXPECT_NEAR(scale(b), 1, 0.01f) << b->node()->name;
}

}  // namespace

// The tool controller's rules and touch phases on a bare salon: a camera
// over the world origin, the finger follower, and an interface strip over
// the bottom 510 pixels standing in for the picker.
#include "styling/game_controller.h"

#include <gtest/gtest.h>

#include "core/define.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "kit/audio_manager.h"

using namespace engine;

namespace {

// World y to screen pixels on the 1080x1920 screen (100 pixels per unit, origin in the middle).
float ScreenY(float worldY) {
  // The bottom edge at -9.6 becomes pixel 0, and the play area's floor at -4.5 becomes pixel 510,
  // exactly the top of the picker strip.
  return (worldY + 9.6f) * 100;
}
// World x from -5.4 to 5.4 covers pixels 0 to 1080.
float ScreenX(float worldX) {
  return (worldX + 5.4f) * 100;
}

// The camera's half height of 9.6 shows 19.2 units on 1920 pixels. ScreenX and ScreenY rely on
// those 100 pixels per unit, so the camera size and the two helpers have to change together.
class GameControllerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Node* camNode = Node::Create("Main Camera");
    camNode->tag = "MainCamera";
    camNode->SetPosition({0, 0, -10});
    camNode->AddComponent<Camera>()->orthographicSize = 9.6f;
    Node* root = Node::Create("GameController");
    gc = root->AddComponent<GameController>();
    gc->_mouseObject = Node::Create("MouseObject", root);
    // Starts hidden, so an active follower in a test means that a press was accepted.
    gc->_mouseObject->SetActive(false);
    Canvas* canvas = MakeCanvas();
    // the picker strip: the bottom 510 pixels are an interface control
    strip = MakeImage("Strip", canvas->node(), {0, -960 + 255}, {1080, 510});
    // Comes last, when the camera, the follower and the strip are in place. A press is not kept
    // while the visit is stopped.
    gc->SetIsStart(true);
  }

  // A press that lands at a world point (the finger follower's parent sits at the origin).
  void PressAt(float x, float y) { Press({ScreenX(x), ScreenY(y)}); }
  void MoveToWorld(float x, float y) { MoveTo({ScreenX(x), ScreenY(y)}, 2); }

  GameController* gc = nullptr;
  Image* strip = nullptr;
};

TEST(GameControllerRules, PlayAreaFloorIsIncluded) {
  struct Case {
    float y;
    bool play;
  };
  // The area has a floor but no ceiling within the screen: 9 still counts, close to the top edge
  // at 9.6.
  for (const Case& c :
       {Case{-4.5f, true}, Case{-4.51f, false}, Case{0, true}, Case{-9, false}, Case{9, true}})
    EXPECT_EQ(GameController::IsInPlayArea(c.y), c.play) << c.y;
}

TEST(GameControllerRules, DropZonesIncludeTheirBounds) {
  using A = ACCESSORIES_TYPE;
  struct Case {
    A kind;
    float x, y;
    bool in;
  };
  // Most rows pair a point on a bound with one 0.01 beyond it, so an inclusive comparison turned
  // exclusive shows up here. Clothes have no zone and are refused even at the middle.
  const Case cases[] = {
      {A::glasses, 2.0f, 5.0f, true},   {A::glasses, 2.01f, 5.0f, false}, {A::glasses, -2.0f, 2.2f, true},
      {A::glasses, 0, 2.19f, false},    {A::necklace, 2.5f, -2.4f, true}, {A::necklace, -2.5f, 0.3f, true},
      {A::necklace, 0, 0.31f, false},   {A::necklace, 2.51f, 0, false},   {A::hat, 2.5f, 7.0f, true},
      {A::hat, 0, 4.99f, false},        {A::hat, 0, 7.01f, false},        {A::earring, 2.0f, 1.2f, true},
      {A::earring, -2.0f, 2.15f, true}, {A::earring, 0, 2.16f, false},    {A::earring, 2.01f, 1.5f, false},
      {A::clothes, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameController::IsInDropZone(c.kind, c.x, c.y), c.in)
        << static_cast<int>(c.kind) << " at " << c.x << ", " << c.y;
  EXPECT_EQ(GameController::ItemUsedIndexOf(A::glasses), 11);
  EXPECT_EQ(GameController::ItemUsedIndexOf(A::necklace), 10);
  EXPECT_EQ(GameController::ItemUsedIndexOf(A::hat), 12);
  EXPECT_EQ(GameController::ItemUsedIndexOf(A::earring), 16);
  // A kind without a place in itemUsed gives -1, so the result must be checked before it is used
  // as an index.
  EXPECT_EQ(GameController::ItemUsedIndexOf(A::clothes), -1);
}

TEST(GameControllerRules, ScoreStaysInItsBounds) {
  struct Case {
    int score, max, want;
  };
  // The lower bound is 50 whatever the maximum: 49 and -5 both become 50, while 201 is cut to 200
  // and 101 to 100.
  for (const Case& c : {Case{49, 200, 50}, Case{50, 200, 50}, Case{201, 200, 200}, Case{101, 100, 100},
                        Case{100, 100, 100}, Case{-5, 100, 50}})
    EXPECT_EQ(GameController::ClampScore(c.score, c.max), c.want) << c.score << " " << c.max;
}

TEST(GameControllerRules, BackgroundStepByDeviceAndLayout) {
  // The flag shortens the step by 0.75 in layout 1 (3.5 to 2.75) and by 0.25 in the box layout
  // (2.0 to 1.75).
  EXPECT_FLOAT_EQ(GameController::DistanceMoveX(true, 1), 2.75f);
  EXPECT_FLOAT_EQ(GameController::DistanceMoveX(true, 2), 1.75f);
  EXPECT_FLOAT_EQ(GameController::DistanceMoveX(false, 1), 3.5f);
  // anything but 1 is the box layout
  EXPECT_FLOAT_EQ(GameController::DistanceMoveX(false, 0), 2.0f);
  EXPECT_FLOAT_EQ(GameController::DistanceMoveX(false, 7), 2.0f);
}

TEST(GameControllerRules, ReleaseRecordsTheToolTable) {
  struct Case {
    ITEM_TYPE tool;
    int index;
  };
  // The jump from 9 to 15 leaves room for the accessories, which use 10, 11 and 12. An empty hand
  // and a carried piece give -1, as neither is a tool to record; a carried piece is recorded by
  // its drop.
  const Case cases[] = {{ITEM_TYPE::shampoo, 0},     {ITEM_TYPE::water, 1},    {ITEM_TYPE::towel, 2},
                        {ITEM_TYPE::dryer, 3},       {ITEM_TYPE::comb, 4},     {ITEM_TYPE::scissors, 5},
                        {ITEM_TYPE::hair_growth, 6}, {ITEM_TYPE::dap_xu_2, 7}, {ITEM_TYPE::ep_thang, 8},
                        {ITEM_TYPE::color_11, 9},    {ITEM_TYPE::xoan_1, 15},  {ITEM_TYPE::NULL_, -1},
                        {ITEM_TYPE::pickup_item, -1}};
  for (const Case& c : cases) EXPECT_EQ(GameController::ItemUsedIndexOfTool(c.tool), c.index);
}

TEST_F(GameControllerTest, PressAtTheFloorCountsAndJustBelowItDoesNot) {
  // The strip's top edge and the floor both lie at pixel 510, so the strip could take this press
  // for itself.
  strip->node()->SetActive(false);  // the floor itself, without the picker over it
  gc->_typeChoice = ITEM_TYPE::shampoo;
  PressAt(0, Define::minPosY);
  EXPECT_TRUE(gc->_isTouch);
  Release();
  PressAt(0, -4.51f);
  EXPECT_FALSE(gc->_isTouch);
  Release();
}

TEST_F(GameControllerTest, ReleaseOverAControlStillEndsThePress) {
  gc->_typeChoice = ITEM_TYPE::shampoo;
  PressAt(0, 2);
  ASSERT_TRUE(gc->_isTouch);
  EXPECT_TRUE(gc->_mouseObject->activeSelf());
  MoveToWorld(0, -7);  // onto the picker strip
  // Without this check a strip that missed the pointer would turn the test into an ordinary
  // release over the play area.
  ASSERT_TRUE(EventSystem::current()->IsPointerOverGameObject());
  Release();
  EXPECT_FALSE(gc->_isTouch);
  EXPECT_FALSE(gc->_mouseObject->activeSelf());
  EXPECT_TRUE(gc->itemUsed[0]);
}

TEST_F(GameControllerTest, AVisitStoppingUnderAHeldFingerEndsThePress) {
  gc->_typeChoice = ITEM_TYPE::shampoo;
  PressAt(0, 2);
  ASSERT_TRUE(gc->_isTouch);
  gc->SetIsStart(false);  // the photo's focus, home or the next customer while the finger is down
  // The finger is still down, so the controller has to end the press by itself during this frame.
  Frames(1);
  EXPECT_FALSE(gc->_isTouch);
  EXPECT_FALSE(gc->_mouseObject->activeSelf());
  EXPECT_TRUE(gc->itemUsed[0]) << "the press ran its touch-up";
  // The late release and the restarted visit must not bring the ended press back.
  Release();
  gc->SetIsStart(true);
  Frames(1);
  EXPECT_FALSE(gc->_isTouch);
}

TEST_F(GameControllerTest, TheReleaseStopsThePressSoundEvenWhenTheToolWasPutDownMeanwhile) {
  if (Resources::root() != SALON_ASSET_DIR) Resources::SetRoot(SALON_ASSET_DIR);
  Audio::SetBackend(std::make_shared<NullAudioBackend>());
  AudioManager* audio = Node::Create("AudioManager")->AddComponent<AudioManager>();
  Frames(1);
  // A sound missing from the table reports a failure of its own. Returning false alone would
  // satisfy the last check, which expects silence.
  auto braidLoops = [&] {
    for (const Sound& s : audio->soundList)
      if (s.name == "Braid") return s.source && s.source->loop && s.source->isPlaying();
    ADD_FAILURE() << "no Braid sound in the table";
    return false;
  };
  gc->_typeChoice = ITEM_TYPE::xoan_1;
  PressAt(0, 2);
  ASSERT_TRUE(braidLoops());
  // By the time of the release the current tool no longer tells which sound was started, so the
  // stop cannot depend on it.
  gc->_typeChoice = ITEM_TYPE::NULL_;  // a drag onto the picker turned the page under the finger
  Release();
  EXPECT_FALSE(braidLoops());
}

TEST_F(GameControllerTest, PressThatBeganOverAControlStaysIgnored) {
  gc->_typeChoice = ITEM_TYPE::scissors;
  // Where a press begins decides its fate: this one starts on the strip at -7, and moving up to 2
  // later does not turn it into a cut, so slot 5 stays unset.
  PressAt(0, -7);
  EXPECT_FALSE(gc->_isTouch);
  MoveToWorld(0, 2);
  Release();
  EXPECT_FALSE(gc->itemUsed[5]);
  EXPECT_FALSE(gc->_mouseObject->activeSelf());
}

TEST_F(GameControllerTest, CarryStartedOverAControlFollowsTheFingerAndDropsInItsZone) {
  // a carry from a sample: the sample's press made the tool pickup_item, over the picker strip
  gc->_typeChoice = ITEM_TYPE::pickup_item;
  gc->accTypeChoice = static_cast<int>(ACCESSORIES_TYPE::glasses);
  gc->accIdChoice = 7;
  Node* carried = Node::Create("Carried", gc->_mouseObject);
  // A carried piece is the exception to the rule above: its press counts although it begins on the
  // strip.
  PressAt(0, -7);
  EXPECT_TRUE(gc->_isTouch);
  // The point (1, 3.6) is inside the glasses zone, which reaches 2 to either side and from 2.2 to
  // 5 in height.
  MoveToWorld(1, 3.6f);
  EXPECT_NEAR(gc->_mouseObject->localPosition().y, 3.6f, 0.02f);
  Release();
  EXPECT_EQ(gc->_typeChoice, ITEM_TYPE::NULL_);
  EXPECT_TRUE(gc->haveGlasses);
  EXPECT_EQ(gc->glassesChoiceId, 7);
  EXPECT_TRUE(gc->itemUsed[11]);
  EXPECT_EQ(gc->dicItemUsed[ACCESSORIES_TYPE::glasses], 7);
  Frames(1);
  EXPECT_EQ(gc->_mouseObject->childCount(), 0) << "the carried piece stays on the finger";
  (void)carried;
}

TEST_F(GameControllerTest, CarryDroppedOutsideItsZoneTakesItOff) {
  // The hat is marked as worn first, so that the cleared flag is the work of the drop.
  gc->itemUsed[12] = true;
  gc->_typeChoice = ITEM_TYPE::pickup_item;
  gc->accTypeChoice = static_cast<int>(ACCESSORIES_TYPE::hat);
  gc->accIdChoice = 3;
  // A height of 2 lies below the hat zone, which runs from 5 to 7.
  PressAt(0, 2);
  Release();
  EXPECT_FALSE(gc->itemUsed[12]);
  EXPECT_FALSE(gc->haveHat);
}

TEST_F(GameControllerTest, SetItemChooseWritesTheWornFlags) {
  using A = ACCESSORIES_TYPE;
  for (auto [kind, index] : {std::pair{A::glasses, 11}, {A::necklace, 10}, {A::hat, 12}, {A::earring, 16}}) {
    gc->SetItemChoose(kind, 4, index, true);
    EXPECT_TRUE(gc->itemUsed[static_cast<size_t>(index)]);
    gc->SetItemChoose(kind, 4, index, false);
    EXPECT_FALSE(gc->itemUsed[static_cast<size_t>(index)]) << "taken off, kind " << static_cast<int>(kind);
  }
  // The loop left the glasses off, so they are put on again with another id to check the flag and
  // the stored id.
  gc->SetItemChoose(A::glasses, 9, 11, true);
  EXPECT_TRUE(gc->haveGlasses);
  EXPECT_EQ(gc->glassesChoiceId, 9);
}

TEST_F(GameControllerTest, ScoreAddsStayUnderTheirCaps) {
  gc->pictureScore = 99;
  // The sum of random adds is unknown, so only the cap is checked. The fixed steps after it reach
  // both bounds exactly, 200 and then 50.
  for (int i = 0; i < 40; ++i) gc->RandomScoreAdd();
  EXPECT_LE(gc->pictureScore, 200);
  gc->AddScoreToPictureScore(1000);
  EXPECT_EQ(gc->pictureScore, 200);
  gc->AddScoreToPictureScore(-1000);
  EXPECT_EQ(gc->pictureScore, 50);
}

TEST_F(GameControllerTest, BackgroundSlidesByPagesAndResetsToPageOne) {
  gc->BG = Node::Create("BG");
  // Page one lies at the negated offset, x 10.5. Two pages to the right move the background left
  // by 2 x 3.5, to 3.5, and one page back brings it to 7.
  gc->_offsetX = -10.5f;
  gc->_distanceMoveX = 3.5f;
  gc->ResetBGToFirstPage();
  EXPECT_FLOAT_EQ(gc->BG->position().x, 10.5f);
  gc->MoveBGToRight(2);
  Frames(40);
  EXPECT_NEAR(gc->BG->localPosition().x, 3.5f, 1e-3f);
  gc->MoveBGToLeft(1);
  Frames(40);
  EXPECT_NEAR(gc->BG->localPosition().x, 7.0f, 1e-3f);
  // Unlike the moves, the reset takes effect at once: no frames run before the check.
  gc->ResetBGToFirstPage();
  EXPECT_FLOAT_EQ(gc->BG->position().x, 10.5f);
}

}  // namespace

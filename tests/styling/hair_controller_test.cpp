/*
 * Checks how a hair piece answers the salon tools: reshaping, cutting, growing, combing and
 * dyeing. Tests of a lone piece build it with MakePiece, then call its methods directly or put a
 * tool in visit->_typeChoice and fire the trigger handlers by hand. The last test seats a whole
 * customer and runs frames instead, so that real overlaps do the work. Two lengths matter
 * throughout: _hairLength is what the piece really has, _hairLengthTemp is what a stroke currently
 * shows.
 */
#include "styling/hair_controller.h"

#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "styling/face_controller.h"
#include "styling/head_controller.h"
#include "styling_fixture.h"

using namespace engine;

namespace {

class HairControllerTest : public StylingTest {};

// Styles are numbered in threes, one group per shape, with index % 3 as the length class.
// Reshaping adds that remainder to the first index of the new group: 10 % 3 is 1 and straight hair
// starts at 6, so braidM becomes 7. Indexes outside 0 to 14, such as 15 and -1, come back
// unchanged.
TEST_F(HairControllerTest, ReshapingKeepsTheLengthClass) {
  struct Case {
    int index;
    HAIR_TYPE type;
    int expected;
  } cases[] = {
      {10, HAIR_TYPE::thang, 7},   // braidM -> straightHairM2
      {8, HAIR_TYPE::thang, 8},    // straightHairS2 stays
      {0, HAIR_TYPE::xoan2, 12},   // bigCurlyL2 -> twistL
      {14, HAIR_TYPE::cong, 2},    // twistS -> bigCurlyS2
      {6, HAIR_TYPE::xu, 3},       // straightHairL2 -> smallCurlyL2
      {4, HAIR_TYPE::xoan1, 10},   // smallCurlyM2 -> braidM
      {15, HAIR_TYPE::thang, 15},  // not a style: left alone
      {-1, HAIR_TYPE::cong, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(HairController::IndexForType(c.index, c.type), c.expected);
  }
  // each machine gives its own shape
  struct Tool {
    ITEM_TYPE tool;
    HAIR_TYPE shape;
  } tools[] = {{ITEM_TYPE::dap_xu_1, HAIR_TYPE::xu},
               {ITEM_TYPE::dap_xu_2, HAIR_TYPE::cong},
               {ITEM_TYPE::ep_thang, HAIR_TYPE::thang},
               {ITEM_TYPE::xoan_1, HAIR_TYPE::xoan1},
               {ITEM_TYPE::xoan_2, HAIR_TYPE::xoan2}};
  for (const Tool& t : tools) {
    HAIR_TYPE shape = HAIR_TYPE::thang;
    ASSERT_TRUE(HairController::ShapeOfTool(t.tool, shape));
    EXPECT_EQ(shape, t.shape);
  }
  // Not read afterwards, since a false return means the tool has no shape to give.
  HAIR_TYPE unused;
  EXPECT_FALSE(HairController::ShapeOfTool(ITEM_TYPE::comb, unused));
}

// Index 10 has length class 1 and the big curls start at 0, hence style 1. Only the shape changes,
// so the vertical scale stays at 0.8.
TEST_F(HairControllerTest, AMachineOnThePieceLoadsTheNewPictureAndSizesTheCollider) {
  HairController* h = MakePiece({0, 5, 0}, 0.8f, 10 /* braidM */, 4);
  visit->_typeChoice = ITEM_TYPE::dap_xu_2;
  h->OnTriggerEnter2D(FingerCollider());
  EXPECT_EQ(h->_hairIndex, 1);  // bigCurlyM2
  EXPECT_EQ(h->_hairSpr->sprite->name, "bigCurlyM2");
  EXPECT_FLOAT_EQ(h->_hairSpr->node()->localScale().y, 0.8f);
  const Sprite& s = *h->_hairSpr->sprite;
  // The collider follows the texture's content size at 50 pixels per unit; the 0.8 length does not
  // enter it. With its centre 0.7 heights below the origin, the box runs from 0.2 to 1.2 heights
  // down.
  const float w = s.texture->contentWidth() / 50, hgt = s.texture->contentHeight() / 50;
  EXPECT_FLOAT_EQ(h->col->size().x, w);
  EXPECT_FLOAT_EQ(h->col->size().y, hgt);
  EXPECT_FLOAT_EQ(h->col->offset().y, -0.7f * hgt);
}

// One step changes the length by 0.02, and the bound is tested before the step, not after it. So
// 0.31 is still above the 0.3 floor, gets one cut and ends at 0.29, while 1.49 grows to 1.51 and
// then stops.
TEST_F(HairControllerTest, CuttingAndGrowingStopAtTheirBounds) {
  struct Case {
    const char* name;
    float start;
    ITEM_TYPE tool;
    int steps;
    float expected;
    bool rain;
  } cases[] = {
      {"at the floor nothing is cut", 0.3f, ITEM_TYPE::scissors, 3, 0.3f, false},
      {"0.32 is cut once to 0.30", 0.32f, ITEM_TYPE::scissors, 3, 0.30f, true},
      {"the last cut may pass the floor", 0.31f, ITEM_TYPE::scissors, 3, 0.29f, true},
      {"long hair is cut step by step", 1.0f, ITEM_TYPE::scissors, 5, 0.90f, true},
      {"1.49 grows once to 1.51", 1.49f, ITEM_TYPE::hair_growth, 3, 1.51f, false},
      {"at the top nothing grows", 1.5f, ITEM_TYPE::hair_growth, 3, 1.5f, false},
      {"a cut-down piece grows back", 0.3f, ITEM_TYPE::hair_growth, 10, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HairController* h = MakePiece({0, 5, 0}, c.start);
    int rains = 0;
    for (int i = 0; i < c.steps; ++i) {
      const float before = h->_hairLength;
      if (c.tool == ITEM_TYPE::scissors)
        h->ItemScissorsAction();
      else
        h->ItemGrowthHair();
      if (h->_hairLength < before) ++rains;
    }
    // With no stroke in progress, the real length, the shown length and the sprite's scale have to
    // agree.
    EXPECT_NEAR(h->_hairLength, c.expected, 1e-4f);
    EXPECT_NEAR(h->_hairLengthTemp, c.expected, 1e-4f);
    EXPECT_NEAR(h->_hairSpr->node()->localScale().y, c.expected, 1e-4f);
    EXPECT_EQ(rains > 0, c.rain);
  }
}

// Both settings at 0 select the older comb. The limit is exclusive: a move of 0.1 leaves the piece
// alone, 0.11 combs it.
TEST_F(HairControllerTest, TheOlderCombStartsOnlyPastATenthOfAUnit) {
  Remote("item_comb_version", 0);
  Remote("item_comb_hair_version", 0);
  visit->_typeChoice = ITEM_TYPE::comb;
  struct Case {
    float moved;
    bool combs;
  } cases[] = {{0.1f, false}, {0.11f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    HairController* h = MakePiece({0, 5, 0}, 1.0f);
    MoveFinger({0, 2, 0});
    h->OnTriggerEnter2D(FingerCollider());
    ASSERT_TRUE(h->_isComb);
    MoveFinger({c.moved, 2, 0});
    h->OnTriggerStay2D(FingerCollider());
    // combing shows the piece reaching for the finger and turns it that way
    const bool combed = h->_hairLengthTemp != 1.0f || h->root->eulerAngles().z != 0;
    EXPECT_EQ(combed, c.combs);
    if (c.combs) {
      // Measured from the finger to the root, not to the point of entry: 0.11 across and 3 down
      // give about 3.002.
      EXPECT_NEAR(h->_distance, Vector2::Distance({c.moved, 2}, {0, 5}), 1e-5f);
    }
  }
}

TEST_F(HairControllerTest, TheOlderCombLetsGoWithASpringPastTheFinger) {
  Remote("item_comb_version", 0);
  Remote("item_comb_hair_version", 0);
  visit->_typeChoice = ITEM_TYPE::comb;
  // Set away from the 0.3 that the exit restores, so that both the added spring and the reset show
  // up in the checks.
  visit->timeExit = 0.05f;
  HairController* h = MakePiece({0, 5, 0}, 1.0f);
  MoveFinger({0, 3, 0});
  h->OnTriggerEnter2D(FingerCollider());
  MoveFinger({1, 3, 0});
  h->OnTriggerStay2D(FingerCollider());
  // Read before the exit, because letting go adds timeExit to this very value.
  const float shown = h->_hairLengthTemp;
  h->OnTriggerExit2D(FingerCollider());
  EXPECT_NEAR(h->_hairLengthTemp, shown + 0.05f, 1e-6f);
  EXPECT_FALSE(h->_isComb);
  EXPECT_FLOAT_EQ(visit->timeExit, 0.3f);
  EXPECT_EQ(h->_hairSpr->sortingOrder, HairController::NearAboveOrder(h->_distance));
}

// A new picture must not reset the piece to its resting 1.2 in the middle of a stroke, so the
// shown length and the real one are checked separately.
TEST_F(HairControllerTest, DyeingKeepsTheLengthTheStrokeShows) {
  HairController* h = MakePiece({0, 5, 0}, 1.2f, 7, 2);
  h->_hairLengthTemp = 0.6f;  // a towel stroke is showing the piece shorter
  h->_hairSpr->node()->SetLocalScale({1, 0.6f, 1});
  visit->_typeChoice = ITEM_TYPE::color_3;
  h->OnTriggerEnter2D(FingerCollider());
  EXPECT_EQ(h->_hairColor, 3);
  // Folder numbers are one above the colour index, so colour 3 loads from Color4.
  EXPECT_EQ(h->_hairSpr->sprite, Resources::Load<Sprite>("Hair/Color4/straightHairM2"));
  EXPECT_FLOAT_EQ(h->_hairSpr->node()->localScale().y, 0.6f);
  EXPECT_FLOAT_EQ(h->_hairLength, 1.2f);
}

TEST_F(HairControllerTest, AMissingPictureKeepsTheOldPictureAndCollider) {
  HairController* h = MakePiece({0, 5, 0}, 1.0f, 7, 2);
  const auto before = h->_hairSpr->sprite;
  const Vector2 size = h->col->size();
  // Capturing has to start before the failing loads, or their messages could not be searched for
  // the path that was asked for.
  Debug::BeginCapture();
  h->ChangeHairColor(12);  // there is no thirteenth colour
  h->_hairIndex = 16;      // nor a seventeenth style
  h->ChangeHairType(HAIR_TYPE::xu);
  bool logged = false;
  for (const std::string& line : Debug::CapturedTexts())
    logged |= line.find("Hair/Color13") != std::string::npos;
  Debug::EndCapture();
  EXPECT_TRUE(logged);
  // The index must stay with the picture still on show; keeping 12 here would leave the two out of
  // step.
  EXPECT_EQ(h->_hairColor, 2);
  EXPECT_EQ(h->_hairSpr->sprite, before);
  EXPECT_EQ(h->col->size(), size);
}

TEST_F(HairControllerTest, OnlyTheFingerMakesFoamOrCuts) {
  CharController* ch = Seat(0);
  HairController* h = ch->hairList.front();
  // a stray moving trigger (an accessory carried on a rigidbody) over the piece
  Node* stray = Node::Create("Stray", salon);
  // A rigidbody and a collider make the stray move and overlap like the finger, but it lacks the
  // finger's "Player" tag.
  stray->AddComponent<Rigidbody2D>();
  stray->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
  const Rect area = h->col->bounds();
  const Vector3 onHair{area.x + area.width / 2, area.y + area.height / 2, 0};
  stray->SetPosition(onHair);
  // Parked far away, so that the stray is the only thing over the hair.
  MoveFinger({-20, -20, 0});
  visit->_typeChoice = ITEM_TYPE::scissors;
  const float length = h->_hairLength;
  Frames(10);
  EXPECT_FLOAT_EQ(h->_hairLength, length);
  visit->_typeChoice = ITEM_TYPE::shampoo;
  Frames(10);
  EXPECT_EQ(ch->bubbleHolder->childCount(), 0);
  // the finger itself does both
  Node::Destroy(stray);
  MoveFinger(onHair);
  Frames(10);
  EXPECT_GT(ch->bubbleHolder->childCount(), 0);
  visit->_typeChoice = ITEM_TYPE::scissors;
  Frames(3);
  EXPECT_LT(h->_hairLength, length);
}

}  // namespace

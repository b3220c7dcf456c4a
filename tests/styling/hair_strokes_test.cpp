/*
 * Exercises the strokes that act on a whole list of pieces at once: shower, towel, dryer and comb,
 * along with the scissors timer and the spray mist. The functions get the pieces and the finger
 * position as arguments and leave their results on the pieces, as root angle, shown length and
 * sorting order. The _isTowel flag decides whether a towel or comb stroke may move a piece. The
 * tests set it by hand, where other code would have to set it before the stroke.
 */
#include "styling/hair_strokes.h"

#include <cmath>

#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "styling/effect_controller.h"
#include "styling_fixture.h"

using namespace engine;

namespace {

// Wrap folds an angle into 0 to 360, so -90 becomes 270; the second fmod is there for angles that
// were already positive. Checks for zero add half a degree first, otherwise a tiny negative error
// would come out near 360.
class HairStrokesTest : public StylingTest {
 protected:
  // angles compared on the circle
  static float Wrap(float deg) { return std::fmod(std::fmod(deg, 360.0f) + 360.0f, 360.0f); }
};

// The column reaches 0.2 to either side, limit included, and the finger must be strictly above the
// root. A piece inside it turns back to angle zero and shows its full length again.
TEST_F(HairStrokesTest, TheShowerStraightensOnlyTheColumnBelowTheFinger) {
  struct Case {
    const char* name;
    Vector3 finger;
    bool straight;
  } cases[] = {
      {"0.2 to the side and above", {0.2f, 6, 0}, true}, {"0.2 to the other side", {-0.2f, 6, 0}, true},
      {"0.21 to the side", {0.21f, 6, 0}, false},        {"straight above", {0, 5.01f, 0}, true},
      {"level with the root", {0, 5, 0}, false},         {"below the root", {0, 4, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HairController* h = MakePiece({0, 5, 0}, 0.9f);
    // Turned and shortened beforehand, so that both a straightened piece and one left alone can be
    // recognised.
    h->root->SetEulerAngles({0, 0, 40});
    h->_hairLengthTemp = 0.4f;
    h->_hairSpr->node()->SetLocalScale({1, 0.4f, 1});
    HairStrokes::CreateWater({h}, c.finger);
    EXPECT_EQ(Wrap(h->root->eulerAngles().z) < 1e-3f || Wrap(h->root->eulerAngles().z) > 360 - 1e-3f,
              c.straight);
    EXPECT_FLOAT_EQ(h->_hairLengthTemp, c.straight ? 0.9f : 0.4f);
  }
}

// The shown length is a fifth of the distance, raised to at least 0.3 and then capped by the real
// length. The cap comes last: at distance 1 the fifth is 0.2, the floor makes it 0.3, and a piece
// of 0.29 still shows 0.29. The order is (distance - 10) * 1000, so distance 5 gives -5000.
TEST_F(HairStrokesTest, TheTowelShowsAFifthOfTheDistanceAndDrawsFartherPiecesAbove) {
  struct Case {
    float distance;
    float restLength;
    float shown;
    int order;
  } cases[] = {
      {10, 1.5f, 1.5f, 0},                               // min(2.0, length)
      {10, 3.0f, 2.0f, 0},                               // a fifth of the distance
      {1, 1.0f, 0.3f, -9000},                            // the floor
      {5, 1.0f, 1.0f, -5000}, {1, 0.29f, 0.29f, -9000},  // cut below the floor: never longer than its length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    HairController* h = MakePiece({0, 0, 0}, c.restLength);
    h->_isTowel = true;
    HairStrokes::ItemTowel({h}, {0, -c.distance, 0}, ITEM_TYPE::towel, "");
    EXPECT_NEAR(h->_hairLengthTemp, c.shown, 1e-5f);
    EXPECT_NEAR(h->_hairSpr->node()->localScale().y, c.shown, 1e-5f);
    EXPECT_EQ(h->_hairSpr->sortingOrder, c.order);
    // the finger is straight below: the piece points down at it, its rest pose
    EXPECT_NEAR(Wrap(h->root->eulerAngles().z + 0.5f), 0.5f, 1e-3f);
  }
  // a piece the towel never touched does not move
  HairController* untouched = MakePiece({0, 0, 0}, 1.0f);
  // _isTowel was not set on this piece, so the stroke has to skip it although it is in the list.
  HairStrokes::ItemTowel({untouched}, {0, -1, 0}, ITEM_TYPE::towel, "");
  EXPECT_FLOAT_EQ(untouched->_hairLengthTemp, 1.0f);
}

TEST_F(HairStrokesTest, TheDryerBlowsPiecesAwayAndDrawsNearerOnesAbove) {
  HairController* h = MakePiece({0, 0, 0}, 0.7f);
  h->_hairLengthTemp = 0.4f;
  // The air stream, finger and holder may be null; the pieces are blown all the same, and without
  // needing _isTowel.
  HairStrokes::BlowHair({h}, {2, 0, 0}, nullptr, nullptr, nullptr);
  // The reverse of the towel's order: (10 - distance) * 1000, which is 8000 at distance 2.
  EXPECT_EQ(h->_hairSpr->sortingOrder, 8000);
  EXPECT_FLOAT_EQ(h->_hairLengthTemp, 0.7f);
  const float blown = h->root->eulerAngles().z;
  // the towel from the same place turns the piece the other way round
  h->_isTowel = true;
  HairStrokes::ItemTowel({h}, {2, 0, 0}, ITEM_TYPE::towel, "");
  // The towel pulls the piece towards the finger at 90 degrees and the dryer pushes it away at
  // 270, half a turn apart.
  EXPECT_NEAR(Wrap(blown - h->root->eulerAngles().z), 180.0f, 1e-3f);
  // finger to the right: the blown piece hangs to the left (its -y axis points away from the finger)
  EXPECT_NEAR(Wrap(blown), 270.0f, 1e-3f);
}

TEST_F(HairStrokesTest, TheDryersAirStreamSitsAtTheFingerPointingAwayFromTheHair) {
  Node* hairHolder = Node::Create("HairHolder", salon);
  hairHolder->SetPosition({0, 5, 0});
  ParticleSystem* air = EffectController::BuildAirStream(salon);
  MoveFinger({3, 5, 0});
  // An empty piece list is enough here, since the stream is placed from the finger and the holder
  // alone.
  HairStrokes::BlowHair({}, visit->mousePos, air, finger, hairHolder);
  EXPECT_TRUE(air->node()->activeSelf());
  EXPECT_TRUE(air->isPlaying());
  EXPECT_EQ(air->node()->position(), finger->position());
  // The finger is level with the holder and to its right, which is angle zero for the stream.
  EXPECT_NEAR(Wrap(air->node()->eulerAngles().z + 0.5f), 0.5f, 1e-3f);
}

// The newer comb needs its version settings at 1 and moves only pieces whose sorting layer matches
// the grabbed one. Both pieces carry _isTowel, so the layer alone makes the difference between
// them.
TEST_F(HairStrokesTest, TheNewerCombMovesOnlyTheGrabbedLayerAndLetsGoEveryHalfSecond) {
  Remote("item_comb_version", 1);
  Remote("item_comb_hair_version", 1);
  HairController* back = MakePiece({0, 0, 0}, 1.0f, 7, 2, "Back Hair");
  HairController* front = MakePiece({1, 0, 0}, 1.0f, 7, 2, "Front Hair");
  back->_isTowel = front->_isTowel = true;
  // pressed where no hair was: the layer stays empty and nothing moves
  HairStrokes::ItemTowel({back, front}, {0, -1, 0}, ITEM_TYPE::comb, "");
  EXPECT_FLOAT_EQ(back->_hairLengthTemp, 1.0f);
  EXPECT_FLOAT_EQ(front->_hairLengthTemp, 1.0f);
  HairStrokes::ItemTowel({back, front}, {0, -1, 0}, ITEM_TYPE::comb, "Front Hair");
  EXPECT_FLOAT_EQ(back->_hairLengthTemp, 1.0f);
  EXPECT_LT(front->_hairLengthTemp, 1.0f);
  // the towel ignores the layer
  HairStrokes::ItemTowel({back, front}, {0, -1, 0}, ITEM_TYPE::towel, "");
  EXPECT_LT(back->_hairLengthTemp, 1.0f);

  float tracking = 0;
  int frames = 0;
  while (!HairStrokes::CheckUnfollowHair({back, front}, ITEM_TYPE::comb, 1.0f / 60, tracking, 0.5f)) ++frames;
  // Half a second at 60 frames a second is 30 steps; one more is allowed for rounding in the
  // summed time. Letting go clears the flag on both pieces and sets the timer back to zero.
  EXPECT_LE(frames, 31);
  EXPECT_FALSE(back->_isTowel);
  EXPECT_FALSE(front->_isTowel);
  EXPECT_EQ(tracking, 0);
  // other tools, or the older comb, keep the flags
  back->_isTowel = true;
  // A full second, twice the interval, so a release that did happen would be seen.
  for (int i = 0; i < 60; ++i)
    HairStrokes::CheckUnfollowHair({back}, ITEM_TYPE::towel, 1.0f / 60, tracking, 0.5f);
  Remote("item_comb_version", 0);
  for (int i = 0; i < 60; ++i)
    HairStrokes::CheckUnfollowHair({back}, ITEM_TYPE::comb, 1.0f / 60, tracking, 0.5f);
  EXPECT_TRUE(back->_isTowel);
}

TEST_F(HairStrokesTest, TheCombGrabsTheLayerOfTheFirstHairUnderThePointer) {
  Node* camNode = Node::Create("Camera", salon);
  camNode->SetPosition({0, 0, -10});
  auto* cam = camNode->AddComponent<Camera>();
  cam->orthographicSize = 9.6f;
  HairController* front = MakePiece({0, 3, 0}, 1.0f, 7, 2, "Front Hair");
  Frames(1);  // the collider joins the physics world
  const Rect area = front->col->bounds();
  // The picker works on screen coordinates, so the middle of the collider is sent through the
  // camera first.
  const Vector3 onHair = cam->WorldToScreenPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
  // The result is the piece's sorting layer name, the same value ItemTowel takes as the grabbed
  // layer.
  EXPECT_EQ(HairStrokes::PickCombLayer(*cam, {onHair.x, onHair.y}), "Front Hair");
  const Vector3 empty = cam->WorldToScreenPoint({4.5f, -8, 0});
  EXPECT_EQ(HairStrokes::PickCombLayer(*cam, {empty.x, empty.y}), "");
}

TEST_F(HairStrokesTest, ScissorsHeldOverNothingLetTheRainStopWithinThreeTenths) {
  EffectController* fx = EffectController::Build(salon);
  float timeExit = 0.3f;
  int frames = 0;
  while (!HairStrokes::ScissorsHeld(timeExit, 1.0f / 60, fx)) ++frames;
  // 0.3 seconds at 60 frames a second take 18 steps, plus one for rounding. The timer is then back
  // at 0.3 for the next wait.
  EXPECT_LE(frames, 19);
  EXPECT_FLOAT_EQ(timeExit, 0.3f);
  EXPECT_TRUE(fx->cutTrail->node()->activeSelf());
}

// The colour is chosen at the moment the mist starts: color_1 takes entry 1 of the list and xoan_2
// takes white. While the mist is playing, a change of tool leaves the colour alone.
TEST_F(HairStrokesTest, TheMistTakesTheSprayColourOnlyWhenItStarts) {
  EffectController* fx = EffectController::Build(salon);
  const std::vector<Color> colours{Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
  ParticleSystem* mist = fx->growthParticleHandle;
  HairStrokes::SprayMist(mist, ITEM_TYPE::color_1, colours);
  EXPECT_TRUE(mist->isPlaying());
  EXPECT_EQ(mist->main.startColor.min, colours[1]);
  HairStrokes::SprayMist(mist, ITEM_TYPE::hair_growth, colours);
  EXPECT_EQ(mist->main.startColor.min, colours[1]);  // already playing: unchanged
  // Without this stop the next call would find the mist playing and keep the old colour.
  mist->Stop();
  HairStrokes::SprayMist(mist, ITEM_TYPE::xoan_2, colours);
  EXPECT_EQ(mist->main.startColor.min, Color::white());
  mist->Stop();
  HairStrokes::SprayMist(mist, ITEM_TYPE::comb, colours);
  // The comb is not a spray, so it must not start the mist.
  EXPECT_FALSE(mist->isPlaying());
}

}  // namespace

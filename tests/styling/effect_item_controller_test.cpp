/*
 * Checks which particle system each effect call starts, and at what position, sorting layer and
 * order. The fixture builds the effect controller under the salon and hands it to the visit, whose
 * calls need that pointer to reach it. The second test does the same with the cut-hair rain and
 * follows it from start through its two-step stop.
 */
#include "styling/effect_item_controller.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "styling/effect_controller.h"
#include "styling/hair_cut_controller.h"
#include "styling_fixture.h"

using namespace engine;

namespace {

class EffectItemControllerTest : public StylingTest {
 protected:
  void SetUp() override {
    StylingTest::SetUp();
    fx = EffectItemController::Build(salon);
    visit->effectItemController = fx;
  }
  EffectItemController* fx = nullptr;
};

TEST_F(EffectItemControllerTest, SparklesPlayWhereAskedOnlyWithTheRemoteSwitch) {
  // The switched-off check has to come first, because a system started by an earlier call could
  // still be playing.
  Remote("show_vfx_select_item", 0);
  visit->ShowFxChangeItem0({1, 2, 0}, "Particle", 2);
  EXPECT_FALSE(fx->particleChangeItem0->isPlaying());

  Remote("show_vfx_select_item", 1);
  struct Case {
    const char* name;
    std::function<void()> show;
    ParticleSystem* ps;
    Vector3 at;
    const char* layer;
    int order;
  } cases[] = {
      {"accessory",
       [&] {
         visit->ShowFxChangeItem0({1, 2, 0}, "Particle", 2);
       },
       fx->particleChangeItem0,
       {1, 2, 0},
       "Particle",
       2},
      {"shower button",
       [&] {
         visit->ShowFxChangeItem1({0, 1.75f, 0}, "UI", 10);
       },
       fx->particleChangeItem1,
       {0, 1.75f, 0},
       "UI",
       10},
      {"clothes, three below",
       [&] {
         visit->ShowFxChangeClothes({0, 1, 0}, "Particle", 2);
       },
       fx->particleChangeClothes,
       {0, -2, 0},
       "Particle",
       2},
      {"chair, always",
       [&] {
         // This is the one case called on the controller directly instead of through the visit.
         fx->ShowFxChangDecorChair({3, -4, 0}, "Hat", 101);
       },
       fx->_particleChangeDecorChair,
       {3, -4, 0},
       "Hat",
       101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    EXPECT_TRUE(c.ps->isPlaying());
    EXPECT_EQ(c.ps->node()->position(), c.at);
    EXPECT_EQ(c.ps->sortingLayerName, c.layer);
    EXPECT_EQ(c.ps->sortingOrder, c.order);
  }
  // The earring call takes no layer, so the layer from the build must survive it. The one point
  // given is split two units to each side: x 0 becomes -2 and 2.
  const std::string layerBefore = fx->particleChangeEarringLeft->sortingLayerName;
  visit->ShowFxChangeEarring({0, 1.75f, 0});
  EXPECT_EQ(fx->particleChangeEarringLeft->node()->position(), Vector3(-2, 1.75f, 0));
  EXPECT_EQ(fx->particleChangeEarringRight->node()->position(), Vector3(2, 1.75f, 0));
  EXPECT_TRUE(fx->particleChangeEarringRight->isPlaying());
  EXPECT_EQ(fx->particleChangeEarringLeft->sortingLayerName, layerBefore);
}

TEST_F(EffectItemControllerTest, TheCutHairRainFollowsTheColourAndLetsGoWhenTold) {
  visit->_effectleHolder = EffectController::Build(salon);
  HairCutController* rain = visit->_effectleHolder->hairCutController;
  ASSERT_EQ(rain->hairCutList.size(), 12u);
  MoveFinger({1, 3, 0});
  // The rain starts at the finger, so the finger is moved first. Sprite names count from one:
  // colour 5 shows cutHair6.
  visit->ShowHairDrop(5, true);
  EXPECT_EQ(rain->node()->position(), Vector3(1, 3, 0));
  EXPECT_EQ(rain->particleHair->sprite, Resources::Load<Sprite>("Effects/CutHair/cutHair6"));
  EXPECT_TRUE(rain->particleHair->main.loop);
  EXPECT_TRUE(rain->particleHair->isPlaying());
  // Stopping takes two calls: this one only ends the loop, and StopHairParticle below halts the
  // system itself.
  visit->StopHairDrop();
  EXPECT_FALSE(rain->particleHair->main.loop);
  EXPECT_TRUE(rain->particleHair->isPlaying());  // what fell keeps falling
  visit->StopHairParticle();
  EXPECT_FALSE(rain->particleHair->isPlaying());
}

}  // namespace

/*
 * Drives Animator and Animation by running a fixed number of frames and reading the node's scale.
 * The small builder functions append scale tweens to a sequence, and each state or clip is one
 * such builder registered under a name. At 60 frames a second a half-second tween takes 30 frames,
 * so the checks fall at the middle and the end of a tween.
 */
#include "engine/render/animator.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/render/animation.h"
#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

void ZoomIn(SequenceHandle s, Node* n) {
  s.Append(DOScale(n, 2.f, 0.5f).SetEase(Ease::Linear));
}
void ZoomOut(SequenceHandle s, Node* n) {
  s.Append(DOScale(n, 0.f, 0.5f).SetEase(Ease::Linear));
}
// Rises to 1.5 in 15 frames and is back at 1 after 30, so a looping pulse has no jump.
void Pulse(SequenceHandle s, Node* n) {
  s.Append(DOScale(n, 1.5f, 0.25f).SetEase(Ease::Linear))
      .Append(DOScale(n, 1.f, 0.25f).SetEase(Ease::Linear));
}

class RenderAnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node = Node::Create("btn");
  }
  float Scale() const { return node->localScale().x; }
  Node* node = nullptr;
};

TEST_F(RenderAnimatorTest, StatesPlayByNameLoopOrMoveOnAndFollowTriggers) {
  auto* a = node->AddComponent<Animator>();
  a->AddState("Idle", Pulse, true);
  a->AddState("BtnZoomIn", ZoomIn, false, "Idle");
  a->AddState("BtnZoomOut", ZoomOut);
  a->AddTransition("hide", "BtnZoomOut");
  // The third argument limits the transition to one source state; the "hide" transition above has
  // none and so applies from Idle too.
  a->AddTransition("show", "BtnZoomIn", "BtnZoomOut");

  a->Play("BtnZoomIn");
  EXPECT_EQ(a->currentState(), "BtnZoomIn");
  Frames(15);
  EXPECT_NEAR(Scale(), 1.5f, 1e-3);
  Frames(15);
  EXPECT_FLOAT_EQ(Scale(), 2);
  EXPECT_EQ(a->currentState(), "Idle");  // the one-shot moved on
  Frames(60);
  EXPECT_TRUE(a->IsPlaying());  // Idle loops

  a->SetTrigger("show");  // no transition from Idle: stays set
  EXPECT_EQ(a->currentState(), "Idle");
  a->SetTrigger("hide");  // from any state; entering BtnZoomOut takes the waiting "show"
  EXPECT_EQ(a->currentState(), "BtnZoomIn");

  Debug::BeginCapture();
  // An unknown name is logged and leaves the current state alone.
  a->Play("Missing");
  auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  EXPECT_EQ(lines, (std::vector<std::string>{"Animator on 'btn': no state 'Missing'"}));
  EXPECT_EQ(a->currentState(), "BtnZoomIn");
}

TEST_F(RenderAnimatorTest, DeactivationStopsTheStateAndActivationEntersTheDefault) {
  auto* a = node->AddComponent<Animator>();
  a->AddState("BtnZoomIn", ZoomIn);
  a->AddState("BtnZoomOut", ZoomOut);
  a->defaultState = "BtnZoomIn";
  a->Play("BtnZoomOut");
  Frames(15);
  node->SetActive(false);
  EXPECT_FALSE(a->IsPlaying());
  Frames(30);
  // Shrinking from 1 to 0 over 30 frames reaches 0.5 after 15, and the 30 inactive frames must not
  // move it.
  EXPECT_NEAR(Scale(), 0.5f, 1e-3);  // stopped where it was
  node->SetActive(true);
  EXPECT_EQ(a->currentState(), "BtnZoomIn");
  Frames(30);
  EXPECT_FLOAT_EQ(Scale(), 2);
  // BtnZoomIn neither loops nor names a next state, so playing ends with its tween.
  EXPECT_FALSE(a->IsPlaying());

  node->SetActive(false);
  a->Play("BtnZoomOut");  // asked while inactive: entered on activation instead of the default
  node->SetActive(true);
  Frames(30);
  EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(RenderAnimatorTest, AnimationClipsPlayStopAndAutoplay) {
  // Clips are added while the node is inactive, so that activation already finds one to play.
  node->SetActive(false);
  auto* anim = node->AddComponent<Animation>();
  anim->AddClip("pulse", Pulse, true);
  anim->AddClip("zoom", ZoomIn);
  node->SetActive(true);  // plays the first clip by itself
  EXPECT_TRUE(anim->IsPlaying("pulse"));
  Frames(15);
  EXPECT_NEAR(Scale(), 1.5f, 1e-3);
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(anim->Play("zoom"));
  Frames(30);
  EXPECT_FLOAT_EQ(Scale(), 2);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(anim->Play());
  // Destroyed in the middle of a clip, with one more frame run after it.
  Node::Destroy(node);
  Frames(1);
}

}  // namespace

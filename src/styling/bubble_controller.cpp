/*
 * Runs a foam bubble from its set-up to its return to the pool. Update reads the finger position
 * and the tool in hand from the current visit, then pushes the bubble away for the dryer or starts
 * the shrink for water and wiping tools. Shrink and HideBubble both end in a recycle, and
 * OnDisable stops whichever is still waiting.
 */
#include "styling/bubble_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/pool/pool.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "styling/visit_state.h"

using namespace engine;

namespace {

constexpr int kPictures = 5;
// Units moved in each frame the dryer is held, not per second.
constexpr float kBlowStep = 4.0f;
constexpr float kBlownLife = 2.0f;
constexpr float kShrinkTime = 0.3f;
// The shower pops a column this wide on either side of the finger.
constexpr float kShowerHalfWidth = 0.1f;
// Wiping tools: reach of 10 units plus this margin, so in practice the whole head.
constexpr float kWipeReach = 10.0f;
constexpr float kWipeMargin = 0.02f;

Node* BuildBubble(Node* parent) {
  Node* n = Node::Create("Bubble", parent);
  auto* sr = n->AddComponent<SpriteRenderer>();
  sr->sortingLayerName = "Effects";
  sr->sortingOrder = 5;
  auto* b = n->AddComponent<BubbleController>();
  b->_bubbleRenderer = sr;
  for (int i = 1; i <= kPictures; ++i)
    b->_bubbleSprList.push_back(Resources::Load<Sprite>("Effects/Bubble/bubble" + std::to_string(i)));
  sr->sprite = b->_bubbleSprList.front();
  return n;
}

}  // namespace

std::shared_ptr<Prefab> BubbleController::RegisterTemplate() {
  return PrefabRegistry::Get().Register(kTemplatePath, BuildBubble);
}

// A picture index out of range keeps the old picture. The scale is not restored here although
// Shrink leaves it at 0, so whoever spawns the bubble must bring it back.
void BubbleController::Init(int target) {
  _isHide = false;
  _blownAway = false;
  _vectorDryer = {};
  if (_bubbleRenderer && target >= 0 && target < static_cast<int>(_bubbleSprList.size()))
    _bubbleRenderer->sprite = _bubbleSprList[static_cast<size_t>(target)];
}

void BubbleController::TinyBubble() {
  if (_isHide) return;
  _isHide = true;
  StartRoutine(Shrink());
}

Routine BubbleController::Shrink() {
  DOScale(node(), 0.0f, kShrinkTime);
  // Waits as long as the tween runs, so the bubble is recycled only once it has shrunk.
  co_await WaitForSeconds(kShrinkTime);
  Pool::Get().Recycle(node());
}

Routine BubbleController::HideBubble() {
  co_await WaitForSeconds(kBlownLife);
  // Set only after the wait, so during those 2 s the dryer keeps pushing the bubble and a wipe can
  // still shrink it sooner.
  _isHide = true;
  Pool::Get().Recycle(node());
}

void BubbleController::OnDisable() {
  // Without this, a routine left from the last life could recycle the bubble in its next one.
  StopAllRoutines();
  Tweens::Kill(node());
}

void BubbleController::Update() {
  VisitState* visit = VisitState::current;
  if (!visit || !Input::GetMouseButton(0)) return;
  const Vector3 finger = visit->mousePos;
  const Vector3 here = node()->position();
  const ITEM_TYPE tool = visit->_typeChoice;
  if (!_isHide && tool == ITEM_TYPE::dryer) {
    const Vector3 away = finger - here;
    const float d = away.Magnitude();
    // A finger right on the bubble gives no direction, so the zero vector avoids a division by
    // almost 0. With the finger 3 right and 4 up, d is 5, the direction (0.6, 0.8) and the step
    // (-2.4, -3.2).
    _vectorDryer = d > 1e-5f ? away / d : Vector3{};
    // moved in its own space, away from the finger
    node()->SetPosition(here + node()->TransformDirection(_vectorDryer * -kBlowStep));
    // the first removal to finish takes the bubble: one is enough
    if (!_blownAway) {
      _blownAway = true;
      StartRoutine(HideBubble());
    }
  }
  switch (tool) {
    case ITEM_TYPE::NULL_:
    case ITEM_TYPE::shampoo:
    case ITEM_TYPE::dryer:
      return;
    case ITEM_TYPE::water:
      // Water falls, so only bubbles below the finger pop: with the finger at x 1.0, one at 1.05
      // goes and one at 1.2 stays.
      if (std::fabs(finger.x - here.x) < kShowerHalfWidth && here.y < finger.y) TinyBubble();
      return;
    default:
      // True for distances below 10.02 units.
      if (Vector3::Distance(finger, here) - kWipeReach < kWipeMargin) TinyBubble();
      return;
  }
}

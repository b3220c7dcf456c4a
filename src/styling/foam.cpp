/*
 * Turns shampoo contact into pooled bubbles at the finger's position. MakeFoam checks the
 * customer, the gate and the template first, then spawns, places and animates one bubble, and
 * closes the gate last.
 */
#include "styling/foam.h"

#include "core/define.h"
#include "engine/platform/random.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "styling/bubble_controller.h"
#include "styling/char_controller.h"
#include "styling/face_controller.h"
#include "styling/head_controller.h"
#include "styling/visit_state.h"

using namespace engine;

namespace {
constexpr float kGateSeconds = 0.05f;
}

bool MakeFoam(VisitState& visit) {
  CharController* customer = visit.character;
  if (!customer || !customer->bubbleHolder || !customer->head || !customer->head->face) return false;
  FaceController* face = customer->head->face;
  if (!face->IsActive() || !visit.bubbleTemplate) return false;
  Node* holder = customer->bubbleHolder;
  const int picture = Random::RangeInclusive(0, 4);
  // Child 0 is taken as the oldest. The count is checked before the new bubble joins the holder.
  if (holder->childCount() > Define::bubbleCount) Pool::Get().Recycle(holder->GetChild(0));
  Node* bubble = Pool::Get().Spawn(visit.bubbleTemplate, holder);
  if (!bubble) return false;
  // placed in world space so the foam lands under the finger wherever the chair holder has moved the customer
  Vector3 local = holder->InverseTransformPoint({visit.mousePos.x, visit.mousePos.y, 0});
  bubble->SetLocalPosition({local.x, local.y, 0});
  if (auto* b = bubble->GetComponent<BubbleController>()) b->Init(picture);
  visit.BubbelAnim(bubble);
  // Reached only when a bubble was made; a failed attempt leaves the gate open, so the next
  // contact can try again.
  face->SetIsActive(false);
  face->SetTimerBubble(kGateSeconds);
  return true;
}

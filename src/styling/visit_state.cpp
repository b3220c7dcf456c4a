/*
 * Publishes the running visit through `current` and passes effect requests on to the components
 * that draw them. Awake has to run before other pieces can find the visit, and OnDestroy withdraws
 * it. Hair rain goes through the finger's effect holder, and sparkles go through the item effect
 * controller. A request whose component is absent is dropped silently.
 */
#include "styling/visit_state.h"

#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/node_tweens.h"
#include "services/cv_data.h"
#include "styling/bubble_controller.h"
#include "styling/effect_controller.h"
#include "styling/effect_item_controller.h"
#include "styling/hair_cut_controller.h"

using namespace engine;
using CorvaneSDK::CV_Data;

VisitState* VisitState::current = nullptr;

namespace {
constexpr float kPopStart = 0.2f;
constexpr float kPopEnd = 1.2f;
constexpr float kPopTime = 0.3f;

// Asked again for every sparkle instead of being remembered here.
bool ShowSparkles() {
  return CV_Data::GetBoolData("show_vfx_select_item");
}
}  // namespace

void VisitState::Awake() {
  current = this;
  // A template the scene has already set is kept; the resource is only the fallback.
  if (!bubbleTemplate) bubbleTemplate = Resources::Load<Prefab>(BubbleController::kTemplatePath);
}

void VisitState::OnDestroy() {
  // Another visit's Awake may already have replaced `current`; the check keeps the older object
  // from wiping out the newer one.
  if (current == this) current = nullptr;
}

void VisitState::BubbelAnim(Node* target) {
  if (!target) return;
  // The small scale is set at once, so the bubble does not show at its old size before it grows.
  target->SetLocalScale({kPopStart, kPopStart, kPopStart});
  DOScale(target, kPopEnd, kPopTime);
}

void VisitState::ShowHairDrop(int colour, bool isLoop) {
  if (!_effectleHolder || !_effectleHolder->hairCutController) return;
  HairCutController* rain = _effectleHolder->hairCutController;
  // Placed before Init so the rain starts at the finger. The position is taken once per call; this
  // method does not keep following the finger.
  rain->node()->SetPosition(mousePos);
  rain->Init(colour, isLoop);
}

void VisitState::StopHairDrop() {
  if (_effectleHolder && _effectleHolder->hairCutController)
    _effectleHolder->hairCutController->StopLooping();
}

void VisitState::StopHairParticle() {
  if (_effectleHolder && _effectleHolder->hairCutController)
    _effectleHolder->hairCutController->StopParticle();
}

// The five sparkle calls share one pattern: the controller is checked first, so the flag is not
// even read without one.
void VisitState::ShowFxChangeItem0(Vector3 position, const std::string& sortingLayer, int sortingOrder) {
  if (effectItemController && ShowSparkles())
    effectItemController->ShowFxChangeItem0(position, sortingLayer, sortingOrder);
}
void VisitState::ShowFxChangeItem1(Vector3 position, const std::string& sortingLayer, int sortingOrder) {
  if (effectItemController && ShowSparkles())
    effectItemController->ShowFxChangeItem1(position, sortingLayer, sortingOrder);
}
void VisitState::ShowFxChangeItem2(Vector3 position, const std::string& sortingLayer, int sortingOrder) {
  if (effectItemController && ShowSparkles())
    effectItemController->ShowFxChangeItem2(position, sortingLayer, sortingOrder);
}
void VisitState::ShowFxChangeClothes(Vector3 position, const std::string& sortingLayer, int sortingOrder) {
  if (effectItemController && ShowSparkles())
    effectItemController->ShowFxChangeClothes(position, sortingLayer, sortingOrder);
}
void VisitState::ShowFxChangeEarring(Vector3 position) {
  if (effectItemController && ShowSparkles()) effectItemController->ShowFxChangeEarring(position);
}

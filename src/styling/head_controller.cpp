/*
 * Turns the head gradually towards the finger while it is held in the play area during a visit,
 * and straightens it on release.
 */
#include "styling/head_controller.h"

#include <algorithm>
#include <cmath>

#include "core/define.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/ui/event_system.h"
#include "styling/visit_state.h"

using namespace engine;

namespace {
constexpr float kTurnRate = 5.0f;
}

void HeadController::Start() {
  // Angles are measured from this saved place, so later movement of the head does not shift its
  // own target.
  _defaultPos = node()->position();
}

float HeadController::TargetAngle(Vector3 rest, Vector3 finger) const {
  const float a = std::atan2(rest.y - finger.y, rest.x - finger.x) * kRad2Deg;
  const float c = a / 60.0f;
  // This branch is a finger to the left or straight above or below. Level on the left gives -3,
  // unless _minAngle is higher; level on the right gives 180 / 60 = 3, capped by _maxAngle.
  if (a > -90.0f && a <= 90.0f) return std::max(2 * std::fabs(c) - 3, _minAngle);
  return std::min(std::fabs(c), _maxAngle);
}

void HeadController::ResetHead() {
  node()->SetLocalEulerAngles({0, 0, 0});
}

void HeadController::Update() {
  VisitState* visit = VisitState::current;
  if (!visit || !visit->IsStart() || EventSystem::current()->IsPointerOverGameObject()) return;
  if (Input::GetMouseButtonUp(0)) {
    ResetHead();
    return;
  }
  if (!Input::GetMouseButton(0) || !visit->_mouseObject) return;
  // At or below this height the head keeps its current turn.
  if (visit->_mouseObject->localPosition().y <= Define::minPosY) return;
  const float target = TargetAngle(_defaultPos, visit->_mouseObject->position());
  // Covers a share of the remaining turn each frame: 5 * 0.02 = a tenth at 0.02 s.
  node()->SetLocalRotation(Quaternion::Slerp(node()->localRotation(), Quaternion::Euler({0, 0, target}),
                                             kTurnRate * Time::deltaTime()));
}

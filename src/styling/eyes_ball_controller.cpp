/*
 * Moves one eyeball with the held finger of a started visit: Update picks the frame's case and
 * LookAt turns the finger's offset into a local position. The selfie customer and frames with the
 * pointer over an interface control are left alone.
 */
#include "styling/eyes_ball_controller.h"

#include <algorithm>

#include "core/define.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "styling/face_controller.h"
#include "styling/visit_state.h"

using namespace engine;

namespace {
constexpr float kFollowShare = 40.0f;
}

Vector3 EyesBallController::LookAt(Vector3 eyeWorld, Vector3 finger) {
  lookingPos = finger - eyeWorld;
  tempPos = lookingPos / kFollowShare;
  // A finger 20 below the eye gives -0.5, raised to -0.4, so y ends at -0.64.
  return defaultPos + Vector3{tempPos.x, std::max(tempPos.y, _minY), 0};
}

void EyesBallController::Update() {
  VisitState* visit = VisitState::current;
  if (!visit || !visit->IsStart() || visit->charIDChoice == FaceController::kSelfieId) return;
  if (EventSystem::current()->IsPointerOverGameObject()) return;
  Node* finger = visit->_mouseObject;
  if (Input::GetMouseButtonUp(0)) {
    node()->SetLocalPosition(defaultPos);
  } else if (Input::GetMouseButton(0) && finger && finger->localPosition().y > Define::minPosY) {
    node()->SetLocalPosition(LookAt(node()->position(), finger->position()));
  }
}

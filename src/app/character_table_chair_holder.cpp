/*
 * Keeps the position it was built at and derives a rest position from it once the camera has been
 * resized. The slides up and back both take their targets from that rest position and share one
 * tween handle, so a new slide replaces a running one.
 */
#include "app/character_table_chair_holder.h"

#include "app/game_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/ui/canvas.h"

using namespace engine;

void CharacterTableChairHolder::Awake() {
  if (Camera* cam = Camera::main()) _oriOrthoSize = cam->orthographicSize;
  _oriScale = node()->localScale();
  _builtPos = _oriPos = node()->position();
}

void CharacterTableChairHolder::OnDestroy() {
  Singleton<CharacterTableChairHolder>::OnDestroy();
  _move.Kill();
}

void CharacterTableChairHolder::OnEnable() {
  StartRoutine(Fit());
}

Routine CharacterTableChairHolder::Fit() {
  co_await WaitForSeconds(kDelay);
  Camera* cam = Camera::main();
  if (!cam) co_return;
  // measured from where it was built, so showing it again does not push it further down
  _oriPos = _builtPos - Vector3{0, cam->orthographicSize - _oriOrthoSize, 0};
  node()->SetPosition(_oriPos);
}

// The view is 2 * orthoSize world units high, so 192 units of a 1920-high canvas at size 9.6 give
// 192 * 19.2 / 1920 = 1.92. A canvas without height gives 0 instead of a division by zero.
float CharacterTableChairHolder::CanvasToWorld(float distance, float canvasHeight, float orthoSize) {
  return canvasHeight > 0 ? distance * 2 * orthoSize / canvasHeight : 0;
}

void CharacterTableChairHolder::MoveUp(float distance) {
  Camera* cam = Camera::main();
  Canvas* canvas = GameManager::instance ? GameManager::instance->mainCanvas : nullptr;
  if (!cam || !canvas) return;
  _move.Kill();
  const float up = CanvasToWorld(distance, canvas->size().y, cam->orthographicSize);
  _move = DOMove(node(), _oriPos + Vector3{0, up, 0}, kMoveUpDownTime);
}

void CharacterTableChairHolder::MoveDown() {
  _move.Kill();
  _move = DOMove(node(), _oriPos, kMoveUpDownTime);
}

/*
 * Each activation starts a delayed refit that multiplies the scale recorded in Awake, not the
 * current one, so repeated showings do not compound: 9.6 to 10.8 gives 1.125 times.
 */
#include "app/background_scaler.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

using namespace engine;

void BackgroundScaler::Awake() {
  if (Camera* cam = Camera::main()) _oriOrthoSize = cam->orthographicSize;
  _oriScale = node()->localScale();
}

void BackgroundScaler::OnEnable() {
  StartRoutine(Fit());
}

Routine BackgroundScaler::Fit() {
  co_await WaitForSeconds(kDelay);
  Camera* cam = Camera::main();
  if (!cam || _oriOrthoSize <= 0) co_return;
  node()->SetLocalScale(_oriScale * (cam->orthographicSize / _oriOrthoSize));
}

/*
 * Matches the canvas to the screen's shape first, then waits before turning the canvas height into
 * a camera size, because that height depends on the match and is read from the laid-out rectangle.
 */
#include "app/camera_scaler.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "kit/screen_fit.h"

using namespace engine;

void CameraScaler::Start() {
  if (auto* scaler = node()->GetComponent<CanvasScaler>())
    scaler->SetMatchWidthOrHeight(ScreenFit::CanvasMatchFor(Screen::width(), Screen::height()));
  StartRoutine(FitCamera());
}

Routine CameraScaler::FitCamera() {
  co_await WaitForSeconds(kDelay);
  Camera* cam = Camera::main();
  if (!cam || !_gameplayCanvasRect) co_return;
  cam->orthographicSize = ScreenFit::CameraSizeFor(_gameplayCanvasRect->rect().height);
}

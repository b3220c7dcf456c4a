/*
 * Connects the camera view to the home screen through callbacks, so neither needs to know how the
 * other is built.
 */
#include "app/selfie_scene.h"

#include "app/game_manager.h"
#include "app/ui_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "home/home_ui_controller.h"
#include "photo/mobile_camera.h"

using namespace engine;

// Call after gm->gamePlayUI is set, since the camera is built with it. The hooks ask `ui` for the
// home layout when they run, so a later switch is followed.
void BuildSelfieCamera(Node* canvas, GameManager* gm, UIController* ui) {
  MobileCamera* cam = MobileCamera::Build(canvas, gm->gamePlayUI);
  cam->hooks.hideHome = [ui] {
    if (HomeUIController* home = ui->GetHome()) home->node()->SetActive(false);
  };
  cam->hooks.showHomeButtons = [ui] {
    if (HomeUIController* home = ui->GetHome()) home->ShowCornerButtonsAfterCamera();
  };
}

void JoinSelfieCamera(HomeUIController* home) {
  MobileCamera* cam = MobileCamera::Instance;
  if (!home || !cam) return;
  home->camNode = cam->node();
  // The weak reference makes the call do nothing once the camera is gone.
  home->initCamera = [ref = Ref<MobileCamera>(cam)] {
    if (MobileCamera* c = ref.Get()) c->Init();
  };
}

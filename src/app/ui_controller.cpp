/*
 * Chooses which home layout is shown; Start sets a first state and CheckHomeUse, called from the
 * loading screen's data step, settles it.
 */
#include "app/ui_controller.h"

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "home/home_ui_controller.h"
#include "services/cv_data.h"

using namespace engine;

void UIController::Start() {
  home = HomeUI;
  if (HomeUI) HomeUI->node()->SetActive(true);
  if (HomeUINew) HomeUINew->node()->SetActive(true);
  if (GamePlayUI) GamePlayUI->SetActive(false);
  if (blurBackground) blurBackground->SetActive(true);
}

void UIController::CheckHomeUse() {
  const bool useNew = CorvaneSDK::CV_Data::GetIntData("home_new") != 0;
  // A reference to the member, so a layout built here is stored and not built again on the next
  // call.
  HomeUIController*& slot = useNew ? HomeUINew : HomeUI;
  if (!slot && buildLayout) slot = buildLayout(useNew);
  HomeUIController* picked = slot;
  HomeUIController* other = useNew ? HomeUI : HomeUINew;
  // Returning here leaves the current home layout in use and visible.
  if (!picked) {
    Debug::LogError(std::string("The ") + (useNew ? "new" : "classic") + " home layout is missing");
    return;
  }
  home = picked;
  picked->node()->SetActive(true);
  if (other) other->node()->SetActive(false);
}

#include "app/ui_controller.h"

#include "app/popup.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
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
  HomeUIController* picked = useNew ? HomeUINew : HomeUI;
  HomeUIController* other = useNew ? HomeUI : HomeUINew;
  if (!picked) {
    Debug::LogError(std::string("The ") + (useNew ? "new" : "classic") + " home layout is missing");
    return;
  }
  home = picked;
  picked->node()->SetActive(true);
  if (other) other->node()->SetActive(false);
}

bool UIController::OpenPopup(Popup* popup, const std::string& what) {
  if (!popup) {
    Debug::LogWarning("The " + what + " is not in the game yet");
    return false;
  }
  popup->node()->SetActive(true);
  return true;
}

void UIController::ShowPopupSetting() {
  if (OpenPopup(popupSetting, "settings popup")) popupSetting->OnShow();
}
void UIController::ShowPopupRating() {
  if (OpenPopup(popupRating, "rating popup")) popupRating->OnShow();
}
void UIController::ShowPopupWarning() {
  if (OpenPopup(popupWarning, "confirmation popup")) popupWarning->OnShow();
}
void UIController::ShowPopupHalloween() {
  if (OpenPopup(popupHalloween, "Halloween offer")) popupHalloween->OnShow();
}
void UIController::ShowPopupAskTheme() {
  if (OpenPopup(poupAskTheme, "theme question")) poupAskTheme->OnShow();
}

void UIController::ShowPopupDaily() {
  if (!OpenPopup(popupDaily, "daily reward popup")) return;
  popupDaily->OnShow();
  popupDaily->Init();
}

void UIController::ShowPopupShopTheme() {
  if (!OpenPopup(popupShopTheme, "theme shop")) return;
  popupShopTheme->OnMoveUp();
  popupShopTheme->Init();
}

void UIController::SetBlockScreen(bool on) {
  if (!blockScreen) return;
  blockScreen->node()->SetActive(on);
  if (on) blockScreen->node()->SetAsLastSibling();
}

float UIController::GetCanvasScale() const {
  return canvas ? canvas->node()->localScale().x : 1;
}

float UIController::GetCanvasScaleFactor() const {
  return oriCanvasScaleX != 0 ? GetCanvasScale() / oriCanvasScaleX : 1;
}

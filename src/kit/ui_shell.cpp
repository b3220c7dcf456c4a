/*
 * Each show method goes through OpenPopup, which activates the popup's node and reports whether
 * there was a popup; only on true does the caller use the pointer and run its opening calls. The
 * two scale getters fall back to 1 when there is no canvas or the reference scale is zero.
 */
#include "kit/ui_shell.h"

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kit/popup.h"

using namespace engine;

bool UIShell::OpenPopup(Popup* popup, const std::string& what) {
  if (!popup) {
    Debug::LogWarning("The " + what + " is not in the game yet");
    return false;
  }
  // Activation comes first, so the caller's OnShow or OnMoveUp runs on an active object.
  popup->node()->SetActive(true);
  return true;
}

void UIShell::ShowPopupSetting() {
  if (OpenPopup(popupSetting, "settings popup")) popupSetting->OnShow();
}
void UIShell::ShowPopupRating() {
  if (OpenPopup(popupRating, "rating popup")) popupRating->OnShow();
}
void UIShell::ShowPopupWarning() {
  if (OpenPopup(popupWarning, "confirmation popup")) popupWarning->OnShow();
}
void UIShell::ShowPopupHalloween() {
  if (OpenPopup(popupHalloween, "Halloween offer")) popupHalloween->OnShow();
}
void UIShell::ShowPopupAskTheme() {
  if (OpenPopup(poupAskTheme, "theme question")) poupAskTheme->OnShow();
}

void UIShell::ShowPopupDaily() {
  if (!OpenPopup(popupDaily, "daily reward popup")) return;
  popupDaily->OnShow();
  popupDaily->Init();
}

void UIShell::ShowPopupShopTheme() {
  if (!OpenPopup(popupShopTheme, "theme shop")) return;
  popupShopTheme->OnMoveUp();
  popupShopTheme->Init();
}

void UIShell::SetBlockScreen(bool on) {
  if (!blockScreen) return;
  blockScreen->node()->SetActive(on);
  // The last sibling draws on top, so the overlay covers popups that share its parent.
  if (on) blockScreen->node()->SetAsLastSibling();
}

float UIShell::GetCanvasScale() const {
  return canvas ? canvas->node()->localScale().x : 1;
}

float UIShell::GetCanvasScaleFactor() const {
  // With the 0.01 reference, a current scale of 0.012 gives 1.2.
  return oriCanvasScaleX != 0 ? GetCanvasScale() / oriCanvasScaleX : 1;
}

/*
 * Builds the Halloween offer and handles its two ways out. Build leaves the popup inactive with
 * its handlers wired. Unlocking hides the popup and passes on to the theme shop, while closing
 * raises the saved close count and moves the popup to flyTarget. Each way sends its own tracking
 * event, and both do nothing while _isAllowClick is off.
 */
#include "home/popup_halloween.h"

#include "core/data_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/popup_frame.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/game_shell.h"
#include "kit/ui_factory.h"
#include "kit/ui_shell.h"
#include "services/sdk_manager.h"

using namespace engine;
using namespace UiFactory;
using CorvaneSDK::SDKManager;

PopupHalloween* PopupHalloween::Build(Node* canvas) {
  Node* root = MakeStretch("PopupHalloween", canvas)->node();
  auto* popup = root->AddComponent<PopupHalloween>();
  popup->_mask = MakeFill("Mask", root, Color(0, 0, 0, 0.7f));
  Node* panel =
      MakeImage("Panel", root, "UI/Theme/Christmas/Popup1", Anchor::Center, {0, 0}, {820, 1180})->node();
  popup->_panel = panel;
  // Built here instead of with PopupFrame::MakePanel, so this panel has no "Snow" or
  // "PumpkinsAndBats" child.
  MakeImage("Header", panel, "UI/Theme/Christmas/Popup2", Anchor::Top, {0, 10}, {600, 160});
  MakeText("Title", panel, "Halloween", 60, Color::white(), Anchor::Top, {0, 18}, {500, 100});
  MakeText("Offer", panel, "A spooky new look for your salon!", 46, kInk, Anchor::Top, {0, -190}, {740, 110});
  MakeImage("Card", panel, "UI/ThemeShop/themeCardHalloween", Anchor::Center, {0, -20}, {300, 431});
  Button* unlock = MakeButton("BtnUnlockNow", panel, "UI/Theme/Christmas/BtnGreenLong", Anchor::Bottom,
                              {0, 110}, {440, 160});
  MakeText("Text", unlock->node(), "Unlock now", 50, Color::white(), Anchor::Center, {0, 8}, {380, 90});
  ButtonZoom::Add(unlock->node());
  unlock->onClick.AddListener([popup] { popup->OnClickUnlockNow(); });
  PopupFrame::MakeCloseButton(panel, [popup] { popup->OnClickClose(); });
  popup->Reset();
  root->SetActive(false);
  return popup;
}

void PopupHalloween::OnClickUnlockNow() {
  if (!_isAllowClick) return;
  AudioManager::PlayIfRunning("Button");
  SDKManager::AddTrackingEvent("ev_btn_unlock_popup_halloween");
  // The shop is opened from the callback given to OnHide. The shell is looked up there, when it
  // runs, and a missing shell or UI means no shop opens.
  OnHide([] {
    if (GameShell* gm = GameShell::instance; gm && gm->ui) gm->ui->ShowPopupShopTheme();
  });
}

void PopupHalloween::OnClickClose() {
  if (!_isAllowClick) return;
  AudioManager::PlayIfRunning("Button");
  SDKManager::AddTrackingEvent("ev_btn_x_popup_halloween");
  DataManager& data = DataManager::Get();
  // Only closing raises this count; "Unlock now" leaves it unchanged. A stored 1 becomes 2.
  data.SetCountShowPopupHalloween(data.CountShowPopupHalloween() + 1);
  OnMoveToTarget(flyTarget ? flyTarget() : nullptr, {});
}

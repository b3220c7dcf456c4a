/*
 * Builds the theme question in code and carries out its two answers. Build wires the buttons and
 * leaves the popup inactive; OnShow sets the card for the stored theme. Both answers check
 * _isAllowClick first and end in FlyAway, which hands the base class a callback that marks the
 * question as asked. Declining also changes the theme before the popup leaves.
 */
#include "home/popup_ask_theme.h"

#include <string>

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
#include "services/sdk_manager.h"

using namespace engine;
using namespace UiFactory;
using CorvaneSDK::SDKManager;

namespace {

// The theme arrives as the stored number, so a value without its own case, Christmas included,
// gets the Christmas card.
const char* CardOf(int theme) {
  switch (static_cast<Configs::ThemeType>(theme)) {
    case Configs::ThemeType::DEFAULT:
      return "UI/ThemeShop/themeCardDefault";
    case Configs::ThemeType::HALLOWEEN:
      return "UI/ThemeShop/themeCardHalloween";
    case Configs::ThemeType::RED_SANTA:
      return "UI/ThemeShop/themeCardRedSanta";
    default:
      return "UI/ThemeShop/themeCardChristmas";
  }
}

// With centres at 185 and -185 and a width of 340, the two buttons stand 30 units apart.
Button* LongButton(const char* name, Node* panel, const char* art, const char* label, float x) {
  Button* b = MakeButton(name, panel, art, Anchor::Bottom, {x, 110}, {340, 150});
  MakeText("Text", b->node(), label, 46, Color::white(), Anchor::Center, {0, 8}, {300, 90});
  ButtonZoom::Add(b->node());
  return b;
}

}  // namespace

PopupAskTheme* PopupAskTheme::Build(Node* canvas) {
  Node* root = MakeStretch("PopupAskTheme", canvas)->node();
  auto* popup = root->AddComponent<PopupAskTheme>();
  popup->_mask = MakeFill("Mask", root, Color(0, 0, 0, 0.7f));
  Node* panel =
      MakeImage("Panel", root, "UI/Theme/Christmas/Popup1", Anchor::Center, {0, 0}, {860, 1220})->node();
  popup->_panel = panel;
  // These child names repeat the ones PopupFrame::MakePanel gives, which the theme switch relies
  // on; keep both in step.
  MakeImage("Header", panel, "UI/Theme/Christmas/Popup2", Anchor::Top, {0, 10}, {600, 160});
  MakeImage("Snow", panel, "UI/Theme/Christmas/SnowCap3", Anchor::Top, {0, -20}, {800, 100});
  MakeImage("PumpkinsAndBats", panel, "UI/Theme/Halloween/DecorHeaderPopupHalloween", Anchor::Top, {0, 90},
            {430, 150})
      ->node()
      ->SetActive(false);
  MakeText("Title", panel, "Holiday look", 58, Color::white(), Anchor::Top, {0, 18}, {560, 100});
  MakeText("Question", panel, "Keep the festive salon,\nor go back to the classic look?", 46, kInk,
           Anchor::Top, {0, -200}, {760, 150});
  // Only a first picture: OnShow replaces it with the card of the stored theme.
  popup->card = MakeImage("Card", panel, CardOf(1), Anchor::Center, {0, -30}, {300, 431});
  Button* keep = LongButton("BtnKeep", panel, "UI/Theme/Christmas/BtnGreenLong", "Keep it", 185);
  keep->onClick.AddListener([popup] { popup->OnClickClose(); });
  Button* no = LongButton("BtnNoThank", panel, "UI/Theme/Christmas/BtnRedLong", "No, thanks", -185);
  no->onClick.AddListener([popup] { popup->OnClickNoThank(); });
  PopupFrame::MakeCloseButton(panel, [popup] { popup->OnClickClose(); });
  popup->Reset();
  root->SetActive(false);
  return popup;
}

void PopupAskTheme::OnShow() {
  // The theme can change after Build, so the picture is looked up at each show, before the base
  // class's own show step.
  if (card) card->SetSprite(LoadSprite(CardOf(DataManager::Get().ThemeType())));
  Popup::OnShow();
}

void PopupAskTheme::OnClickNoThank() {
  if (!_isAllowClick) return;
  AudioManager::PlayIfRunning("Button");
  if (GameShell* gm = GameShell::instance) gm->ChangeTheme(Configs::ThemeType::DEFAULT);
  FlyAway();
  SDKManager::AddTrackingEvent("ev_popup_xmas_deny");
}

// Serves both "Keep it" and the round X, so closing the popup counts as accepting the look.
void PopupAskTheme::OnClickClose() {
  if (!_isAllowClick) return;
  AudioManager::PlayIfRunning("Button");
  FlyAway();
  SDKManager::AddTrackingEvent("ev_popup_xmas_accept");
}

void PopupAskTheme::FlyAway() {
  // keeping the look is an answer too: the question is not asked again at the next start
  OnMoveToTarget(flyTarget ? flyTarget() : nullptr, [] { DataManager::Get().SetIsAskTheme(true); });
}

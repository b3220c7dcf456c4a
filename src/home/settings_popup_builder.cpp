/*
 * Builds the settings popup as a tree of nodes and hands its parts to the PopupSetting component,
 * which receives the taps. A dim fill and a panel hang under one root; the panel holds a fitted
 * column with two switch rows and the theme button, plus a close button. The button handlers call
 * back into the popup, and the finished tree is left inactive until something shows it.
 */
#include "home/settings_popup_builder.h"

#include <functional>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "home/popup_frame.h"
#include "home/popup_setting.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

// Canvas units from the panel's top edge to the first row: the header and the title.
constexpr float kRowsTop = 170;

// The toggle's Image goes back to the caller so the popup can hold it beside the on and off
// pictures. The row is made at offset zero because the column places it.
Image* SwitchRow(Node* rows, const char* name, const char* label, std::function<void()> onClick) {
  Node* row = MakeImage(name, rows, "UI/Settings/settingsRow", Anchor::Top, {0, 0}, {600, 150})->node();
  MakeText("Label", row, label, 52, Color::white(), Vector2{0, 0.5f}, {190, 0}, {300, 90});
  Button* toggle = MakeButton("Toggle", row, "UI/Settings/toggleOn", Vector2{1, 0.5f}, {-120, 0}, {180, 100});
  toggle->onClick.AddListener(std::move(onClick));
  return toggle->node()->GetComponent<Image>();
}

}  // namespace

PopupSetting* BuildSettingsPopup(Node* canvas) {
  Node* root = MakeStretch("PopupSetting", canvas)->node();
  auto* popup = root->AddComponent<PopupSetting>();
  popup->_mask = MakeFill("Mask", root, Color(0, 0, 0, 0.7f));
  Node* panel = PopupFrame::MakePanel(root, {0, 0}, {760, 860}, "Settings", 720);
  popup->_panel = panel;
  // the column hangs from the panel's top edge, its padding leaving room for the header; the popup fits the
  // panel to it when shown
  RectTransform* rowsRect = MakeRect("Rows", panel, Anchor::Top, {0, 0}, {600, 0});
  // With the pivot on the top edge, the fitted height grows downward and the first row stays put.
  rowsRect->SetPivot({0.5f, 1});
  rowsRect->SetAnchoredPosition({0, 0});
  Node* rows = rowsRect->node();
  auto* column = rows->AddComponent<VerticalLayoutGroup>();
  // The top padding counts toward the fitted height: with the children at the heights they are
  // made with, that is 170 + 150 + 30 + 150 + 30 + 180 = 710.
  column->SetPadding(RectOffset(0, 0, kRowsTop, 0));
  column->SetSpacing(30);
  column->SetChildAlignment(TextAnchor::UpperCenter);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  rows->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  popup->verticleGroup = column;
  popup->_rectPopup = RectTransform::Of(panel);
  popup->imgMusic = SwitchRow(rows, "Music", "Music", [popup] { popup->OnClickMusic(); });
  popup->imgSound = SwitchRow(rows, "Sound", "Sound", [popup] { popup->OnClickSound(); });
  // Off sits at index 0 and on at index 1; the sound list copies this order.
  popup->lstFrameMusic = {LoadSprite("UI/Settings/toggleOff"), LoadSprite("UI/Settings/toggleOn")};
  popup->lstFrameSound = popup->lstFrameMusic;
  Button* theme =
      MakeButton("BtnTheme", rows, "UI/Theme/Christmas/BtnBlueLong", Anchor::Top, {0, 0}, {440, 180});
  MakeText("Text", theme->node(), "Change Theme", 46, Color::white(), Anchor::Center, {0, 8}, {380, 90});
  ButtonZoom::Add(theme->node());
  theme->onClick.AddListener([popup] { popup->OnClickChangeTheme(); });
  PopupFrame::MakeCloseButton(panel, [popup] { popup->OnClickClose(); });
  popup->Reset();
  root->SetActive(false);
  return popup;
}

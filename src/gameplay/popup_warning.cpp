/*
 * Asks for confirmation with one popup shared by three kinds of warning. Init picks the kind,
 * which sets the message, the visible box and the callback that OnClickConfirm will run. A box
 * writes its profile switch the moment it is toggled, so the choice stays even when the player
 * then answers No. The kind's numeric value doubles as the index into the boxes, so names,
 * switches and enum values must keep the same order.
 */
#include "gameplay/popup_warning.h"

#include "core/user_data.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

const char* const kBoxNames[] = {"CheckBoxHome", "CheckBoxCamera", "CheckBoxReplay"};

// The profile switch a box writes: ticked means do not ask again.
void WriteSwitch(int index, bool ticked) {
  // With no profile loaded the tick is only visual and nothing is stored. Otherwise the value is
  // inverted: ticking box 1 sets isShowCameraWarning to false, and clearing it sets it back to
  // true.
  UserData* p = UserData::Instance;
  if (!p) return;
  bool* sw[] = {&p->isShowBackWarning, &p->isShowCameraWarning, &p->isShowReplayWarning};
  *sw[index] = !ticked;
  p->saveData();
}

// Turns a kind into a box index, or -1 when its value lies outside 0 to 2, so callers can refuse
// it before touching the arrays.
int IndexOf(WARNING_TYPE type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < 3 ? i : -1;
}

}  // namespace

std::string PopupWarning::TextOf(WARNING_TYPE type) {
  switch (type) {
    case WARNING_TYPE::backHome:
      return kTextBackHome;
    case WARNING_TYPE::camera:
      return kTextCamera;
    case WARNING_TYPE::replay:
      return kTextReplay;
  }
  // Reached when the value matches none of the enumerators, for example after a cast from an
  // integer.
  return {};
}

PopupWarning* PopupWarning::Build(Node* canvas) {
  Node* root = MakeStretch("PopupWarning", canvas)->node();
  auto* popup = root->AddComponent<PopupWarning>();
  popup->_mask = MakeFill("Mask", root, Color(0, 0, 0, 0.7f));
  Node* panel =
      MakeImage("Panel", root, "UI/Theme/Christmas/Popup1", Anchor::Center, {0, 0}, {900, 700})->node();
  popup->_panel = panel;
  popup->_textDes = MakeText("TextDes", panel, kTextBackHome, 52, kInk, Anchor::Center, {0, 120}, {780, 260});
  for (int i = 0; i < 3; ++i) {
    Node* box = MakeRect(kBoxNames[i], panel, Anchor::Center, {0, -40}, {600, 90})->node();
    Image* bg =
        MakeFill("Box", MakeRect("Square", box, Anchor::Center, {-260, 0}, {80, 80})->node(), Color(1, 1, 1));
    auto* toggle = bg->node()->AddComponent<Toggle>();
    Image* tick = MakeImage("Tick", bg->node(), "UI/Common/tick", Anchor::Center, {0, 0}, {70, 70});
    toggle->SetGraphic(tick);
    toggle->SetIsOnWithoutNotify(false);
    MakeText("Label", box, "Don't ask again", 44, kInk, Anchor::Center, {60, 0}, {460, 80});
    // The index is captured by value because the loop variable is gone by the time a box is
    // toggled.
    toggle->onValueChanged.AddListener([i](bool on) { WriteSwitch(i, on); });
    popup->_checkBoxes[i] = toggle;
    popup->_checkBoxList[i] = box;
  }
  Button* yes = MakeButton("BtnConfirm", panel, "UI/Theme/Christmas/BtnGreenLong", Anchor::Bottom, {200, 40},
                           {320, 150});
  MakeText("Text", yes->node(), "Yes", 56, Color::white(), Anchor::Center, {0, 6}, {260, 100});
  ButtonZoom::Add(yes->node());
  yes->onClick.AddListener([popup] { popup->OnClickConfirm(); });
  Button* no = MakeButton("BtnClose", panel, "UI/Theme/Christmas/BtnRedCircle", Anchor::Bottom, {-200, 40},
                          {320, 150});
  MakeText("Text", no->node(), "No", 56, Color::white(), Anchor::Center, {0, 6}, {260, 100});
  ButtonZoom::Add(no->node());
  no->onClick.AddListener([popup] { popup->OnClickClose(); });
  popup->Reset();
  root->SetActive(false);
  return popup;
}

void PopupWarning::OnShow() {
  // Later siblings draw on top, so the popup covers whatever was added to the canvas after it was
  // built.
  node()->SetAsLastSibling();
  Popup::OnShow();
}

void PopupWarning::Init(WARNING_TYPE type) {
  // Checked before anything is assigned, so message, box and warningType always change together
  // and a bad kind leaves the previous ones in place.
  const int index = IndexOf(type);
  if (index < 0) {
    Debug::LogWarning("Unknown warning kind " + std::to_string(static_cast<int>(type)) + "; popup unchanged");
    return;
  }
  warningType = type;
  if (_textDes) _textDes->SetText(TextOf(type));
  for (int i = 0; i < 3; ++i)
    if (_checkBoxList[i]) _checkBoxList[i]->SetActive(i == index);
}

void PopupWarning::OnClickConfirm() {
  AudioManager::PlayIfRunning("Button");
  // Points at the chosen member instead of copying the std::function; it stays null if no case
  // matches.
  const std::function<void()>* action = nullptr;
  switch (warningType) {
    case WARNING_TYPE::replay:
      action = &onReplay;
      break;
    case WARNING_TYPE::camera:
      action = &onCamera;
      break;
    case WARNING_TYPE::backHome:
      action = &onBackHome;
      break;
  }
  // The action runs while the popup is still showing, and hiding follows. An unset callback is
  // skipped, so Yes then just closes the popup.
  if (action && *action) (*action)();
  OnHide();
}

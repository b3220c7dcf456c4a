/*
 * Builds the consent form in code and passes its outcome to one callback. Open makes the nodes and
 * keeps the callback; both buttons lead to Answer, and OnDestroy reports for a form removed
 * unanswered. The two share _done, so the callback runs at most once.
 */
#include "services/consent_form_overlay.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/overlay_kit.h"

using namespace engine;

namespace CorvaneSDK {

namespace {
constexpr const char* kBody =
    "We and our partners use data from this device to show you ads that fit you and to measure them. "
    "You can agree, or decline and still play with ads that do not use your data.";
}

ConsentFormOverlay* ConsentFormOverlay::Open(std::function<void(std::optional<bool>)> answered) {
  Node* root = OverlayKit::CreateCanvas("ConsentForm");
  Node* backdrop = OverlayKit::FullScreen("Backdrop", root, Color(0, 0, 0, 0.7f))->node();
  auto* form = root->AddComponent<ConsentFormOverlay>();
  form->_answered = std::move(answered);
  Node* panel =
      OverlayKit::Panel("Panel", backdrop, {0, 0}, {920, 900}, Color::white(), "UI/Common/panelCream")
          ->node();
  const Color ink = Color::FromHex(0x5a3550);
  OverlayKit::Label("Title", panel, {0, 330}, {820, 110}, "Your privacy", 64)->SetColor(ink);
  Text* body = OverlayKit::Label("Body", panel, {0, 70}, {780, 380}, kBody, 38);
  body->SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
  body->SetColor(ink);
  OverlayKit::TextButton(
      "btnAgree", panel, {0, -190}, {640, 130}, "Agree", Color::white(), [form] { form->Answer(true); },
      "UI/Common/btnPillPink");
  OverlayKit::TextButton(
      "btnDecline", panel, {0, -335}, {640, 120}, "Decline", Color::white(), [form] { form->Answer(false); },
      "UI/Common/btnPillGrey");
  return form;
}

void ConsentFormOverlay::Answer(bool agreed) {
  if (_done) return;
  // Set before the callback and Destroy, because destroying the node leads to OnDestroy, which
  // would otherwise report no answer after a real one.
  _done = true;
  if (_answered) _answered(agreed);
  Node::Destroy(node());
}

// An empty value means nobody answered, which the receiver can tell apart from false, a refusal.
void ConsentFormOverlay::OnDestroy() {
  if (_done) return;
  _done = true;
  if (_answered) _answered(std::nullopt);
}

bool ConsentFormOverlayPresenter::Present(std::function<void(std::optional<bool> agreed)> answered) {
  // True says only that the form is up; the answer arrives later through the callback.
  return ConsentFormOverlay::Open(std::move(answered)) != nullptr;
}

}  // namespace CorvaneSDK

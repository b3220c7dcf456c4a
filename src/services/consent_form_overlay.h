// The desktop consent form: a full-screen overlay that asks the player to
// agree to personalised ads or decline. Either answer closes it; if it goes
// away without an answer, that is reported too, so the consent flow never
// waits for a form that is gone.
//
// Nodes: ConsentForm/Backdrop/Panel/{Title, Body, btnAgree, btnDecline}.
#pragma once
#include <functional>
#include <optional>

#include "engine/platform/services/consent_form_presenter.h"
#include "engine/scene/component.h"

namespace CorvaneSDK {

class ConsentFormOverlay : public engine::Component {
 public:
  /// Builds the form; `answered` gets true (agree), false (decline) or nothing (gone without an answer).
  static ConsentFormOverlay* Open(std::function<void(std::optional<bool>)> answered);
  /// The player's answer: reported once, then the form closes.
  void Answer(bool agreed);

  void OnDestroy() override;

 private:
  std::function<void(std::optional<bool>)> _answered;
  bool _done = false;
};

/// Shows the consent form with ConsentFormOverlay.
class ConsentFormOverlayPresenter : public engine::IConsentFormPresenter {
 public:
  bool Present(std::function<void(std::optional<bool> agreed)> answered) override;
};

}  // namespace CorvaneSDK

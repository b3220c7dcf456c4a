// The Halloween offer made as a visit starts (its conditions are in
// kit/halloween_offer.h): "Unlock now" leads to the theme shop, closing it
// shrinks it into the gameplay screen's theme-shop button and counts the
// close.
#pragma once
#include <functional>

#include "kit/popup.h"

namespace engine {
class Node;
}

class PopupHalloween : public Popup {
 public:
  /// Builds the popup (hidden) under `canvas`.
  static PopupHalloween* Build(engine::Node* canvas);

  /// The gameplay screen's theme-shop button, which the offer flies into (set by the shell).
  std::function<engine::Node*()> flyTarget;

  void OnClickUnlockNow();
  void OnClickClose() override;
};

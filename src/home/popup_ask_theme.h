// Asked on the home screen of a returning player until answered: keep the
// festive look, or go back to the default one. Either answer shrinks the
// popup into the settings button (where the theme can be changed later)
// and settles the question.
#pragma once
#include <functional>

#include "kit/popup.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class PopupAskTheme : public Popup {
 public:
  /// Builds the popup (hidden) under `canvas`.
  static PopupAskTheme* Build(engine::Node* canvas);

  /// The home screen's settings button, which the popup flies into (set by the shell).
  std::function<engine::Node*()> flyTarget;
  /// Shows the card of the theme in use.
  engine::Image* card = nullptr;

  void OnShow() override;
  /// Back to the default theme.
  void OnClickNoThank();
  /// Keeps the theme.
  void OnClickClose() override;

 private:
  void FlyAway();
};

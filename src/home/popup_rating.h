// Offered after some photos: asks the player to rate the game. Either
// answer is stored and ends the offers for good; yes goes on to the
// store's review sheet.
#pragma once
#include "kit/popup.h"

namespace engine {
class Node;
}

class PopupRating : public Popup {
 public:
  /// Builds the popup (hidden) under `canvas`.
  static PopupRating* Build(engine::Node* canvas);

  void OnClickBtnYes();
  void OnClickBtnNo();
};

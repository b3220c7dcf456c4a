// The theme shop: one card per theme. It slides up from the bottom, is
// filled with the remote number of videos the Halloween theme costs, and
// slides down again when a theme is put in use or it is closed.
#pragma once
#include <vector>

#include "kit/popup.h"

namespace engine {
class Node;
}

class ItemShopTheme;

class PopupShopTheme : public Popup {
 public:
  /// Builds the shop (hidden) under `canvas`.
  static PopupShopTheme* Build(engine::Node* canvas);

  /// Default, Christmas, Halloween, red Santa.
  std::vector<ItemShopTheme*> itemShopThemes;

  /// Reads "num_ads_reward_unlock_halloween" once and fills every card with it.
  void Init() override;
  /// "Button", then slides down.
  void OnClickClose() override;
  /// Slides down off the screen and deactivates.
  void Hide();
};

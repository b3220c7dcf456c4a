// One theme of the theme shop: its card, and under it "Use" (or "Using"
// for the theme in use). The Halloween card, while locked, shows the video
// button with the count watched so far instead of "Use": a locked theme
// cannot be put in use.
#pragma once
#include "core/configs.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PopupShopTheme;

class ItemShopTheme : public engine::Component {
 public:
  // Set when the shop is built; not owned.
  Configs::ThemeType themeType = Configs::ThemeType::DEFAULT;
  engine::Button* btnUse = nullptr;
  engine::Button* btnUsing = nullptr;
  engine::Button* btnWatchAds = nullptr;
  engine::Text* txtNumAdsNeedWatch = nullptr;
  PopupShopTheme* shop = nullptr;
  /// Videos needed to unlock Halloween, as the shop read it when it was filled.
  int _numAdsNeedWatchToUnlockHalloween = 0;

  /// Fills the card for the stored theme and the Halloween count (unlocking it when `needed` is reached).
  void Init(int numAdsNeedWatchUnlockHalloween);
  /// Puts this theme in use and closes the shop; refused, with a log line, while the theme is locked.
  void OnClickUse();
  /// Asks for a rewarded video toward the Halloween unlock; the theme is put in use only by "Use".
  void OnClickWatchAds();
};

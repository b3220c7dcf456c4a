// The settings popup: music and sound switches kept in the profile, and the
// quick theme toggle (any festive theme back to the default, the default to
// Christmas).
#pragma once
#include <array>
#include <memory>

#include "kit/popup.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class PopupSetting : public Popup {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  // Set when the popup is built; not owned.
  engine::Image* imgMusic = nullptr;
  engine::Image* imgSound = nullptr;
  /// Element 0 shows "off", element 1 "on".
  std::array<SpritePtr, 2> lstFrameMusic, lstFrameSound;

  void OnShow() override;
  void ShowMusic();
  void ShowSound();
  void OnClickMusic();
  void OnClickSound();
  void OnClickChangeTheme();
};

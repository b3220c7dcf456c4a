// The settings popup: music and sound switches kept in the profile, and the
// quick theme toggle (any festive theme back to the default, the default to
// Christmas).
#pragma once
#include <array>
#include <memory>

#include "engine/time/routine.h"
#include "kit/popup.h"

namespace engine {
class Image;
class RectTransform;
class VerticalLayoutGroup;
struct Sprite;
}  // namespace engine

class PopupSetting : public Popup {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  /// Canvas units the panel reaches beyond its rows (the header over them and the margin under them).
  static constexpr float kPanelMargin = 150;

  // Set when the popup is built; not owned.
  /// The column of rows the panel is fitted to.
  engine::VerticalLayoutGroup* verticleGroup = nullptr;
  /// The panel's rectangle.
  engine::RectTransform* _rectPopup = nullptr;
  engine::Image* imgMusic = nullptr;
  engine::Image* imgSound = nullptr;
  /// Element 0 shows "off", element 1 "on".
  std::array<SpritePtr, 2> lstFrameMusic, lstFrameSound;

  void OnShow() override;
  void ShowMusic();
  void ShowSound();
  /// Once this frame's layout is done, makes the panel as high as the rows shown plus kPanelMargin.
  void ResizePopup();
  void OnClickMusic();
  void OnClickSound();
  void OnClickChangeTheme();

 private:
  engine::Routine ResizeAtEndOfFrame();
};

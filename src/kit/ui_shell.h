// The part of the main canvas every subsystem may drive: the gameplay
// screen, the popups, the tutorial hand and the input-blocking overlay, with
// one show operation per popup. A popup that has not joined the game yet is
// reported on the log when asked for, and nothing opens. The shell's
// UIController adds the two home layouts.
#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Image;
class Node;
}  // namespace engine

class Popup;

class UIShell : public engine::Component {
 public:
  // Set when the scene is built; not owned.
  /// The gameplay screen's object.
  engine::Node* GamePlayUI = nullptr;
  Popup* popupSetting = nullptr;
  Popup* popupRating = nullptr;
  Popup* poupAskTheme = nullptr;
  Popup* popupWarning = nullptr;
  Popup* popupHalloween = nullptr;
  Popup* popupShopTheme = nullptr;
  Popup* popupDaily = nullptr;
  engine::Node* tutorialController = nullptr;
  /// Full-screen overlay that takes every tap while timed sequences run.
  engine::Image* blockScreen = nullptr;
  engine::Canvas* canvas = nullptr;
  /// The salon's blurred background (a world object), shown with the home screen.
  engine::Node* blurBackground = nullptr;
  /// The canvas's horizontal scale on the reference screen, in world units per canvas unit: the salon
  /// camera shows 19.2 world units over the 1920 canvas units of a 1080x1920 screen.
  float oriCanvasScaleX = 0.01f;

  void ShowPopupSetting();
  void ShowPopupRating();
  void ShowPopupWarning();
  void ShowPopupHalloween();
  void ShowPopupAskTheme();
  /// Shows the daily reward popup and fills it.
  void ShowPopupDaily();
  /// Slides the theme shop up and fills it.
  void ShowPopupShopTheme();
  /// Shows or hides the input-blocking overlay.
  void SetBlockScreen(bool on);
  /// The canvas's current horizontal scale (world units per canvas unit; screen pixels for an overlay).
  float GetCanvasScale() const;
  /// GetCanvasScale over oriCanvasScaleX: 1 on the reference screen.
  float GetCanvasScaleFactor() const;

 private:
  /// Activates and opens `popup` (OnShow), or logs that it is not in the game yet; false then.
  bool OpenPopup(Popup* popup, const std::string& what);
};

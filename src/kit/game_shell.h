// What the subsystems below the shell see of the game scene's manager: the
// scene's main parts, the profile and the data, the visit hooks, delays
// and the theme. The shell's GameManager is one; code under src/app is
// never included from below, so everything else reaches the manager here.
#pragma once
#include <functional>
#include <vector>

#include "core/configs.h"
#include "engine/scene/component.h"
#include "kit/visit_hooks.h"

namespace engine {
class Camera;
class Canvas;
class Node;
}  // namespace engine

class DataManager;
class UIShell;
class UserData;

class GameShell : public engine::Component {
 public:
  /// The game scene's manager; null outside the game scene.
  static GameShell* instance;

  // Set when the scene is built; not owned (the profile is owned by the manager).
  UIShell* ui = nullptr;
  UserData* userData = nullptr;
  ::DataManager* DataManager = nullptr;
  engine::Camera* mainCam = nullptr;
  /// The main interface canvas, whose scaling rule is set at creation.
  engine::Canvas* mainCanvas = nullptr;
  /// The game controller's transform (root of the salon scene objects).
  engine::Node* gameRoot = nullptr;
  /// Where the customer of a visit is spawned; emptied when a visit begins.
  engine::Node* characterHolder = nullptr;
  /// The salon's blurred background, shown behind the home screen.
  engine::Node* blurBackground = nullptr;
  /// The two snow effects (Christmas and red Santa) and the Halloween leaves.
  std::vector<engine::Node*> snowEffects;
  engine::Node* leafEffect = nullptr;
  /// Filled in by the gameplay screen and the tool controller.
  VisitHooks visit;

  /// True on the very first run of the game (decided at creation, never changed in the run).
  bool IsNewUser() const { return _isNewUser; }
  /// True once Start has run (the scene has been set up).
  bool IsStarted() const { return _started; }
  /// True for screens at most 1.7 times as high as wide.
  static bool IsDeviceTablet();
  /// Calls `callback` after `seconds` of game time (a routine of this manager, which lives with the scene).
  void StartDelay(float seconds, std::function<void()> callback);
  /// Stores the theme and applies it: the interface's pictures (and the salon backgrounds while the
  /// decoration does not own them), snow or leaves, and the theme's music.
  void ChangeTheme(Configs::ThemeType type);

 protected:
  bool _isNewUser = false;
  bool _started = false;

 private:
  engine::Routine Delay(float seconds, std::function<void()> callback);
  static void ShowEffect(engine::Node* effect, bool on);
};

// The root of the game scene. When it is created it registers as the one
// instance, fixes the frame rate and the canvas scaling, loads the player
// profile and decides whether this is the player's first run; when the
// scene starts it applies the stored theme, runs the consent flow and waits
// for consent and remote values before letting the loading bar end. Other
// classes reach the main controllers, the profile and the data through it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/visit_hooks.h"
#include "core/configs.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class Node;
}  // namespace engine

class DataManager;
class UIController;
class UserData;

class GameManager : public engine::Component {
 public:
  /// The game scene's manager; null outside the game scene.
  static GameManager* instance;

  // Set when the scene is built; not owned (the profile is owned here).
  UIController* uiController = nullptr;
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
  /// Stores the theme and applies what follows it: snow or leaves, and the theme's music.
  void ChangeTheme(Configs::ThemeType type);
  /// First run when no version was stored; then stores this version.
  void CompareVersion();
  /// End of loading for the home screen: the profile's new-day reset, the home screen's set-up and, on a
  /// first run, the remote choice of a first customer.
  void CheckOnLoadDone();
  /// First run straight into a visit with customer `id`.
  void LoadCharacterForNewUser(int id);
  /// Customer of a first visit for a "gameplay_new" value; -1 for the home screen.
  static int FirstCustomerFor(int gameplayNew);

  GameManager();
  ~GameManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitForRemoteAndConsent();
  engine::Routine Delay(float seconds, std::function<void()> callback);
  void StartConsent();
  static void ShowEffect(engine::Node* effect, bool on);
  /// The three consent callbacks: settled (starts the rewarded videos), before a form may appear (pauses the
  /// bar), after the form flow (resumes it; 10 s more when a form was on screen).
  static void OnConsentSettled();
  void OnConsentFormMayShow();
  void OnConsentFormClosed();
  bool _consentFormPending = false;
  std::unique_ptr<UserData> _profile;
  bool _isNewUser = false;
  bool _started = false;
};

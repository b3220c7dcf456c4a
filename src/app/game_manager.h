// The root of the game scene. When it is created it registers as the one
// instance, fixes the frame rate and the canvas scaling, loads the player
// profile and decides whether this is the player's first run; when the
// scene starts it applies the stored theme, runs the consent flow and waits
// for consent and remote values before letting the loading bar end. The
// shell reaches the main controllers through it; lower layers see the
// shared part (GameShell).
#pragma once
#include <functional>
#include <memory>

#include "core/configs.h"
#include "kit/game_shell.h"

class GameController;
class GamePlayUIController;
class UIController;
class UserData;

class GameManager : public GameShell {
 public:
  /// The game scene's manager; null outside the game scene.
  static GameManager* instance;

  /// Set when the scene is built (with GameShell::ui); not owned.
  UIController* uiController = nullptr;
  GameController* gameController = nullptr;
  GamePlayUIController* gamePlayUI = nullptr;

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
  void StartConsent();
  /// The three consent callbacks: settled (starts the rewarded videos), before a form may appear (pauses the
  /// bar), after the form flow (resumes it; 10 s more when a form was on screen).
  static void OnConsentSettled();
  void OnConsentFormMayShow();
  void OnConsentFormClosed();
  bool _consentFormPending = false;
  std::unique_ptr<UserData> _profile;
};

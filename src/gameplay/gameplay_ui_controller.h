// The interface of the salon while a customer sits in the chair: the
// buttons over the scene (home, take photo, replay, theme, decoration), the
// picker panel, the background chooser, the end-of-visit buttons and the
// play-time counter. It brings customers in and out: a visit's interface,
// replays, the way home and the choice of the next customer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/configs.h"
#include "core/enums.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/time/tween_handle.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

class DataManager;
class GameController;
class HeartBarController;
class PageSwiper;

class GamePlayUIController : public engine::Component {
 public:
  /// The customers the next-customer choice draws from, in order.
  static const std::vector<int>& AllCustomers();

  // Set when the screen is built; not owned.
  engine::Node* _uiVer0 = nullptr;
  engine::Node* _uiVer1 = nullptr;
  engine::Button* btnHomeV0 = nullptr;
  engine::Button* btnCaptureV0 = nullptr;
  engine::Button* btnReplayV0 = nullptr;
  engine::Button* _btnHomeV1 = nullptr;
  engine::Button* _btnCaptureV1 = nullptr;
  engine::Button* _btnReplayV1 = nullptr;
  engine::Button* _btnDecor = nullptr;
  engine::Button* btnShopTheme = nullptr;
  engine::Button* btnSwapTheme = nullptr;
  engine::Button* btnUndo = nullptr;
  engine::Button* btnDownload = nullptr;
  engine::Node* bottomButton = nullptr;
  engine::Button* _btnShareV1 = nullptr;
  engine::Button* _btnDownloadV1 = nullptr;
  engine::Button* _btnNext = nullptr;
  engine::Button* _btnNextAds = nullptr;
  /// The end screen's heart bar (its node and its controller).
  engine::Node* _heartBar = nullptr;
  HeartBarController* _heartBarController = nullptr;
  engine::Node* panelParent = nullptr;
  /// The picker panel, made once.
  engine::Node* _panelHolder = nullptr;
  engine::Node* changeBGParent = nullptr;
  /// The background chooser, made once.
  engine::Node* _changeBgHolder = nullptr;
  engine::Node* unlockRewardNoti = nullptr;
  engine::SequenceHandle _notiSequence;
  engine::SequenceHandle _charAnimSequence;
  /// True while the picker turns a page.
  bool onBlock = false;
  int currentPage = 1;
  bool _isShowPopupHalloween = false;
  /// Seconds of play of the current visit.
  int _countTimePlay = 0;

  /// The preference values (theme, totals).
  DataManager* dataManager = nullptr;

  /// What the shell and the other screens do for this one; empty entries do nothing.
  struct Hooks {
    /// The home screen in use activated and set up, its daily offer 0.5 s later.
    std::function<void()> goHome;
    /// The confirmation popup of a kind.
    std::function<void(WARNING_TYPE)> openWarning;
    /// The current theme's look on a freshly made panel; the theme switch itself.
    std::function<void(engine::Node*)> applyThemeLook;
    std::function<void(Configs::ThemeType)> changeTheme;
    std::function<void()> showPopupShopTheme, showPopupHalloween;
    /// The decoration screen: open it, and whether it shows.
    std::function<void()> openDecor;
    std::function<bool()> isDecorShowing;
    /// A lesson is on.
    std::function<bool()> isTutOn;
    /// The picker panel was just made (the lessons point at its pages).
    std::function<void(PageSwiper*)> pickerMade;
    /// The salon's blurred background off; the photo's score labels back to their pool.
    std::function<void()> hideBlurBackground, recycleScoreLabels;
    /// The take-photo buttons (the photo step).
    std::function<void()> onCapture;
    /// The photo step itself (the background chooser's photo button).
    std::function<void()> captureFunc;
  } hooks;

  /// Brings customer `id` in (not a replay): controller, this screen, the picker on page 1, the start
  /// animation and the sway from the right (`fromRight`) or the left.
  void StartVisit(int id, bool fromRight);
  /// The pictures StartVisit(id) loads (the customer, and the picker and background chooser when they are
  /// still to be built), so they can be decoded while she is called in.
  std::vector<std::string> StartPictures(int id) const;
  void Init();
  void ShowAnimStart();
  void StartCountTimePlay();
  void StopCountTimePlay();
  void ShowHidePanelHolder(bool isShow);
  void ShowHideChangeBGHolder(bool isShow);
  void ShowHideButtonsForTut(bool isShow);
  void HideAllButton();
  void ResetState(bool isStyling);
  void OnClickHome(bool isGameplay);
  void BackHomeFunc();
  void OnClickReplay();
  void ReplayFunc();
  void OnClickBack();
  void OnClickUndo();
  void OnClickSwapTheme();
  void OnClickBtnShopTheme();
  void OnClickBtnDecor();
  /// The buttons that zoom away while the decoration screen is open and come back after it.
  std::vector<engine::Button*> DecorHandOverButtons() const;
  void HideUIBeforeDecor();
  void ShowUIAfterDecor();
  bool IsDecorLayerShowing() const;
  void OnClickPlayEndGame();
  void OnClickReplayCharacter();
  void HandleNextCharacter();
  /// The end screen's heart buttons: the photo's score in hearts, or twice that after a video; then the
  /// next customer.
  void OnClickBtnNextHeart();
  void OnClickBtnNextHeartAds();
  /// True from a payout's first heart until the next customer is brought in.
  bool IsPayingOut() const { return _payingOut; }
  void ShowDailyUnlockNoti();
  void ShowPopupHalloween();
  void LogEventCompletedLevel();
  void LogEventLevelEnd();
  /// Shows both replay buttons (the tool controller asks once a tool touched the customer).
  void ShowReplayButtons();

  /// The candidates for the next customer after `current`, without the held-back ids of `homeLock`.
  static std::vector<int> NextCustomerCandidates(int current, const std::vector<int>& homeLock);
  /// The next customer: the priority list's first entry when it is a real customer, otherwise a random
  /// candidate; when none is left, any customer but `current` (the lock list then does not hold).
  static int ChooseNextCustomer(int current, const std::vector<int>& priority,
                                const std::vector<int>& homeLock);
  /// A customer id the salon can seat (0-5, 12-22).
  static bool IsCustomerId(int id);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine CountTimePlay();
  GameController* Controller() const;
  PageSwiper* Picker() const;
  void BringIn(int id);
  void ShowVisitButtons(bool on);
  void PayOut(engine::Button* from, int payout);
  bool _payingOut = false;
  engine::RoutineHandle _counter;
  bool _counterRunning = false;
};

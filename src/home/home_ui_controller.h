// The home screen: a horizontally scrolling roster of customer portraits
// over the blurred salon, with the daily and settings buttons in the top
// corners. It decides at the end of loading whether the player is new and
// offers the theme question and the daily reward; a portrait tap brings
// that customer into the chair. The scene holds two layouts of it (classic
// and new) wired to this same code.
#pragma once
#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class BoxCollider2D;
class Button;
class Collider2D;
class Node;
class ScrollRect;
}  // namespace engine

class HomeItemController;

class HomeUIController : public engine::Component {
 public:
  /// World units the corner buttons slide outwards while the roster is dragged.
  static constexpr float kButtonSlide = 5;
  /// Seconds of the slide; pause before they come back.
  static constexpr float kButtonSlideTime = 0.3f;
  static constexpr float kButtonReturnDelay = 0.75f;
  /// Seconds after start at which the buttons' rest positions are taken.
  static constexpr float kDefaultPosDelay = 1;
  /// Seconds of the visit start: to the customer's arrival, then to the overlay's end.
  static constexpr float kVisitArriveDelay = 0.66f;
  static constexpr float kVisitUnblockDelay = 1;

  // Set when the layout is built; not owned.
  /// The ISVEL portrait, moved within the roster by the remote "isvel_index".
  engine::Node* tranIsvelItem = nullptr;
  engine::Button* btnSetting = nullptr;
  engine::Button* btnDaily = nullptr;
  /// The scroll content; its children, in order, are the portraits.
  engine::Node* content = nullptr;
  /// The portraits, collected each time the screen becomes active.
  std::vector<HomeItemController*> itemHomeList;
  /// The selfie camera's view, and how it is started once shown; set by the shell.
  engine::Node* camNode = nullptr;
  std::function<void()> initCamera;
  /// The visible viewport of the roster (on this node, with a Rigidbody2D so portraits' triggers meet it).
  engine::BoxCollider2D* boxCollider = nullptr;
  engine::ScrollRect* scroll = nullptr;
  /// The start event was already sent in this run.
  bool _logInSessionDone = false;
  /// The daily popup was already offered in this run.
  bool _isShowDaily = false;
  /// "Swipe to meet more guests": hidden once the player has swiped.
  engine::Node* hint = nullptr;
  /// The one-card carousel comes to rest with a card in the middle.
  bool snapToCard = false;
  /// How long the carousel takes to settle on a card.
  static constexpr float kSnapSeconds = 0.3f;
  /// Settles the carousel on the card nearest the middle (snapToCard layouts only).
  void SnapToNearestCard();
  /// The running slide of the corner buttons.
  engine::SequenceHandle buttonSequence;
  /// Rest places of the daily and settings buttons, taken 1 s after start: anchored positions (canvas units
  /// from their corners), so a resized window keeps them in their corners.
  engine::Vector2 defaultPosBtnDaily{}, defaultPosBtnSetting{};
  /// Whether the daily button was up when the camera view hid it.
  bool _dailyShownBeforeCamera = false;

  /// The corner buttons and the roster order.
  void Init();
  /// Shows and initialises every portrait.
  void InitHomeItem();
  /// Plays the entrance (the corner buttons and every portrait zooming in) where the player sees it.
  void PlayEntrance();
  /// First-open bookkeeping and events, then the popup offers (0.5 s after loading).
  void CheckNewUser();
  /// Offers the daily popup `timeDelay` seconds from now, at most once a run and only while a claim is due.
  void CheckShowDaily(float timeDelay);
  /// Offers the theme question until it is settled.
  void CheckShowAskTheme();
  /// Zooms the corner buttons and the portraits away.
  void HideHomeUI();
  void OnClickBtnCamera();
  /// The camera view's back button: the corner buttons the camera hid come back.
  void ShowCornerButtonsAfterCamera();
  void OnClickSetting();
  void OnClickDaily();
  /// The roster's drag start and end: the corner buttons slide out and come back.
  void BeginDragScroll();
  void EndDragScroll();
  void TurnOffDaily();
  /// The home screen's first-run flag (preference "isNewUser", true until the first home screen).
  bool IsNewUser() const;
  void SetIsNewUser(bool v);
  /// Moves the ISVEL portrait to the remote index (a negative value keeps the scene order).
  void UpdateIsvelItemIndex();
  /// Brings customer `id` in: home hidden and the overlay up at once, the customer 0.66 s later, the overlay
  /// gone 1 s after that. From the roster it also sends the choice event and offers the Halloween theme.
  /// Without a gameplay screen in the game the player stays here.
  /// While a visit is being started, or the camera view is over the roster, every other portrait tap waits.
  void StartVisit(int id, bool fromRoster);
  /// Whether a portrait tap may start something now: no visit is on its way in and the camera view is closed.
  bool AcceptsPortraitTap() const;
  /// How far one world unit of the salon reaches in this canvas's world (1 when a camera draws the canvas).
  float WorldUnitsInCanvasWorld() const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  /// Moves a corner button's anchored x to `x` over kButtonSlideTime.
  static engine::TweenHandle SlideX(engine::Button* button, float x);
  engine::Routine TakeDefaultPositions();
  engine::Routine EndDragRoutine();
  void CaptureDefaultPositions();
  void FitViewport();
  bool _defaultsTaken = false;
  /// From a visit's start until its customer is in: one tap wins.
  bool _visitStarting = false;
};

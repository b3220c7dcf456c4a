// One portrait on the home roster: the customer's face and clothes, a
// "new" badge, and a wink every few seconds (each customer at their own
// pace). A tap starts a visit with that customer; taps are ignored for 2 s
// after one, so a double tap never starts two visits. The portrait with
// face id 100 stands for the selfie camera.
#pragma once
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class BoxCollider2D;
class Image;
class Node;
struct Sprite;
}  // namespace engine

class HomeUIController;

class HomeItemController : public engine::Component {
 public:
  /// Face id of the selfie-camera portrait.
  static constexpr int kSelfieId = 100;
  /// Tag of the portrait's trigger, which the roster's viewport looks for.
  static constexpr const char* kTag = "ItemHome";
  /// Seconds during which further taps are ignored.
  static constexpr float kBlockInputTime = 2;
  /// Seconds the wink face stays.
  static constexpr float kWinkTime = 0.2f;
  /// Cards Update composes in one frame at most while they are shown (one when none is).
  static constexpr int kShownComposesPerFrame = 2;

  // Set when the roster is built; not owned.
  /// The customer id the portrait stands for (0-22), or 100 for the selfie portrait.
  int faceId = 0;
  engine::Image* faceImg = nullptr;
  /// The face picture of an expression at the roster's size; unset: the salon's full-size picture.
  std::function<std::shared_ptr<engine::Sprite>(int expression)> faceArt;
  engine::Image* clothes = nullptr;
  /// Draws the window's layers into one picture per face (see BuildPortrait); run once, when the card is
  /// shown on a roster that is seen or, a few cards a frame, by Update.
  std::function<void()> compose;
  /// True once compose would not wait (its pictures are decoded); unset: always.
  std::function<bool()> composeReady;
  /// Set once the roster is seen (HomeUIController::PlayEntrance): a shown card is composed at once then,
  /// waiting for its pictures if need be. Before that Update composes it once its pictures are in, a few
  /// cards a frame.
  bool mustCompose = false;
  engine::Node* _newImage = nullptr;
  /// The visible content, shown only while the portrait is inside the viewport.
  engine::Node* itemHolder = nullptr;
  engine::Node* starAnim = nullptr;
  engine::BoxCollider2D* boxCollider = nullptr;
  /// The layout the portrait belongs to.
  HomeUIController* home = nullptr;
  /// Seconds between two winks.
  float randTime = 3;
  /// The running wink loop.
  engine::SequenceHandle mysequence;
  /// Taps are ignored while set.
  bool _isBlockInput = false;

  /// Seconds between two winks of customer `faceId` (3 for any id outside 0-22).
  static float WinkPause(int faceId);

  /// Badge, clothes and wink state of the portrait.
  void Init();
  /// The portrait's button, with its id.
  void OnClickItem(int id);
  /// Starts a visit with customer `id` (the selfie portrait only reports the tap).
  void WatchFunc(int id);
  /// Starts the endless wink loop for customer `id` (none for the selfie portrait).
  void Wink(int id);
  /// Kills the wink loop and shows the normal face.
  void StopWink();
  /// Sets randTime from the table.
  void ShowHomeWinkWink();
  void TurnOnBlockInput() { _isBlockInput = true; }
  void TurnOffBlockInput() { _isBlockInput = false; }
  /// Shows or hides the visible content (the viewport calls it).
  void ShowHolder(bool on);
  /// The roster is being seen: composes the card now when it is shown (see mustCompose).
  void ComposeForShow();

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetFace(int expression);
  void ComposeNow();
};

// The two one-time lessons of a new player: the tool lesson (tap a tool on
// the first page, then rub it over the head) and the accessory lesson (open
// a bag on the accessory page, then pick an item). A pulsing hand and a
// highlight point at the next thing to touch; each lesson is stored as done
// once the player finishes it and never shows again.
#pragma once
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class Node;
}  // namespace engine

class DataManager;
class GamePlayUIController;
class PageSwiper;

class TutorialController : public engine::Component {
 public:
  /// Seconds of each half of the pulse and of the pause after it; the pulse's small scale.
  static constexpr float kPulseTime = 0.4f;
  static constexpr float kPulseScale = 0.9f;
  /// How far above the tool the hand points, and the rub's reach either side of the head (world units).
  static constexpr float kAboveTool = 0.75f;
  static constexpr float kRubReach = 2;
  static constexpr float kRubTime = 1;

  // Set when the screen is built; not owned.
  engine::Node* _tutHandTransform = nullptr;
  engine::Node* _highlight = nullptr;
  engine::Node* _highlight2 = nullptr;
  GamePlayUIController* gameplay = nullptr;
  DataManager* dataManager = nullptr;
  /// The picker whose pages and bags the lessons point at (set by Connect).
  PageSwiper* picker = nullptr;

  // Lesson state.
  engine::Node* _itemTransform = nullptr;
  engine::Node* _accessoryTransform = nullptr;
  int stepItemTut = 0;
  int stepAccessoryTut = 0;
  bool isTutOn = false;

  bool IsItemTut() const { return _isItemTut; }
  bool IsAccessoryTut() const { return _isAccessoryTut; }

  /// Builds the hand and the two highlights on `screen` (drawn over the picker) and the controller.
  static TutorialController* Build(engine::Node* screen, GamePlayUIController* gameplay);
  /// Fills the picker's, the tool buttons' and the tool controller's lesson hooks with this controller.
  void Connect(PageSwiper* swiper);

  void InitItemTut(int currentPage);
  void PlayItemTut();
  void EndItemTut();
  void HideItemTut();
  void InitAccessoryTut(int currentPage);
  void PlayAccessoryTut();
  void EndAccessoryTut();
  void HideAccessoryTut();
  /// The failed necklace drop: hand back, lesson pointing at the bag button again.
  void RestartAccessoryTut();
  void OffHand();
  void OnHand();

  /// The step the tool buttons see: the tool lesson's step while it shows, -1 otherwise.
  int VisibleItemStep() const;

  void OnDestroy() override;

 private:
  void KillHand();
  void Pulse();
  void Place(engine::Node* n, engine::Vector3 world);
  void Save();
  static void SetActive(engine::Node* n, bool on);

  bool _isItemTut = false;
  bool _isAccessoryTut = false;
  engine::SequenceHandle _tutHandSequence;
  engine::TweenHandle _tutHandTween;
};

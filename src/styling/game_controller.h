// The salon's tool controller: it seats the customer at the start of a
// visit, follows the finger with an invisible follower that carries the
// "Player" trigger, and on each touch phase does what the tool in hand
// does (sounds, faces, particles, the whole-hair strokes), recording what
// was used for the photo score. It also drops a carried accessory into its
// zone, slides the salon background with the picker pages, sways and hops
// the customer and switches the seasonal effects.
#pragma once
#include <array>
#include <functional>

#include "engine/time/tween_handle.h"
#include "styling/visit_state.h"

namespace engine {
class Node;
}  // namespace engine

class DataManager;

class GameController : public VisitState {
 public:
  /// Number of `itemUsed` flags.
  static constexpr int kItemUsedCount = 17;
  /// Customer id of the selfie visit, drawn with customer 0's template.
  static constexpr int kSelfieId = 100;

  /// The running controller, or null outside the game scene.
  static GameController* Get();

  // Scene references, set when the salon is built; not owned.
  /// The sliding background behind the salon.
  engine::Node* BG = nullptr;
  engine::Node* snow1 = nullptr;
  engine::Node* snow2 = nullptr;
  engine::Node* leaf = nullptr;
  /// Where the customer template is spawned (its parent carries the chair and table).
  engine::Node* characterHolder = nullptr;
  engine::Node* chair = nullptr;
  engine::Node* table = nullptr;
  engine::Node* BGBlur = nullptr;
  engine::Node* fireWork = nullptr;
  engine::Node* photoRoom = nullptr;
  /// The preference values (whether a photo was ever taken).
  DataManager* dataManager = nullptr;

  // Visit state.
  /// The spawned customer object; null once it is gone (whoever destroyed it).
  engine::NodeRef characterNode;
  /// Accessory being carried (kind as ACCESSORIES_TYPE, id).
  int accTypeChoice = 0;
  int accIdChoice = -1;
  bool haveGlasses = false, haveNecklace = false, haveHat = false, haveEarring = false;
  int glassesChoiceId = -1, necklaceChoiceId = -1, hatChoiceId = -1, earringChoiceId = -1;
  /// What was used in this visit (indexes: 0 shampoo ... 15 braiders, 16 earring).
  std::array<bool, kItemUsedCount> itemUsed{};
  /// The photo score being built up.
  int pictureScore = 0;
  /// An accessory taken off the customer is being carried.
  bool isHit = false;
  /// The current press began in the play area (or is a carry).
  bool _isTouch = false;
  /// -8.5 on a tablet, -10.5 on a phone.
  float _offsetX = -10.5f;
  /// Background travel per picker page, and its target x.
  float _distanceMoveX = 2.0f;
  float _bgPosX = 10.5f;

  // Seams filled by the layers above at set-up; empty ones do nothing.
  /// Shows the gameplay screen's two replay buttons.
  std::function<void()> showReplayButtons;
  /// The lessons: whether one is on, its hand off / on, the accessory lesson's restart, and "the tool was
  /// used".
  std::function<bool()> isTutOn;
  std::function<void()> offHand, onHand, restartAccessoryTut, endItemTut;

  /// Starts a visit with customer `id` (100: the selfie customer); a replay keeps the background's place.
  void Init(int id, bool isReplay);
  void SetItemChoose(ACCESSORIES_TYPE accType, int itemId, int indexItemUsed, bool isChoose) override;
  /// Adds 4..6 (decoration system on, score kept in 50..200) or 2..4 (off, 50..100).
  void RandomScoreAdd();
  /// Adds `num`, keeping the score in 50..200.
  void AddScoreToPictureScore(int num);
  /// Slides the background by `numPage` pages.
  void MoveBGToLeft(int numPage);
  void MoveBGToRight(int numPage);
  /// Puts the background at its page-1 place at once.
  void ResetBGToFirstPage();
  /// The customer's sway on a page change.
  void AnimMoveLeft();
  void AnimMoveRight();
  /// The customer hops out to the left and comes back (decoration screen).
  void MoveOutCharacter();
  void MoveInCharacter();
  /// Raises the customer for the photo, or lowers it back.
  void MoveUpDownCharacterHolder(bool isUp);
  void ShowHideSnow(bool isShow);
  void ShowHideLeafHalloween(bool isShow);
  void OnOffEmoji(bool isShow);

  // The touch phases (run from Update while a visit runs; public for the tests and the input driver).
  void TouchDown();
  void TouchHeld();
  void TouchUp();

  // Rules, as data.
  /// A finger at follower local height `localY` is over the customer rather than the picker.
  static bool IsInPlayArea(float localY);
  /// The follower local point (x, y) lies in the drop zone of accessory kind `kind` (bounds included);
  /// false for clothes and unknown kinds.
  static bool IsInDropZone(ACCESSORIES_TYPE kind, float x, float y);
  /// The `itemUsed` index of a worn accessory kind, -1 for clothes and unknown kinds.
  static int ItemUsedIndexOf(ACCESSORIES_TYPE kind);
  /// The `itemUsed` index a tool's release records, -1 for none.
  static int ItemUsedIndexOfTool(ITEM_TYPE tool);
  /// `score` kept in [MIN_SCORE, max].
  static int ClampScore(int score, int max);
  /// Background travel per page for the device kind and the accessory layout value.
  static float DistanceMoveX(bool tablet, int optionUiSelectItem);
  /// The tool's looping sound, empty for none.
  static const char* ToolSound(ITEM_TYPE tool);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsOverControl() const;
  void FollowFinger();
  void FaceReact(FACE_TYPE type, ACTION_TYPE action);
  void FaceRandomHold();
  void StopTouchParticles();
  void HeldStroke();
  void ReleaseTool();
  void DropAccessory();
  void MoveBG();
  void Sway(float sign);
  engine::Node* SlotOf(ACCESSORIES_TYPE kind) const;
  void SetHave(ACCESSORIES_TYPE kind, bool have, int id);

  /// The current press passed the touch-down's control test; its release runs the touch-up wherever it is.
  bool _pressAccepted = false;
  /// The looping sound the press started; its release stops that one even if the tool changed meanwhile.
  std::string _pressSound;
  engine::TweenHandle _bgTween;
  engine::SequenceHandle _swayRoot, _swayHead;
};

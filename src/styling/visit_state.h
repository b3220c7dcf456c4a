// The part of the tool controller's visit record that the customer's own
// pieces read and write: the tool in hand, the finger, the cut-hair timer,
// the customer and the foam template. GameController derives from it, so
// hair, face, eyes and bubbles read `GameController`'s fields by their own
// names without including the controller (which sits above them).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
class ParticleSystem;
class Texture2D;
struct Prefab;
}  // namespace engine

class CharController;
class EffectController;
class EffectItemController;

class VisitState : public engine::Component {
 public:
  /// The running tool controller (set in Awake, cleared in OnDestroy); null outside the game scene.
  static VisitState* current;

  /// Current customer id; 100 is the selfie customer (customer 0's template), -1 before the first visit.
  int charIDChoice = -1;
  /// Tool in hand; NULL_ when none.
  ITEM_TYPE _typeChoice = ITEM_TYPE::NULL_;
  /// Finger position in world units, updated at touch-down and while held.
  engine::Vector3 mousePos{};
  /// Scissors hair-drop timer, seconds; hair pieces put it back to 0.3 when the finger leaves them.
  float timeExit = 0.3f;
  /// Comb release timer and its period (seconds).
  float _combTimeTracking = 0;
  float _combTimeUnfollow = 0.5f;
  /// Sorting layer of the hair the comb grabbed at touch-down; empty when none.
  std::string _sortingLayerHairChoose;
  /// The finger follower (carries the "Player" trigger); its parent sits at the world origin.
  engine::Node* _mouseObject = nullptr;
  /// The customer in the chair; null between visits and once her node is gone. Owned by that node.
  engine::Ref<CharController> character;
  /// Particles that follow the finger while a tool is held.
  EffectController* _effectleHolder = nullptr;
  /// Change sparkles of accessories, clothes and tool sets.
  EffectItemController* effectItemController = nullptr;
  /// The dryer's air stream.
  engine::ParticleSystem* _playerParticle = nullptr;
  /// One foam bubble ("Prefabs/Bubble" unless the scene sets another).
  std::shared_ptr<engine::Prefab> bubbleTemplate;
  /// Photo background spawned under every customer (the photo step's template); none: nothing is spawned.
  std::shared_ptr<engine::Prefab> photoBackgroundTemplate;
  /// Accessory id worn per kind.
  std::map<ACCESSORIES_TYPE, int> dicItemUsed;
  /// Selfie state: whether the picture came from the device camera, and the picture.
  bool isHaveCam = false;
  std::shared_ptr<engine::Texture2D> captureTexture;
  /// How the camera said its picture must be turned (degrees clockwise) and whether it came upside down.
  int captureRotation = 0;
  bool captureMirrored = false;

  /// A visit is running and touches are processed.
  bool IsStart() const { return _isStart; }
  void SetIsStart(bool value) { _isStart = value; }

  // Seams filled by the layers above (the gameplay screen, the accessories); empty ones do nothing.
  /// True while the decoration screen shows (reactions then change pictures silently).
  std::function<bool()> isDecorLayerShowing;
  /// Puts accessory `id` of kind `type` on under `slot` and returns its node (the accessory template).
  std::function<engine::Node*(engine::Node* slot, ACCESSORIES_TYPE type, int id)> spawnAccessory;

  /// Pop-in of a new foam bubble: scale 0.2, then 1.2 over 0.3 s.
  void BubbelAnim(engine::Node* target);
  /// Cut-hair rain of `colour` at the finger, looping or not.
  void ShowHairDrop(int colour, bool isLoop);
  /// Lets the cut-hair rain run out.
  void StopHairDrop();
  /// Stops the cut-hair rain at once.
  void StopHairParticle();
  /// Records a worn accessory (have-flag, choice id, used flag); the tool controller keeps those.
  virtual void SetItemChoose(ACCESSORIES_TYPE accType, int itemId, int indexItemUsed, bool isChoose) = 0;
  /// Change sparkles, forwarded to `effectItemController` only with the remote flag "show_vfx_select_item".
  void ShowFxChangeItem0(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  void ShowFxChangeItem1(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  void ShowFxChangeItem2(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  void ShowFxChangeClothes(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  void ShowFxChangeEarring(engine::Vector3 position);

  void Awake() override;
  void OnDestroy() override;

 protected:
  bool _isStart = false;
};

// One hair piece: a picture hanging from a pivot (`root`) that reacts while
// the finger's "Player" trigger is on it. The local scale y of the picture
// is its visible length; the collider is sized from the picture, 50 texture
// pixels per world unit, and hangs below the pivot.
#pragma once
#include <string>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Animation;
class BoxCollider2D;
class Collider2D;
class Node;
class SpriteRenderer;
}  // namespace engine

class VisitState;

class HairController : public engine::Component {
 public:
  /// The picture; its local scale y is the visible length factor.
  engine::SpriteRenderer* _hairSpr = nullptr;
  /// The pivot the piece hangs from; rotating it swings the piece.
  engine::Node* root = nullptr;
  /// Sway played while the dryer blows.
  engine::Animation* blowAnim = nullptr;
  /// The piece's touch area (a trigger).
  engine::BoxCollider2D* col = nullptr;
  /// HairStyle 0-14: shape family (index / 3) and length class (index % 3).
  int _hairIndex = 0;
  /// Dye colour 0-11.
  int _hairColor = 0;
  /// Length at rest (local scale y) and the length shown during a stroke.
  float _hairLength = 1;
  float _hairLengthTemp = 1;
  /// Finger-to-root distance of the last comb step.
  float _distance = 0;
  /// The piece follows the drag stroke (towel, newer comb).
  bool _isTowel = false;
  /// The older comb has entered the piece, at `_touchPos`.
  bool _isComb = false;
  engine::Vector3 _touchPos{};

  /// The renderer's sorting layer, read once when the piece wakes.
  const std::string& SortingLayerHair() const { return _sortingLayerHair; }

  void Awake() override;
  void Start() override;
  /// Index from the picture's name, picture for colour and index, lengths from the scale, collider.
  void Init();
  /// Reshapes to `hairType`, keeping the length class.
  void ChangeHairType(HAIR_TYPE hairType);
  /// Dyes with colour `hairColor` (0-11), keeping the length shown now.
  void ChangeHairColor(int hairColor);
  /// Collider from the picture: its size, and an offset of 0.7 of its height below the pivot.
  void ChangeCollider();
  /// Per physics step with the finger on the piece.
  void ItemShampoo();
  void ItemComb();
  void ItemScissorsAction();
  void ItemGrowthHair();
  void SetTowelFalse() { _isTowel = false; }
  /// Stops the dryer's sway where it is.
  void StopBlowAnim();

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  /// HairStyle index after reshaping `hairIndex` to `hairType`; indexes outside 0-14 are kept.
  static int IndexForType(int hairIndex, HAIR_TYPE hairType);
  /// Shape family of a hair type: cong 0, xu 1, thang 2, xoan1 3, xoan2 4.
  static int FamilyOf(HAIR_TYPE hairType);
  /// The shape a shaping machine gives; false for other tools.
  static bool ShapeOfTool(ITEM_TYPE tool, HAIR_TYPE& shape);
  /// Rotation (degrees) that points a piece hanging from `rootPos` at the finger (+180 points it away).
  static float AngleTowardsFinger(engine::Vector3 rootPos, engine::Vector3 finger);
  /// Sorting order for a root `distance` from the finger that draws nearer pieces above farther ones.
  static int NearAboveOrder(float distance);

 private:
  /// Loads the picture for the current colour and index; false (logged, old picture and collider kept) when
  /// there is none.
  bool LoadPicture();
  void SetLengthShown(float length);
  void SetRestScaleY();
  static bool IsFinger(const engine::Collider2D* other);
  std::string _sortingLayerHair;
};

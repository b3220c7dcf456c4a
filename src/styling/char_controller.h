// The customer's root: the list of hair pieces, the accessory slots, the
// foam holder, the head and the photo area. Accessories chosen in a bag are
// put on and taken off here.
#pragma once
#include <vector>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

class HairController;
class HeadController;

class CharController : public engine::Component {
 public:
  /// Every hair piece: the first child of each child of `hairHolder`, in order; a piece that is gone reads
  /// null.
  std::vector<engine::Ref<HairController>> hairList;
  engine::Node* hairHolder = nullptr;
  engine::Node* bubbleHolder = nullptr;
  engine::Node* glassesSlot = nullptr;
  engine::Node* necklaceSlot = nullptr;
  engine::Node* hatSlot = nullptr;
  engine::Node* earringSlot = nullptr;
  HeadController* head = nullptr;
  engine::Node* body = nullptr;
  /// The clothes picture (changed by the picker).
  engine::SpriteRenderer* clothes = nullptr;
  /// The photo frame area (a sprite and a box collider); hidden while styling.
  engine::Node* imageCapture = nullptr;
  /// Where the photo camera stands (the photo step puts its camera here).
  engine::Node* playerCam = nullptr;
  /// Where the photo score is shown.
  engine::Node* scorePos = nullptr;
  /// The photo background spawned under the customer (none when the scene has no template).
  engine::Node* bgCapture = nullptr;
  /// Customer id of the data this customer was built from.
  int customerId = -1;

  void Awake() override;
  void Start() override;
  /// Fills `hairList` from `hairHolder`.
  void CollectHair();
  /// Puts accessory `itemId` of `accType` on, or takes it off when it is the one worn.
  void AddItem(ACCESSORIES_TYPE accType, int itemId, int indexItemUsed);
  /// Forgets the worn id of that kind.
  void RemoveItem(ACCESSORIES_TYPE accType);
  /// The slot of glasses, necklace, hat or earring; null for clothes.
  engine::Node* GetSlotAccessory(ACCESSORIES_TYPE accType) const;
  /// Size of the photo area in canvas units (screen pixels over the canvas scale).
  engine::Vector2 GetSizeImageCapture() const;
  /// The canvas scale for a screen of `screen` pixels, reference `reference` and width-or-height match `m`.
  static float CanvasScale(engine::Vector2 screen, engine::Vector2 reference, float m);
};

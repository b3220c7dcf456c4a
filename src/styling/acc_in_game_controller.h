// An accessory worn by the customer or carried under the finger: its
// picture on the kind's sorting layer, a collider on the "Accessories"
// physics layer, and the pick-up that starts a carry when the finger lands
// on it while the picker rests and no tool is in hand.
#pragma once
#include <functional>
#include <memory>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider2D;
class Node;
class SpriteRenderer;
struct Prefab;
}  // namespace engine

class AccInGameController : public engine::Component {
 public:
  /// Template path of one accessory.
  static constexpr const char* kTemplatePath = "Prefabs/AccInGame";
  /// Physics layer of the worn accessories' colliders.
  static constexpr int kPhysicsLayer = 8;
  static constexpr const char* kPhysicsLayerName = "Accessories";
  /// Sorting order of a worn piece, and layer and order of a carried one (over the interface).
  static constexpr int kWornOrder = 100;
  static constexpr const char* kCarriedLayer = "UI";
  static constexpr int kCarriedOrder = 1000;
  /// Length of the pick-up's point query.
  static constexpr float kQueryLength = 20;

  /// What an accessory asks of the layers above it.
  struct Hooks {
    /// The picker rests (no page slide); empty: it rests.
    std::function<bool()> isPickerResting;
  };
  static Hooks hooks;

  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::BoxCollider2D* boxCol = nullptr;
  ACCESSORIES_TYPE accType = ACCESSORIES_TYPE::glasses;
  int accID = -1;

  /// Sets up the picture of accessory `id` of kind `type` and its (disabled) collider.
  void Init(ACCESSORIES_TYPE type, int id);
  /// Takes this piece off the customer onto the finger, if the finger is on it this frame.
  void Update() override;

  /// Tag and sorting layer of a kind (clothes: none, they are not changed).
  static const char* TagOf(ACCESSORIES_TYPE type);
  static const char* SortingLayerOf(ACCESSORIES_TYPE type);
  /// How an earring is drawn on customer `customerId`: sliced at `width` x 1.92, at `position` when `moved`.
  struct EarringFit {
    bool sliced = false;
    float width = 0;
    bool moved = false;
    engine::Vector3 position{};
  };
  static EarringFit EarringFitOf(int customerId);
  static constexpr float kEarringHeight = 1.92f;

  /// Registers the template and names the physics layer; call once when the salon is built.
  static void RegisterTemplate();
  /// The template (registered on first use).
  static std::shared_ptr<engine::Prefab> Template();
  /// A new piece of `type`/`id` under `parent` at local (0, 0, 0), set up; null without a template.
  static AccInGameController* Spawn(engine::Node* parent, ACCESSORIES_TYPE type, int id);
  /// A worn piece under `slot` with its collider enabled (what the customer's AddItem and the drop use).
  static engine::Node* SpawnWorn(engine::Node* slot, ACCESSORIES_TYPE type, int id);
  /// Puts `node` on the finger's layer and order (a carried piece is drawn over the interface).
  static void DrawCarried(engine::Node* node);

 private:
  bool CanPickUp() const;
  void PickUp();
};

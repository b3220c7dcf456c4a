/*
 * Sets up pooled accessory pieces and lets the finger lift a worn one off the customer. Spawn
 * takes a piece from the pool, clears its transform and runs Init, which picks the picture, layer
 * and collider size; SpawnWorn then enables the collider so that Update can find the piece. Update
 * asks CanPickUp first and runs a point query under the finger, and PickUp hangs the piece on the
 * mouse object. The game controller's isHit and _typeChoice are the shared state that admits or
 * refuses a pick-up.
 */
#include "styling/acc_in_game_controller.h"

#include "core/game_reference.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/raycast_hit2d.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/random.h"
#include "engine/pool/pool.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/ui/event_system.h"
#include "kit/audio_manager.h"
#include "styling/game_controller.h"

using namespace engine;

AccInGameController::Hooks AccInGameController::hooks;

namespace {

// The collider is the picture's size plus a tenth, so a finger near the edge still takes it.
constexpr float kColliderMargin = 1.1f;

// One customer's earring fit; position counts only when moved is true.
struct EarringRow {
  int customer;
  float width;
  bool moved;
  Vector3 position;
};
// Wider ears and hair need a wider pair; some are raised to the lobes.
constexpr EarringRow kEarrings[] = {
    {4, 4.6f, true, {0, 0.3f, 0}}, {13, 4.18f, false, {}},      {17, 4.2f, true, {0, 0.1f, 0}},
    {18, 4.2f, true, {0, 0, 0}},   {19, 4.5f, true, {0, 0, 0}},
};

}  // namespace

const char* AccInGameController::TagOf(ACCESSORIES_TYPE type) {
  switch (type) {
    case ACCESSORIES_TYPE::glasses:
      return "AccessoriesGlasses";
    case ACCESSORIES_TYPE::necklace:
      return "AccessoriesNecklace";
    case ACCESSORIES_TYPE::hat:
      return "AccessoriesHat";
    case ACCESSORIES_TYPE::earring:
      return "AccessoriesEarring";
    case ACCESSORIES_TYPE::clothes:
      break;
  }
  // Clothes get an empty string, and Init skips both tag and layer for them, so the node keeps
  // what it had.
  return "";
}

const char* AccInGameController::SortingLayerOf(ACCESSORIES_TYPE type) {
  switch (type) {
    case ACCESSORIES_TYPE::glasses:
      return "Glasses";
    case ACCESSORIES_TYPE::necklace:
      return "NeckLace";
    case ACCESSORIES_TYPE::hat:
      return "Hat";
    case ACCESSORIES_TYPE::earring:
      return "Earring";
    case ACCESSORIES_TYPE::clothes:
      break;
  }
  return "";
}

// Customers without a row get the default fit, whose sliced flag is false, so Init leaves their
// earrings in simple mode at the picture's own size.
AccInGameController::EarringFit AccInGameController::EarringFitOf(int customerId) {
  for (const EarringRow& r : kEarrings)
    if (r.customer == customerId) return {true, r.width, r.moved, r.position};
  return {};
}

// --- the template ------------------------------------------------------------------------------------------

void AccInGameController::RegisterTemplate() {
  LayerMask::SetLayerName(kPhysicsLayer, kPhysicsLayerName);
  PrefabRegistry::Get().Register(kTemplatePath, [](Node* parent) {
    Node* n = Node::Create("Accessory", parent);
    n->layer = kPhysicsLayer;
    auto* acc = n->AddComponent<AccInGameController>();
    acc->spriteRenderer = n->AddComponent<SpriteRenderer>();
    acc->boxCol = n->AddComponent<BoxCollider2D>(Vector2{1, 1});
    // found by the finger's point query only: it must not push or be pushed by anything
    acc->boxCol->SetIsTrigger(true);
    // Pieces start out unreachable for the pick-up query; SpawnWorn turns the collider on once the
    // piece sits on a customer.
    acc->boxCol->SetEnabled(false);
    return n;
  });
}

std::shared_ptr<Prefab> AccInGameController::Template() {
  auto prefab = PrefabRegistry::Get().Find(kTemplatePath);
  if (!prefab) {
    RegisterTemplate();
    prefab = PrefabRegistry::Get().Find(kTemplatePath);
  }
  return prefab;
}

// The transform is cleared before Init and not after it, because a pooled node may still hold its
// last pose and Init may raise an earring from the zero position. A null parent gives null.
AccInGameController* AccInGameController::Spawn(Node* parent, ACCESSORIES_TYPE type, int id) {
  Node* n = parent ? Pool::Get().Spawn(Template(), parent) : nullptr;
  auto* acc = n ? n->GetComponent<AccInGameController>() : nullptr;
  if (!acc) return nullptr;
  n->SetLocalPosition({0, 0, 0});
  n->SetLocalScale({1, 1, 1});
  n->SetLocalEulerAngles({0, 0, 0});
  acc->Init(type, id);
  return acc;
}

// Init leaves the collider disabled, so it has to be enabled after Spawn returns.
Node* AccInGameController::SpawnWorn(Node* slot, ACCESSORIES_TYPE type, int id) {
  AccInGameController* acc = Spawn(slot, type, id);
  if (!acc) return nullptr;
  if (acc->boxCol) acc->boxCol->SetEnabled(true);
  return acc->node();
}

void AccInGameController::DrawCarried(Node* node) {
  if (!node) return;
  for (SpriteRenderer* sr : node->GetComponentsInChildren<SpriteRenderer>(true)) {
    sr->sortingLayerName = kCarriedLayer;
    sr->sortingOrder = kCarriedOrder;
  }
}

// --- set-up ------------------------------------------------------------------------------------------------

void AccInGameController::Init(ACCESSORIES_TYPE type, int id) {
  accType = type;
  accID = id;
  // Setting up a piece also makes it the current choice in the game controller, so each Spawn
  // overwrites accTypeChoice and accIdChoice.
  if (GameController* gc = GameController::Get()) {
    gc->accTypeChoice = static_cast<int>(type);
    gc->accIdChoice = id;
  }
  SpriteRenderer* sr = spriteRenderer;
  if (!sr) return;
  sr->sprite = GameReference::instance
                   ? GameReference::instance->GetAccById(static_cast<int>(type), id)
                   : Resources::Load<Sprite>(GameReference::AccPath(static_cast<int>(type), id));
  if (!sr->sprite)
    Debug::LogWarning("Accessory " + GameReference::AccPath(static_cast<int>(type), id) + " has no picture");
  sr->node()->SetLocalPosition({0, 0, 0});
  // Mode and size go back to plain first, since a pooled piece may have been a sliced earring in
  // its last life.
  sr->drawMode = SpriteDrawMode::Simple;
  sr->size = {0, 0};
  if (type != ACCESSORIES_TYPE::clothes) {
    node()->tag = TagOf(type);
    sr->sortingLayerName = SortingLayerOf(type);
  }
  if (type == ACCESSORIES_TYPE::earring) {
    const VisitState* visit = VisitState::current;
    // Without a visit the id is -1, which matches no row. Customer 4 gets a pair 4.6 by 1.92,
    // raised by 0.3.
    const EarringFit fit = EarringFitOf(visit ? visit->charIDChoice : -1);
    if (fit.sliced) {
      sr->drawMode = SpriteDrawMode::Sliced;
      sr->size = {fit.width, kEarringHeight};
      if (fit.moved) sr->node()->SetLocalPosition(fit.position);
    }
  }
  sr->node()->SetLocalScale({1, 1, 1});
  sr->sortingOrder = kWornOrder;
  if (boxCol) {
    boxCol->SetEnabled(false);
    if (sr->sprite) {
      const Rect r = sr->sprite->rect;
      // A picture without a usable pixel density counts as 100 pixels per unit. At that density a
      // picture 200 pixels wide gives a collider 200 / 100 * 1.1 = 2.2 units wide.
      const float ppu = sr->sprite->pixelsPerUnit > 0 ? sr->sprite->pixelsPerUnit : 100;
      boxCol->SetSize({r.width / ppu * kColliderMargin, r.height / ppu * kColliderMargin});
      // centred on the drawing, not on its pivot: a hat resting on its brim is taken by its crown too
      const Vector2 drawn = sr->drawnSize();
      const Vector2 pivot = sr->sprite->pivot;
      // The drawn size depends on the mode and size set above, so the offset is worked out last. A
      // pivot at the bottom edge (y 0) of a drawing 2 units high moves the collider up by (0.5 -
      // 0) * 2 = 1.
      boxCol->SetOffset({(0.5f - pivot.x) * drawn.x, (0.5f - pivot.y) * drawn.y});
    }
  }
}

// --- pick-up -----------------------------------------------------------------------------------------------

bool AccInGameController::CanPickUp() const {
  // Every condition must hold in the same frame: the game has started, nothing was hit yet, the
  // picker rests, the press is new and no interface element lies under it.
  const GameController* gc = GameController::Get();
  if (!gc || !gc->IsStart() || gc->isHit) return false;
  if (hooks.isPickerResting && !hooks.isPickerResting()) return false;
  if (!Input::GetMouseButtonDown(0)) return false;
  if (EventSystem::Get().IsPointerOverGameObject()) return false;
  // The plain pointer query above is asked again with the touch's own finger id, so a touch on the
  // interface does not pick up a piece behind it.
  if (Input::touchCount() > 0 && EventSystem::Get().IsPointerOverGameObject(Input::GetTouch(0).fingerId))
    return false;
  // Either the hand is empty or the current choice is already a carried piece; with another tool
  // in hand the press belongs to that tool.
  return gc->_typeChoice == ITEM_TYPE::NULL_ || gc->_typeChoice == ITEM_TYPE::pickup_item;
}

// Runs on each piece by itself. The hit is matched by tag, so a glasses piece reacts only to a
// glasses collider, and once PickUp has set isHit, CanPickUp refuses the other pieces.
void AccInGameController::Update() {
  if (accType == ACCESSORIES_TYPE::clothes || !CanPickUp()) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  const Vector2 screen = Input::mousePosition();
  const Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  // A ray with zero direction tests just the point under the finger. The mask 1 << 8 = 256 leaves
  // only the accessories layer.
  const RaycastHit2D hit =
      Physics2D::Get().Raycast({world.x, world.y}, {0, 0}, kQueryLength, 1 << kPhysicsLayer);
  if (!hit.collider || hit.collider->node()->tag != TagOf(accType)) return;
  PickUp();
}

void AccInGameController::PickUp() {
  GameController* gc = GameController::Get();
  if (!gc) return;
  gc->isHit = true;
  if (AudioManager::inst)
    AudioManager::inst->Play(Random::RangeInclusive(0, 1) == 1 ? "Acc2" : "Acc1", 1, false);
  gc->_typeChoice = ITEM_TYPE::pickup_item;
  // The kind is reported with -1 and false, as CharController does when a piece comes off.
  gc->SetItemChoose(accType, -1, -1, false);
  gc->accTypeChoice = static_cast<int>(accType);
  gc->accIdChoice = accID;
  if (gc->_mouseObject) {
    node()->SetParent(gc->_mouseObject, false);
    // The piece sits exactly on the mouse object; this also drops the raise an earring may have
    // had on the ear.
    node()->SetLocalPosition({0, 0, 0});
  }
  DrawCarried(node());
  // While carried, the piece must not answer the point query that looks for worn pieces.
  if (boxCol) boxCol->SetEnabled(false);
}

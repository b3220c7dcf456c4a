/*
 * Keeps a customer's hair pieces, worn accessories and photo backdrop in step with the current
 * visit. AddItem changes the slot's node and the visit's dicItemUsed together, and that record
 * decides whether a choice puts a piece on or takes it off. Start spawns the backdrop under the
 * customer and resets it. GetSizeImageCapture measures the capture frame on screen and uses
 * CanvasScale to turn pixels into canvas units.
 */
#include "styling/char_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/screen.h"
#include "engine/pool/pool.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "kit/game_shell.h"
#include "styling/background_capture_controller.h"
#include "styling/hair_controller.h"
#include "styling/visit_state.h"

using namespace engine;

void CharController::Awake() {
  CollectHair();
}

void CharController::Start() {
  if (imageCapture) imageCapture->SetActive(false);
  CollectHair();
  VisitState* visit = VisitState::current;
  // Spawned only if the customer has no backdrop yet, so an existing one is kept and merely reset
  // below.
  if (visit && visit->photoBackgroundTemplate && !bgCapture)
    bgCapture = Pool::Get().Spawn(visit->photoBackgroundTemplate, node());
  if (auto* backdrop = BackgroundCaptureController::Of(this)) backdrop->Reset();
}

void CharController::CollectHair() {
  // Cleared first, because Awake and Start both collect and the pieces would otherwise be listed
  // twice. Only the first child of each pivot counts, and empty pivots are skipped.
  hairList.clear();
  if (!hairHolder) return;
  for (int i = 0; i < hairHolder->childCount(); ++i) {
    Node* pivot = hairHolder->GetChild(i);
    if (pivot->childCount() == 0) continue;
    if (auto* piece = pivot->GetChild(0)->GetComponent<HairController>()) hairList.push_back(piece);
  }
}

Node* CharController::GetSlotAccessory(ACCESSORIES_TYPE accType) const {
  switch (accType) {
    case ACCESSORIES_TYPE::glasses:
      return glassesSlot;
    case ACCESSORIES_TYPE::necklace:
      return necklaceSlot;
    case ACCESSORIES_TYPE::hat:
      return hatSlot;
    case ACCESSORIES_TYPE::earring:
      return earringSlot;
    case ACCESSORIES_TYPE::clothes:
      // Clothes have no slot, so AddItem returns without doing anything for them.
      return nullptr;
  }
  return nullptr;
}

void CharController::AddItem(ACCESSORIES_TYPE accType, int itemId, int indexItemUsed) {
  Node* slot = GetSlotAccessory(accType);
  VisitState* visit = VisitState::current;
  if (!slot || !visit) return;
  // The slot is emptied before the choice is looked at, since both a swap and a removal need the
  // old piece gone.
  if (slot->childCount() > 0) Pool::Get().Recycle(slot->GetChild(0));
  auto worn = visit->dicItemUsed.find(accType);
  if (worn != visit->dicItemUsed.end() && worn->second == itemId) {
    // the one worn was chosen again: it comes off
    visit->dicItemUsed.erase(worn);
    visit->SetItemChoose(accType, -1, indexItemUsed, false);
    return;
  }
  // Recorded before the spawn, so the choice counts as worn even when no piece could be made;
  // choosing it again then removes the record.
  visit->dicItemUsed[accType] = itemId;
  Node* item = visit->spawnAccessory ? visit->spawnAccessory(slot, accType, itemId) : nullptr;
  if (!item) {
    Debug::LogWarning("No accessory template to put on kind " + std::to_string(static_cast<int>(accType)) +
                      " id " + std::to_string(itemId));
  } else if (auto* c = item->GetComponent<Collider2D>()) {
    c->SetEnabled(true);
  }
  visit->SetItemChoose(accType, itemId, indexItemUsed, true);
  const Vector3 at = item ? item->position() : slot->position();
  if (accType == ACCESSORIES_TYPE::earring)
    visit->ShowFxChangeEarring(at);
  else
    visit->ShowFxChangeItem0(at, "Particle", 2);
}

// Forgets the record only and leaves the node in the slot alone. With the record gone, the next
// AddItem of the same id puts the piece on instead of taking it off.
void CharController::RemoveItem(ACCESSORIES_TYPE accType) {
  if (VisitState* visit = VisitState::current) visit->dicItemUsed.erase(accType);
}

float CharController::CanvasScale(Vector2 screen, Vector2 reference, float m) {
  // The match runs from 0 (width alone) to 1 (height alone). A 1080 by 2400 screen against 1080 by
  // 1920 gives w 1 and h 1.25, so a match of 0.5 yields 1.125. The lower bound of 1 on the
  // reference prevents a division by zero.
  m = std::clamp(m, 0.0f, 1.0f);
  const float w = screen.x / std::max(reference.x, 1.0f);
  const float h = screen.y / std::max(reference.y, 1.0f);
  return w + m * (h - w);
}

Vector2 CharController::GetSizeImageCapture() const {
  Camera* cam =
      GameShell::instance && GameShell::instance->mainCam ? GameShell::instance->mainCam : Camera::main();
  auto* sr = imageCapture ? imageCapture->GetComponent<SpriteRenderer>() : nullptr;
  if (!cam || !sr) return {};
  const Rect b = sr->worldBounds();
  // Width and height are measured between the midpoints of opposite edges, projected to the
  // screen.
  const float midY = b.y + b.height / 2, midX = b.x + b.width / 2;
  const Vector3 left = cam->WorldToScreenPoint({b.x, midY, 0});
  const Vector3 right = cam->WorldToScreenPoint({b.x + b.width, midY, 0});
  const Vector3 bottom = cam->WorldToScreenPoint({midX, b.y, 0});
  const Vector3 top = cam->WorldToScreenPoint({midX, b.y + b.height, 0});
  // Used with match 0 when there is no main canvas or it has no scaler.
  Vector2 reference{1080, 1920};
  float match = 0;
  const Canvas* canvas = GameShell::instance ? GameShell::instance->mainCanvas : nullptr;
  if (auto* scaler = canvas ? canvas->node()->GetComponent<CanvasScaler>() : nullptr) {
    reference = scaler->referenceResolution();
    match = scaler->matchWidthOrHeight();
  }
  const float s = CanvasScale({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                              reference, match);
  if (s <= 0) return {};
  // A frame 540 pixels wide at a scale of 0.5 is 1080 canvas units wide. The absolute value keeps
  // the size positive whichever way the edges project.
  return {std::fabs(right.x - left.x) / s, std::fabs(top.y - bottom.y) / s};
}

/*
 * Starts a carry when the sample is pressed and watches for its end. The press sets the game
 * controller's _typeChoice to pickup_item, hides the picture and reports the event. From then on
 * Update polls _typeChoice until it holds something else, so whatever ends the carry need not know
 * this sample.
 */
#include "picker/accessories_controller.h"

#include <string>
#include <vector>

#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/sdk_manager.h"
#include "styling/acc_in_game_controller.h"
#include "styling/game_controller.h"

using namespace engine;

AccessoriesController::Hooks AccessoriesController::hooks;

std::string AccessoriesController::CarryEvent(ACCESSORIES_TYPE type, int id) {
  const char* prefix = "";
  switch (type) {
    case ACCESSORIES_TYPE::glasses:
      prefix = "ev_tool_glasses_";
      break;
    case ACCESSORIES_TYPE::necklace:
      prefix = "ev_tool_necklace_";
      break;
    case ACCESSORIES_TYPE::hat:
      prefix = "ev_tool_hat_";
      break;
    case ACCESSORIES_TYPE::earring:
      prefix = "ev_tool_earring_";
      break;
    case ACCESSORIES_TYPE::clothes:
      return "";
  }
  // Ids count from 0 but event numbers from 1: hat 0 sends ev_tool_hat_1.
  return prefix + std::to_string(id + 1);
}

void AccessoriesController::Awake() {
  if (!rect) rect = RectTransform::Of(node());
}

void AccessoriesController::OnPointerDown(PointerEventData&) {
  if (hooks.isBlocked && hooks.isBlocked()) return;
  GameController* gc = GameController::Get();
  Node* finger = gc ? gc->_mouseObject : nullptr;
  // Leaving before anything is changed keeps the picture visible when there is no finger to carry
  // on.
  if (!finger) return;
  if (finger->childCount() > 0) {
    // something is already on the finger: it goes, and this press carries nothing new
    std::vector<Node*> kids;
    // Recycling can take nodes off the finger, so the children are listed first rather than walked
    // while they change.
    for (const auto& c : finger->children()) kids.push_back(c.get());
    for (Node* k : kids) Pool::Get().Recycle(k);
  } else if (AccInGameController* acc = AccInGameController::Spawn(finger, accType, accID)) {
    AccInGameController::DrawCarried(acc->node());
  }
  gc->_typeChoice = ITEM_TYPE::pickup_item;
  if (accSpr) accSpr->SetEnabled(false);
  _carrying = true;
  const std::string ev = CarryEvent(accType, accID);
  if (!ev.empty()) CorvaneSDK::SDKManager::AddTrackingEvent(ev);
}

void AccessoriesController::Update() {
  if (!_carrying) return;
  const GameController* gc = GameController::Get();
  // A missing game controller ends the carry too, so the picture does not stay hidden.
  if (gc && gc->_typeChoice == ITEM_TYPE::pickup_item) return;
  _carrying = false;
  if (accSpr) accSpr->SetEnabled(true);
}

/*
 * Fills a background box with its picture, lock and new mark in Init, then answers taps in
 * OnClickItem. A locked box only refuses; an open one clears its mark in the saved data, changes
 * the backdrop of the character, records the choice and closes the chooser. The sounds, the
 * refusal and the clearing of the list come from ItemBagController's static methods.
 */
#include "picker/item_bag_bg_controller.h"

#include <algorithm>
#include <string>

#include "core/game_reference.h"
#include "core/user_data.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "picker/bg_bag_controller.h"
#include "picker/item_bag_controller.h"
#include "services/sdk_manager.h"
#include "styling/background_capture_controller.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

// The first backdrop is the plain one: choosing it counts as no change.
constexpr int kItemUsedBackground = 14;

void SetActive(Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

// Switches each mark on or off, not just on, so a second Init leaves nothing showing from the
// earlier id.
void ItemBagBgController::Init(int newId, bool isLock) {
  id = newId;
  isDailyLock = isLock;
  SetActive(lockBubble, isLock);
  SetActive(lockImage, isLock);
  const UserData* p = UserData::Instance;
  isNew = p && std::find(p->isNewBG.begin(), p->isNewBG.end(), id) != p->isNewBG.end();
  SetActive(newImage, isNew);
  if (imageDes) {
    imageDes->SetSprite(GameReference::instance ? GameReference::instance->GetBackgroundUIById(id) : nullptr);
    imageDes->SetEnabled(imageDes->sprite() != nullptr);
    if (imageDes->sprite()) imageDes->SetNativeSize();
  }
}

void ItemBagBgController::OnClickItem() {
  if (isDailyLock) {
    ItemBagController::RefuseLocked();
    return;
  }
  ItemBagController::PlayChoiceSound();
  if (isNew) {
    isNew = false;
    SetActive(newImage, false);
    // Saves only when the id was still in the list, so a tap that changes nothing writes nothing.
    if (UserData* p = UserData::Instance; p && ItemBagController::ClearFirst(p->isNewBG, id)) p->saveData();
  }
  GameController* gc = GameController::Get();
  if (gc && gc->character && GameReference::instance)
    if (auto* backdrop = BackgroundCaptureController::Of(gc->character))
      backdrop->ChangeBackgroundSprite(GameReference::instance->GetBackgroundById(id));
  // Event numbers start at 1: id 0 is sent as "ev_tool_background_1".
  CorvaneSDK::SDKManager::AddTrackingEvent("ev_tool_background_" + std::to_string(id + 1));
  if (gc) gc->itemUsed[kItemUsedBackground] = id != 0;
  if (chooser) {
    chooser->OffHandBag();  // the player has found the backdrops
    chooser->HideBag();
    chooser->CheckBgNew();
  }
}

/*
 * Fills an accessory box from its id and kind, and turns a tap on it into a choice made by the
 * picker. Init sets the picture, the lock and the new mark; OnClickItem refuses a locked box,
 * otherwise clears the mark in the saved list and passes id and kind to PageSwiper. The static
 * helpers are shared with the background boxes, and the hook lets a screen above show the daily
 * notice.
 */
#include "picker/item_bag_controller.h"

#include <algorithm>

#include "core/game_reference.h"
#include "core/user_data.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "kit/audio_manager.h"
#include "picker/page_swiper.h"

using namespace engine;

ItemBagController::Hooks ItemBagController::hooks;

namespace {

void SetActive(Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

// Overwrites the entry and does not erase it, so the list keeps its length and the other ids their
// places: {4, 7, 9} without 7 becomes {4, -1, 9}. The result tells the caller whether there is
// anything to save.
bool ItemBagController::ClearFirst(std::vector<int>& list, int id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it == list.end()) return false;
  *it = -1;
  return true;
}

void ItemBagController::PlayChoiceSound() {
  if (AudioManager::inst)
    AudioManager::inst->Play(Random::RangeInclusive(0, 1) == 1 ? "Acc2" : "Acc1", 1, false);
}

void ItemBagController::RefuseLocked() {
  AudioManager::PlayIfRunning("Button", 1, false);
  if (hooks.showDailyNotice) hooks.showDailyNotice();
}

void ItemBagController::Init(int newId, int type, bool isLock) {
  id = newId;
  accType = static_cast<ACCESSORIES_TYPE>(type);
  isDailyLock = isLock;
  SetActive(lockBubble, isLock);
  SetActive(lockImage, isLock);
  // Needs id and accType to be set already, since IsNewItem looks them up.
  isNew = IsNewItem();
  SetActive(newImage, isNew);
  if (imageDes) {
    imageDes->SetSprite(GameReference::instance ? GameReference::instance->GetAccUIById(type, id) : nullptr);
    // a missing picture leaves the box empty rather than a white square
    imageDes->SetEnabled(imageDes->sprite() != nullptr);
    if (imageDes->sprite()) imageDes->SetNativeSize();
  }
}

bool ItemBagController::IsNewItem() const {
  UserData* p = UserData::Instance;
  const std::vector<int>* list = p ? p->GetDataAccNew(static_cast<int>(accType)) : nullptr;
  // The check for id >= 0 matters because -1 stands for a cleared entry: a box still at its
  // default id of -1 would otherwise match one and look new.
  return list && id >= 0 && std::find(list->begin(), list->end(), id) != list->end();
}

void ItemBagController::OnClickItem() {
  if (isDailyLock) {
    RefuseLocked();
    return;
  }
  PlayChoiceSound();
  if (isNew) {
    isNew = false;
    SetActive(newImage, false);
    UserData* p = UserData::Instance;
    std::vector<int>* list = p ? p->GetDataAccNew(static_cast<int>(accType)) : nullptr;
    if (list && ClearFirst(*list, id)) p->saveData();
  }
  PageSwiper* picker = PageSwiper::Instance;
  if (!picker) return;
  const int kind = static_cast<int>(accType);
  const int chosen = id;
  // the hand over the bags has done its job once the player has chosen from one
  picker->OffHandBag();
  // the bag layout closes the bag, which recycles this box: nothing of it is read after that
  picker->InitItemChoice(chosen, kind);
  if (PageSwiper::IsBagLayout()) picker->CloseBagAfterChoice();
}

/*
 * Runs the backdrop chooser in both its layouts, telling them apart by null checks on the parts
 * that the open row lacks. Init puts everything in the closed state, then either refreshes the
 * "new" mark or fills the row at once. Opening the bag plays a pop and fills or refreshes the
 * boxes, and closing it plays the reverse and hides the bag at the end. Both animations share
 * bagSequence, and each kills the previous one before it starts. The hand's dismissal is kept in
 * the user data.
 */
#include "picker/bg_bag_controller.h"

#include <algorithm>

#include "core/user_data.h"
#include "engine/platform/debug_log.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "kit/audio_manager.h"
#include "picker/item_bag_bg_controller.h"
#include "services/cv_data.h"

using namespace engine;

BGBagController* BGBagController::Instance = nullptr;

namespace {

// The boxes are made in this order, and refreshing pairs listItemBag[i] with kOrder[i]. Moving a
// box on screen therefore changes its sibling position, never its place in the list.
const std::vector<int> kOrder = {16, 17, 15, 14, 12, 13, 10, 11, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
// Boxes moved after the first fill (made-order index -> sibling position): id 10 to the fourth place,
// id 14 to the seventh.
constexpr int kMovedFirst = 6, kMovedFirstTo = 3;
constexpr int kMovedSecond = 3, kMovedSecondTo = 6;
constexpr float kPopScale = 1.2f;
constexpr float kPopTime = 0.25f;
constexpr float kSettleTime = 0.05f;

void SetActive(Node* n, bool on) {
  if (n) n->SetActive(on);
}

void Click() {
  AudioManager::PlayIfRunning("Button", 1, false);
}

}  // namespace

const std::vector<int>& BGBagController::BackgroundOrder() {
  return kOrder;
}

// Repeats on the ids the two moves made on the boxes. 16, 17, 15, 14, 12, 13, 10, 11 becomes 16,
// 17, 15, 10, 12, 13, 14, 11, and the rest keep their places.
std::vector<int> BGBagController::DisplayOrder() {
  std::vector<int> shown = kOrder;
  const int first = kOrder[kMovedFirst];
  shown.erase(shown.begin() + kMovedFirst);
  shown.insert(shown.begin() + kMovedFirstTo, first);
  const int second = kOrder[kMovedSecond];
  // Found by value, because the first move has already pushed id 14 from index 3 to 4.
  shown.erase(std::find(shown.begin(), shown.end(), second));
  shown.insert(shown.begin() + kMovedSecondTo, second);
  return shown;
}

void BGBagController::Awake() {
  Instance = this;
}

void BGBagController::OnDestroy() {
  // A newer chooser may have taken over Instance, and that one must stay.
  if (Instance == this) Instance = nullptr;
  bagSequence.Kill();
}

// Missing user data or an empty list counts as not dismissed, so the hand still shows.
bool BGBagController::HandDismissed() const {
  const UserData* p = UserData::Instance;
  return p && !p->isOffHand.empty() && p->isOffHand[0];
}

void BGBagController::Init() {
  Instance = this;
  // Stops a running pop, which would otherwise go on scaling the bag or hide it later.
  bagSequence.Kill();
  SetActive(bag, false);
  isOpenBag = false;
  SetActive(btnZoneExtend, false);
  SetActive(handAnim, false);
  if (CorvaneSDK::CV_Data::GetIntData("option_ui_select_background") == 1)
    CheckBgNew();
  else
    LoadItemsInBag();
}

void BGBagController::CheckBgNew() {
  const UserData* p = UserData::Instance;
  const bool any = p && std::any_of(p->isNewBG.begin(), p->isNewBG.end(), [](int v) { return v > 0; });
  SetActive(imgNewBg, any);
}

void BGBagController::LoadItemsInBag() {
  const UserData* p = UserData::Instance;
  // No box has id -1, so without user data none is marked as the daily one.
  const int daily = p ? p->dailyBackground : -1;
  if (!content) return;
  if (listItemBag.empty()) {
    if (!boxTemplate) {
      Debug::LogWarning("The background chooser has no box template: it opens empty");
      return;
    }
    for (int id : kOrder) {
      Node* box = Pool::Get().Spawn(boxTemplate, content);
      auto* item = box ? box->GetComponent<ItemBagBgController>() : nullptr;
      if (!item) continue;
      item->chooser = this;
      item->Init(id, id == daily);
      listItemBag.push_back(item);
    }
    // The moves go by index, so they are made only when no box was skipped above.
    if (listItemBag.size() == kOrder.size()) {
      listItemBag[kMovedFirst]->node()->SetSiblingIndex(kMovedFirstTo);
      listItemBag[kMovedSecond]->node()->SetSiblingIndex(kMovedSecondTo);
    }
    return;
  }
  // later calls refresh the locks of the boxes already there
  for (size_t i = 0; i < listItemBag.size() && i < kOrder.size(); ++i)
    listItemBag[i]->Init(kOrder[i], kOrder[i] == daily);
}

void BGBagController::OnClickBgBag() {
  Click();
  if (isOpenBag) {
    HideBag();
    return;
  }
  isOpenBag = true;
  SetActive(bag, true);
  SetActive(btnZoneExtend, true);
  ShowAnim();
  LoadItemsInBag();
}

void BGBagController::HideBag() {
  isOpenBag = false;
  SetActive(btnZoneExtend, false);
  HideAnim();
}

void BGBagController::ShowAnim() {
  if (!HandDismissed()) SetActive(handAnim, true);
  if (!bag) return;
  bagSequence.Kill();
  bag->SetLocalScale({0, 0, 1});
  bagSequence =
      Tweens::Sequence(bag).Append(DOScale(bag, kPopScale, kPopTime)).Append(DOScale(bag, 1.0f, kSettleTime));
}

// The bag must stay active while it shrinks, so it is switched off by the callback after 0.05 +
// 0.25 s. Reopening within that time relies on ShowAnim killing this sequence, or the callback
// would hide the reopened bag.
void BGBagController::HideAnim() {
  if (!HandDismissed()) SetActive(handAnim, false);
  if (!bag) return;
  bagSequence.Kill();
  if (!bag->activeSelf()) return;
  // An opening cut short can leave the bag at a scale between 0 and 1.2, so closing starts from
  // full size.
  bag->SetLocalScale({1, 1, 1});
  Node* b = bag;
  bagSequence = Tweens::Sequence(bag)
                    .Append(DOScale(bag, kPopScale, kSettleTime))
                    .Append(DOScale(bag, 0.0f, kPopTime))
                    .AppendCallback([b] { b->SetActive(false); });
}

// Saves just once: later calls find the flag set and return before writing.
void BGBagController::OffHandBag() {
  UserData* p = UserData::Instance;
  if (!p || p->isOffHand.empty() || p->isOffHand[0]) return;
  p->isOffHand[0] = true;
  p->saveData();
  SetActive(handAnim, false);
}

void BGBagController::OnClickCapture() {
  Click();
  if (onCapture)
    onCapture();
  else
    Debug::LogWarning("The chooser's photo button has no photo step to call");
}

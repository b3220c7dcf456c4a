/*
 * Turns a row of pages by moving one panel sideways, and runs the accessory bags or boxes on them.
 * Drags and buttons pass CanTurnPage, change _currentPage and hand a target to StartSlide;
 * SmoothMove then moves the panel over several frames and gives touch back at the end.
 * _panelLocation holds the place the panel is heading for, and the next turn is counted from it.
 * Bag taps go through OnClickBag, and a chosen box comes back through InitItemChoice. MoveUp and
 * MoveDown slide to the first page and back while _currentPage keeps its value.
 */
#include "picker/page_swiper.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/data_manager.h"
#include "core/game_reference.h"
#include "core/user_data.h"
#include "engine/platform/debug_log.h"
#include "engine/pool/pool.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/time/game_clock.h"
#include "engine/time/node_tweens.h"
#include "engine/time/routine_waits.h"
#include "engine/time/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "kit/audio_manager.h"
#include "kit/item_layout.h"
#include "picker/bg_bag_controller.h"
#include "picker/item_bag_controller.h"
#include "services/cv_data.h"
#include "services/mediation_manager.h"
#include "services/sdk_manager.h"
#include "styling/acc_in_game_controller.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"
#include "styling/item_controller.h"

using namespace engine;
using CorvaneSDK::CV_Data;
using CorvaneSDK::SDKManager;

PageSwiper* PageSwiper::Instance = nullptr;

namespace {

// The page the accessory lesson starts on; the tool lesson starts on page 1.
constexpr int kAccessoryPage = 6;
// Seconds before the box layout fills its boxes, before a lesson continues after a bag opens.
constexpr float kBoxFillDelay = 3;
constexpr float kBagTutDelay = 0.275f;
// The bag popup's pop (scale, seconds).
constexpr float kBagPopScale = 1.2f;
constexpr float kBagPopTime = 0.25f;
constexpr float kBagSettleTime = 0.05f;
constexpr int kKinds = 5;

// Box i of a bag shows entry i, so the order here is the order on screen, and RefreshDailyLocks
// counts on it to match boxes to ids again.
const std::vector<int> kGlasses = {15, 14, 13, 0, 1, 2, 3, 12, 11, 10, 6, 7};
const std::vector<int> kNecklace = {21, 20, 19, 16, 2, 3, 4, 8, 18, 17, 15, 14, 13, 5};
const std::vector<int> kHat = {36, 32, 33, 34, 35, 28, 29, 30, 31, 27, 25, 26, 14, 16, 19,
                               0,  1,  2,  24, 23, 22, 21, 20, 18, 17, 15, 6,  7,  10};
// 26 is listed twice: the clothes bag shows two boxes for it.
const std::vector<int> kClothes = {46, 47, 48, 49, 50, 42, 43, 44, 45, 38, 39, 40, 41, 34, 35, 36,
                                   37, 33, 31, 32, 30, 19, 20, 21, 26, 6,  9,  13, 14, 15, 16, 17,
                                   29, 28, 27, 26, 25, 24, 23, 22, 18, 10, 11, 3,  4,  8,  12};
const std::vector<int> kEarring = {18, 19, 20, 17, 16, 14, 12, 0, 1, 15, 7, 5, 4, 3, 2, 13};
const std::vector<int> kNone;

// Events of a choice from a bag, by kind (followed by id + 1).
constexpr const char* kChoiceEvents[] = {"ev_tool_glasses_", "ev_tool_necklace_", "ev_tool_hat_",
                                         "ev_tool_clothing_", "ev_tool_earring_"};
// The kinds given to the box layout's boxes, in order.
constexpr ACCESSORIES_TYPE kBoxKinds[] = {ACCESSORIES_TYPE::clothes, ACCESSORIES_TYPE::glasses,
                                          ACCESSORIES_TYPE::hat, ACCESSORIES_TYPE::necklace,
                                          ACCESSORIES_TYPE::earring};

void PlaySound(const char* name) {
  AudioManager::PlayIfRunning(name, 1, false);
}

void Call(const std::function<void()>& f) {
  if (f) f();
}

// Whether the tool (or accessory) lesson is done; without the preferences there is no lesson to give.
bool LessonDone(bool accessory) {
  const GameController* gc = GameController::Get();
  const DataManager* data = gc ? gc->dataManager : nullptr;
  if (!data) return true;
  return (accessory ? data->IsDoneAccessoryTut() : data->IsDoneItemTut()) != 0;
}

// A question nobody has hooked up is answered with false: with no isTutOn set, for example, no
// lesson holds back a page turn.
bool Ask(const std::function<bool()>& f) {
  return f && f();
}

void SetActive(Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

// --- rules ----------------------------------------------------------------------------------------------

const std::vector<int>& PageSwiper::GetSortListAccessories(int kind) {
  switch (static_cast<ACCESSORIES_TYPE>(kind)) {
    case ACCESSORIES_TYPE::glasses:
      return kGlasses;
    case ACCESSORIES_TYPE::necklace:
      return kNecklace;
    case ACCESSORIES_TYPE::hat:
      return kHat;
    case ACCESSORIES_TYPE::clothes:
      return kClothes;
    case ACCESSORIES_TYPE::earring:
      return kEarring;
  }
  return kNone;
}

// Without user data nothing is held back. Clothes can have several locked ids and the other kinds
// have one each, so a list serves them all.
std::vector<int> PageSwiper::DailyLockedIds(int kind) {
  const UserData* p = UserData::Instance;
  if (!p) return {};
  switch (static_cast<ACCESSORIES_TYPE>(kind)) {
    case ACCESSORIES_TYPE::glasses:
      return {p->dailyGlassesId};
    case ACCESSORIES_TYPE::necklace:
      return {p->dailyNecklaceId};
    case ACCESSORIES_TYPE::hat:
      return {p->dailyHatId};
    case ACCESSORIES_TYPE::earring:
      return {p->dailyEarringId};
    case ACCESSORIES_TYPE::clothes:
      return p->dailyClothesIds;
  }
  return {};
}

bool PageSwiper::IsBagLayout() {
  return ItemLayout::IsBagLayout();
}

void PageSwiper::InitBagBox(Node* box, int id, int kind, const std::vector<int>& locked) {
  auto* item = box ? box->GetComponent<ItemBagController>() : nullptr;
  if (!item) {
    Debug::LogWarning("A bag box without its controller is left as it is");
    return;
  }
  item->Init(id, kind, std::find(locked.begin(), locked.end(), id) != locked.end());
}

// Gives 1 for the next page, -1 for the previous one and 0 to stay. With a threshold of 0.2, a
// ratio of 0.3 on page 2 of 8 gives 1, but on page 8 it gives 0 because there is no page beyond; a
// ratio of 0.1 gives 0 anywhere.
int PageSwiper::DragDirection(float ratio, float threshold, int page, int totalPages) {
  if (std::fabs(ratio) < threshold) return 0;
  if (ratio > 0 && page < totalPages) return 1;
  if (ratio < 0 && page >= 2) return -1;
  return 0;
}

// Eases in and out between 0 and 1: 0.25 gives 0.15625, 0.5 gives 0.5, and a t above 1 is held at
// 1.
float PageSwiper::SmoothStep(float t) {
  const float c = std::clamp(t, 0.0f, 1.0f);
  return 3 * c * c - 2 * c * c * c;
}

const char* PageSwiper::UnlockEvent(const std::string& name) {
  static const char* const kEvents[] = {"ev_ads_unlock_necklace_1", "ev_ads_unlock_necklace_2",
                                        "ev_ads_unlock_glasses_1",  "ev_ads_unlock_glasses_2",
                                        "ev_ads_unlock_hat_1",      "ev_ads_unlock_hat_2"};
  // Only a name of one digit from 1 to 6 has an event; "3" becomes index 2 and so
  // "ev_ads_unlock_glasses_1". The checks keep the index inside the array.
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '6') return kEvents[name[0] - '1'];
  return "";
}

// --- life -----------------------------------------------------------------------------------------------

void PageSwiper::Awake() {
  if (!Instance) Instance = this;
  // the tool buttons' hooks are shared: they must not reach a picker that has gone
  ItemController::hooks.backAllItemToNormal = [self = Ref<PageSwiper>(this)] {
    if (auto* me = self.Get()) me->BackAllItemToNormal();
  };
  AccInGameController::hooks.isPickerResting = [self = Ref<PageSwiper>(this)] {
    auto* me = self.Get();
    // With the picker gone no slide can be running, so the answer is that it rests.
    return !me || me->isCanTouch;
  };
  ItemController::hooks.hideBraidNewMark = [self = Ref<PageSwiper>(this)](int mark) {
    auto* me = self.Get();
    if (me && mark >= 0 && mark < static_cast<int>(me->newIconList.size()))
      SetActive(me->newIconList[static_cast<size_t>(mark)], false);
  };
}

void PageSwiper::OnDestroy() {
  // Only the registered picker clears Instance and releases the layout; destroying another one
  // leaves both as they are.
  if (Instance == this) {
    Instance = nullptr;
    ItemLayout::Release();
  }
  ItemController::hooks.backAllItemToNormal = nullptr;
  ItemController::hooks.hideBraidNewMark = nullptr;
  AccInGameController::hooks.isPickerResting = nullptr;
  _bagAnim.Kill();
  _moveUpDown.Kill();
}

void PageSwiper::Start() {
  _allItemList = node()->GetComponentsInChildren<ItemController>(true);
  _panelLocation = node()->localPosition();
  Show(btnPrevious, false);
  Show(btnDone, false);
  const UserData* p = UserData::Instance;
  SetActive(pointerAnim, !(p && !p->isOffHand.empty() && p->isOffHand[0]));
  if (newIconList.size() >= 2) {
    SetActive(newIconList[0], p && !p->isNewXoan1New.empty() && p->isNewXoan1New[0]);
    SetActive(newIconList[1], p && !p->isNewXoan2New.empty() && p->isNewXoan2New[0]);
  }
}

void PageSwiper::OnEnable() {
  if (IsBagLayout()) {
    HideHighlights();
    CheckBagHasItemNew(1);
  }
  GoToPage1();
  // The boxes are filled after every enabling, but InitBox reuses those already in place, so
  // filling again does not double them.
  if (!IsBagLayout()) StartRoutine(DelayCall(kBoxFillDelay, [this] { InitAllBox(); }));
}

// Takes the callable by value: the coroutine keeps its own copy through the wait, where a
// reference to the caller's temporary would dangle.
Routine PageSwiper::DelayCall(float seconds, std::function<void()> call) {
  co_await WaitForSeconds(seconds);
  call();
}

// --- pages ----------------------------------------------------------------------------------------------

void PageSwiper::Show(Button* b, bool on) {
  if (b) b->node()->SetActive(on);
}

// Must follow each change of _currentPage. On the last page Done takes the place of Next, and on
// page 1 Previous is hidden.
void PageSwiper::UpdateButtons() {
  Show(btnPrevious, _currentPage > 1);
  Show(btnNext, _currentPage < totalPages);
  Show(btnDone, _currentPage == totalPages);
}

void PageSwiper::GoToPage1() {
  // a slide still running (a visit left mid-turn) must not carry the panel off again
  StopRoutine(_slide);
  _slide = {};
  node()->SetLocalPosition({0, 0, 0});
  _panelLocation = {0, 0, 0};
  _currentPage = 1;
  // a new customer finds every bag closed, as a page turn leaves them
  CloseOpenBag();
  UpdateButtons();
  // A slide that was stopped never reaches the lines that give touch back, so the block has to be
  // lifted here.
  isCanTouch = true;
  ShowHideBlockUI(false);
  if (screen.setOnBlock) screen.setOnBlock(false);
  const UserData* p = UserData::Instance;
  if (!LessonDone(false) && p && _currentPage == p->maxPage) Call(lessons.initItemTut);
}

void PageSwiper::OnDrag(PointerEventData&) {
  // the panel stays put while dragged; the page changes when the drag ends
}

void PageSwiper::OnEndDrag(PointerEventData& eventData) {
  HandleDrag(eventData.pressPosition.x, eventData.position.x);
}

// Whoever calls this must go on to StartSlide, because the end of the slide is what lifts the
// block again.
void PageSwiper::BeginMove() {
  ShowHideBlockUI(true);
  if (screen.setOnBlock) screen.setOnBlock(true);
  isCanTouch = false;
}

// isCanTouch is false during a slide, so two turns cannot overlap and _panelLocation is a resting
// place when a turn begins.
bool PageSwiper::CanTurnPage() const {
  const GameController* gc = GameController::Get();
  return !Ask(lessons.isTutOn) && !(gc && gc->_typeChoice == ITEM_TYPE::pickup_item) && isCanTouch;
}

void PageSwiper::HandleDrag(float pressX, float releaseX) {
  GameController* gc = GameController::Get();
  if (!CanTurnPage()) return;
  BeginMove();
  // Positive when the finger moved left, which asks for the next page. It is a share of
  // kDragReference, so percentThreshold is a share of it too.
  const float ratio = (pressX - releaseX) / kDragReference;
  Vector3 target = _panelLocation;
  const int dir = DragDirection(ratio, percentThreshold, _currentPage, totalPages);
  if (std::fabs(ratio) < percentThreshold) {
    // Even a drag that is too short starts a slide, to the place the panel already has: no page
    // changes, but the end of the slide lifts the block set by BeginMove. A drag past the first or
    // last page ends the same way below.
    StartSlide(target, easing);
    return;
  }
  if (dir > 0) {
    ++_currentPage;
    if (gc) {
      gc->MoveBGToRight(1);
      gc->AnimMoveRight();
    }
    target.x -= kPageWidth;
  } else if (dir < 0) {
    --_currentPage;
    if (gc) {
      gc->MoveBGToLeft(1);
      gc->AnimMoveLeft();
    }
    target.x += kPageWidth;
  }
  UpdateButtons();
  StartSlide(target, easing);
}

void PageSwiper::OnClickNext() {
  HandleSwapPage(1);
}

void PageSwiper::OnClickPrevious() {
  HandleSwapPage(-1);
}

void PageSwiper::HandleSwapPage(int numPage) {
  // a turn past either end, while carrying or while a slide runs would move the panel off its pages
  const int page = std::clamp(_currentPage + numPage, 1, totalPages);
  if (!CanTurnPage() || page == _currentPage) return;
  // The clamp may have shortened the step: from page 2 a step of -5 becomes -1, so panel and
  // background move by one page and not by five.
  numPage = page - _currentPage;
  PlaySound("LeftRight");
  isCanTouch = false;
  ShowHideBlockUI(true);
  if (screen.setOnBlock) screen.setOnBlock(true);
  GameController* gc = GameController::Get();
  if (gc) gc->_typeChoice = ITEM_TYPE::NULL_;
  _currentPage = page;
  UpdateButtons();
  HideBag();
  if (gc) {
    if (numPage <= 0) {
      gc->MoveBGToLeft(-numPage);
      gc->AnimMoveLeft();
    } else {
      gc->MoveBGToRight(numPage);
      gc->AnimMoveRight();
    }
  }
  Vector3 target = _panelLocation;
  // Later pages lie to the right, so going forward moves the panel left: a step of 1 subtracts one
  // page width and a step of -1 adds one.
  target.x -= kPageWidth * static_cast<float>(numPage);
  StartSlide(target, easing);
  BackAllItemToNormal();
}

void PageSwiper::StartSlide(Vector3 target, float seconds) {
  StopRoutine(_slide);
  // Cleared for each new slide, so MoveToFirstPage has to set it after this call and not before.
  _slideAway = false;
  _slide = StartRoutine(SmoothMove(node()->localPosition(), target, seconds));
  _panelLocation = target;
}

// Hides the lesson belonging to the page being entered, closes the bag in the bag layout, moves
// the panel frame by frame, then lifts the block and may start the lesson of the page reached. It
// reads _currentPage for this, so callers change the page before they start the slide.
Routine PageSwiper::SmoothMove(Vector3 start, Vector3 end, float seconds) {
  if (_currentPage < kAccessoryPage)
    Call(lessons.hideItemTut);
  else
    Call(lessons.hideAccessoryTut);
  if (IsBagLayout()) CloseOpenBag();
  float t = 0;
  bool first = true;
  while (t <= 1) {
    // t grows before it is used and SmoothStep holds it at 1, so the pass that takes t above 1
    // puts the panel exactly on end. The lower bound on seconds avoids a division by zero.
    t += Time::deltaTime() / std::max(seconds, 1e-4f);
    const float e = SmoothStep(t);
    node()->SetLocalPosition(start + (end - start) * e);
    if (GameController* gc = GameController::Get()) gc->_typeChoice = ITEM_TYPE::NULL_;
    if (first) BackAllItemToNormal();
    first = false;
    co_await WaitForNextFrame();
  }
  ShowHideBlockUI(false);
  if (screen.setOnBlock) screen.setOnBlock(false);
  isCanTouch = true;
  // the decoration screen took the picker off screen: its pages are not showing
  if (std::exchange(_slideAway, false)) co_return;
  if (_currentPage == 1 && !LessonDone(false))
    Call(lessons.initItemTut);
  else if (_currentPage == kAccessoryPage && !LessonDone(true))
    Call(lessons.initAccessoryTut);
}

void PageSwiper::BackAllItemToNormal() {
  for (ItemController* item : _allItemList) item->BackToNormal();
}

void PageSwiper::ShowHideBlockUI(bool isShow) {
  SetActive(_objBlockUI, isShow);
}

// --- bags -----------------------------------------------------------------------------------------------

void PageSwiper::HideHighlights() {
  for (Node* n : btnExtendList) SetActive(n, false);
}

void PageSwiper::RecycleBagBoxes() {
  if (bagBoxTemplate) Pool::Get().RecycleAll(bagBoxTemplate);
}

// Closes at once, without the shrinking of HideBag, and resets everything an open bag has set. The
// animation is killed first so that it cannot go on changing the popup afterwards. It may be
// called with no bag open.
void PageSwiper::CloseOpenBag() {
  _bagAnim.Kill();
  SetActive(popupBag, false);
  isOpenBag = false;
  currentOpenBag = -1;
  RecycleBagBoxes();
  HideHighlights();
}

// One popup serves all kinds. A tap while it is open closes it, whichever kind was tapped, so
// changing bags takes two taps; during the accessory lesson the open bag stays open.
void PageSwiper::OnClickBag(int kind) {
  PlaySound("Button");
  const auto k = static_cast<ACCESSORIES_TYPE>(kind);
  const bool drawn = k == ACCESSORIES_TYPE::glasses || k == ACCESSORIES_TYPE::hat;
  // A negative x scale mirrors the frame: glasses and hat use it as drawn, the other kinds
  // flipped.
  if (frameBag) frameBag->SetLocalScale({drawn ? 1.0f : -1.0f, 1, 1});
  if (k == ACCESSORIES_TYPE::earring)
    if (UserData* p = UserData::Instance; p && !p->isNewBoxEarringNew.empty()) {
      p->isNewBoxEarringNew[0] = false;
      p->saveData();
    }
  if (isOpenBag) {
    if (Ask(lessons.isAccessoryTut)) return;
    if (currentOpenBag >= 0 && currentOpenBag < static_cast<int>(btnExtendList.size()))
      SetActive(btnExtendList[static_cast<size_t>(currentOpenBag)], false);
    HideBag();
    isOpenBag = false;
    currentOpenBag = -1;
    RecycleBagBoxes();
    return;
  }
  isOpenBag = true;
  currentOpenBag = kind;
  if (kind >= 0 && kind < static_cast<int>(btnExtendList.size()))
    if (Node* hl = btnExtendList[static_cast<size_t>(kind)]) {
      hl->SetActive(true);
      if (hl->parent()) hl->parent()->SetAsLastSibling();
    }
  ShowBag();
  FillBag(kind);
  // The delay of 0.275 seconds is just longer than the 0.25 seconds the popup takes to grow, so
  // the lesson continues on a bag that is already large.
  if (Ask(lessons.isTutOn)) StartRoutine(DelayCall(kBagTutDelay, [this] { Call(lessons.playAccessoryTut); }));
}

// Expects popupBagContent to be empty, which closing a bag brings about by recycling its boxes.
// Boxes left over would shift the new ones, and child i would no longer stand for entry i of the
// list.
void PageSwiper::FillBag(int kind) {
  if (!bagBoxTemplate) {
    Debug::LogWarning("Bag " + std::to_string(kind) + " opens empty: no bag box template in the game");
    return;
  }
  const std::vector<int> locked = DailyLockedIds(kind);
  for (int id : GetSortListAccessories(kind))
    InitBagBox(Pool::Get().Spawn(bagBoxTemplate, popupBagContent), id, kind, locked);
}

// Ends in the same state as CloseOpenBag, but lets the popup shrink away through HideBag. The
// highlight has to be hidden before currentOpenBag is reset, since that is its index.
void PageSwiper::CloseBagAfterChoice() {
  if (currentOpenBag >= 0 && currentOpenBag < static_cast<int>(btnExtendList.size()))
    SetActive(btnExtendList[static_cast<size_t>(currentOpenBag)], false);
  HideBag();
  isOpenBag = false;
  currentOpenBag = -1;
  RecycleBagBoxes();
}

void PageSwiper::RefreshDailyLocks() {
  if (!bagLayout) {
    InitAllBox();
    return;
  }
  if (!isOpenBag || !popupBagContent) return;
  const std::vector<int> locked = DailyLockedIds(currentOpenBag);
  const std::vector<int>& ids = GetSortListAccessories(currentOpenBag);
  // Pairs boxes with ids by place, because an id alone would not do: clothes 26 has two boxes. The
  // loop stops at the shorter of the two counts.
  for (int i = 0; i < popupBagContent->childCount() && i < static_cast<int>(ids.size()); ++i)
    InitBagBox(popupBagContent->GetChild(i), ids[static_cast<size_t>(i)], currentOpenBag, locked);
}

void PageSwiper::RefreshAllDailyLocks() {
  if (Instance) Instance->RefreshDailyLocks();
  BGBagController* chooser = BGBagController::Instance;
  if (chooser && chooser->node()->activeInHierarchy() && !chooser->listItemBag.empty())
    chooser->LoadItemsInBag();
}

void PageSwiper::ShowBag() {
  const UserData* p = UserData::Instance;
  const bool dismissed = p && !p->isOffHand.empty() && p->isOffHand[0];
  if (!Ask(lessons.isTutOn) && !dismissed) SetActive(pointerAnim, true);
  if (!popupBag) return;
  popupBag->SetActive(true);
  // A closing animation still under way would end by switching the popup off, and with it the bag
  // just opened.
  _bagAnim.Kill();
  popupBag->SetLocalScale({0, 0, 1});
  _bagAnim = Tweens::Sequence(popupBag)
                 .Append(DOScale(popupBag, kBagPopScale, kBagPopTime))
                 .Append(DOScale(popupBag, 1.0f, kBagSettleTime));
}

// Only animates: isOpenBag, currentOpenBag and the boxes are left to the caller. The popup stays
// active until the final callback, 0.05 + 0.25 = 0.3 seconds later, and nothing starts if it is
// already inactive.
void PageSwiper::HideBag() {
  if (!popupBag) return;
  _bagAnim.Kill();
  if (!popupBag->activeSelf()) return;
  popupBag->SetLocalScale({1, 1, 1});
  Node* bag = popupBag;
  _bagAnim = Tweens::Sequence(popupBag)
                 .Append(DOScale(popupBag, kBagPopScale, kBagSettleTime))
                 .Append(DOScale(popupBag, 0.0f, kBagPopTime))
                 .AppendCallback([bag] { bag->SetActive(false); });
}

// Reads the new lists after the wait and not at the call, so it sees choices made in between. The
// -1 that ClearFirst writes over a chosen id does not light a mark.
void PageSwiper::CheckBagHasItemNew(float timeDelayCheck) {
  StartRoutine(DelayCall(timeDelayCheck, [this] {
    UserData* p = UserData::Instance;
    for (int k = 0; k < kKinds && k < static_cast<int>(listIconNewOutsideBag.size()); ++k) {
      const std::vector<int>* list = p ? p->GetDataAccNew(k) : nullptr;
      const bool any = list && std::any_of(list->begin(), list->end(), [](int v) { return v > 0; });
      SetActive(listIconNewOutsideBag[static_cast<size_t>(k)], any);
    }
  }));
}

void PageSwiper::OffHandBag() {
  UserData* p = UserData::Instance;
  if (!p || p->isOffHand.empty() || p->isOffHand[0]) return;
  p->isOffHand[0] = true;
  p->saveData();
  SetActive(pointerAnim, false);
}

// Reports a choice and puts it on the character. Clothes replace the sprite the character already
// has for them; the other kinds go through AddItem with the index from ItemUsedIndexOf, and a
// negative index means the item is not added.
void PageSwiper::InitItemChoice(int id, int kind) {
  Call(lessons.endAccessoryTut);
  // Event numbers start at 1: hat id 36 is sent as "ev_tool_hat_37". The range check keeps an
  // unknown kind from reading past the names.
  if (kind >= 0 && kind < kKinds) SDKManager::AddTrackingEvent(kChoiceEvents[kind] + std::to_string(id + 1));
  GameController* gc = GameController::Get();
  CharController* ch = gc ? gc->character : nullptr;
  const auto k = static_cast<ACCESSORIES_TYPE>(kind);
  if (ch) {
    if (k == ACCESSORIES_TYPE::clothes) {
      if (ch->clothes && GameReference::instance)
        ch->clothes->sprite = GameReference::instance->GetAccById(kind, id);
      // the customer's own clothes count as unchanged (her id is also her clothes' id)
      gc->itemUsed[13] = id != gc->charIDChoice;
      if (ch->clothes) gc->ShowFxChangeClothes(ch->clothes->node()->position(), "Particle", 2);
    } else if (const int index = GameController::ItemUsedIndexOf(k); index >= 0) {
      ch->AddItem(k, id, index);
    }
  }
  // The tapped box has already cleared its id from the new list, so the marks outside the bags are
  // worked out from the changed list.
  if (IsBagLayout()) CheckBagHasItemNew(0);
}

void PageSwiper::InitAllBox() {
  for (size_t i = 0; i < _listBoxOfItem.size() && i < std::size(kBoxKinds); ++i)
    InitBox(static_cast<int>(kBoxKinds[i]), static_cast<int>(i));
}

// Fills one always-open box in list order. The earring mark is cleared here as OnClickBag does it
// for the bag, since in this layout the boxes are filled without a tap. Children beyond the length
// of the list are left as they are.
void PageSwiper::InitBox(int kind, int boxIndex) {
  if (boxIndex < 0 || boxIndex >= static_cast<int>(_listBoxOfItem.size())) return;
  Node* holder = _listBoxOfItem[static_cast<size_t>(boxIndex)];
  if (!holder) return;
  const std::vector<int> locked = DailyLockedIds(kind);
  if (static_cast<ACCESSORIES_TYPE>(kind) == ACCESSORIES_TYPE::earring)
    if (UserData* p = UserData::Instance; p && !p->isNewBoxEarringNew.empty()) {
      p->isNewBoxEarringNew[0] = false;
      p->saveData();
    }
  const std::vector<int>& ids = GetSortListAccessories(kind);
  for (size_t i = 0; i < ids.size(); ++i) {
    // reuse the box already at this place; make the missing ones
    const int at = static_cast<int>(i);
    Node* box = at < holder->childCount() ? holder->GetChild(at)
                : bagBoxTemplate          ? Pool::Get().Spawn(bagBoxTemplate, holder)
                                          : nullptr;
    if (!box) {
      Debug::LogWarning("Box " + std::to_string(boxIndex) + " stays short: no bag box template in the game");
      return;
    }
    InitBagBox(box, ids[i], kind, locked);
  }
}

// --- photo, covers, decoration ---------------------------------------------------------------------------

void PageSwiper::OnClickDone() {
  PlaySound("Button");
  SDKManager::AddTrackingEvent("ev_done_click");
  HandleTakePicture();
}

void PageSwiper::HandleTakePicture() {
  Call(screen.hideForPhoto);
  Call(screen.showPhotoBackground);
  if (GameController* gc = GameController::Get()) SetActive(gc->photoRoom, true);
  Call(screen.showBackgroundChooser);
}

void PageSwiper::OnClickUnlock(Node* button) {
  if (Ask(lessons.isTutOn) || !button) return;
  // covers are only ever hidden, never destroyed, so the button lives as long as this picker
  const std::string name = button->name;
  CorvaneSDK::MediationManager::ShowRewarded([button, name, self = this](bool ok) {
    // The answer may come after this picker has gone. Comparing the captured pointer with Instance
    // reads nothing through it, and the button is touched only when the two match.
    if (!ok || PageSwiper::Instance != self) return;
    const std::string ev = UnlockEvent(name);
    if (!ev.empty()) SDKManager::AddTrackingEvent(ev);
    button->SetActive(false);
  });
}

// Moves vertically first and sideways afterwards. _panelLocation takes the new height only on
// completion, and MoveToFirstPage then builds its target from it, so the sideways slide keeps that
// height.
void PageSwiper::MoveUp(float pixel) {
  _moveUpDown.Kill();
  _moveUpDown =
      DOLocalMove(node(), {_panelLocation.x, _panelLocation.y + pixel, _panelLocation.z}, kDecorMoveTime)
          .OnComplete([self = Ref<PageSwiper>(this)] {
            if (auto* me = self.Get()) {
              me->_panelLocation = me->node()->localPosition();
              me->MoveToFirstPage();
            }
          });
}

// Undoes MoveUp when given the same pixel value, then slides sideways to the page kept in
// _currentPage.
void PageSwiper::MoveDown(float pixel) {
  _moveUpDown.Kill();
  _moveUpDown =
      DOLocalMove(node(), {_panelLocation.x, _panelLocation.y - pixel, _panelLocation.z}, kDecorMoveTime)
          .OnComplete([self = Ref<PageSwiper>(this)] {
            if (auto* me = self.Get()) {
              me->_panelLocation = me->node()->localPosition();
              me->MoveToCurrentPage();
            }
          });
}

// Leaves _currentPage alone, since MoveToCurrentPage needs it to find the way back. From page 4,
// steps is -3 and target.x grows by three page widths.
void PageSwiper::MoveToFirstPage() {
  isCanTouch = false;
  const int steps = 1 - _currentPage;
  _totalStepNeedToMoveToFirstPage = steps;
  BeginMove();
  GameController* gc = GameController::Get();
  if (gc) {
    gc->_typeChoice = ITEM_TYPE::NULL_;
    gc->MoveBGToLeft(std::abs(steps));
    gc->AnimMoveLeft();
  }
  Vector3 target = _panelLocation;
  target.x -= kPageWidth * static_cast<float>(steps);
  StartSlide(target, kDecorMoveTime);
  // Keeps the end of this slide from starting a lesson for the page still held in _currentPage,
  // which is not the one on show.
  _slideAway = true;
  HideBag();
  BackAllItemToNormal();
}

// Expects the panel to stand at the first page, because it covers the full distance from there:
// for page 4, steps is 3 and target.x shrinks by three page widths.
void PageSwiper::MoveToCurrentPage() {
  isCanTouch = false;
  const int steps = _currentPage - 1;
  BeginMove();
  GameController* gc = GameController::Get();
  if (gc) {
    gc->_typeChoice = ITEM_TYPE::NULL_;
    gc->MoveBGToRight(steps);
    gc->AnimMoveRight();
  }
  Vector3 target = _panelLocation;
  target.x -= kPageWidth * static_cast<float>(steps);
  StartSlide(target, kDecorMoveTime);
  HideBag();
  BackAllItemToNormal();
}

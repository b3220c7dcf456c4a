/*
 * Drives one shared hand and two highlight rings through two small step counters, one for each
 * lesson. Build creates the nodes hidden, and Connect hands out the callbacks through which the
 * picker, the tool buttons and the game controller move the lessons on. An Init method sets its
 * step to 0 and calls the matching Play method, which advances one step per call and points the
 * hand at the next target. The End methods record a lesson as done, while the Hide methods only
 * take it off the screen. Both lessons share the hand and isTutOn, and Connect must come before
 * Init because the targets are read from the picker.
 */
#include "gameplay/tutorial_controller.h"

#include "core/data_manager.h"
#include "core/user_data.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/time/ease.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/gameplay_ui_controller.h"
#include "kit/game_shell.h"
#include "kit/ui_factory.h"
#include "kit/ui_shell.h"
#include "picker/page_swiper.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"
#include "styling/head_controller.h"
#include "styling/item_controller.h"

using namespace engine;
using namespace UiFactory;

namespace {

// The first cell of an open bag's grid (top left) from the bag content's centre, in interface scale
// units: where the hand points while the bag has no box yet.
constexpr float kFirstBoxX = -2.8f;
constexpr float kFirstBoxY = 1.4f;
// The bag button is a little right of its holder's centre.
constexpr float kBagButtonX = 0.3f;
// The hand picture's size and where its fingertip is (fractions of its 200 x 230 picture).
constexpr float kHandScale = 1.2f;
// Moves the picture's centre so that its fingertip lands on the hand node's origin: (0.27 * 200 *
// 1.2, -0.44 * 230 * 1.2) is about (64.8, -121.4), right of the node and below it.
constexpr Vector2 kFingertipOffset{(0.5f - 0.23f) * 200 * kHandScale, (0.5f - 0.94f) * 230 * kHandScale};

// Turns interface units into world units for the offsets of the accessory lesson; without a shell
// or its interface the offsets are used unscaled.
float CanvasScaleFactor() {
  const GameShell* shell = GameShell::instance;
  return shell && shell->ui ? shell->ui->GetCanvasScaleFactor() : 1.0f;
}

}  // namespace

TutorialController* TutorialController::Build(Node* screen, GamePlayUIController* gameplay) {
  Node* root = MakeStretch("Tutorial", screen)->node();
  auto* tut = root->AddComponent<TutorialController>();
  tut->gameplay = gameplay;
  Image* hl = MakeImage("Highlight", root, "UI/Common/highlightRing", Anchor::Center, {0, 0}, {300, 300});
  Image* hl2 = MakeImage("Highlight2", root, "UI/Common/highlightRing", Anchor::Center, {0, 0}, {260, 260});
  // the hand node is the fingertip: the picture hangs below it, so the pulse shrinks towards the tip
  Node* hand = MakeRect("Hand", root, Anchor::Center, {0, 0}, {10, 10})->node();
  MakeImageNative("Picture", hand, "UI/Common/handPointer", Anchor::Center, kFingertipOffset, kHandScale);
  tut->_highlight = hl->node();
  tut->_highlight2 = hl2->node();
  tut->_tutHandTransform = hand;
  // Everything starts hidden; the Init methods show the hand and the ring of their own lesson.
  for (Node* n : {tut->_highlight, tut->_highlight2, tut->_tutHandTransform}) SetActive(n, false);
  return tut;
}

// With a null swiper the picker's hooks are skipped and picker becomes null, so both Init methods
// return without starting a lesson.
void TutorialController::Connect(PageSwiper* swiper) {
  picker = swiper;
  Ref<TutorialController> self(this);
  // Wraps a function on the controller as a callback without arguments. The controller is looked
  // up through the Ref at each call, so a callback that outlives it does nothing.
  auto with = [self](auto f) {
    return [self, f] {
      if (auto* me = self.Get()) f(*me);
    };
  };
  auto on = [self] {
    auto* me = self.Get();
    return me && me->isTutOn;
  };
  if (swiper) {
    PageSwiper::Lessons& l = swiper->lessons;
    l.isTutOn = on;
    l.isAccessoryTut = [self] {
      auto* me = self.Get();
      return me && me->_isAccessoryTut;
    };
    // The numbers passed here and to InitAccessoryTut have no effect: both methods leave their
    // parameter unnamed.
    l.initItemTut = with([](TutorialController& t) { t.InitItemTut(1); });
    l.initAccessoryTut = with([](TutorialController& t) { t.InitAccessoryTut(6); });
    l.hideItemTut = with([](TutorialController& t) { t.HideItemTut(); });
    l.hideAccessoryTut = with([](TutorialController& t) { t.HideAccessoryTut(); });
    l.playAccessoryTut = with([](TutorialController& t) { t.PlayAccessoryTut(); });
    l.endAccessoryTut = with([](TutorialController& t) { t.EndAccessoryTut(); });
  }
  // Returns -1 once the controller is gone, the same answer as for a lesson that is not showing.
  ItemController::hooks.itemTutStep = [self] {
    auto* me = self.Get();
    return me ? me->VisibleItemStep() : -1;
  };
  ItemController::hooks.playItemTut = with([](TutorialController& t) { t.PlayItemTut(); });
  if (gameplay) gameplay->hooks.isTutOn = on;
  if (GameController* gc = GameController::Get()) {
    gc->isTutOn = on;
    gc->offHand = with([](TutorialController& t) { t.OffHand(); });
    gc->onHand = with([](TutorialController& t) { t.OnHand(); });
    gc->restartAccessoryTut = with([](TutorialController& t) { t.RestartAccessoryTut(); });
    gc->endItemTut = with([](TutorialController& t) { t.EndItemTut(); });
  }
}

// The ItemController hooks are static and outlive this component, so they are emptied here.
void TutorialController::OnDestroy() {
  KillHand();
  ItemController::hooks.itemTutStep = nullptr;
  ItemController::hooks.playItemTut = nullptr;
}

void TutorialController::SetActive(Node* n, bool on) {
  if (n) n->SetActive(on);
}

// Takes x and y from the target but forces z to 0, so the hand and rings stay on one plane
// whatever the target's depth.
void TutorialController::Place(Node* n, Vector3 world) {
  if (n) n->SetPosition({world.x, world.y, 0});
}

// Stops both kinds of movement, the pulse and the rub, so that a new one never competes with an
// old one for the hand. The handles are emptied too, which makes repeated calls harmless.
void TutorialController::KillHand() {
  _tutHandSequence.Kill();
  _tutHandTween.Kill();
  _tutHandSequence = {};
  _tutHandTween = {};
}

// One loop lasts 1.2 s: 0.4 s down to 0.9, 0.4 s back to 1 and a 0.4 s pause. The handle is
// overwritten here, so callers run KillHand first; otherwise the old loop could no longer be
// stopped through it.
void TutorialController::Pulse() {
  Node* hand = _tutHandTransform;
  if (!hand) return;
  hand->SetLocalScale({1, 1, 1});
  _tutHandSequence = Tweens::Sequence(hand)
                         .Append(DOScale(hand, kPulseScale, kPulseTime))
                         .Append(DOScale(hand, 1.0f, kPulseTime))
                         .AppendInterval(kPulseTime)
                         .SetLoops(-1);
}

void TutorialController::Save() {
  if (UserData* p = UserData::Instance) p->saveData();
}

int TutorialController::VisibleItemStep() const {
  // a lesson hidden by a slide must not bring its hand back from a tap on another page
  return _isItemTut && isTutOn ? stepItemTut : -1;
}

// --- the tool lesson --------------------------------------------------------------------------------------

void TutorialController::InitItemTut(int) {
  _itemTransform = picker ? picker->_itemTutTransform : nullptr;
  if (!_itemTransform) {
    Debug::LogWarning("The tool lesson has no tool to point at");
    return;
  }
  // The flag and the step must be set before PlayItemTut, which returns at once without the flag
  // and picks its target by the step.
  _isItemTut = true;
  stepItemTut = 0;
  isTutOn = true;
  SetActive(_tutHandTransform, true);
  SetActive(_highlight, true);
  PlayItemTut();
  if (gameplay) gameplay->ShowHideButtonsForTut(false);
}

// Each call moves the lesson on by one step: 0 to 1 points at the tool, 1 to 2 shows the rub over
// the head. At step 2 a call starts nothing new but still stops the hand.
void TutorialController::PlayItemTut() {
  if (!_isItemTut) return;
  KillHand();
  if (stepItemTut == 0) {
    stepItemTut = 1;
    const Vector3 at = _itemTransform ? _itemTransform->position() : Vector3{};
    Place(_tutHandTransform, at + Vector3{0, kAboveTool, 0});
    Place(_highlight, at + Vector3{0, kAboveTool, 0});
    Pulse();
  } else if (stepItemTut == 1) {
    stepItemTut = 2;
    SetActive(_highlight, false);
    const GameController* gc = GameController::Get();
    const CharController* ch = gc ? gc->character.Get() : nullptr;
    const Vector3 head = ch && ch->head ? ch->head->node()->position() : Vector3{};
    Node* hand = _tutHandTransform;
    if (!hand) return;
    // The pulse may have been stopped halfway, leaving the hand smaller than full size.
    hand->SetLocalScale({1, 1, 1});
    Place(hand, head + Vector3{-kRubReach, kRubReach, 0});
    // Sweeps back and forth above the head, one second each way. With the head at (0, 1) the hand
    // runs between (-2, 3) and (2, 3).
    _tutHandTween = DOMove(hand, {head.x + kRubReach, head.y + kRubReach, 0}, kRubTime)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Yoyo);
  }
}

void TutorialController::EndItemTut() {
  // Only a lesson that has reached the rub (step 2) can be finished, so an early call does not
  // store it as done. The step returns to 0 below, which makes a second call do nothing.
  if (stepItemTut <= 1) return;
  _isItemTut = false;
  stepItemTut = 0;
  isTutOn = false;
  SetActive(_tutHandTransform, false);
  SetActive(_highlight, false);
  if (gameplay) gameplay->ShowHideButtonsForTut(true);
  KillHand();
  if (dataManager) dataManager->SetIsDoneItemTut(1);
  Save();
}

// Leaves _isItemTut set and stores nothing as done. With isTutOn off, VisibleItemStep reports -1,
// and InitItemTut can start the lesson again from its first step.
void TutorialController::HideItemTut() {
  stepItemTut = 0;
  isTutOn = false;
  SetActive(_tutHandTransform, false);
  SetActive(_highlight, false);
  KillHand();
}

// --- the accessory lesson ----------------------------------------------------------------------------------

void TutorialController::InitAccessoryTut(int) {
  // the lesson ends by choosing an item from a bag: the box layout has none to open
  if (!picker || !picker->bagLayout) return;
  _accessoryTransform = picker->_accessoryTutTransform;
  if (!_accessoryTransform) {
    Debug::LogWarning("The accessory lesson has no bag to point at");
    return;
  }
  _isAccessoryTut = true;
  stepAccessoryTut = 0;
  isTutOn = true;
  // one hand at a time: the page's own bag hint waits until the lesson is over
  SetActive(picker->pointerAnim, false);
  SetActive(_tutHandTransform, true);
  SetActive(_highlight2, true);
  PlayAccessoryTut();
}

// Works like PlayItemTut, with the bag button as the first target and the first box of the open
// bag as the second.
void TutorialController::PlayAccessoryTut() {
  if (!_isAccessoryTut) return;
  KillHand();
  const float s = CanvasScaleFactor();
  if (stepAccessoryTut == 0) {
    stepAccessoryTut = 1;
    const Vector3 at = _accessoryTransform ? _accessoryTransform->position() : Vector3{};
    // The offset is scaled to the canvas: at a factor of 0.5 the hand stands 0.15 to the right of
    // the holder's centre.
    const Vector3 bag = at + Vector3{kBagButtonX * s, 0, 0};
    Place(_tutHandTransform, bag);
    Place(_highlight2, bag);
    Pulse();
  } else if (stepAccessoryTut == 1) {
    stepAccessoryTut = 2;
    Node* content = picker ? picker->popupBagContent : nullptr;
    Vector3 box{};
    // A bag that already has boxes gives the exact position of its first one. An empty bag falls
    // back to the place of its first cell, so at a factor of 0.5 the hand goes 1.4 left of the
    // content's centre and 0.7 above it.
    if (content && content->childCount() > 0)
      box = content->GetChild(0)->position();
    else if (content)
      box = content->position() + Vector3{kFirstBoxX * s, kFirstBoxY * s, 0};
    Place(_tutHandTransform, box);
    Place(_highlight2, box);
    Pulse();
  }
}

void TutorialController::EndAccessoryTut() {
  // Unlike the tool lesson, this one can be finished from step 1 as well as step 2; at step 0
  // nothing is stored.
  if (stepAccessoryTut <= 0) return;
  _isAccessoryTut = false;
  stepAccessoryTut = 0;
  isTutOn = false;
  SetActive(_tutHandTransform, false);
  SetActive(_highlight2, false);
  KillHand();
  if (dataManager) dataManager->SetIsDoneAccessoryTut(1);
  Save();
}

// Keeps the step and _isAccessoryTut, so a later PlayAccessoryTut goes on from the step reached.
void TutorialController::HideAccessoryTut() {
  SetActive(_tutHandTransform, false);
  SetActive(_highlight2, false);
  isTutOn = false;
  KillHand();
}

// Step 0 makes PlayAccessoryTut choose the bag button again. That call places and pulses the hand
// but does not activate it, so a hand hidden by OffHand also needs OnHand.
void TutorialController::RestartAccessoryTut() {
  stepAccessoryTut = 0;
  PlayAccessoryTut();
}

// Hides the hand alone: the ring, the step and isTutOn stay as they are, so the lesson still
// counts as running.
void TutorialController::OffHand() {
  SetActive(_tutHandTransform, false);
  KillHand();
}

// Shows the hand where it was last placed; movement stopped by OffHand comes back with the next
// Play call.
void TutorialController::OnHand() {
  SetActive(_tutHandTransform, true);
}

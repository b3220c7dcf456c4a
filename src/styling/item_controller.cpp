/*
 * Runs one tool button: loads its pictures for the tool set in use, raises it when it is tapped
 * and lowers it when another tool is wanted. Start loads the first pictures, and a
 * ChangeDecorToolEvent received while the button is enabled loads the next ones through the same
 * ChangeTool. A tap sends the buttons back to rest through the hooks before it marks this one
 * chosen; BackToNormal later undoes the tap. Both directions move through Lift, so one sequence
 * handle holds whatever motion is running.
 */
#include "styling/item_controller.h"

#include "core/game_events.h"
#include "core/user_data.h"
#include "engine/bus/message_bus.h"
#include "engine/render/animation.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/time/ease.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/time/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kit/audio_manager.h"
#include "services/sdk_manager.h"
#include "styling/game_controller.h"

using namespace engine;

// Shared by the buttons, so each entry is tested before it is called: the buttons still work when
// nothing has filled it.
ItemController::Hooks ItemController::hooks;

namespace {

// Picture names by tool type 1-12 (colours are named apart).
constexpr const char* kToolNames[] = {"shampoo_",     "showerHead_", "wiper_",       "hairdryer_",
                                      "comb_",        "scissors_",   "itemMoctoc_",  "mayUonTocTo_",
                                      "mayUonTocBe_", "mayEpToc_",   "mayBenToc01_", "mayBenToc02_"};
// Runs parallel to kToolNames: both are read at type - 1, so type 4 gives "hairdryer_" and
// "ev_tool_hairdryer". A change of order in one needs the same change in the other.
constexpr const char* kToolEvents[] = {"ev_tool_shampoo",          "ev_tool_shower",  "ev_tool_towel",
                                       "ev_tool_hairdryer",        "ev_tool_brush",   "ev_tool_scissors",
                                       "ev_tool_hairgrowth",       "ev_tool_curl_1",  "ev_tool_curl_2",
                                       "ev_tool_hairstraightener", "ev_tool_braid_1", "ev_tool_braid_2"};
// Where the change sparkle of a new tool set shows (world units from the button), on layer "UI", order 10.
constexpr float kTowelFxDown = 0.25f;
constexpr float kShowerFxUp = 1.75f;
constexpr int kFxOrder = 10;

int TypeIndex(ITEM_TYPE t) {
  return static_cast<int>(t);
}

// Relies on the colours being consecutive in the enum, with color_0 lowest and color_11 highest.
bool IsColour(ITEM_TYPE t) {
  return t >= ITEM_TYPE::color_0 && t <= ITEM_TYPE::color_11;
}

}  // namespace

std::string ItemController::ToolFolder(int n) {
  return "DecorLayer/Tool/Tool" + std::to_string(n) + "/";
}

// `n` is the 1-based set number. Type 3 in set 2 gives "wiper_2"; a colour whose enum value is 15
// gives "hairspray_2-3", since 12 is taken off. Other types give an empty name, which callers read
// as "no picture".
std::string ItemController::ToolName(ITEM_TYPE type, int n) {
  const int t = TypeIndex(type);
  if (t >= 1 && t <= 12) return kToolNames[t - 1] + std::to_string(n);
  if (IsColour(type)) return "hairspray_" + std::to_string(n) + "-" + std::to_string(t - 12);
  return "";
}

// The colours of a set share one shadow, so the colour number is left out: "hairspray_2-shadow".
// An empty name stays empty instead of turning into a bare "-shadow".
std::string ItemController::ToolShadowName(ITEM_TYPE type, int n) {
  if (IsColour(type)) return "hairspray_" + std::to_string(n) + "-shadow";
  const std::string name = ToolName(type, n);
  return name.empty() ? "" : name + "-shadow";
}

std::string ItemController::GetToolName(int n) const {
  return ToolName(type, n);
}

std::string ItemController::GetToolShadowName(int n) const {
  return ToolShadowName(type, n);
}

// Uses the same split as ToolName, but without the set number: the event tells which tool was
// taken, not how it looked.
std::string ItemController::ToolEvent(ITEM_TYPE type) {
  const int t = TypeIndex(type);
  if (t >= 1 && t <= 12) return kToolEvents[t - 1];
  if (IsColour(type)) return "ev_tool_hairspray_" + std::to_string(t - 12);
  return "";
}

void ItemController::Start() {
  if (!thisBtn) thisBtn = node()->GetComponent<Button>();
  if (spr) spr->node()->SetActive(true);
  if (sprShadow) sprShadow->node()->SetActive(true);
  // Without the hook the first set (id 0) is shown.
  ChangeTool(hooks.currentToolSet ? hooks.currentToolSet() : 0);
  _started = true;
}

// The handler holds a plain `this`, so the subscription must end when the button is disabled;
// OnDisable clears it.
void ItemController::OnEnable() {
  _disposables.Add(MessageBus::Default().Subscribe<ChangeDecorToolEvent>(
      [this](const ChangeDecorToolEvent& e) { OnToolSetChanged(e.DecorToolId); }));
}

void ItemController::OnDisable() {
  _disposables.Clear();
}

void ItemController::OnDestroy() {
  // The lift's setter keeps a raw RectTransform pointer, so the motion must not outlive the
  // button.
  mySequence.Kill();
}

// The sparkle needs a running visit, but the pictures change with or without one. Only towel,
// water and shampoo sparkle, each with its own effect.
void ItemController::OnToolSetChanged(int id) {
  if (VisitState* visit = VisitState::current) {
    const Vector3 at = node()->position();
    switch (type) {
      case ITEM_TYPE::towel:
        visit->ShowFxChangeItem2(at - Vector3{0, kTowelFxDown, 0}, "UI", kFxOrder);
        break;
      case ITEM_TYPE::water:
        visit->ShowFxChangeItem1(at + Vector3{0, kShowerFxUp, 0}, "UI", kFxOrder);
        break;
      case ITEM_TYPE::shampoo:
        visit->ShowFxChangeItem0(at, "UI", kFxOrder);
        break;
      default:
        break;
    }
  }
  ChangeTool(id);
}

// `id` counts from 0 and resource names from 1, so id 0 loads from "DecorLayer/Tool/Tool1/". A
// type without a name returns early and keeps the pictures it has.
void ItemController::ChangeTool(int id) {
  const int n = id + 1;
  const std::string name = GetToolName(n);
  if (name.empty()) return;
  if (spr) spr->SetSprite(Resources::Load<Sprite>(ToolFolder(n) + name));
  if (sprShadow) sprShadow->SetSprite(Resources::Load<Sprite>(ToolFolder(n) + GetToolShadowName(n)));
}

// Kills the running motion first, so a drop begun during a lift does not fight it over the same
// position. The shadow's scale is joined to the picture's move, so both run over the same
// kLiftTime.
void ItemController::Lift(float y, float shadow) {
  mySequence.Kill();
  mySequence = Tweens::Sequence(node());
  if (spr) {
    RectTransform* rt = RectTransform::Of(spr->node());
    mySequence.Append(DOAnchorPosY(
                          spr->node(), [rt] { return rt->anchoredPosition(); },
                          [rt](Vector2 p) { rt->SetAnchoredPosition(p); }, y, kLiftTime)
                          .SetEase(Ease::OutSine));
  }
  if (sprShadow) mySequence.Join(DOScale(sprShadow->node(), shadow, kLiftTime).SetEase(Ease::OutSine));
}

void ItemController::OnClickItem() {
  if (hooks.itemTutStep && hooks.playItemTut) {
    const int step = hooks.itemTutStep();
    // A tap moves the lesson on only from step 0 or 1; at later steps it is an ordinary tap.
    if (step == 0 || step == 1) hooks.playItemTut();
  }
  AudioManager::PlayIfRunning(IsColour(type) ? "SprayClick" : "ToolClick");
  // Must come before isChoice is set: BackToNormal skips only unchosen buttons, so a later call
  // would put this tool straight back down.
  if (hooks.backAllItemToNormal) hooks.backAllItemToNormal();
  isChoice = true;
  if (VisitState* visit = VisitState::current) visit->_typeChoice = type;
  if (thisBtn) thisBtn->SetInteractable(false);
  if (spr) spr->SetRaycastTarget(false);
  Lift(kLiftY, kShadowScale);
  // Runs once the 0.5 s lift is over. The Ref is looked up again at that moment because the button
  // may be gone by then, and killing the sequence before that cancels the wiggle.
  mySequence.AppendCallback([self = Ref<ItemController>(this)] {
    if (auto* me = self.Get(); me && me->anim) me->anim->Play();
  });
  if (GameController* gc = GameController::Get()) gc->RandomScoreAdd();
  const std::string ev = ToolEvent(type);
  if (!ev.empty()) CorvaneSDK::SDKManager::AddTrackingEvent(ev);
  // Taking a braider for the first time ends its "new" mark: xoan_1 is mark 0 and xoan_2 is mark
  // 1. The flag list may be empty, so it is checked before its first entry is written; the mark is
  // hidden even when there is no profile to save.
  if (type == ITEM_TYPE::xoan_1 || type == ITEM_TYPE::xoan_2) {
    const int mark = type == ITEM_TYPE::xoan_1 ? 0 : 1;
    if (UserData* profile = UserData::Instance) {
      auto& flags = mark == 0 ? profile->isNewXoan1New : profile->isNewXoan2New;
      if (!flags.empty()) flags[0] = false;
      profile->saveData();
    }
    if (hooks.hideBraidNewMark) hooks.hideBraidNewMark(mark);
  }
}

// Returns at once for a button that was not taken, so sweeping over all buttons starts no needless
// motion on those at rest.
void ItemController::BackToNormal() {
  if (!isChoice) return;
  mySequence.Kill();
  if (thisBtn) thisBtn->SetInteractable(true);
  // the shower's picture never takes pointer hits again once it has been chosen
  if (spr && type != ITEM_TYPE::water) spr->SetRaycastTarget(true);
  isChoice = false;
  if (anim && anim->isPlaying()) anim->Stop();
  // a wiggle stopped half way would leave the picture tilted
  if (spr) spr->node()->SetLocalEulerAngles({0, 0, 0});
  // Rest means anchored height 0 and full shadow size, the reverse of kLiftY and kShadowScale.
  Lift(0, 1);
}

/*
 * Runs the home screen: it animates the corner buttons and portraits, reacts to roster drags,
 * offers popups and hands a chosen customer over to the game shell. OnEnable collects the
 * portraits from the content node, and the entrance and exit zooms work on that list. A drag
 * slides the corner buttons out through buttonSequence, and its end snaps the roster and brings
 * them back to rest positions captured earlier. A visit is a timed sequence on the shell's node,
 * guarded by _visitStarting so that a second one cannot overlap its start. Preferences and popups
 * go through GameShell, which may be absent.
 */
#include "home/home_ui_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data_manager.h"
#include "core/user_data.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/time/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "home/home_item_controller.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/game_shell.h"
#include "kit/ui_shell.h"
#include "services/cv_data.h"
#include "services/sdk_manager.h"

using namespace engine;
using CorvaneSDK::SDKManager;

namespace {

// The preferences behind the home screen, through the game's data manager when there is one.
::DataManager& Data() {
  GameShell* gm = GameShell::instance;
  return ::DataManager::Of(gm ? gm->DataManager : nullptr);
}

UIShell* Ui() {
  return GameShell::instance ? GameShell::instance->ui : nullptr;
}

void Play(const char* sound) {
  AudioManager::PlayIfRunning(sound);
}

Node* NodeOf(Button* b) {
  return b ? b->node() : nullptr;
}

}  // namespace

bool HomeUIController::IsNewUser() const {
  return Data().IsNewUser();
}
void HomeUIController::SetIsNewUser(bool v) {
  Data().SetIsNewUser(v);
}

// Maps the bottom and top of the screen into the canvas's world and divides that height by the
// camera's view height. For an overlay canvas on a screen 1920 pixels high with orthographicSize
// 9.6, that is 1920 / 19.2 = 100 per world unit. Without a usable camera a view height of 19.2 is
// assumed.
float HomeUIController::WorldUnitsInCanvasWorld() const {
  // a camera canvas already lives in world units; an overlay one in screen pixels
  const Vector3 a = RectTransformUtility::ScreenToWorldPoint(node(), {0, 0});
  const Vector3 b =
      RectTransformUtility::ScreenToWorldPoint(node(), {0, static_cast<float>(Screen::height())});
  Camera* cam = Camera::main();
  const float viewHeight = cam && cam->orthographicSize > 0 ? 2 * cam->orthographicSize : 19.2f;
  return (b.y - a.y) / viewHeight;
}

void HomeUIController::Awake() {
  if (scroll) {
    scroll->onBeginDrag.AddListener([this](PointerEventData&) { BeginDragScroll(); });
    scroll->onEndDrag.AddListener([this](PointerEventData&) { EndDragScroll(); });
  }
}

void HomeUIController::Start() {
  if (btnSetting && btnSetting->node()->activeSelf()) ButtonZoom::Play(btnSetting->node(), "BtnZoomIn");
  if (btnDaily && btnDaily->node()->activeSelf()) ButtonZoom::Play(btnDaily->node(), "BtnZoomIn");
  FitViewport();
  StartRoutine(TakeDefaultPositions());
}

// The resulting box decides when OnTriggerEnter2D and OnTriggerExit2D fire for portraits. In the
// classic layout with a view 1080 wide, its width is 1080 + 2 * 600 = 2280.
void HomeUIController::FitViewport() {
  // The viewport box covers the roster's visible window (and the screen's height), one portrait wider on
  // each side so portraits are drawn before they scroll into sight.
  if (!boxCollider) return;
  RectTransform* view = scroll && scroll->viewport() ? scroll->viewport() : RectTransform::Of(node());
  RectTransform* self = RectTransform::Of(node());
  if (!view || !self) return;
  // Layout must be brought up to date first, or the card and view widths read below could still be
  // those from before the layout pass.
  Canvas::ForceUpdateCanvases();
  // Collider sizes are local to this node, so world heights are divided by its scale; the lower
  // bound prevents a division by zero.
  const float scale = std::max(node()->lossyScale().y, 1e-4f);
  const float screenTop =
      RectTransformUtility::ScreenToWorldPoint(node(), {0, static_cast<float>(Screen::height())}).y;
  const float height = (screenTop - RectTransformUtility::ScreenToWorldPoint(node(), {0, 0}).y) / scale;
  float margin = 0;
  if (content && content->childCount() > 0)
    if (auto* first = RectTransform::Of(content->GetChild(0))) margin = first->rect().width;
  boxCollider->SetSize({view->rect().width + 2 * margin, height});
  Vector3 centre = node()->InverseTransformPoint(view->node()->TransformPoint(view->rect().center()));
  boxCollider->SetOffset({centre.x, 0});
}

// A drag within the first second captures the positions itself. Capturing again here would then
// record buttons that are already sliding as their rest places.
Routine HomeUIController::TakeDefaultPositions() {
  co_await WaitForSeconds(kDefaultPosDelay);
  if (!_defaultsTaken) CaptureDefaultPositions();
}

void HomeUIController::CaptureDefaultPositions() {
  _defaultsTaken = true;
  if (btnDaily) defaultPosBtnDaily = RectTransform::Of(btnDaily->node())->anchoredPosition();
  if (btnSetting) defaultPosBtnSetting = RectTransform::Of(btnSetting->node())->anchoredPosition();
}

// The list is rebuilt on each activation, so portraits added or removed while the screen was off
// are picked up.
void HomeUIController::OnEnable() {
  GameShell* gm = GameShell::instance;
  if (gm && gm->blurBackground) gm->blurBackground->SetActive(true);
  // the salon table is hidden here once the decoration pieces are in the scene
  itemHomeList.clear();
  if (!content) return;
  for (const auto& child : content->children())
    if (auto* item = child->GetComponent<HomeItemController>())
      if (std::find(itemHomeList.begin(), itemHomeList.end(), item) == itemHomeList.end())
        itemHomeList.push_back(item);
}

// Clearing _visitStarting makes portraits tappable again when the screen is set up anew.
void HomeUIController::Init() {
  _visitStarting = false;
  if (btnSetting) btnSetting->node()->SetActive(true);
  if (btnDaily) btnDaily->node()->SetActive(true);
  ButtonZoom::Play(NodeOf(btnSetting), "BtnZoomIn");
  if (btnDaily && btnDaily->node()->activeSelf()) ButtonZoom::Play(btnDaily->node(), "BtnZoomIn");
  UpdateIsvelItemIndex();
}

// This changes the sibling order under content, and with it the place the layout group gives the
// card. The order of itemHomeList is left as it was, which does no harm because that list is just
// walked to play zooms.
void HomeUIController::UpdateIsvelItemIndex() {
  const int index = CorvaneSDK::CV_Data::GetIntData("isvel_index");
  if (index < 0 || !tranIsvelItem) return;
  tranIsvelItem->SetSiblingIndex(index);
}

// Walks the content's children rather than itemHomeList, so it does not depend on OnEnable having
// run.
void HomeUIController::InitHomeItem() {
  if (!content) return;
  for (const auto& child : content->children()) {
    auto* item = child->GetComponent<HomeItemController>();
    if (!item) continue;
    item->ShowHolder(true);
    item->Init();
  }
}

// Tests activeInHierarchy, so nothing zooms under a hidden parent. Cards are composed even then,
// ready for when the parent appears.
void HomeUIController::PlayEntrance() {
  if (btnSetting && btnSetting->node()->activeInHierarchy())
    ButtonZoom::Play(btnSetting->node(), "BtnZoomIn");
  if (btnDaily && btnDaily->node()->activeInHierarchy()) ButtonZoom::Play(btnDaily->node(), "BtnZoomIn");
  for (HomeItemController* item : itemHomeList) {
    item->ComposeForShow();  // seen from now on: no card may show an empty window
    if (item->node()->activeInHierarchy()) ButtonZoom::Play(item->node(), "BtnZoomIn");
  }
}

void HomeUIController::OnTriggerEnter2D(Collider2D* other) {
  if (!other || other->node()->tag != HomeItemController::kTag) return;
  if (auto* item = other->node()->GetComponent<HomeItemController>()) {
    item->ShowHolder(true);
    item->Wink(item->faceId);
  }
}

void HomeUIController::OnTriggerExit2D(Collider2D* other) {
  if (!other || other->node()->tag != HomeItemController::kTag) return;
  if (auto* item = other->node()->GetComponent<HomeItemController>()) {
    item->ShowHolder(false);
    item->StopWink();
  }
}

// A new player gets neither popup from this call: the theme question is marked as settled and the
// daily offer is skipped. A returning player gets the theme question if it is still open,
// otherwise the daily offer if a claim is due, because CheckShowDaily refuses until the theme is
// settled.
void HomeUIController::CheckNewUser() {
  if (IsNewUser()) {
    SetIsNewUser(false);
    Data().SetIsAskTheme(true);  // a new player is never asked about the theme
    SDKManager::AddTrackingEvent("ev_user_first_open");
  } else {
    CheckShowDaily(0);
  }
  if (!_logInSessionDone) {
    SDKManager::AddTrackingEvent("ev_start_session");
    _logInSessionDone = true;
  }
  CheckShowAskTheme();
}

void HomeUIController::CheckShowAskTheme() {
  if (Data().IsAskTheme()) return;
  if (UIShell* ui = Ui()) ui->ShowPopupAskTheme();
}

void HomeUIController::CheckShowDaily(float timeDelay) {
  if (!Data().IsAskTheme() || _isShowDaily) return;
  UserData* profile = UserData::Instance;
  // A login count of 6 still qualifies; from 7 on there is no offer.
  if (!profile || profile->isClaimDailyReward || profile->dailyLoginCount > 6) return;
  // Set before the delay, so a second call while the popup is pending does not queue another.
  _isShowDaily = true;
  auto show = [] {
    if (UIShell* ui = Ui()) ui->ShowPopupDaily();
  };
  if (GameShell::instance)
    GameShell::instance->StartDelay(timeDelay, show);
  else
    show();
}

// This plays the zooms without deactivating anything; StartVisit switches the whole screen off
// once they have had time to run.
void HomeUIController::HideHomeUI() {
  ButtonZoom::Play(NodeOf(btnSetting), "BtnZoomOut");
  ButtonZoom::Play(NodeOf(btnDaily), "BtnZoomOut");
  for (HomeItemController* item : itemHomeList) ButtonZoom::Play(item->node(), "BtnZoomOut");
}

void HomeUIController::TurnOffDaily() {
  if (btnDaily) btnDaily->node()->SetActive(false);
}

// If there is no camera view the method returns before hiding anything, so the corner buttons stay
// usable.
void HomeUIController::OnClickBtnCamera() {
  if (_visitStarting) return;
  Play("Button");
  if (!camNode) {
    Debug::LogWarning("The selfie camera is not in the game yet");
    return;
  }
  if (btnSetting) btnSetting->node()->SetActive(false);
  // Must be read before the next line hides the button, since ShowCornerButtonsAfterCamera
  // restores it from this flag.
  _dailyShownBeforeCamera = btnDaily && btnDaily->node()->activeSelf();
  if (btnDaily) btnDaily->node()->SetActive(false);
  camNode->SetActive(true);
  if (initCamera) initCamera();
}

void HomeUIController::ShowCornerButtonsAfterCamera() {
  if (btnSetting) btnSetting->node()->SetActive(true);
  // a daily button that was hidden before the camera opened stays hidden
  if (btnDaily && _dailyShownBeforeCamera) btnDaily->node()->SetActive(true);
}

void HomeUIController::OnClickSetting() {
  Play("Button");
  if (UIShell* ui = Ui()) ui->ShowPopupSetting();
}

void HomeUIController::OnClickDaily() {
  Play("Button");
  if (UIShell* ui = Ui()) ui->ShowPopupDaily();
}

// Targets are computed from the rest positions, not from where the buttons are now, so repeated
// drags do not push them further out each time. Killing the old sequence also cancels a return
// that is still waiting or running.
void HomeUIController::BeginDragScroll() {
  if (!btnDaily || !btnSetting) return;
  if (!_defaultsTaken) CaptureDefaultPositions();
  buttonSequence.Kill();
  // the slide is a world distance, turned into canvas units at today's canvas scale
  const Node* parent = btnDaily->node()->parent();
  const float canvasScale = std::max(parent ? std::fabs(parent->lossyScale().x) : 1.f, 1e-6f);
  // With 100 canvas-world units per world unit and a canvas scale of 1 the slide is 5 * 100 / 1 =
  // 500, so the daily button goes from x 130 to -370 and the settings button from -130 to 370.
  const float slide = kButtonSlide * WorldUnitsInCanvasWorld() / canvasScale;
  buttonSequence = Tweens::Sequence(node())
                       .Append(SlideX(btnDaily, defaultPosBtnDaily.x - slide))
                       .Join(SlideX(btnSetting, defaultPosBtnSetting.x + slide));
}

TweenHandle HomeUIController::SlideX(Button* button, float x) {
  RectTransform* rt = RectTransform::Of(button->node());
  return DOAnchorPosX(
      button->node(), [rt] { return rt->anchoredPosition(); },
      [rt](Vector2 p) { rt->SetAnchoredPosition(p); }, x, kButtonSlideTime);
}

void HomeUIController::EndDragScroll() {
  if (hint) hint->SetActive(false);  // the player found out how the roster moves
  SnapToNearestCard();
  StartRoutine(EndDragRoutine());
}

// Works in normalized scroll positions, where 0 is the left end and 1 the right. Eighteen classic
// cards in a view 1080 wide give a content width of 12096 and a span of 11016. Card centres are
// 648 apart, so the stops lie 1/17 apart. Released at 0.1, the roster settles on the third card at
// 2/17, about 0.118, rather than the second at about 0.059.
void HomeUIController::SnapToNearestCard() {
  if (!snapToCard || !scroll || !scroll->content()) return;
  RectTransform* content = scroll->content();
  RectTransform* view = scroll->viewport() ? scroll->viewport() : RectTransform::Of(scroll->node());
  if (!view) return;
  const float span = content->rect().width - view->rect().width;
  // Content no wider than the view has nowhere to scroll, and a zero span would be a divisor
  // below.
  if (span <= 0) return;
  const float now = scroll->horizontalNormalizedPosition();
  // The starting distance of 2 is larger than the gap between two positions within 0 to 1, so the
  // first active card replaces it. With no active card the roster stays where it is.
  float best = now, bestDistance = 2;
  for (const auto& child : content->node()->children()) {
    RectTransform* card = RectTransform::Of(child.get());
    if (!card || !child->activeSelf()) continue;
    // the position that puts this card's centre in the middle of the view
    const float fromLeft = child->localPosition().x - content->rect().xMin();
    // Clamping keeps the target reachable for cards too near an end to be centred.
    const float at = std::clamp((fromLeft - view->rect().width / 2) / span, 0.f, 1.f);
    if (std::fabs(at - now) < bestDistance) {
      bestDistance = std::fabs(at - now);
      best = at;
    }
  }
  scroll->StopMovement();
  ScrollRect* sr = scroll;
  DOVector2(
      scroll->node(),
      [sr] {
        return Vector2{sr->horizontalNormalizedPosition(), 0};
      },
      [sr](Vector2 p) {
        // Repeated on each step so that leftover scroll speed cannot pull against the tween.
        sr->StopMovement();
        sr->SetHorizontalNormalizedPosition(p.x);
      },
      {best, 0}, kSnapSeconds)
      .SetEase(Ease::OutQuad);
}

// Keeps a copy of the handle to recognise its own slide after the wait. Once the slide out is
// finished, the buttons rest for 0.75 s and take 0.3 s to return, so they are back 1.05 s later.
Routine HomeUIController::EndDragRoutine() {
  SequenceHandle slideOut = buttonSequence;
  if (!slideOut) co_return;
  if (slideOut.IsPlaying()) co_await slideOut.WaitForCompletion();
  // a drag that began meanwhile owns the buttons now; its own end brings them back
  if (buttonSequence != slideOut || !btnDaily || !btnSetting) co_return;
  buttonSequence.Kill();
  buttonSequence = Tweens::Sequence(node())
                       .AppendInterval(kButtonReturnDelay)
                       .Append(SlideX(btnDaily, defaultPosBtnDaily.x))
                       .Join(SlideX(btnSetting, defaultPosBtnSetting.x));
}

bool HomeUIController::AcceptsPortraitTap() const {
  return !_visitStarting && !(camNode && camNode->activeInHierarchy());
}

// Both refusals come before any change to the screen, so a rejected tap leaves it as it was. After
// that the screen is blocked at once, the customer arrives at 0.66 s and the block is lifted at
// 1.66 s.
void HomeUIController::StartVisit(int id, bool fromRoster) {
  if (_visitStarting) {
    Debug::Log("Customer " + std::to_string(id) + " waits: another customer is on her way in");
    return;
  }
  GameShell* gm = GameShell::instance;
  if (!gm || !gm->visit.CanStartVisit()) {
    Debug::LogWarning(
        "Customer " + std::to_string(id) +
        " cannot come in yet: the gameplay screen is not in the game; staying on the home screen");
    return;
  }
  UIShell* ui = gm->ui;
  if (gm->visit.prepareVisit) gm->visit.prepareVisit(id);
  HideHomeUI();
  // Removes whoever is still in the holder before the next customer is brought in.
  if (gm->characterHolder)
    for (const auto& child : gm->characterHolder->children()) Node::Destroy(child.get());
  if (ui) ui->SetBlockScreen(true);
  _visitStarting = true;
  Node* homeNode = node();
  // The sequence lives on the shell's node and can outlast this controller, so the flag is reset
  // through a Ref that is checked first.
  Ref<HomeUIController> self(this);
  // bound to the game manager: this screen is deactivated half way through
  Tweens::Sequence(gm->node())
      .AppendInterval(kVisitArriveDelay)
      .AppendCallback([gm, id, fromRoster, homeNode, self] {
        if (HomeUIController* me = self.Get()) me->_visitStarting = false;
        // Event numbers start at 1, so customer 0 is sent as "ev_choose_character_1".
        if (fromRoster) SDKManager::AddTrackingEvent("ev_choose_character_" + std::to_string(id + 1));
        gm->visit.beginVisit(id, Random::RangeInclusive(0, 1) == 1);
        homeNode->SetActive(false);
      })
      .AppendInterval(kVisitUnblockDelay)
      .AppendCallback([gm, fromRoster] {
        if (gm->ui) gm->ui->SetBlockScreen(false);
        if (fromRoster && gm->visit.offerHalloween) gm->visit.offerHalloween();
      });
}

/*
 * Runs the decoration screen: the timed opening and closing, the four tabs, and the heart count.
 * Show and Hide play a fixed timeline through After, whose callbacks are not cancelled by a later
 * call. Opening ends on the background panel, and from then on OnTab switches panels by hiding
 * them all, resetting the tabs and filling the chosen one. The panels, tabs and labels are set
 * from outside, and BuildDecorScreen assigns them before it calls Init. The salon's furniture
 * moves through `hooks`, because it lives above this layer.
 */
#include "decor/decor_layer_controller.h"

#include "core/data_manager.h"
#include "core/game_events.h"
#include "decor/decor_config.h"
#include "decor/decor_panel.h"
#include "decor/decor_pieces.h"
#include "engine/bus/message_bus.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/time/value_tweens.h"
#include "engine/time/virtual_tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_ui_controller.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"
#include "picker/page_swiper.h"
#include "services/sdk_manager.h"
#include "styling/game_controller.h"

using namespace engine;
using CorvaneSDK::SDKManager;

namespace {
constexpr DecorIndex kAll[] = {DecorIndex::BG, DecorIndex::TABLE, DecorIndex::CHAIR, DecorIndex::TOOL};

void Click() {
  AudioManager::PlayIfRunning("Button");
}

void SetImage(Node* n, const std::string& path) {
  if (!n) return;
  if (auto* img = n->GetComponent<Image>()) img->SetSprite(UiFactory::LoadSprite(path));
}
}  // namespace

// The callback receives the live controller as an argument, so callers need not capture `this`,
// which could dangle by the time the delay ends.
void DecorLayerController::After(float seconds, std::function<void(DecorLayerController&)> fn) {
  Ref<DecorLayerController> self(this);
  VirtualTween::DelayedCall(seconds, [self, fn = std::move(fn)] {
    if (DecorLayerController* me = self.Get()) fn(*me);
  });
}

DecorPanel* DecorLayerController::PanelFor(DecorIndex index) const {
  switch (index) {
    case DecorIndex::BG:
      return _decorBackgroundPanel;
    case DecorIndex::TABLE:
      return _decorTablePanel;
    case DecorIndex::CHAIR:
      return _decorChairPanel;
    // TOOL shares the default branch, so a value outside the enum would also give the tool panel.
    default:
      return _decorToolPanel;
  }
}

void DecorLayerController::Init() {
  ResetDecorPanel();
  ResetBtnBuild(false);
}

void DecorLayerController::ResetData() {
  Init();
}

bool DecorLayerController::IsShowing() const {
  return node()->activeSelf();
}

void DecorLayerController::ResetDecorPanel() {
  for (DecorIndex i : kAll)
    if (DecorPanel* p = PanelFor(i)) p->Hide();
}

void DecorLayerController::ResetBtnBuild(bool isAnim) {
  // Every tab goes back to the blue line and the unselected face; callers then mark the chosen
  // one.
  for (DecorIndex i : kAll) UpdateStateButtonBuild(i, false, isAnim);
}

void DecorLayerController::UpdateStateButtonBuild(DecorIndex decorIndex, bool isBuild, bool isAnim) {
  Node* tab = _listObjButton[static_cast<size_t>(decorIndex)];
  // Child 0 and child 1 are both read below, so a tab without its two pictures is skipped.
  if (!tab || tab->childCount() < 2) return;
  SetImage(tab->GetChild(0), isBuild ? _sprLineGreen : _sprLineBlue);
  SetImage(tab->GetChild(1), isBuild ? sprButtonBuild : sprButtonNotBuild);
  if (isAnim) ButtonZoom::Play(tab, isBuild ? "BtnBubble" : "BtnScaleOne");
}

void DecorLayerController::ZoomControls(const char* state) {
  ButtonZoom::Play(_objBtnBack, state);
  ButtonZoom::Play(_objHeartBar, state);
  for (Node* tab : _listObjButton)
    if (tab && tab->activeSelf()) ButtonZoom::Play(tab, state);
}

// Timeline in seconds: at 0 the controls shrink to nothing and the customer walks out, at 0.5 the
// salon slides up and the background panel slides in, at 1.0 the controls zoom in, and at 1.8 the
// background tab bubbles.
void DecorLayerController::Show() {
  if (gameplay) gameplay->HideUIBeforeDecor();
  node()->SetActive(true);
  RefreshHeart();
  ZoomControls("BtnScaleZero");
  if (GameController* gc = GameController::Get()) gc->MoveOutCharacter();
  After(0.5f, [](DecorLayerController& me) {
    // An unset std::function throws when called, hence the test before each hook.
    if (me.hooks.moveFurnitureUp) me.hooks.moveFurnitureUp(kSlide);
    if (PageSwiper::Instance) PageSwiper::Instance->MoveUp(kSlide);
    if (BackgroundGameplay::instance) BackgroundGameplay::instance->MoveUp(kSlide);
    me.ShowDecorBackgroundPanel();
  });
  After(1.0f, [](DecorLayerController& me) { me.ZoomControls("BtnZoomIn"); });
  After(1.8f, [](DecorLayerController& me) { me.UpdateStateButtonBuild(DecorIndex::BG, true, true); });
}

void DecorLayerController::Hide() {
  ResetDecorPanel();
  ResetBtnBuild(false);
  ZoomControls("BtnZoomOut");
  if (GameController* gc = GameController::Get()) gc->MoveInCharacter();
  // The wall's slide lasts 0.5 seconds, so it ends at 1.0, before the screen is deactivated at
  // 1.2. Shortening the later delay below 1.0 would bring the salon's UI back while the wall is
  // still moving.
  After(0.5f, [](DecorLayerController& me) {
    if (me.hooks.moveFurnitureDown) me.hooks.moveFurnitureDown();
    if (PageSwiper::Instance) PageSwiper::Instance->MoveDown(kSlide);
    if (BackgroundGameplay::instance) BackgroundGameplay::instance->MoveDown(kSlide);
  });
  After(1.2f, [](DecorLayerController& me) {
    if (me.gameplay) me.gameplay->ShowUIAfterDecor();
    me.node()->SetActive(false);
  });
}

void DecorLayerController::ShowDecorBackgroundPanel() {
  DecorPanel* panel = _decorBackgroundPanel;
  if (!panel) return;
  panel->Show();
  panel->Init(this);
  Node* tab = _listObjButton[static_cast<size_t>(DecorIndex::BG)];
  // Marks the tab without animation, as the controls are still scaled to zero at this point of the
  // opening; the bubble follows at 1.8 seconds.
  if (tab && tab->childCount() >= 2) {
    SetImage(tab->GetChild(0), _sprLineGreen);
    SetImage(tab->GetChild(1), sprButtonBuild);
  }
  auto* rt = panel->node()->GetComponent<RectTransform>();
  if (!rt) return;
  // The resting place is read before the panel is moved, because the tween must end there. With a
  // rest at y 0 the panel starts at -350 and rises back to 0.
  const Vector2 rest = rt->anchoredPosition();
  rt->SetAnchoredPosition({rest.x, rest.y - kSlide});
  Ref<RectTransform> r(rt);
  DOAnchorPos(
      panel->node(), [r] { return r ? r->anchoredPosition() : Vector2{}; },
      [r](Vector2 v) {
        if (r) r->SetAnchoredPosition(v);
      },
      rest, DecorConfig::MOVE_UP_DOWN_TIME);
}

void DecorLayerController::OnTab(DecorIndex index, const char* event) {
  Click();
  SDKManager::AddTrackingEvent(event);
  ResetDecorPanel();
  // The tapped tab is reset along with the others, and its bubble comes last so that it is the
  // state left playing.
  ResetBtnBuild(true);
  if (DecorPanel* p = PanelFor(index)) {
    p->Show();
    p->Init(this);
  }
  UpdateStateButtonBuild(index, true, true);
}

void DecorLayerController::OnClickBtnDecorBackground() {
  // The background tab is tracked under the word "theme", unlike the other three, which use their
  // category's name.
  OnTab(DecorIndex::BG, "ev_btn_decor_theme");
}
void DecorLayerController::OnClickBtnDecorTable() {
  OnTab(DecorIndex::TABLE, "ev_btn_decor_table");
}
void DecorLayerController::OnClickBtnDecorChair() {
  OnTab(DecorIndex::CHAIR, "ev_btn_decor_chair");
}
void DecorLayerController::OnClickBtnDecorTool() {
  OnTab(DecorIndex::TOOL, "ev_btn_decor_tool");
}

void DecorLayerController::OnClickBtnBack() {
  Click();
  Hide();
}

void DecorLayerController::RefreshHeart() {
  if (_txtHeart) _txtHeart->SetText(std::to_string(DataManager::Get().TotalHeart()));
}

void DecorLayerController::OnEnable() {
  // The handler captures `this`, so OnDisable has to drop the subscription. Hearts may change
  // while the screen is inactive, which is why the count is also read on every enable.
  _disposables.Add(MessageBus::Default().Subscribe<ChangeHeartValueEvent>(
      [this](const ChangeHeartValueEvent&) { RefreshHeart(); }));
  RefreshHeart();
}

void DecorLayerController::OnDisable() {
  _disposables.Clear();
}

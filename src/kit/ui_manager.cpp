/*
 * RegisterToastPrefab registers a builder under the same path from which Awake loads the template.
 * ShowToast instantiates that template under this node, starts its animation, schedules its
 * destruction and closes the _allowToast gate, which AllowToastLater reopens after a delay. Awake
 * fits the canvas to the screen, and SetCameraToCanvas repeats that fit once a camera is attached.
 */
#include "kit/ui_manager.h"

#include "engine/platform/debug_log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kit/screen_fit.h"
#include "kit/toast.h"
#include "kit/ui_factory.h"

using namespace engine;

namespace {
constexpr const char* kToastPath = "Prefabs/Toast";
// toasts draw above every other canvas
constexpr int kToastCanvasOrder = 100;
}  // namespace

void RegisterToastPrefab() {
  PrefabRegistry::Get().Register(kToastPath, [](Node* parent) {
    Image* bg = UiFactory::MakeImage("Toast", parent, "UI/Common/toastBg", UiFactory::Anchor::Center, {0, 0},
                                     {440, 120});
    Node* n = bg->node();
    auto* row = n->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({70, 70, 32, 32});
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    // The row controls the label's size and the fitter follows the preferred size, so the
    // background grows with its message; the 440x120 above is only a starting size.
    auto* fit = n->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text* text =
        UiFactory::MakeText("Text", n, "", 48, Color::white(), UiFactory::Anchor::Center, {0, 0}, {300, 60});
    // Removes the ink outline that MakeText gives its labels.
    text->SetOutline(Color::clear(), 0);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    auto* toast = n->AddComponent<Toast>();
    toast->_text = text;
    toast->_canvasGroup = n->AddComponent<CanvasGroup>();
    // The toast lies above the other canvases, so it must let taps through to them.
    toast->_canvasGroup->SetBlocksRaycasts(false);
    return n;
  });
}

void UIManager::Awake() {
  SceneManager::Get().DontDestroyOnLoad(node());
  if (!_toast) _toast = Resources::Load<Prefab>(kToastPath);
  auto* scaler = node()->GetComponent<CanvasScaler>();
  if (!scaler) scaler = node()->AddComponent<CanvasScaler>();
  scaler->SetMatchWidthOrHeight(ScreenFit::CanvasMatchFor(Screen::width(), Screen::height()));
  _canvas = node()->GetComponent<Canvas>();
  if (!_canvas) _canvas = node()->AddComponent<Canvas>();
  _canvas->SetSortingOrder(kToastCanvasOrder);
}

void UIManager::OnDestroy() {
  Singleton<UIManager>::OnDestroy();
  // Makes a later SetCameraToCanvas return early instead of using the old canvas.
  _canvas = nullptr;
}

void UIManager::SetCameraToCanvas() {
  if (!_canvas) return;
  _canvas->SetSortingLayerName("UI");
  _canvas->SetWorldCamera(Camera::main());
  _canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  if (auto* scaler = node()->GetComponent<CanvasScaler>())
    scaler->SetMatchWidthOrHeight(ScreenFit::CanvasMatchFor(Screen::width(), Screen::height()));
  _canvas->ApplyScreen();
}

void UIManager::ShowToast(const std::string& message) {
  if (!_allowToast) return;
  // Returns with the gate still open, so a message dropped here does not hold back the next one.
  if (!_toast) {
    Debug::LogWarning("Toast dropped, no toast template: " + message);
    return;
  }
  Node* toastNode = _toast->Instantiate(node());
  if (!toastNode) return;
  if (auto* rt = RectTransform::Of(toastNode)) rt->SetAnchoredPosition({0, 0});
  // Has to come before Toast::ShowToast, which reads the current y as the start of its rise.
  toastNode->SetLocalPosition({0, 0, 0});
  if (auto* toast = toastNode->GetComponent<Toast>()) toast->ShowToast(message);
  // The 2.1 s lifetime outlasts the 2 s rise, so the animations finish before the node goes. It is
  // also longer than the toast gap, so several toasts can be up together.
  Tweens::Sequence(toastNode).AppendInterval(Toast::kLifetime).AppendCallback([toastNode] {
    Node::Destroy(toastNode);
  });
  _allowToast = false;
  StartRoutine(AllowToastLater());
}

Routine UIManager::AllowToastLater() {
  // Counts real time, so a paused or slowed game clock does not keep toasts blocked.
  co_await WaitForSecondsRealtime(kToastGap);
  _allowToast = true;
}

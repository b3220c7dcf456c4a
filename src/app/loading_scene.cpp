/*
 * Builds the loading screen as one node tree under a root node that carries the canvas, its scaler
 * and the LoadingUI component. The builder only lays things out and hands the fill image to
 * LoadingUI, which moves the bar from then on. Pictures are named by shared path constants, so the
 * list given out and the screen built use the same names.
 */
#include "app/loading_scene.h"

#include "app/loading_ui.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kit/screen_fit.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

constexpr const char* kBackground = "UI/Loading/loadingBg";
constexpr const char* kLogo = "UI/Loading/logo";
constexpr const char* kTools = "UI/Loading/loadingTools";
constexpr const char* kBarFrame = "UI/Loading/loadingBarFrame";
constexpr const char* kBarFill = "UI/Loading/loadingBarFill";

// The fill is a child of the frame and centred in it, so it follows the frame; 744 x 60 inside 780
// x 96 leaves an 18 unit rim on every side.
void BuildBar(Node* root, LoadingUI* loading) {
  Image* frame = MakeImage("BarFrame", root, kBarFrame, Anchor::Bottom, {0, 430}, {780, 96});
  Image* fill = MakeImage("BarFill", frame->node(), kBarFill, Anchor::Center, {0, 0}, {744, 60});
  // LoadingUI moves the bar through the fill amount alone, so the image must be of the filled
  // type, growing from the left and starting empty.
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Left));
  fill->SetFillAmount(0);
  loading->_loadingProgress = fill;
  MakeText("Label", root, "Loading...", 52, Color::white(), Anchor::Bottom, {0, 530}, {700, 80});
}

}  // namespace

// Keep this in step with BuildLoadingScene: a picture added there belongs here too.
std::vector<std::string> LoadingScenePictures() {
  return {kBackground, kLogo, kTools, kBarFrame, kBarFill};
}

LoadingUI* BuildLoadingScene(Scene& scene) {
  Node* root = Node::CreateRoot("LoadingUI", scene);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetMatchWidthOrHeight(ScreenFit::CanvasMatchFor(Screen::width(), Screen::height()));
  root->AddComponent<Canvas>()->SetSortingOrder(kLoadingCanvasOrder);
  // Must sit on the root: LoadingUI::Awake keeps its own node across the scene change, and
  // FadeAway fades and hides that same node.
  auto* loading = root->AddComponent<LoadingUI>();

  Image* bg = MakeImage("Background", root, kBackground, Anchor::Center, {0, 0}, {1080, 1920});
  bg->SetRaycastTarget(true);  // nothing behind the loading screen takes taps
  // Covers the whole canvas at a fixed shape, cropping the excess: on a 1080 x 2400 canvas the
  // picture grows to 1350 x 2400 and loses 135 units at each side.
  auto* cover = bg->node()->AddComponent<AspectRatioFitter>();
  cover->SetAspectRatio(1080.0f / 1920.0f);
  cover->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);

  MakeImage("Logo", root, kLogo, Anchor::Top, {0, -500}, {940, 548});
  Image* tools = MakeImage("Tools", root, kTools, Anchor::Center, {0, -120}, {462, 374});
  // Relative to where the tools were placed: 24 units up in 0.9 s and back in another 0.9 s,
  // without end.
  DOLocalMoveY(tools->node(), 24, 0.9f).SetRelative().SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  BuildBar(root, loading);
  Text* tip = MakeText("Tip", root, "Tip: rub the tools over the hair to style it!", 38, UiFactory::kInk,
                       Anchor::Bottom, {0, 250}, {960, 60});
  tip->SetOutline(Color::clear(), 0);
  return loading;
}

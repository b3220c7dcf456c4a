#include "app/game_scene.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "app/background_scaler.h"
#include "app/camera_scaler.h"
#include "app/character_table_chair_holder.h"
#include "app/game_manager.h"
#include "app/game_scene_pictures.h"
#include "app/selfie_scene.h"
#include "app/ui_controller.h"
#include "app/visit_scene.h"
#include "core/data_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/daily_popup_builder.h"
#include "home/daily_ui_controller.h"
#include "home/home_layout_builder.h"
#include "home/home_ui_controller.h"
#include "home/popup_ask_theme.h"
#include "home/popup_halloween.h"
#include "home/popup_rating.h"
#include "home/popup_setting.h"
#include "home/popup_shop_theme.h"
#include "home/portrait_builder.h"
#include "home/settings_popup_builder.h"
#include "kit/audio_manager.h"
#include "kit/christmas_ui_controller.h"
#include "kit/screen_fit.h"
#include "kit/ui_factory.h"
#include "kit/ui_manager.h"
#include "picker/page_swiper.h"
#include "services/cv_data.h"

using namespace engine;

namespace {

// The salon is authored in the Christmas set, the theme of a first start; the theme switch re-skins it.
constexpr const char* kBlurBackground = "Salon/Christmas/salonBgBlur";

// What the steps hand on to each other while the scene is built.
struct Parts {
  GameManager* manager = nullptr;
  Canvas* canvas = nullptr;
  UIController* ui = nullptr;
};

Camera* BuildCamera(Scene& scene) {
  Node* n = Node::CreateRoot("Main Camera", scene);
  n->tag = "MainCamera";
  n->SetPosition({0, 0, -10});
  auto* cam = n->AddComponent<Camera>();
  cam->orthographicSize = ScreenFit::kMinCameraSize;
  cam->backgroundColor = Color::FromHex(0xf6dbe8);
  return cam;
}

struct FallSettings {
  const char* name;
  const char* sheet;
  RandomRange size, speed;
  float rate;
  Color color;
};

Node* BuildFall(Node* parent, const FallSettings& f) {
  Node* n = Node::Create(f.name, parent);
  n->SetLocalPosition({0, 10.6f, 0});
  n->SetLocalEulerAngles({0, 0, 180});  // the box emits along its +y: point it down
  auto* ps = n->AddComponent<ParticleSystem>();
  ps->main.startLifetime = RandomRange(20, 26);
  ps->main.startSpeed = f.speed;
  ps->main.startSize = f.size;
  ps->main.startRotation = RandomRange(0, 360);
  ps->main.startColor = ColorRange(f.color);
  ps->main.simulationSpace = SimulationSpace::World;
  ps->main.maxParticles = 200;
  ps->emission.rateOverTime = f.rate;
  ps->shape.shapeType = ParticleShape::Box;
  ps->shape.boxSize = {13, 0.2f};
  ps->sprite = Resources::Load<Sprite>(f.sheet);
  ps->textureSheetAnimation.enabled = true;
  ps->textureSheetAnimation.frameMode = SheetFrameMode::RandomFrame;
  ps->sortingLayerName = "Effects";
  n->SetActive(false);
  return n;
}

void BuildSalon(Scene& scene, GameManager* gm) {
  Node* root = Node::CreateRoot("GameController", scene);
  gm->gameRoot = root;
  Node* blur = Node::Create("BackgroundBlur", root);
  auto* sr = blur->AddComponent<SpriteRenderer>();
  sr->sprite = Resources::Load<Sprite>(kBlurBackground);
  sr->sortingLayerName = "Background";
  // wide screens (tablets) see more than the picture's 10.8 units across: start it large enough to cover
  const float viewWidth = 2 * ScreenFit::kMinCameraSize * static_cast<float>(Screen::width()) /
                          static_cast<float>(std::max(1, Screen::height()));
  const float cover = std::max(1.0f, viewWidth / 10.8f);
  blur->SetLocalScale({cover, cover, 1});
  blur->AddComponent<BackgroundScaler>();
  blur->SetActive(false);
  gm->blurBackground = blur;

  Node* holder = Node::Create("CharacterTableChairHolder", root);
  holder->AddComponent<CharacterTableChairHolder>();
  gm->characterHolder = Node::Create("CharacterHolder", holder);

  gm->snowEffects.push_back(BuildFall(root, {"Snow", "Salon/Effects/snowflakes", RandomRange(0.1f, 0.24f),
                                             RandomRange(0.7f, 1.3f), 7, Color(1, 1, 1, 0.9f)}));
  gm->snowEffects.push_back(BuildFall(root, {"SnowBig", "Salon/Effects/snowflakes", RandomRange(0.28f, 0.46f),
                                             RandomRange(0.45f, 0.8f), 2.5f, Color(1, 1, 1, 0.8f)}));
  gm->leafEffect = BuildFall(root, {"Leaves", "Salon/Effects/leaves", RandomRange(0.35f, 0.6f),
                                    RandomRange(0.8f, 1.4f), 2.2f, Color::white()});
}

void BuildManagers(Scene& scene, Parts& parts) {
  Node* root = Node::CreateRoot("GameManager", scene);
  parts.manager = root->AddComponent<GameManager>();
  parts.manager->DataManager = &DataManager::Get();
  parts.manager->DataManager->Start();
  Node::Create("AudioManager", root)->AddComponent<AudioManager>();
  Node::Create("ChristmasUIController", root)->AddComponent<ChristmasUIController>();
  parts.manager->mainCam = BuildCamera(scene);
  // the toast canvas draws with the salon's camera from now on (the manager woke before the camera existed)
  if (UIManager* ui = UIManager::Instance()) ui->SetCameraToCanvas();
}

void BuildCanvas(Scene& scene, Parts& parts) {
  Node* root = Node::CreateRoot("Canvas", scene);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetMatchWidthOrHeight(ScreenFit::CanvasMatchFor(Screen::width(), Screen::height()));
  parts.canvas = root->AddComponent<Canvas>();
  // drawn by the salon's camera on the top sorting layer, so world pieces on "UI" can go over it
  parts.canvas->SetSortingLayerName("UI");
  parts.canvas->SetWorldCamera(parts.manager->mainCam);
  parts.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  parts.ui = root->AddComponent<UIController>();
  parts.ui->canvas = parts.canvas;
  parts.ui->blurBackground = parts.manager->blurBackground;
  root->AddComponent<CameraScaler>()->_gameplayCanvasRect = RectTransform::Of(root);
  parts.manager->uiController = parts.ui;
  parts.manager->ui = parts.ui;
  parts.manager->mainCanvas = parts.canvas;
  Node* gameplay = UiFactory::MakeStretch("GamePlayUI", root)->node();
  BuildVisitScreen(gameplay, parts.manager, parts.ui);
  gameplay->SetActive(false);
  parts.ui->GamePlayUI = gameplay;
}

// Popups stand over the home layouts and the screens, under the input blocker.
void BuildPopups(Parts& parts) {
  Node* canvas = parts.canvas->node();
  DailyUIController* daily = BuildDailyPopup(canvas);
  parts.ui->popupDaily = daily;
  // a released item unlocks at once in a bag or chooser that is open
  daily->onItemUnlocked = [previous = daily->onItemUnlocked](int day) {
    if (previous) previous(day);
    PageSwiper::RefreshAllDailyLocks();
  };
  PopupSetting* setting = BuildSettingsPopup(canvas);
  parts.ui->popupSetting = setting;
  UIController* ui = parts.ui;
  PopupAskTheme* ask = PopupAskTheme::Build(canvas);
  ask->flyTarget = [ui]() -> Node* {
    HomeUIController* home = ui->GetHome();
    return home && home->btnSetting ? home->btnSetting->node() : nullptr;
  };
  ui->poupAskTheme = ask;
  PopupShopTheme* shop = PopupShopTheme::Build(canvas);
  ui->popupShopTheme = shop;
  PopupHalloween* halloween = PopupHalloween::Build(canvas);
  GameManager* gm = parts.manager;
  halloween->flyTarget = [gm]() -> Node* {
    return gm->gamePlayUI && gm->gamePlayUI->btnShopTheme ? gm->gamePlayUI->btnShopTheme->node() : nullptr;
  };
  ui->popupHalloween = halloween;
  PopupRating* rating = PopupRating::Build(canvas);
  ui->popupRating = rating;
  // built after the start's switch: they take the stored theme's pictures before they are first seen
  if (ChristmasUIController* skin = ChristmasUIController::instance)
    for (Popup* p : std::initializer_list<Popup*>{daily, setting, ask, shop, halloween, rating})
      skin->ChangThemeUi(p->node());
}

void BuildOverlay(Parts& parts) {
  Image* block = UiFactory::MakeFill("BlockScreen", parts.canvas->node(), Color::clear());
  block->node()->SetActive(false);
  parts.ui->blockScreen = block;
}

// The start re-skins every screen to it, so its pictures are decoded ahead with the others.
Configs::ThemeType StoredTheme() {
  return static_cast<Configs::ThemeType>(DataManager::Get().ThemeType());
}

}  // namespace

std::vector<SceneManager::BuildStep> GameSceneSteps() {
  auto parts = std::make_shared<Parts>();
  std::vector<SceneManager::BuildStep> steps = {
      // the frame that asks for the scene only starts its decodes, so the loading screen shows at once
      [parts](Scene&) {
        *parts = {};
        Resources::Preload(GameScenePictures(StoredTheme()));
      },
      [parts](Scene& s) { BuildManagers(s, *parts); },
      [parts](Scene& s) { BuildSalon(s, parts->manager); },
      [parts](Scene&) { BuildVisitSalon(parts->manager->gameRoot, parts->manager); },
      [parts](Scene& s) { BuildCanvas(s, *parts); },
  };
  steps.push_back([parts](Scene&) {
    // the remote values pick the layout later; only that one is built (UIController::CheckHomeUse)
    Node* canvas = parts->canvas->node();
    // the first cards of the layout the remote values ask for now (they are usually in by this step) start
    // decoding: they are seen first, and the others would only wait in memory until their layout is built
    const HomeLayout likely =
        CorvaneSDK::CV_Data::GetIntData("home_new") != 0 ? HomeLayout::New : HomeLayout::Classic;
    Resources::Preload(WithThemePictures(HomeLayoutPictures(likely), UiSetOf(StoredTheme())));
    QueueRosterPictures(canvas, likely, FirstScreenCards(likely));
    const int at = canvas->childCount();  // where the layouts stand: above the screens, under the overlay
    parts->ui->buildLayout = [canvas, at](bool useNew) {
      HomeUIController* home = BuildHomeLayout(canvas, useNew ? HomeLayout::New : HomeLayout::Classic);
      if (home) {
        JoinSelfieCamera(home);
        home->node()->SetSiblingIndex(at);
        home->node()->SetActive(false);  // shown by the caller, so it enables with its roster in place
        // built after the start's switch: it takes the stored theme's pictures before it is first seen
        if (ChristmasUIController* skin = ChristmasUIController::instance) skin->ChangThemeUi(home->node());
      }
      return home;
    };
    BuildSelfieCamera(canvas, parts->manager, parts->ui);
  });
  // the popups last, on a frame of their own: each step stays a small part of a frame
  steps.push_back([parts](Scene&) {
    BuildPopups(*parts);
    BuildOverlay(*parts);
  });
  return steps;
}

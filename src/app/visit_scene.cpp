#include "app/visit_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/character_table_chair_holder.h"
#include "app/game_manager.h"
#include "app/ui_controller.h"
#include "core/data_manager.h"
#include "decor/decor_layer_controller.h"
#include "decor/decor_pieces.h"
#include "decor/decor_screen_builder.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/debug_log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/time/routine_waits.h"
#include "engine/time/tweens.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_screen_builder.h"
#include "gameplay/gameplay_ui_controller.h"
#include "gameplay/popup_warning.h"
#include "gameplay/tutorial_controller.h"
#include "home/home_ui_controller.h"
#include "photo/photo_controller.h"
#include "picker/accessories_controller.h"
#include "picker/page_swiper.h"
#include "picker/picker_builder.h"
#include "styling/acc_in_game_controller.h"
#include "styling/background_capture_controller.h"
#include "styling/effect_controller.h"
#include "styling/effect_item_controller.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

// The salon wall, authored in the Christmas set like the rest of the salon; the theme switch re-skins it.
constexpr const char* kSalonWall = "Salon/Christmas/salonBg";
constexpr const char* kPhotoRoom = "Salon/Christmas/salonPhotoRoom";
constexpr const char* kChair = "DecorLayer/Chair/chair1";
constexpr const char* kTable = "DecorLayer/Table/table1";
// World heights: the holder of customer, chair and table sits 2.5 below the origin and the customer holder
// 2.5 above it, so the seated customer's root is the world origin (where the drop zones are measured).
constexpr float kHolderY = -2.5f;
constexpr float kChairY = -3.6f;
// The counter's top edge (its pivot) sits just under the play area's floor: the tools stand on it.
constexpr float kTableY = -4.2f;
// Seconds into a visit when the photo's pictures start decoding: after the customer has walked in, long
// before a photo can be taken.
constexpr float kPhotoPicturesDelay = 2.5f;
// The customer walks in for 40 frames: her pictures go up a few a frame, and the uploads give up on any
// decode not finished a second after the tap (her first frame takes it then).
constexpr int kUploadAheadFrames = 60;
constexpr size_t kUploadsPerFrame = 6;
// The finger's trigger box (world units).
constexpr float kFingerSize = 0.3f;

SpriteRenderer* MakeSprite(const char* name, Node* parent, const char* path, const char* layer, int order = 0,
                           bool decodeAtFirstDraw = false) {
  Node* n = Node::Create(name, parent);
  auto* sr = n->AddComponent<SpriteRenderer>();
  sr->sprite = decodeAtFirstDraw ? Resources::LoadSpriteLater(path) : Resources::Load<engine::Sprite>(path);
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  return sr;
}

Node* BuildFinger(Node* root) {
  Node* n = Node::Create("MouseObject", root);
  n->tag = "Player";
  n->AddComponent<BoxCollider2D>(Vector2{kFingerSize, kFingerSize});
  // the moving side of every trigger pair with hair and face: the body goes on the collider's own node
  n->AddComponent<Rigidbody2D>();
  n->SetActive(false);
  return n;
}

SpriteRenderer* RendererOf(Node* n) {
  return n ? n->GetComponent<SpriteRenderer>() : nullptr;
}

// The pictures only a visit shows, the wall first: the photo room's picture at its first show (the backdrop
// in use replaces the authored one), the backdrop every customer starts with and, when `authored`, the
// photo room's picture of now.
std::vector<Texture2D*> VisitOnlyTextures(GameController* gc, bool authored) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  if (SpriteRenderer* wall = RendererOf(gc->BG)) sprites.push_back(wall->sprite);
  if (auto* room = gc->photoRoom ? gc->photoRoom->GetComponent<BackgroundPhotoRoom>() : nullptr)
    sprites.push_back(room->SpriteInUse());
  sprites.push_back(BackgroundCaptureController::FirstBackdrop());
  if (SpriteRenderer* room = RendererOf(gc->photoRoom); authored && room) sprites.push_back(room->sprite);
  std::vector<Texture2D*> out;
  for (const auto& s : sprites)
    if (s && s->texture && std::find(out.begin(), out.end(), s->texture.get()) == out.end())
      out.push_back(s->texture.get());
  return out;
}

// Uploads the wall and the pictures of `paths` as their decodes finish, a few a frame and the wall in frames
// of its own, so the frame that first draws them does not. Nothing here waits for a decode.
Routine UploadAhead(std::shared_ptr<Sprite> wall, std::vector<std::string> paths) {
  for (int frame = 0; frame < kUploadAheadFrames && (wall || !paths.empty()); ++frame) {
    co_await WaitForNextFrame();
    if (wall && (!wall->texture || wall->texture->PixelsReady())) {
      wall->IsOpaque();  // takes the decoded pixels and reads them once
      co_await WaitForNextFrame();
      wall->UploadAhead();
      wall = nullptr;
      continue;
    }
    for (const auto& s : Resources::TakeReadyPreloads(paths, kUploadsPerFrame)) s->UploadAhead();
  }
}

}  // namespace

std::vector<std::string> VisitSalonPictures() {
  return {kChair, kTable};
}

void BuildVisitSalon(Node* root, GameManager* gm) {
  RegisterPickerTemplates();
  auto* gc = root->AddComponent<GameController>();
  gm->gameController = gc;
  gc->photoBackgroundTemplate = BackgroundCaptureController::RegisterTemplate();
  gc->dataManager = gm->DataManager;
  gc->_offsetX = GameManager::IsDeviceTablet() ? -8.5f : -10.5f;
  // the wall and the photo room are big and hidden under the home screen: decoded when a visit begins
  SpriteRenderer* wall = MakeSprite("BG", root, kSalonWall, "Background", -10, true);
  gc->BG = wall->node();
  wall->node()->AddComponent<BackgroundGameplay>();
  gc->ResetBGToFirstPage();
  SpriteRenderer* room = MakeSprite("PhotoRoom", root, kPhotoRoom, "Background", 5, true);
  room->node()->AddComponent<BackgroundPhotoRoom>();
  room->node()->SetActive(false);
  gc->photoRoom = room->node();
  gc->BGBlur = gm->blurBackground;
  Node* holder = gm->characterHolder ? gm->characterHolder->parent() : nullptr;
  if (holder) {
    holder->SetLocalPosition({0, kHolderY, 0});
    gm->characterHolder->SetLocalPosition({0, -kHolderY, 0});
    SpriteRenderer* chair = MakeSprite("Chair", holder, kChair, "Furniture");
    chair->node()->SetLocalPosition({0, kChairY - kHolderY, 0});
    chair->node()->SetAsFirstSibling();
    chair->node()->AddComponent<ChairGameplay>();
    chair->node()->SetActive(false);
    gc->chair = chair->node();
    // the counter stands in front of the customer's body
    SpriteRenderer* table = MakeSprite("Table", holder, kTable, "Accessories", -100);
    table->node()->SetLocalPosition({0, kTableY - kHolderY, 0});
    table->node()->AddComponent<TableGameplay>();
    table->node()->SetActive(false);
    gc->table = table->node();
  }
  gc->characterHolder = gm->characterHolder;
  if (gm->snowEffects.size() >= 2) {
    gc->snow1 = gm->snowEffects[0];
    gc->snow2 = gm->snowEffects[1];
  }
  gc->leaf = gm->leafEffect;
  gc->_mouseObject = BuildFinger(root);
  AccInGameController::RegisterTemplate();
  gc->spawnAccessory = AccInGameController::SpawnWorn;
  gc->_effectleHolder = EffectController::Build(root);
  gc->_playerParticle = EffectController::BuildAirStream(root);
  gc->effectItemController = EffectItemController::Build(root);
}

namespace {

// The decoration screen over the gameplay screen, opened by its decoration button.
void BuildVisitDecor(Node* screen, GamePlayUIController* gameplay) {
  DecorLayerController* decor = BuildDecorScreen(screen);
  decor->gameplay = gameplay;
  decor->hooks.moveFurnitureUp = [](float d) {
    if (auto* h = CharacterTableChairHolder::Instance()) h->MoveUp(d);
  };
  decor->hooks.moveFurnitureDown = [] {
    if (auto* h = CharacterTableChairHolder::Instance()) h->MoveDown();
  };
  Ref<DecorLayerController> ref(decor);
  gameplay->hooks.openDecor = [ref] {
    DecorLayerController* d = ref.Get();
    if (!d) return;
    d->Show();
    d->ResetDecorPanel();
    d->ResetBtnBuild(false);
  };
  gameplay->hooks.isDecorShowing = [ref] { return ref && ref->IsShowing(); };
  if (gameplay->_btnDecor) AddDecorNotice(gameplay->_btnDecor->node());
}

}  // namespace

void BuildVisitScreen(Node* screen, GameManager* gm, UIController* ui) {
  GamePlayUIController* gameplay = BuildGamePlayScreen(screen);
  gm->gamePlayUI = gameplay;
  PhotoController::Build(screen, gameplay);
  gameplay->dataManager = gm->DataManager;
  GamePlayUIController::Hooks& h = gameplay->hooks;
  h.goHome = [gm, ui] {
    HomeUIController* home = ui ? ui->GetHome() : nullptr;
    if (!home) {
      Debug::LogError("There is no home screen to go back to");
      return;
    }
    home->node()->SetActive(true);
    home->Init();
    home->InitHomeItem();
    home->CheckShowDaily(0.5f);
    if (gm->blurBackground) gm->blurBackground->SetActive(true);
    // the home screen covers the salon: its pictures wait in their files for the next visit
    if (GameController* gc = gm->gameController)
      for (Texture2D* t : VisitOnlyTextures(gc, true)) t->ReleaseToFile();
  };
  h.hideBlurBackground = [gm] {
    if (gm->blurBackground) gm->blurBackground->SetActive(false);
  };
  h.changeTheme = [gm](Configs::ThemeType t) { gm->ChangeTheme(t); };
  h.showPopupShopTheme = [ui] { ui->ShowPopupShopTheme(); };
  h.showPopupHalloween = [ui] { ui->ShowPopupHalloween(); };
  PopupWarning* warning = PopupWarning::Build(screen->parent() ? screen->parent() : screen);
  ui->popupWarning = warning;
  warning->onBackHome = [gameplay] { gameplay->BackHomeFunc(); };
  warning->onReplay = [gameplay] { gameplay->ReplayFunc(); };
  warning->onCamera = [] {
    if (PhotoController::Instance) PhotoController::Instance->CaptureFunc();
  };
  h.captureFunc = warning->onCamera;
  h.openWarning = [ui, warning](WARNING_TYPE type) {
    ui->ShowPopupWarning();
    warning->Init(type);
  };
  if (GameController* gc = gm->gameController) {
    gc->isDecorLayerShowing = [gameplay] { return gameplay->IsDecorLayerShowing(); };
    gc->showReplayButtons = [gameplay] { gameplay->ShowReplayButtons(); };
  }
  BuildVisitDecor(screen, gameplay);
  AccessoriesController::hooks.isBlocked = [g = Ref<GamePlayUIController>(gameplay)] {
    return g && g->onBlock;
  };
  TutorialController* tut = TutorialController::Build(screen, gameplay);
  tut->dataManager = gm->DataManager;
  ui->tutorialController = tut->node();
  h.pickerMade = [tut = Ref<TutorialController>(tut)](PageSwiper* picker) {
    if (auto* t = tut.Get()) t->Connect(picker);
  };
  auto uploads = std::make_shared<RoutineHandle>();
  gm->visit.prepareVisit = [gm, gameplay, uploads](int id) {
    GameController* gc = gm->gameController;
    if (!gc) return;
    // the wall and the customer decode on the workers while she is called in, and go to the device as they
    // come in: her first frame only builds and draws
    const std::vector<Texture2D*> pictures = VisitOnlyTextures(gc, false);
    if (!pictures.empty()) pictures.front()->Prefetch();
    std::vector<std::string> start = gameplay->StartPictures(id);
    Resources::Preload(start);
    SpriteRenderer* wall = RendererOf(gc->BG);
    gm->StopRoutine(*uploads);
    *uploads = gm->StartRoutine(UploadAhead(wall ? wall->sprite : nullptr, std::move(start)));
    // the photo's pictures once she has walked in: decoding them now would share the wall's wait
    Tweens::Sequence(gm->node()).AppendInterval(kPhotoPicturesDelay).AppendCallback([gm] {
      GameController* now = gm->gameController;
      if (!now || !now->IsStart()) return;  // the visit is over already
      for (Texture2D* t : VisitOnlyTextures(now, false)) t->Prefetch();
    });
  };
  gm->visit.beginVisit = [gm, gameplay](int id, bool fromRight) {
    // a visit that did not come through the home screen's tap has not started its decodes yet
    if (gm->visit.prepareVisit) gm->visit.prepareVisit(id);
    gameplay->StartVisit(id, fromRight);
  };
  gm->visit.offerHalloween = [gameplay] { gameplay->ShowPopupHalloween(); };
}

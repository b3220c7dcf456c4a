#include "photo/mobile_camera.h"

#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/platform/services/platform_services.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_ui_controller.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"
#include "photo/selfie_rules.h"
#include "picker/page_swiper.h"
#include "styling/game_controller.h"

using namespace engine;
using namespace UiFactory;

MobileCamera* MobileCamera::Instance = nullptr;

namespace {

constexpr const char* kStockFace = "UI/Selfie/stockFace";
// The picture's window: a portrait 3:4 box, so a landscape 4:3 camera turned a quarter fills it exactly.
constexpr Vector2 kViewport{900, 1200};
constexpr float kViewportY = 130;

void Play(const char* sound) {
  AudioManager::PlayIfRunning(sound);
}

Button* ViewButton(const std::string& name, Node* parent, const char* art, Vector2 anchor, Vector2 pos,
                   Vector2 size) {
  Button* b = MakeButton(name, parent, art, anchor, pos, size);
  ButtonZoom::Add(b->node());
  return b;
}

}  // namespace

MobileCamera* MobileCamera::Build(Node* canvas, GamePlayUIController* gameplay) {
  Node* view = MakeStretch("CameraView", canvas)->node();
  MakeFill("Dim", view, Color::FromHex(0x2b1930));
  auto* cam = view->AddComponent<MobileCamera>();
  cam->gameplay = gameplay;
  if (auto stock = Resources::Load<Sprite>(kStockFace)) {
    cam->defaultTexture = stock->texture;
    // the masked face reads its picture's pixels; keep them after the first draw
    if (cam->defaultTexture) cam->defaultTexture->isReadable = true;
  }

  MakeImage("Frame", view, "UI/Photo/photoFrame", Anchor::Center, {0, kViewportY},
            {kViewport.x + 60, kViewport.y + 60});
  Node* viewport = MakeRect("Viewport", view, Anchor::Center, {0, kViewportY}, kViewport)->node();
  MakeFill("Back", viewport, Color::FromHex(0x140c17))->SetRaycastTarget(false);
  viewport->AddComponent<RectMask2D>();
  RectTransform* shown = MakeRect("Display", viewport, Anchor::Center, {0, 0}, kViewport);
  cam->display = shown->node()->AddComponent<RawImage>();
  cam->display->SetRaycastTarget(false);
  cam->fit = shown->node()->AddComponent<AspectRatioFitter>();
  cam->fit->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);

  // no live picture: the face the visit will get, and why
  cam->noCamera = MakeStretch("NoCamera", viewport)->node();
  Image* face = MakeImage("StockFace", cam->noCamera, kStockFace, Anchor::Center, {0, 60}, {760, 760});
  face->SetColor(Color(1, 1, 1, 0.85f));
  MakeText("Text", cam->noCamera, "No camera found", 64, Color(1, 1, 1), Anchor::Bottom, {0, 150},
           {860, 120});
  cam->noCamera->SetActive(false);

  Button* shutter =
      ViewButton("BtnShutter", view, "UI/Buttons/btnCamera", Anchor::Bottom, {0, 190}, {230, 230});
  shutter->onClick.AddListener([cam] { cam->callTakePhoto(); });
  Button* back = ViewButton("BtnBack", view, "UI/Buttons/btnBack", Anchor::TopLeft, {120, -120}, {170, 170});
  back->onClick.AddListener([cam] { cam->OnClickBack(); });

  Instance = cam;
  view->SetActive(false);
  return cam;
}

IDeviceCamera* MobileCamera::Camera() {
  if (webCam && webCam != PlatformServices::Camera()) {
    // the platform's camera was swapped out (tests, a restart of the services): look again next time
    webCam = nullptr;
    firstStartCam = false;
    isHaveCam = false;
  }
  return webCam;
}

bool MobileCamera::FindCamera() {
  IDeviceCamera* device = PlatformServices::Camera();
  std::vector<std::string> names;
  if (device)
    for (const CameraDevice& d : device->devices()) names.push_back(d.name);
  if (names.empty()) {
    Debug::Log("can not found any camera!");
    return false;
  }
  for (size_t i = 0; i < names.size(); ++i)
    if (SelfieRules::IsSelfieCameraName(names[i]))
      Debug::Log("WebCam Name:" + names[i] + "   Webcam Index:" + std::to_string(i));
  const int index = SelfieRules::PickCamera(names);
  if (index < 0) {
    Debug::Log("can not found your camera name!");
    return false;
  }
  _cameraName = names[static_cast<size_t>(index)];
  webCam = device;
  firstStartCam = true;
  return true;
}

void MobileCamera::Init() {
  if ((!firstStartCam || !Camera()) && !FindCamera()) {
    isHaveCam = false;
    ShowLivePicture(false);
    return;
  }
  const CameraError error = webCam->Play(_cameraName);
  if (error != CameraError::None) {
    // a camera that will not open is no camera for this opening: the shot gives the stock face
    Debug::LogWarning("The selfie camera " + _cameraName + " does not play: " + CameraErrorName(error));
    isHaveCam = false;
    ShowLivePicture(false);
    return;
  }
  isHaveCam = true;
  ShowLivePicture(true);
  display->SetTexture(webCam->texture());
}

void MobileCamera::ShowLivePicture(bool on) {
  if (display) display->node()->SetActive(on);
  if (noCamera) noCamera->SetActive(!on);
}

void MobileCamera::Start() {
  // the home screen's call usually came first this frame: a webcam is not reopened for nothing
  if (IDeviceCamera* cam = Camera(); cam && cam->isPlaying()) return;
  Init();
}

void MobileCamera::Update() {
  IDeviceCamera* cam = Camera();
  if (!cam || !display) return;
  if (cam->isPlaying()) cam->Update();
  if (display->texture() != cam->texture()) display->SetTexture(cam->texture());
  // nothing to fit before the first frame: a zero height would make the ratio endless
  const auto view = SelfieRules::FitLiveView(cam->width(), cam->height(), cam->videoVerticallyMirrored(),
                                             cam->videoRotationAngle());
  if (!view) return;
  if (fit) fit->SetAspectRatio(view->ratio);
  display->node()->SetLocalScale(view->scale);
  display->node()->SetLocalEulerAngles({0, 0, view->rotationZ});
}

void MobileCamera::callTakePhoto() {
  if (_shotPending) return;
  _shotPending = true;
  if (!StartRoutine(TakePhoto())) _shotPending = false;
}

Routine MobileCamera::TakePhoto() {
  co_await WaitForEndOfFrame{};
  Play("Selfie");
  GameController* gc = GameController::Get();
  if (!gc) {
    Debug::LogError("No tool controller: the selfie customer cannot come in");
    _shotPending = false;
    co_return;
  }
  IDeviceCamera* cam = Camera();
  const std::shared_ptr<Texture2D> live = cam ? cam->texture() : nullptr;
  // a camera that has not sent a frame yet gives the stock face, as no camera does
  const bool fromCamera = isHaveCam && live && cam->width() > 0 && cam->height() > 0 &&
                          live->width() == cam->width() && live->height() == cam->height();
  gc->isHaveCam = fromCamera;
  if (fromCamera) {
    // the previous shot's picture goes when nothing shows it any more; the stock face is never freed
    gc->captureTexture = Texture2D::FromRgba(live->width(), live->height(), live->rawData());
    gc->captureRotation = cam->videoRotationAngle();
    gc->captureMirrored = cam->videoVerticallyMirrored();
  } else {
    gc->captureTexture = defaultTexture;
    gc->captureRotation = 0;
    gc->captureMirrored = false;
  }
  StartSelfieVisit();
  StopCamera();
  _shotPending = false;
  node()->SetActive(false);
}

void MobileCamera::StartSelfieVisit() {
  GameController* gc = GameController::Get();
  gc->node()->SetActive(true);
  gc->Init(GameController::kSelfieId, false);
  if (gameplay) {
    gameplay->node()->SetActive(true);
    gameplay->Init();
  }
  if (PageSwiper::Instance) PageSwiper::Instance->GoToPage1();
  if (hooks.hideHome) hooks.hideHome();
}

void MobileCamera::OnClickBack() {
  Play("Button");
  if (hooks.showHomeButtons) hooks.showHomeButtons();
  StopCamera();
  node()->SetActive(false);
}

void MobileCamera::StopCamera() {
  if (IDeviceCamera* cam = Camera()) cam->Stop();
}

void MobileCamera::OnDisable() {
  // hiding the view mid-shot ends the shot's routine; the next shutter must work again
  _shotPending = false;
}

void MobileCamera::OnDestroy() {
  StopCamera();
  if (Instance == this) Instance = nullptr;
}

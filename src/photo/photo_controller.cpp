/*
 * Builds the photo controls on the gameplay screen and takes a picture from the button press to
 * the file on disk. A press goes through HandleCapture to CaptureFunc, which starts the Shutter
 * routine: StageFocus, the flash, then StageDevelop. StageDevelop starts two more routines,
 * SaveCameraView for the picture and ShowScore for the counted label. The buttons are fields of
 * GamePlayUIController, which this code fills in and later switches. SaveCameraView stores the
 * bytes, name and path that OnClickDownload and OnClickShare read, so both buttons are locked
 * until it has them.
 */
#include "photo/photo_controller.h"

#include <algorithm>
#include <filesystem>

#include "core/data_manager.h"
#include "core/define.h"
#include "core/enums.h"
#include "core/game_reference.h"
#include "core/user_data.h"
#include "engine/math/rect.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services/gallery_service.h"
#include "engine/platform/services/platform_services.h"
#include "engine/platform/services/share_service.h"
#include "engine/pool/pool.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine/storage/atomic_file.h"
#include "engine/time/game_clock.h"
#include "engine/time/node_tweens.h"
#include "engine/time/routine_waits.h"
#include "engine/time/tweens.h"
#include "engine/time/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_ui_controller.h"
#include "gameplay/heart_bar_controller.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/game_shell.h"
#include "kit/ui_factory.h"
#include "kit/ui_shell.h"
#include "photo/photo_cache.h"
#include "photo/photo_rules.h"
#include "photo/score_picture_controller.h"
#include "picker/page_swiper.h"
#include "services/cv_data.h"
#include "services/cv_utils.h"
#include "services/sdk_manager.h"
#include "styling/background_capture_controller.h"
#include "styling/char_controller.h"
#include "styling/face_controller.h"
#include "styling/game_controller.h"
#include "styling/head_controller.h"

using namespace engine;
using namespace UiFactory;
using namespace CorvaneSDK;

PhotoController* PhotoController::Instance = nullptr;

namespace {

// itemUsed flags of the worn accessories, in scoring order: necklace, glasses, hat, earring
constexpr int kAccessoryFlags[] = {10, 11, 12, 16};
constexpr Vector3 kScoreLabelAt{0, 4.8f, 0};
// Build passes this as a layout position, while ShowSuccessNoti hands SetLocalPosition a hundredth
// of it: 760 becomes 7.6.
constexpr float kNotiHigh = 760;
constexpr Vector2 kEndButton{150, 159};

void Play(const char* sound) {
  AudioManager::PlayIfRunning(sound);
}

void Show(Button* b, bool on) {
  if (b) b->node()->SetActive(on);
}

// Null without a GameShell, so each caller tests the result before using it.
UIShell* Shell() {
  return GameShell::instance ? GameShell::instance->ui : nullptr;
}

// Prefers the shell's camera and falls back to the engine's main one. Both can be missing, so
// callers must handle null.
Camera* MainCam() {
  return GameShell::instance && GameShell::instance->mainCam ? GameShell::instance->mainCam : Camera::main();
}

// The photo area in pixels of the main camera's view (the size it has on screen).
Vector2Int PhotoAreaPixels(const CharController& ch) {
  Camera* cam = MainCam();
  auto* sr = ch.imageCapture ? ch.imageCapture->GetComponent<SpriteRenderer>() : nullptr;
  // A zero size stands for "no photo area"; SaveCameraView tests for it and gives up.
  if (!cam || !sr) return {0, 0};
  const Rect b = sr->worldBounds();
  const Vector3 lo = cam->WorldToScreenPoint({b.xMin(), b.yMin(), 0});
  // Two opposite corners are enough for the size. The absolute difference works whichever way the
  // screen axes run, and rounding gives whole pixels: corners at x 100.4 and 899.8 are 799.4
  // apart, so the width is 799.
  const Vector3 hi = cam->WorldToScreenPoint({b.xMax(), b.yMax(), 0});
  return {static_cast<int>(std::lround(std::abs(hi.x - lo.x))),
          static_cast<int>(std::lround(std::abs(hi.y - lo.y)))};
}

// Each end button starts hidden; SetupUIAfterCapture turns it on after the shutter.
Button* EndButton(const std::string& name, Node* parent, const char* art, Vector2 pos, Vector2 size) {
  Button* b = MakeButton(name, parent, art, Anchor::Bottom, pos, size);
  ButtonZoom::Add(b->node());
  b->node()->SetActive(false);
  return b;
}

}  // namespace

// Needs a valid ui, since its fields and hooks are filled without a check. Everything made here
// starts hidden, apart from the labels inside the hidden parts.
PhotoController* PhotoController::Build(Node* screen, GamePlayUIController* ui) {
  auto* pc = screen->AddComponent<PhotoController>();
  Instance = pc;
  pc->ui = ui;
  Image* frame =
      MakeImage("CaptureFrame", screen, "UI/Photo/captureFrame", Anchor::Center, {0, 150}, {900, 1150});
  frame->node()->SetActive(false);
  pc->captureFrame = frame->node();
  Image* flash = MakeFill("FlashCapture", screen, Color(1, 1, 1, 0.9f));
  flash->node()->SetActive(false);
  pc->flashCapture = flash->node();

  // The row has its own switch besides those of its buttons: SaveCameraView turns it on once the
  // picture is encoded, so showing a button alone does not make it visible before that.
  Node* bottom = MakeStretch("BottomButton", screen)->node();
  bottom->SetActive(false);
  ui->bottomButton = bottom;
  ui->_btnShareV1 = EndButton("BtnShare", bottom, "UI/Buttons/btnShare", {-380, 520}, kEndButton);
  ui->_btnDownloadV1 = EndButton("BtnDownload", bottom, "UI/Buttons/btnDownload", {380, 520}, kEndButton);
  // Both names point to one button, so hiding btnDownload after a save also hides _btnDownloadV1.
  ui->btnDownload = ui->_btnDownloadV1;
  ui->_btnNext = EndButton("BtnNext", bottom, "UI/Photo/btnNextHeart", {-230, 300}, {420, 150});
  ui->_btnNextAds = EndButton("BtnNextAds", bottom, "UI/Photo/btnNextAds", {230, 300}, {420, 150});
  pc->_txtHeartNext = MakeText("TxtHeartNext", ui->_btnNext->node(), "0", 60, Color(1, 1, 1), Anchor::Center,
                               {-40, 0}, {220, 100});
  pc->_txtHeartNextAds = MakeText("TxtHeartNextAds", ui->_btnNextAds->node(), "0", 60, Color(1, 1, 1),
                                  Anchor::Center, {10, 0}, {200, 100});
  ui->_btnShareV1->onClick.AddListener([pc] { pc->OnClickShare(); });
  ui->_btnNext->onClick.AddListener([ui] { ui->OnClickBtnNextHeart(); });
  ui->_btnNextAds->onClick.AddListener([ui] { ui->OnClickBtnNextHeartAds(); });
  ui->_btnDownloadV1->onClick.AddListener([pc] { pc->OnClickDownload(); });

  pc->scoreUiTemplate = ScorePictureController::RegisterTemplate();

  Image* noti =
      MakeImageNative("DownSuccessNoti", screen, "UI/Photo/savedNotice", Anchor::Center, {0, kNotiHigh});
  MakeText("Text", noti->node(), "Saved", 56, Color(1, 1, 1), Anchor::Center, {50, 0}, {360, 100});
  noti->node()->SetActive(false);
  pc->downSuccessNoti = noti->node();

  ui->hooks.onCapture = [pc] { pc->OnClickCapture(); };
  // The earlier hook is copied before the field is overwritten. Calling
  // ui->hooks.recycleScoreLabels from inside the new lambda would call the lambda itself without
  // end.
  auto previous = ui->hooks.recycleScoreLabels;
  ui->hooks.recycleScoreLabels = [pc, previous] {
    if (previous) previous();
    // The count stops before the labels go back to the pool, because ShowScore keeps writing to
    // scoreText. The two pointers are then cleared so that nothing here touches a label the pool
    // may hand out again.
    pc->StopRoutine(pc->_count);
    Pool::Get().RecycleAll(pc->scoreUiTemplate);
    pc->_spawnScore = nullptr;
    pc->scoreText = nullptr;
  };
  return pc;
}

void PhotoController::OnDestroy() {
  // A later Build may already have put a newer controller here; that one must stay.
  if (Instance == this) Instance = nullptr;
}

GameController* PhotoController::Controller() const {
  return GameController::Get();
}

// --- entry points -------------------------------------------------------------------------------------

void PhotoController::OnClickCapture() {
  // While the hook answers true the press is dropped before the sound, so it has no effect at all.
  // OnClickQuickCapture has no such test.
  if (ui && ui->hooks.isTutOn && ui->hooks.isTutOn()) return;
  Play("Button");
  HandleCapture();
}

void PhotoController::OnClickQuickCapture() {
  Play("Button");
  // The setting hands the shot to the page swiper; with the setting off, or without a swiper, the
  // press takes the same path as the normal button.
  if (CV_Data::GetBoolData("change_logic_button_take_picture") && PageSwiper::Instance)
    PageSwiper::Instance->HandleTakePicture();
  else
    HandleCapture();
}

void PhotoController::HandleCapture() {
  const UserData* p = UserData::Instance;
  // This path ends at the warning: no photo is started and nothing here resumes it afterwards.
  // Without the openWarning hook the photo is taken at once, so a missing hook cannot block it.
  if (p && p->isShowCameraWarning && ui && ui->hooks.openWarning) {
    ui->hooks.openWarning(WARNING_TYPE::camera);
    return;
  }
  CaptureFunc();
}

void PhotoController::LogCamera() {
  SDKManager::AddTrackingEvent("ev_tool_camera");
}

void PhotoController::ScoreAccessories(GameController& gc, bool decorSystem) {
  // Each worn accessory gives one award, so glasses and a hat give two. The setting chooses
  // between the fixed SCORE_PER_ACCESSORY and RandomScoreAdd. StageFocus calls this ahead of
  // StageDevelop, which reads pictureScore for the labels.
  for (int index : kAccessoryFlags) {
    if (!gc.itemUsed[index]) continue;
    if (decorSystem)
      gc.AddScoreToPictureScore(ScoreConfig::SCORE_PER_ACCESSORY);
    else
      gc.RandomScoreAdd();
  }
}

void PhotoController::CaptureFunc() {
  GameController* gc = Controller();
  // The stages use ui without testing it again, so this check must stay in front of the shutter.
  if (!gc || !ui) {
    Debug::LogError("The photo needs a customer in the chair");
    return;
  }
  ui->HideAllButton();
  SDKManager::AddTrackingEvent(gc->charIDChoice == GameController::kSelfieId ? "ev_selfie_camera_click"
                                                                             : "ev_camera_click");
  DataManager* dm = ui->dataManager;
  if (dm) dm->SetIsDoneFirstCapture(true);
  // A shutter still running is stopped first, so two of them cannot switch the flash, frame and
  // screen block against each other.
  StopRoutine(_shutter);
  _shutter = StartRoutine(Shutter());
  // The level counts as passed when the shutter starts, not when the file is written, so a picture
  // that fails to encode or save does not take it back.
  if (dm) dm->SetTotalLevelPassed(dm->TotalLevelPassed() + 1);
  ui->StopCountTimePlay();
  ui->LogEventCompletedLevel();
  ui->LogEventLevelEnd();
}

// --- the shutter --------------------------------------------------------------------------------------

Routine PhotoController::Shutter() {
  StageFocus();
  co_await WaitForSeconds(PhotoRules::kFlashAt);
  if (flashCapture) flashCapture->SetActive(true);
  // Counted from the flash, not from the start: StageDevelop comes kFlashAt + kDevelopAfterFlash
  // seconds after StageFocus.
  co_await WaitForSeconds(PhotoRules::kDevelopAfterFlash);
  StageDevelop();
}

void PhotoController::ZoomInOutCam() {
  Camera* cam = MainCam();
  if (!cam) return;
  // The size is read once, before either tween runs, and is where the second one ends: from 5 the
  // camera goes to 5 * kZoomFactor and back to 5. PhotoAreaPixels measures through the main
  // camera, so a zoom that ended elsewhere would change the pixel size of later photos.
  const float s = cam->orthographicSize;
  Node* n = cam->node();
  auto get = [cam] { return cam->orthographicSize; };
  auto set = [cam](float v) { cam->orthographicSize = v; };
  auto seq = Tweens::Sequence(n);
  seq.Append(
      DOOrthoSize(n, get, set, PhotoRules::kZoomFactor * s, PhotoRules::kZoomIn).SetEase(Ease::Linear));
  seq.Append(DOOrthoSize(n, get, set, s, PhotoRules::kZoomOut).SetEase(Ease::Linear));
}

void PhotoController::StageFocus() {
  GameController* gc = Controller();
  Play("CameraFocus");
  ZoomInOutCam();
  // The block and the capture frame are switched on here and off in StageDevelop; a change to one
  // stage needs its match in the other.
  if (UIShell* shell = Shell()) shell->SetBlockScreen(true);
  ui->ShowHidePanelHolder(false);
  if (gc) gc->SetIsStart(false);
  if (captureFrame) captureFrame->SetActive(true);
  Show(ui->btnReplayV0, false);
  Show(ui->_btnReplayV1, false);
  if (!gc) return;
  ScoreAccessories(*gc, CV_Data::GetBoolData("use_decor_system"));
  CharController* ch = gc->character;
  HeadController* head = ch ? ch->head : nullptr;
  if (FaceController* face = head ? head->face : nullptr) {
    face->OffRoutine();
    face->actionType = ACTION_TYPE::NULL_;
    // The selfie customer keeps the face she has, as her picture is the player's own. The others
    // get their face number 0, and if there is none the current sprite stays.
    if (gc->charIDChoice != GameController::kSelfieId && GameReference::instance && face->face)
      if (auto plain = GameReference::instance->GetFaceById(gc->charIDChoice, 0)) face->face->sprite = plain;
  }
  if (head) head->ResetHead();
  ui->ShowHideChangeBGHolder(false);
}

void PhotoController::StageDevelop() {
  GameController* gc = Controller();
  if (flashCapture) flashCapture->SetActive(false);
  if (captureFrame) captureFrame->SetActive(false);
  if (UIShell* shell = Shell()) shell->SetBlockScreen(false);
  if (gc && gc->characterNode) gc->characterNode->SetLocalScale({1, 1, 1});
  ui->ResetState(false);
  SetupUIAfterCapture();
  if (ui->btnDownload) ButtonZoom::Play(ui->btnDownload->node(), "BtnZoomIn");
  // An earlier save is stopped so that it cannot put its bytes, name and path over those of the
  // new photo.
  StopRoutine(_save);
  _save = StartRoutine(SaveCameraView());
  // the celebration
  Play("Camera");
  if (gc && gc->fireWork) gc->fireWork->SetActive(true);
  ui->_charAnimSequence = Tweens::Sequence(node());
  ui->_charAnimSequence.AppendInterval(0.5f).AppendCallback([] { Play("CameraCheers"); });
  // the score label
  SpawnUIScore();
  // Runs before any download press can matter, since it decides _canShowPopupRating, which places
  // the saved notice.
  ShowPopupRating();
  if (auto* backdrop = gc ? BackgroundCaptureController::Of(gc->character) : nullptr)
    backdrop->ChangeBackgroundToCaptureMode();
  if (gc) gc->MoveUpDownCharacterHolder(true);
}

void PhotoController::SetupUIAfterCapture() {
  GameController* gc = Controller();
  // Both labels get their final values first, 120 and 240 for a score of 120. ShowScore then
  // overwrites them as it counts up; with a score of 0 it never does, and they stay at 0.
  const int score = gc ? gc->pictureScore : 0;
  for (Button* b : {ui->_btnHomeV1, ui->_btnShareV1, ui->_btnDownloadV1, ui->_btnNext, ui->_btnNextAds})
    Show(b, true);
  // the photo's bytes and file come a frame later; save and share wait for them
  EnablePhotoButtons(false);
  if (ui->_heartBarController)
    ui->_heartBarController->Show();
  else if (ui->_heartBar)
    ui->_heartBar->SetActive(true);
  if (_txtHeartNext) _txtHeartNext->SetText(std::to_string(score));
  if (_txtHeartNextAds) _txtHeartNextAds->SetText(std::to_string(2 * score));
  // A button can be switched on and still be invisible because its bottomButton row is off.
  // Testing the whole hierarchy skips the zoom for those.
  for (Button* b : {ui->_btnHomeV1, ui->_btnShareV1, ui->_btnDownloadV1, ui->_btnNext, ui->_btnNextAds})
    if (b && b->node()->activeInHierarchy()) ButtonZoom::Play(b->node(), "BtnZoomIn");
}

void PhotoController::EnablePhotoButtons(bool on) {
  for (Button* b : {ui->_btnShareV1, ui->_btnDownloadV1})
    if (b) b->SetInteractable(on);
}

// --- the picture ---------------------------------------------------------------------------------------

Camera* PhotoController::CustomerCamera() {
  GameController* gc = Controller();
  CharController* ch = gc ? gc->character : nullptr;
  if (!ch || !ch->playerCam) return nullptr;
  // The camera hangs under the playerCam of one character. When another character is in the chair
  // the old camera is destroyed and a new one made, so the photo is not taken from the previous
  // customer's place.
  if (_customerCam && _customerCam->parent() != ch->playerCam) {
    Node::Destroy(_customerCam.Get());
    _customerCam = {};
  }
  if (!_customerCam) {
    Node* made = Node::Create("CustomerCamera", ch->playerCam);
    _customerCam = made;
    made->SetLocalPosition({0, 0, -10});
    auto* cam = made->AddComponent<Camera>();
    // drawn only when the photo is taken
    cam->SetEnabled(false);
    // Copied once, when the camera is made; a later change of the main camera's colour is not
    // followed here.
    if (Camera* main = MainCam()) cam->backgroundColor = main->backgroundColor;
  }
  return _customerCam->GetComponent<Camera>();
}

Routine PhotoController::SaveCameraView() {
  GameController* gc = Controller();
  CharController* ch = gc ? gc->character : nullptr;
  // Done ahead of the wait, so the character is in place before the picture is drawn at the end of
  // the frame.
  if (gc && gc->characterNode) gc->characterNode->SetLocalPosition({0, -3, 0});
  co_await WaitForEndOfFrame();
  // Looked up again because the controller or its character may have changed or gone during the
  // wait; pointers from before it must not be used.
  gc = Controller();
  ch = gc ? gc->character : nullptr;
  Camera* cam = CustomerCamera();
  const Vector2Int px = ch ? PhotoAreaPixels(*ch) : Vector2Int{0, 0};
  // This test also covers the pointers used below. A missing controller, character or imageCapture
  // gives a size of 0 x 0, so past this line gc, ch and ch->imageCapture are all set.
  if (!cam || px.x <= 0 || px.y <= 0) {
    Debug::LogError("The photo could not be taken: no photo area on screen");
    co_return;
  }
  // The picture gets as many pixels as the photo area takes up on screen, so its resolution
  // follows the device's.
  auto target = std::make_shared<RenderTexture>(px.x, px.y, 24);
  cam->targetTexture = target;
  if (auto* box = ch->imageCapture->GetComponent<BoxCollider2D>()) {
    Rect b = box->bounds();
    const Vector3 at = cam->node()->position();
    // The box is in world coordinates and is moved to be relative to the camera: a left edge at -4
    // with the camera at 1 becomes -5. If ReducedCameraSize gives no value the camera keeps its
    // size.
    b.x -= at.x;
    b.y -= at.y;
    if (auto size = PhotoRules::ReducedCameraSize(b, cam->pixelWidth(), cam->pixelHeight()))
      cam->orthographicSize = *size;
  }
  // ReadPixels is given no source and reads from the active target, so this must be set before it.
  // Both references are cleared right after the read, with no early exit in between, so later
  // drawing does not land in this texture.
  RenderTexture::active = target;
  cam->Render();
  Texture2D picture(px.x, px.y);
  picture.ReadPixels(Rect(0, 0, static_cast<float>(px.x), static_cast<float>(px.y)), 0, 0);
  RenderTexture::active = nullptr;
  cam->targetTexture = nullptr;
  std::vector<std::uint8_t> bytes = picture.EncodeToJPG(PhotoRules::kJpegQuality);
  const std::string name = PhotoRules::PhotoFileNameNow();
  // Tested before the members are assigned, so a failed encode never puts empty bytes into
  // imageBytes.
  if (bytes.empty()) {
    Debug::LogError("The photo could not be encoded");
    Show(ui->_btnShareV1, false);
    co_return;
  }
  imageBytes = std::move(bytes);
  imageName = name;
  // An empty name means that this score has no event to report.
  const std::string event = PhotoRules::CameraEventFor(gc->pictureScore);
  if (!event.empty()) SDKManager::AddTrackingEvent(event);
  if (ui->bottomButton) ui->bottomButton->SetActive(true);
  const std::string folder = Application::temporaryCachePath();
  const std::string path = (std::filesystem::path(folder) / imageName).string();
  // The path is stored only after a successful write, so sharing is never pointed at a file that
  // failed. Older photos are removed after that too: a failed write leaves them in place.
  if (WriteFileAtomic(path, imageBytes)) {
    pathImageCapture = path;
    EnablePhotoButtons(true);
    // only the last photo is shared: the ones before it (this run's or earlier runs') would pile up
    PhotoCache::RemoveOtherPhotos(folder, imageName);
  } else {
    Debug::LogError("The photo file could not be written: " + path);
    // Downloading works from the bytes in memory and needs no file, so it is allowed even here.
    // Sharing needs the path, so its button goes.
    if (ui->_btnDownloadV1) ui->_btnDownloadV1->SetInteractable(true);
    Show(ui->_btnShareV1, false);
  }
}

void PhotoController::SpawnUIScore() {
  GameController* gc = Controller();
  // The running count writes to whatever scoreText points to, so it must end before that pointer
  // moves to the new label.
  StopRoutine(_count);
  _spawnScore = Pool::Get().Spawn(scoreUiTemplate, node());
  auto* label = _spawnScore ? _spawnScore->GetComponent<ScorePictureController>() : nullptr;
  scoreText = label ? label->score : nullptr;
  _count = StartRoutine(ShowScore(gc ? gc->pictureScore : 0));
  if (gc) gc->OnOffEmoji(true);
}

Routine PhotoController::ShowScore(int score) {
  if (_spawnScore) _spawnScore->SetPosition(kScoreLabelAt);
  shownScore = 0;
  if (scoreText) {
    scoreText->SetColor(PhotoRules::ScoreColor(0));
    scoreText->SetText("0");
  }
  // counted by elapsed game time: a step of 0.015 s is shorter than a frame
  double elapsed = 0;
  // Ends when CountReached returns the full score; a score of 0 skips the loop and leaves the
  // label at "0".
  while (shownScore < score) {
    co_await WaitForSeconds(0);
    elapsed += Time::deltaTime();
    const int n = PhotoRules::CountReached(score, elapsed);
    // Frames in which the number has not moved skip the text updates. One frame may also pass
    // several points, so not every number is shown.
    if (n == shownScore) continue;
    shownScore = n;
    if (scoreText) {
      scoreText->SetText(std::to_string(n));
      // Up to 49 the label keeps the colour of score 0; from 50 on it is looked up again for each
      // new number.
      if (n >= 50) scoreText->SetColor(PhotoRules::ScoreColor(n));
    }
    if (_txtHeartNext) _txtHeartNext->SetText(std::to_string(n));
    if (_txtHeartNextAds) _txtHeartNextAds->SetText(std::to_string(2 * n));
  }
}

void PhotoController::ShowPopupRating() {
  // Cleared on every photo, before any early return, so the notice's place never depends on the
  // photo before.
  _canShowPopupRating = false;
  UserData* p = UserData::Instance;
  if (!p) return;
  // Counted and saved for each photo, even with the popup turned off or already done, so the list
  // is compared with the full number of photos.
  p->countDoneCapture += 1;
  p->saveData();
  DataManager* dm = ui ? ui->dataManager : nullptr;
  if (!CV_Data::GetBoolData("rating_popup") || (dm && dm->IsDoneShowRating() == 1)) return;
  const std::string list = CV_Data::GetStringData("list_num_capture_show_rate").value_or("");
  if (!PhotoRules::RatingListHas(list, p->countDoneCapture)) return;
  _canShowPopupRating = true;
  if (UIShell* shell = Shell()) shell->ShowPopupRating();
}

// --- end screen ----------------------------------------------------------------------------------------

void PhotoController::ShowSuccessNoti() {
  if (!downSuccessNoti) return;
  // With the rating popup opened for this photo the notice sits in the middle, at 0; otherwise at
  // 7.6.
  downSuccessNoti->SetLocalPosition({0, _canShowPopupRating ? 0.f : kNotiHigh * 0.01f, 0});
  downSuccessNoti->SetActive(true);
  downSuccessNoti->SetLocalScale({0.1f, 0.1f, 0.1f});
  Node* n = downSuccessNoti;
  _notiSeq = Tweens::Sequence(n);
  // Grows from a tenth to full size in 0.3 s, stays for 2 s and then hides itself, about 2.3 s in
  // all.
  _notiSeq.Append(DOScale(n, 1.f, 0.3f)).AppendInterval(2).AppendCallback([n] { n->SetActive(false); });
}

void PhotoController::OnClickDownload() {
  Play("Button");
  SDKManager::AddTrackingEvent("ev_download_click");
  IGalleryService* gallery = PlatformServices::Gallery();
  if (imageBytes.empty() || !gallery) {
    CV_Utils::ShowToast("The photo could not be saved");
    Debug::LogError(imageBytes.empty() ? "There is no photo to save" : "There is no picture gallery");
    return;
  }
  const GallerySaveResult r = gallery->SaveImageToGallery(
      imageBytes, BuildSettings::GetString("galleryAlbum", "Glossmere"), imageName);
  // A failed save returns with the button still shown, so the player can try again.
  if (r.error != GalleryError::None) {
    Debug::LogError("The photo could not be saved: " + r.message);
    CV_Utils::ShowToast("The photo could not be saved");
    return;
  }
  Debug::Log("Photo saved: " + r.path);
  ShowSuccessNoti();
  // Hidden only after a successful save, so the same photo is not saved twice; SetupUIAfterCapture
  // shows it again for the next one.
  Show(ui->btnDownload, false);
}

void PhotoController::OnClickShare() {
  Play("Button");
  IShareService* share = PlatformServices::Share();
  // Sharing goes by the file, not by imageBytes, so a photo held only in memory cannot be shared.
  if (pathImageCapture.empty() || !share) {
    Debug::LogError(pathImageCapture.empty() ? "There is no photo file to share" : "There is no share sheet");
    return;
  }
  ShareRequest req;
  req.filePath = pathImageCapture;
  req.subject = "Share Image";
  req.text = BuildSettings::GetString("shareMessage") + "\n";
  // The two parts are joined with nothing between them, so storeUrl must end exactly where the
  // identifier is to follow.
  req.url = BuildSettings::GetString("storeUrl") + BuildSettings::GetString("identifier");
  // The callback captures nothing, so it does not matter whether this controller still exists when
  // the share sheet answers.
  share->Share(req, [](ShareResult result, const std::string& target) {
    Debug::Log("Share result: " + std::string(ShareResultName(result)) + ", selected app: " + target);
  });
}

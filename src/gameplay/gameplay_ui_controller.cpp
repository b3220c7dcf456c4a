/*
 * Runs a customer's visit from arrival to the heart payout. StartVisit prepares the tool
 * controller, then Init resets the buttons, the play timer and the panels, making the picker and
 * the background chooser when they do not exist yet. Work that belongs to other screens goes out
 * through hooks, which may be empty. A visit ends in BackHomeFunc, ReplayFunc or
 * HandleNextCharacter, and all three destroy the character node. PayOut guards itself with
 * _payingOut and finishes in HandleNextCharacter. Hooks given to longer-lived objects hold a Ref
 * to this screen and check it before use.
 */
#include "gameplay/gameplay_ui_controller.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/data_manager.h"
#include "core/user_data.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/time/node_tweens.h"
#include "engine/time/routine_waits.h"
#include "engine/time/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/heart_bar_controller.h"
#include "gameplay/splash_heart.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/game_shell.h"
#include "kit/halloween_offer.h"
#include "kit/ui_shell.h"
#include "picker/bag_builder.h"
#include "picker/bg_bag_controller.h"
#include "picker/item_bag_controller.h"
#include "picker/page_swiper.h"
#include "picker/picker_builder.h"
#include "services/cv_data.h"
#include "services/mediation_manager.h"
#include "services/sdk_manager.h"
#include "styling/background_capture_controller.h"
#include "styling/char_controller.h"
#include "styling/customer_builder.h"
#include "styling/face_controller.h"
#include "styling/game_controller.h"
#include "styling/head_controller.h"

using namespace engine;
using CorvaneSDK::CV_Data;
using CorvaneSDK::SDKManager;

namespace {

// The ids have a gap between 5 and 12, so an id is not an index into this list; use IsCustomerId
// to test one.
const std::vector<int> kCustomers = {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
// The notice of a daily-reward item: grows over 0.3 s from 0.1, holds 2 s.
constexpr float kNotiStartScale = 0.1f;
constexpr float kNotiGrowTime = 0.3f;
constexpr float kNotiHoldTime = 2;

// Null is accepted because the screen builder does not fill every button field.
void Show(Button* b, bool on) {
  if (b) b->node()->SetActive(on);
}

void SetActive(Node* n, bool on) {
  if (n) n->SetActive(on);
}

void Call(const std::function<void()>& f) {
  if (f) f();
}

void Click() {
  AudioManager::PlayIfRunning("Button");
}

// Returns null as soon as one link from the controller to the face is absent, so callers need a
// single check.
FaceController* FaceOf(const GameController* gc) {
  return gc && gc->character && gc->character->head ? gc->character->head->face : nullptr;
}

// Read again on every call, so Init, the tutorial and ResetState all follow the current setting.
bool TakePictureButtonsShown() {
  return CV_Data::GetBoolData("show_button_take_picture_in_gameplay");
}

// Makes a template's instance once under `parent`; null (logged once) while the template is not in the game.
Node* MakeOnce(Node* current, const std::string& path, Node* parent) {
  if (current) return current;
  auto prefab = Resources::Load<Prefab>(path);
  if (!prefab) {
    // said once a run: every visit asks again
    static std::set<std::string> told;
    if (told.insert(path).second) Debug::LogWarning("\"" + path + "\" is not in the game yet");
    return nullptr;
  }
  return prefab->Instantiate(parent);
}

// The background chooser as a bag opened by its button, or a row always open.
bool ChooserIsBag() {
  return CV_Data::GetIntData("option_ui_select_background") == 1;
}

}  // namespace

const std::vector<int>& GamePlayUIController::AllCustomers() {
  return kCustomers;
}

bool GamePlayUIController::IsCustomerId(int id) {
  return std::find(kCustomers.begin(), kCustomers.end(), id) != kCustomers.end();
}

// With current 3 and homeLock {0, -5}, the result is the 15 ids other than 0 and 3, in list order.
// The result is empty when the locks cover everyone else.
std::vector<int> GamePlayUIController::NextCustomerCandidates(int current, const std::vector<int>& homeLock) {
  std::vector<int> out;
  for (int id : kCustomers) {
    if (id == current) continue;
    // a negative entry records a release and matches no candidate
    if (std::find(homeLock.begin(), homeLock.end(), id) != homeLock.end()) continue;
    out.push_back(id);
  }
  return out;
}

// Only the head of the priority list counts, and it wins even over homeLock and the current
// customer. An empty list or an unknown head leads to a random pick among the candidates.
int GamePlayUIController::ChooseNextCustomer(int current, const std::vector<int>& priority,
                                             const std::vector<int>& homeLock) {
  // a remote list may hold ids no customer has (7, -1, 100): only a real customer is taken from it
  if (!priority.empty() && IsCustomerId(priority.front())) return priority.front();
  if (!priority.empty())
    Debug::LogWarning("Priority list starts with " + std::to_string(priority.front()) +
                      ", which is no customer: choosing at random");
  std::vector<int> candidates = NextCustomerCandidates(current, homeLock);
  if (candidates.empty()) {
    Debug::LogWarning("Every customer is held back: choosing from all but the current one");
    // Without locks at least 16 of the 17 customers remain, so the random index below has a valid
    // range.
    candidates = NextCustomerCandidates(current, {});
  }
  return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

// --- life -----------------------------------------------------------------------------------------------

void GamePlayUIController::Awake() {
  // The controller may not exist yet at this point; StartVisit fills the hook later in that case.
  if (GameController* gc = Controller())
    gc->showReplayButtons = [self = Ref<GamePlayUIController>(this)] {
      if (auto* me = self.Get()) me->ShowReplayButtons();
    };
}

void GamePlayUIController::OnDestroy() {
  // The hook lives on the tool controller, so it is taken back when this screen goes.
  if (GameController* gc = Controller()) gc->showReplayButtons = nullptr;
  // The notice's final callback holds a plain node pointer and must not run after this.
  _notiSequence.Kill();
}

GameController* GamePlayUIController::Controller() const {
  return GameController::Get();
}

PageSwiper* GamePlayUIController::Picker() const {
  return PageSwiper::Instance;
}

// --- a visit --------------------------------------------------------------------------------------------

void GamePlayUIController::StartVisit(int id, bool fromRight) {
  GameController* gc = Controller();
  if (!gc) {
    Debug::LogError("No tool controller: customer " + std::to_string(id) + " cannot come in");
    return;
  }
  // The controller's node is switched on before its Init runs.
  gc->node()->SetActive(true);
  // Covers a controller that appeared after Awake, or one whose hook was cleared since.
  if (gc->showReplayButtons == nullptr)
    gc->showReplayButtons = [self = Ref<GamePlayUIController>(this)] {
      if (auto* me = self.Get()) me->ShowReplayButtons();
    };
  // The customer is set up before this screen's own Init, which reaches for the face, the chair
  // and the table.
  gc->Init(id, false);
  // BackHomeFunc switches this node off, so it is switched on again before Init starts the timer
  // routine.
  node()->SetActive(true);
  Init();
  if (PageSwiper* picker = Picker()) picker->GoToPage1();
  // Must follow Init: only buttons that are active in the hierarchy get the zoom, and Init decides
  // which those are.
  ShowAnimStart();
  if (fromRight)
    gc->AnimMoveRight();
  else
    gc->AnimMoveLeft();
}

// Lists the pictures a visit will need. The picker's and chooser's pictures are added only while
// those panels are not made, using the same layout choices as Init, so the two must change
// together.
std::vector<std::string> GamePlayUIController::StartPictures(int id) const {
  std::vector<std::string> out = CustomerPictures(id);
  auto add = [&out](const std::vector<std::string>& more) {
    out.insert(out.end(), more.begin(), more.end());
  };
  if (!_panelHolder) add(PickerPanelPictures(PageSwiper::IsBagLayout()));
  if (!_changeBgHolder) add(ChooserPictures(ChooserIsBag()));
  return out;
}

void GamePlayUIController::Init() {
  _countTimePlay = 0;
  // Stopping first clears the running flag; otherwise StartCountTimePlay would return early and
  // the old routine would go on counting.
  StopCountTimePlay();
  StartCountTimePlay();
  Call(hooks.hideBlurBackground);
  // Exactly one layout root is active: UIVer1 with the decoration system, UIVer0 without it.
  const bool decor = CV_Data::GetBoolData("use_decor_system");
  SetActive(_uiVer1, decor);
  SetActive(_uiVer0, !decor);
  // Buttons of both layouts are set alike from here on; the inactive root keeps its own set out of
  // sight.
  Show(btnHomeV0, true);
  Show(_btnHomeV1, true);
  const bool capture = TakePictureButtonsShown();
  Show(btnCaptureV0, capture);
  Show(_btnCaptureV1, capture);
  Show(btnReplayV0, false);
  Show(_btnReplayV1, false);
  Show(btnShopTheme, true);
  Show(btnSwapTheme, true);
  Show(btnUndo, true);
  Show(btnDownload, false);
  SetActive(bottomButton, false);
  Show(_btnDecor, true);
  Show(_btnShareV1, false);
  Show(_btnDownloadV1, false);
  Show(_btnNext, false);
  Show(_btnNextAds, false);
  // The bar's own Hide is preferred, and switching off the plain node is the fallback without a
  // controller.
  if (_heartBarController)
    _heartBarController->Hide();
  else
    SetActive(_heartBar, false);
  const bool bags = PageSwiper::IsBagLayout();
  // The panel is kept between visits. While its template cannot be loaded the field stays null, so
  // the next visit tries again.
  if (!_panelHolder) {
    _panelHolder =
        MakeOnce(nullptr, bags ? "Prefabs/PanelHolderVer1" : "Prefabs/PanelHolderVer2", panelParent);
    // The theme look is applied once, right after the panel is made.
    if (_panelHolder && hooks.applyThemeLook) hooks.applyThemeLook(_panelHolder);
    if (PageSwiper* picker = Picker()) {
      // the picker may outlive this screen: its hooks check that the screen is still there
      picker->screen.setOnBlock = [self = Ref<GamePlayUIController>(this)](bool on) {
        if (auto* me = self.Get()) me->onBlock = on;
      };
      // Clears the salon for the photo: the picker panel, the replay and decoration buttons and
      // the table go out of view.
      picker->screen.hideForPhoto = [self = Ref<GamePlayUIController>(this)] {
        auto* me = self.Get();
        if (!me) return;
        me->ShowHidePanelHolder(false);
        Show(me->btnReplayV0, false);
        Show(me->_btnReplayV1, false);
        Show(me->_btnDecor, false);
        // the salon counter stands in front of the customer: in the photo room it would cover the backdrop
        // (the photo hides it too); the chair stays behind her
        if (GameController* gc = me->Controller()) SetActive(gc->table, false);
      };
      picker->screen.showBackgroundChooser = [self = Ref<GamePlayUIController>(this)] {
        if (auto* me = self.Get()) me->ShowHideChangeBGHolder(true);
      };
      picker->screen.showPhotoBackground = [self = Ref<GamePlayUIController>(this)] {
        auto* me = self.Get();
        GameController* gc = me ? me->Controller() : nullptr;
        // Each link is checked in turn, so a missing screen, controller or backdrop makes this
        // hook do nothing.
        if (auto* backdrop = gc ? BackgroundCaptureController::Of(gc->character) : nullptr)
          backdrop->ShowBackground();
      };
      // Called after the screen hooks above are set, so the receiver gets a picker that is already
      // wired.
      if (hooks.pickerMade) hooks.pickerMade(picker);
    }
  }
  // A kept panel may still be hidden from the previous visit's photo.
  ShowHidePanelHolder(true);
  if (!_changeBgHolder) {
    const bool bgBag = ChooserIsBag();
    _changeBgHolder = MakeOnce(nullptr, bgBag ? "Prefabs/ChangeBgHolderVer1" : "Prefabs/ChangeBgHolderVer2",
                               changeBGParent);
    // Only a chooser that carries a BGBagController gets the capture hook, and the hook looks up
    // captureFunc when it fires.
    if (auto* chooser = _changeBgHolder ? _changeBgHolder->GetComponent<BGBagController>() : nullptr)
      chooser->onCapture = [self = Ref<GamePlayUIController>(this)] {
        if (auto* me = self.Get(); me && me->hooks.captureFunc) me->hooks.captureFunc();
      };
  }
  // This hook is static and is replaced on every Init, so the notice goes to the screen that was
  // initialised last.
  ItemBagController::hooks.showDailyNotice = [self = Ref<GamePlayUIController>(this)] {
    if (auto* me = self.Get()) me->ShowDailyUnlockNoti();
  };
  // The chooser starts each visit hidden; the picker's hook shows it later.
  ShowHideChangeBGHolder(false);
  GameController* gc = Controller();
  if (gc) {
    // ResetState stops the wink for the end screen, so a new visit has to allow it again.
    if (FaceController* face = FaceOf(gc)) face->stopWink = false;
    SetActive(gc->chair, true);
    SetActive(gc->table, true);
  }
  currentPage = 1;
  Call(hooks.recycleScoreLabels);
}

void GamePlayUIController::ShowAnimStart() {
  // Lists the buttons of both layouts; the active check drops those under the hidden root and
  // those Init switched off.
  for (Button* b : {btnHomeV0, btnCaptureV0, btnReplayV0, _btnHomeV1, _btnCaptureV1, _btnReplayV1,
                    btnShopTheme, _btnDecor, btnSwapTheme, btnUndo})
    if (b && b->node()->activeInHierarchy()) ButtonZoom::Play(b->node(), "BtnZoomIn");
}

void GamePlayUIController::ShowReplayButtons() {
  Show(btnReplayV0, true);
  Show(_btnReplayV1, true);
}

void GamePlayUIController::StartCountTimePlay() {
  // A second call while counting does nothing, so seconds are not counted twice.
  if (_counterRunning) return;
  _counterRunning = true;
  _counter = StartRoutine(CountTimePlay());
  // If no routine came back, the flag is cleared so that a later start can try again.
  if (!_counter) _counterRunning = false;
}

void GamePlayUIController::StopCountTimePlay() {
  StopRoutine(_counter);
  _counter = {};
  _counterRunning = false;
}

// Counts whole seconds of play. After each second it waits until no ad is showing, so the time an
// ad stays open is left out apart from the second already running when it appeared.
Routine GamePlayUIController::CountTimePlay() {
  while (true) {
    co_await WaitForSeconds(1);
    ++_countTimePlay;
    co_await WaitUntil([] { return !CorvaneSDK::MediationManager::IsShowingAds(); });
  }
}

void GamePlayUIController::ShowHidePanelHolder(bool isShow) {
  SetActive(_panelHolder, isShow);
}

void GamePlayUIController::ShowHideChangeBGHolder(bool isShow) {
  SetActive(_changeBgHolder, isShow);
  // Hiding needs no more work, while every showing runs the chooser's Init again.
  if (!isShow || !_changeBgHolder) return;
  if (auto* chooser = _changeBgHolder->GetComponent<BGBagController>()) chooser->Init();
}

void GamePlayUIController::ShowHideButtonsForTut(bool isShow) {
  if (PageSwiper* picker = Picker()) Show(picker->btnNext, isShow);
  for (Button* b :
       {btnHomeV0, _btnHomeV1, btnReplayV0, _btnReplayV1, btnShopTheme, _btnDecor, btnSwapTheme, btnUndo})
    Show(b, isShow);
  // Ending the tutorial must not reveal the capture buttons when the setting hides them.
  const bool capture = isShow && TakePictureButtonsShown();
  Show(btnCaptureV0, capture);
  Show(_btnCaptureV1, capture);
}

void GamePlayUIController::HideAllButton() {
  // the theme swap and undo act on the styling: the photo's end screen has no use for them
  for (Button* b : {btnHomeV0, btnCaptureV0, btnReplayV0, _btnHomeV1, _btnCaptureV1, _btnReplayV1,
                    btnShopTheme, _btnDecor, btnSwapTheme, btnUndo})
    Show(b, false);
}

// Switches between styling (true) and the photo's end screen (false). The download button, the
// capture image and the stopped wink belong to the end screen; the picker, chair, table and
// styling buttons belong to styling.
void GamePlayUIController::ResetState(bool isStyling) {
  for (Button* b :
       {btnHomeV0, _btnHomeV1, btnReplayV0, _btnReplayV1, _btnDecor, btnShopTheme, btnSwapTheme, btnUndo})
    Show(b, isStyling);
  const bool capture = isStyling && TakePictureButtonsShown();
  Show(btnCaptureV0, capture);
  Show(_btnCaptureV1, capture);
  Show(btnDownload, !isStyling);
  ShowHidePanelHolder(isStyling);
  GameController* gc = Controller();
  if (!gc) return;
  // The character may already be gone, so it is checked apart from the controller.
  if (gc->character) SetActive(gc->character->imageCapture, !isStyling);
  if (FaceController* face = FaceOf(gc)) face->stopWink = !isStyling;
  SetActive(gc->chair, isStyling);
  SetActive(gc->table, isStyling);
  gc->SetIsStart(isStyling);
  // Turns the character back to face front in both modes.
  if (gc->characterNode) gc->characterNode->SetLocalEulerAngles({0, 0, 0});
}

// --- leaving ----------------------------------------------------------------------------------------------

void GamePlayUIController::OnClickHome(bool isGameplay) {
  // The tutorial swallows the click before the sound, the warning and the tracking.
  if (hooks.isTutOn && hooks.isTutOn()) return;
  Click();
  if (isGameplay) {
    // The warning needs both the player's flag and a hook to open it; without either the player
    // leaves at once.
    const UserData* p = UserData::Instance;
    if (p && p->isShowBackWarning && hooks.openWarning)
      hooks.openWarning(WARNING_TYPE::backHome);
    else
      BackHomeFunc();
    return;
  }
  BackHomeFunc();
  SDKManager::AddTrackingEvent("ev_screenend_home_click");
}

void GamePlayUIController::BackHomeFunc() {
  PageSwiper* picker = Picker();
  // Only the bag layout has an open bag to close.
  if (picker && PageSwiper::IsBagLayout()) picker->CloseOpenBag();
  GameController* gc = Controller();
  if (gc) {
    SetActive(gc->fireWork, false);
    gc->OnOffEmoji(false);
    // Marks that no customer is chosen. ReplayFunc needs the id and leaves it alone.
    gc->charIDChoice = -1;
  }
  // Home is called while the character still exists; the node is destroyed afterwards.
  Call(hooks.goHome);
  if (gc) {
    Node::Destroy(gc->characterNode);
    SetActive(gc->chair, false);
    SetActive(gc->table, false);
    gc->SetIsStart(false);
  }
  if (picker) picker->BackAllItemToNormal();
  StopAllRoutines();
  // StopAllRoutines ends the timer without passing through StopCountTimePlay, so its flag is
  // cleared by hand.
  _counterRunning = false;
  // Switching the node off comes last, after the routines and the picker have been dealt with.
  node()->SetActive(false);
}

void GamePlayUIController::OnClickReplay() {
  if (hooks.isTutOn && hooks.isTutOn()) return;
  Click();
  const UserData* p = UserData::Instance;
  // Works like the home button: the warning opens if it is wanted and available, otherwise the
  // visit restarts directly.
  if (p && p->isShowReplayWarning && hooks.openWarning)
    hooks.openWarning(WARNING_TYPE::replay);
  else
    ReplayFunc();
}

void GamePlayUIController::ReplayFunc() {
  SDKManager::AddTrackingEvent("ev_restart_click");
  GameController* gc = Controller();
  if (!gc) return;
  Node::Destroy(gc->characterNode);
  // Brings the same customer in again, with true marking a replay where StartVisit passes false.
  // The id is still valid because this path does not reset charIDChoice.
  gc->Init(gc->charIDChoice, true);
  // Resets the buttons and restarts the play timer from 0, which also hides the replay buttons
  // until the controller asks for them.
  Init();
  if (PageSwiper* picker = Picker()) picker->BackAllItemToNormal();
}

// Returns from the end screen to styling with the same customer: the mode, the picker, the
// background, the character's pose and the face are each put back.
void GamePlayUIController::OnClickBack() {
  Click();
  ResetState(true);
  GameController* gc = Controller();
  if (PageSwiper* picker = Picker()) picker->BackAllItemToNormal();
  // Killed before the scale and position are reset below, so the sequence cannot overwrite them.
  _charAnimSequence.Kill();
  if (!gc) return;
  // the picker is back on page 1 (shown again), so the background goes back to page 1 with it
  gc->ResetBGToFirstPage();
  if (gc->characterNode) {
    gc->characterNode->SetLocalScale({1, 1, 1});
    gc->characterNode->SetLocalPosition({0, 0, 0});
  }
  gc->_typeChoice = ITEM_TYPE::NULL_;
  if (FaceController* face = FaceOf(gc)) {
    face->actionType = ACTION_TYPE::normal;
    // The old face routine is ended before a new one starts, so two routines do not drive the face
    // together.
    face->OffRoutine();
    face->faceRoutine = face->StartRoutine(face->NormalWink(gc->charIDChoice));
  }
}

void GamePlayUIController::OnClickUndo() {
  Click();
  Debug::Log("undo!");
}

void GamePlayUIController::OnClickSwapTheme() {
  Click();
  // Without a data manager the theme counts as the default one.
  const int theme = dataManager ? dataManager->ThemeType() : static_cast<int>(Configs::ThemeType::DEFAULT);
  const bool wasDefault = theme == static_cast<int>(Configs::ThemeType::DEFAULT);
  // Any theme other than the default leads back to the default, and the default leads to
  // Christmas. The tracking event below names the theme being switched to.
  if (hooks.changeTheme)
    hooks.changeTheme(wasDefault ? Configs::ThemeType::CHRISTMAS : Configs::ThemeType::DEFAULT);
  SDKManager::AddTrackingEvent(wasDefault ? "ev_btn_change_theme_xmas" : "ev_btn_change_theme_default");
}

void GamePlayUIController::OnClickBtnShopTheme() {
  Click();
  SDKManager::AddTrackingEvent("ev_btn_shop_theme");
  Call(hooks.showPopupShopTheme);
}

void GamePlayUIController::OnClickBtnDecor() {
  // the decoration screen moves the picker from where it rests: not while a page still slides
  if (PageSwiper* picker = Picker(); picker && !picker->isCanTouch) {
    Debug::Log("The decoration button waits for the picker to stop");
    return;
  }
  Click();
  SDKManager::AddTrackingEvent("ev_open_decor_screen");
  Call(hooks.openDecor);
}

// An empty hook counts as not showing.
bool GamePlayUIController::IsDecorLayerShowing() const {
  return hooks.isDecorShowing && hooks.isDecorShowing();
}

std::vector<Button*> GamePlayUIController::DecorHandOverButtons() const {
  // every corner button of the salon: the decoration screen has its own back button and heart bar, and
  // the theme buttons or undo would act on a visit that is paused behind it
  return {_btnHomeV1, _btnCaptureV1, _btnReplayV1, _btnDecor, btnShopTheme, btnSwapTheme, btnUndo};
}

void GamePlayUIController::HideUIBeforeDecor() {
  PageSwiper* picker = Picker();
  // Items go back to their resting places before the buttons zoom out.
  if (picker) picker->BackAllItemToNormal();
  for (Button* b : DecorHandOverButtons())
    if (b && b->node()->activeInHierarchy()) ButtonZoom::Play(b->node(), "BtnZoomOut");
  if (!picker) return;
  for (Button* b : {picker->btnDone, picker->btnPrevious, picker->btnNext}) {
    if (!b) continue;
    // Only the images are disabled and the nodes stay as they are, so the picker keeps its own
    // record of which buttons are active.
    if (auto* img = b->node()->GetComponent<Image>()) img->SetEnabled(false);
    // The first child may carry a second image, which has to vanish with the button's own.
    if (b->node()->childCount() > 0)
      if (auto* img = b->node()->GetChild(0)->GetComponent<Image>()) img->SetEnabled(false);
  }
}

// Mirrors HideUIBeforeDecor with the same button list and the same images. A change to one of the
// two needs the matching change in the other.
void GamePlayUIController::ShowUIAfterDecor() {
  for (Button* b : DecorHandOverButtons())
    if (b && b->node()->activeInHierarchy()) ButtonZoom::Play(b->node(), "BtnZoomIn");
  PageSwiper* picker = Picker();
  if (!picker) return;
  for (Button* b : {picker->btnDone, picker->btnPrevious, picker->btnNext}) {
    if (!b) continue;
    if (auto* img = b->node()->GetComponent<Image>()) img->SetEnabled(true);
    if (b->node()->childCount() > 0)
      if (auto* img = b->node()->GetChild(0)->GetComponent<Image>()) img->SetEnabled(true);
  }
}

// --- the next customer ----------------------------------------------------------------------------------

void GamePlayUIController::OnClickPlayEndGame() {
  Click();
  SDKManager::AddTrackingEvent("ev_next_click");
  SDKManager::AddTrackingEvent("ev_screenend_next_click");
  HandleNextCharacter();
}

void GamePlayUIController::OnClickReplayCharacter() {
  Click();
  SDKManager::AddTrackingEvent("ev_screenend_replay_click");
  HandleNextCharacter();
}

// Clears the old visit completely, then picks a customer and starts the next visit. Without a
// controller nothing happens.
void GamePlayUIController::HandleNextCharacter() {
  GameController* gc = Controller();
  if (!gc) return;
  SetActive(gc->fireWork, false);
  gc->OnOffEmoji(false);
  Node::Destroy(gc->characterNode);
  SetActive(gc->chair, false);
  SetActive(gc->table, false);
  gc->SetIsStart(false);
  if (PageSwiper* picker = Picker()) picker->BackAllItemToNormal();
  StopAllRoutines();
  // The timer was stopped together with the other routines, so its flag has to follow.
  _counterRunning = false;
  // Saved before the id is reset, because the choice below must leave out the customer who just
  // left.
  const int current = gc->charIDChoice;
  gc->charIDChoice = -1;
  const UserData* p = UserData::Instance;
  // Without user data both lists are empty, which makes this a random pick among everyone but the
  // current customer.
  const int next = ChooseNextCustomer(current, p ? p->listCharPriority : std::vector<int>{},
                                      p ? p->listCharHomeLock : std::vector<int>{});
  // Tracking counts customers from 1, so id 0 is reported as 1 and id 22 as 23.
  SDKManager::AddTrackingEvent("ev_choose_character_" + std::to_string(next + 1));
  // The new customer enters from either side with equal chance.
  StartVisit(next, Random::RangeInclusive(0, 1) == 1);
}

// --- the heart payout -----------------------------------------------------------------------------------

void GamePlayUIController::OnClickBtnNextHeart() {
  // Ignores further taps while hearts are being paid, before any sound or tracking event.
  if (_payingOut) return;
  Click();
  SDKManager::AddTrackingEvent("ev_button_get");
  const GameController* gc = Controller();
  PayOut(_btnNext, gc ? gc->pictureScore : 0);
}

void GamePlayUIController::OnClickBtnNextHeartAds() {
  if (_payingOut) return;
  Click();
  SDKManager::AddTrackingEvent("ev_ads_get_double");
  const GameController* gc = Controller();
  // the amount of the photo the player asked for, whatever happens while the video plays
  const int payout = 2 * (gc ? gc->pictureScore : 0);
  // The video may end after this screen is gone, so the callback holds a Ref and the amount by
  // value. A score of 50 pays 100.
  CorvaneSDK::MediationManager::ShowRewarded([self = Ref<GamePlayUIController>(this), payout](bool rewarded) {
    // not watched to the end: the end screen stays as it was
    if (!rewarded) return;
    if (GamePlayUIController* me = self.Get()) me->PayOut(me->_btnNextAds, payout);
  });
}

// Pays the hearts, then moves to the next customer. The guard is repeated here because the
// rewarded video reaches this point later than its button's own check.
void GamePlayUIController::PayOut(Button* from, int payout) {
  if (_payingOut) return;
  _payingOut = true;
  UIShell* shell = GameShell::instance ? GameShell::instance->ui : nullptr;
  // Input stays blocked until the end callback, so the player cannot leave halfway through the
  // payout.
  if (shell) shell->SetBlockScreen(true);
  auto end = [self = Ref<GamePlayUIController>(this)] {
    // The shell is looked up again because time has passed. The screen is unblocked before the
    // controller check, so a destroyed controller does not leave it blocked.
    if (GameShell::instance && GameShell::instance->ui) GameShell::instance->ui->SetBlockScreen(false);
    GamePlayUIController* me = self.Get();
    if (!me) return;
    me->_payingOut = false;
    me->HandleNextCharacter();
  };
  SplashHeart* burst = SplashHeart::Instance();
  if (!burst) {
    // Without the burst the hearts are added in one go, a negative payout counts as 0, and the
    // visit ends at once.
    DataManager::Of(dataManager).AddHeart(std::max(payout, 0));
    end();
    return;
  }
  // Divides the payout over the burst's hearts; the share per heart goes to onHeart and the
  // leftover to the burst.
  const SplashHeart::Split split = SplashHeart::SplitPayout(payout, burst->_totalCoin);
  Ref<HeartBarController> bar(_heartBarController);
  // Runs per heart and captures no pointer to this controller: the bar is held by a Ref and may be
  // gone, while the hearts are still credited.
  auto onHeart = [bar, each = split.each, data = dataManager] {
    if (HeartBarController* b = bar.Get()) b->JumpHeartBar();
    DataManager::Of(data).AddHeart(each);
  };
  burst->SplashEffect(from ? from->node() : nullptr, bar ? bar->ObjImgHeart() : nullptr, split.leftover,
                      onHeart, end);
}

void GamePlayUIController::ShowDailyUnlockNoti() {
  // An earlier notice's closing callback would otherwise hide the new notice too soon.
  _notiSequence.Kill();
  if (!unlockRewardNoti) return;
  Node* noti = unlockRewardNoti;
  noti->SetActive(true);
  // A repeated notice starts small again, wherever the killed sequence left the scale.
  noti->SetLocalScale({kNotiStartScale, kNotiStartScale, 1});
  // Grows for 0.3 s and holds for 2 s, so the notice disappears 2.3 s after the call.
  _notiSequence = Tweens::Sequence(noti)
                      .Append(DOScale(noti, 1.0f, kNotiGrowTime))
                      .AppendInterval(kNotiHoldTime)
                      .AppendCallback([noti] { noti->SetActive(false); });
}

// The flag goes into the offer's state and is set before the popup is requested, so the next check
// knows it was already shown by this controller.
void GamePlayUIController::ShowPopupHalloween() {
  if (!HalloweenOffer::ShouldOffer(
          HalloweenOffer::Current(DataManager::Of(dataManager), _isShowPopupHalloween)))
    return;
  _isShowPopupHalloween = true;
  Call(hooks.showPopupHalloween);
}

void GamePlayUIController::LogEventCompletedLevel() {
  SDKManager::PushLevelCompletedEvents(dataManager ? dataManager->TotalLevelPassed() : 0);
}

// Reports the visit's play time in milliseconds: a count of 42 seconds is sent as 42000. Level and
// revenue are sent as 0 without a data manager.
void GamePlayUIController::LogEventLevelEnd() {
  const int level = dataManager ? dataManager->TotalLevelPassed() : 0;
  const double revenue = dataManager ? static_cast<double>(dataManager->AccumulateRevenue()) : 0.0;
  SDKManager::AddTrackingEvent("level_end", {{"level", level},
                                             {"play_duration", _countTimePlay * 1000},
                                             {"result", std::string("win")},
                                             {"accumulate_revenue", revenue}});
}

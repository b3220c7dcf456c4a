/*
 * Runs a styling visit: it seats a customer, turns mouse input into tool strokes or accessory
 * drops, and keeps the score and the used-item flags. Update sends each press through TouchDown,
 * TouchHeld and TouchUp, where _typeChoice selects the tool, _pressAccepted records that a release
 * is owed and _isTouch allows the held work. Strokes go to HairStrokes, reactions to the
 * customer's face and carried pieces to DropAccessory. Init must run before a visit's input, since
 * it seats the customer and resets the state those steps share. The rest moves the background and
 * the customer and switches scene effects.
 */
#include "styling/game_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data_manager.h"
#include "core/define.h"
#include "core/game_reference.h"
#include "core/user_data.h"
#include "engine/input/input.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/random.h"
#include "engine/pool/pool.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/ease.h"
#include "engine/time/game_clock.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/ui/event_system.h"
#include "kit/audio_manager.h"
#include "kit/item_layout.h"
#include "services/cv_data.h"
#include "services/sdk_manager.h"
#include "styling/char_controller.h"
#include "styling/customer_builder.h"
#include "styling/effect_controller.h"
#include "styling/face_controller.h"
#include "styling/hair_controller.h"
#include "styling/hair_strokes.h"
#include "styling/head_controller.h"

using namespace engine;
using CorvaneSDK::CV_Data;
using CorvaneSDK::SDKManager;

namespace {

// Seconds of the background slide, of each half of a sway, of the hop out and back.
constexpr float kBgSlideTime = 0.5f;
constexpr float kSwayHalfTime = 0.5f;
constexpr float kSwayRootAngle = 2;
constexpr float kSwayHeadAngle = 4;
constexpr float kHopTime = 2;
// Where the customer hops to, how high and how often.
constexpr Vector3 kHopOut{-15, 0, 0};
constexpr float kHopHeight = 1;
constexpr int kHops = 6;
// Rest height of the customer holder, and the extra lift for the photo.
constexpr float kHolderRestY = 2.5f;

// Where a carried piece must be let go to be worn, and which itemUsed entry it then sets.
struct DropZone {
  ACCESSORIES_TYPE kind;
  float yMin, yMax, xMin, xMax;
  int itemUsed;
};
// Follower-local bounds (world heights: the follower's parent sits at the origin), bounds included.
constexpr DropZone kDropZones[] = {
    {ACCESSORIES_TYPE::glasses, 2.2f, 5.0f, -2.0f, 2.0f, 11},
    {ACCESSORIES_TYPE::necklace, -2.4f, 0.3f, -2.5f, 2.5f, 10},
    {ACCESSORIES_TYPE::hat, 5.0f, 7.0f, -2.5f, 2.5f, 12},
    {ACCESSORIES_TYPE::earring, 1.2f, 2.15f, -2.0f, 2.0f, 16},
};

const DropZone* ZoneOf(ACCESSORIES_TYPE kind) {
  for (const DropZone& z : kDropZones)
    if (z.kind == kind) return &z;
  // Kinds without a zone, clothes among them, give null, which the callers turn into "not in zone"
  // or index -1.
  return nullptr;
}

bool IsColour(ITEM_TYPE t) {
  // Relies on the enum keeping color_0 to color_11 together; a tool inserted between them would
  // count as a colour.
  return t >= ITEM_TYPE::color_0 && t <= ITEM_TYPE::color_11;
}

bool IsShaping(ITEM_TYPE t) {
  // A range test too: the order of the enum from hair_growth to xoan_2 decides what sprays mist in
  // HeldStroke.
  return t >= ITEM_TYPE::hair_growth && t <= ITEM_TYPE::xoan_2;
}

void PlaySound(const char* name) {
  if (name && *name && AudioManager::inst) AudioManager::inst->Play(name, 1, true);
}

void StopSound(const char* name) {
  if (name && *name && AudioManager::inst) AudioManager::inst->Stop(name);
}

void StopIfPlaying(ParticleSystem* ps) {
  if (ps && ps->isPlaying()) ps->Stop();
}

int CombVersion() {
  // Zero turns off the comb's layer pick, held stroke and release step in this class; any other
  // value turns them on.
  return CV_Data::GetIntData("item_comb_version");
}

}  // namespace

GameController* GameController::Get() {
  // Null when there is no current visit or when it is of another class, so callers have to test
  // the result.
  return dynamic_cast<GameController*>(VisitState::current);
}

// --- rules ----------------------------------------------------------------------------------------------

bool GameController::IsInPlayArea(float localY) {
  return localY >= Define::minPosY;
}

bool GameController::IsInDropZone(ACCESSORIES_TYPE kind, float x, float y) {
  const DropZone* z = ZoneOf(kind);
  // Only the piece's own zone is tested, so zones may touch: at height 5.0 both glasses and a hat
  // are accepted. A necklace let go at (0, 0.3) is worn, at (0, 0.31) it is not.
  return z && y >= z->yMin && y <= z->yMax && x >= z->xMin && x <= z->xMax;
}

int GameController::ItemUsedIndexOf(ACCESSORIES_TYPE kind) {
  const DropZone* z = ZoneOf(kind);
  return z ? z->itemUsed : -1;
}

int GameController::ItemUsedIndexOfTool(ITEM_TYPE tool) {
  // Variants of one tool share an entry, as all colours share 9, so using several of them sets a
  // single flag. The gaps at 10, 11, 12 and 16 belong to the accessories in kDropZones. A tool
  // without an entry gives -1, which ReleaseTool skips.
  switch (tool) {
    case ITEM_TYPE::shampoo:
      return 0;
    case ITEM_TYPE::water:
      return 1;
    case ITEM_TYPE::towel:
      return 2;
    case ITEM_TYPE::dryer:
      return 3;
    case ITEM_TYPE::comb:
      return 4;
    case ITEM_TYPE::scissors:
      return 5;
    case ITEM_TYPE::hair_growth:
      return 6;
    case ITEM_TYPE::dap_xu_1:
    case ITEM_TYPE::dap_xu_2:
      return 7;
    case ITEM_TYPE::ep_thang:
      return 8;
    case ITEM_TYPE::xoan_1:
    case ITEM_TYPE::xoan_2:
      return 15;
    default:
      return IsColour(tool) ? 9 : -1;
  }
}

const char* GameController::ToolSound(ITEM_TYPE tool) {
  switch (tool) {
    case ITEM_TYPE::shampoo:
      return "Shampoo";
    case ITEM_TYPE::water:
      return "Shower";
    case ITEM_TYPE::dryer:
      return "HairDryer";
    case ITEM_TYPE::towel:
      return "Towel";
    case ITEM_TYPE::comb:
      return "Comb";
    case ITEM_TYPE::dap_xu_1:
    case ITEM_TYPE::dap_xu_2:
    case ITEM_TYPE::ep_thang:
      return "Curl";
    case ITEM_TYPE::xoan_1:
    case ITEM_TYPE::xoan_2:
      return "Braid";
    case ITEM_TYPE::scissors:
      return "Scissors";
    default:
      // An empty name means silence: PlaySound and StopSound both ignore it.
      return IsColour(tool) ? "HairSpray" : "";
  }
}

int GameController::ClampScore(int score, int max) {
  return std::clamp(score, static_cast<int>(ScoreConfig::MIN_SCORE), max);
}

float GameController::DistanceMoveX(bool tablet, int optionUiSelectItem) {
  // The result is the background step for one page. On a tablet with the bag layout it is 2.75,
  // and with the other layout 1.75.
  const bool bags = optionUiSelectItem == 1;
  if (tablet) return bags ? 2.75f : 1.75f;
  return bags ? 3.5f : 2.0f;
}

// --- life -----------------------------------------------------------------------------------------------

void GameController::Awake() {
  VisitState::Awake();
}

void GameController::OnDestroy() {
  // Killed before the base class cleans up, so the slide does not go on moving BG after this
  // controller is gone.
  _bgTween.Kill();
  VisitState::OnDestroy();
}

void GameController::Start() {
  if (_playerParticle) _playerParticle->node()->SetActive(false);
}

void GameController::Update() {
  if (!_isStart) {
    // the visit stopped under a held finger (the photo, home, the next customer): end that press now,
    // or its looping tool sound and the finger follower stay on until some later release
    if (_pressAccepted) TouchUp();
    return;
  }
  // Press is tested before release, so a tap that begins and ends within one frame still runs both
  // TouchDown and TouchUp. A held step is skipped in the frame of the release.
  if (Input::GetMouseButtonDown(0)) TouchDown();
  if (Input::GetMouseButtonUp(0))
    TouchUp();
  else if (Input::GetMouseButton(0) && _isTouch)
    TouchHeld();
  if (character)
    HairStrokes::CheckUnfollowHair(character->hairList, _typeChoice, Time::deltaTime(), _combTimeTracking,
                                   _combTimeUnfollow);
}

// --- a visit --------------------------------------------------------------------------------------------

void GameController::Init(int id, bool isReplay) {
  // the layout the picker was built for, not a value fetched since
  _distanceMoveX = DistanceMoveX(_offsetX > -10, ItemLayout::IsBagLayout() ? 1 : 2);
  MoveUpDownCharacterHolder(false);
  if (UserData* profile = UserData::Instance) {
    auto& list = profile->listCharPriority;
    // A customer who is being served leaves the priority list. The profile is saved here only when
    // the list really changed.
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) {
      list.erase(it);
      profile->saveData();
    }
    profile->ResetVideoRewardData();
  }
  if (photoRoom) photoRoom->SetActive(false);
  int templateId = id;
  if (id == kSelfieId) {
    SDKManager::AddTrackingEvent("start_level_100");
    // The selfie customer has no character of her own: she is seated on the body of customer 0,
    // while charIDChoice keeps the selfie id.
    templateId = 0;
  } else {
    // The number counts from one and is not padded to a width: id 0 gives start_level_001 and id
    // 12 gives start_level_0013.
    SDKManager::AddTrackingEvent("start_level_00" + std::to_string(id + 1));
  }
  charIDChoice = id;
  // a visit begun while a customer still sits (the selfie view's shot during a roster visit): she
  // leaves first, or two customers would share the chair
  if (Node* seated = characterNode.Get()) {
    Debug::Log("A new visit begins while a customer is seated: she leaves first");
    Node::Destroy(seated);
  }
  // Cleared before loading, so a failed seating leaves null here and not a pointer to the
  // destroyed customer.
  characterNode = nullptr;
  character = nullptr;
  if (characterHolder) {
    auto prefab = Resources::Load<Prefab>(GameReference::CharacterPath(templateId));
    characterNode = prefab ? Pool::Get().Spawn(prefab, characterHolder) : nullptr;
    if (characterNode) {
      // The prefab comes first; BuildCustomer is tried only when nothing was spawned from it. A
      // spawned node without a CharController leaves `character` null and is logged below.
      character = characterNode->GetComponent<CharController>();
    } else if ((character = BuildCustomer(templateId, characterHolder))) {
      characterNode = character->node();
    }
    if (!character) Debug::LogError("Customer " + std::to_string(id) + " could not be seated");
  }
  if (chair) chair->SetActive(true);
  SetIsStart(true);
  _typeChoice = ITEM_TYPE::NULL_;
  _isTouch = false;
  _pressAccepted = false;
  isHit = false;
  glassesChoiceId = necklaceChoiceId = hatChoiceId = -1;
  haveGlasses = haveNecklace = haveHat = false;
  // A replay keeps the background page the player had reached.
  if (!isReplay) ResetBGToFirstPage();
  // Has to follow the charIDChoice assignment, because the face reads the id from the visit to
  // choose between the selfie picture and the ordinary set-up.
  if (character && character->head && character->head->face) character->head->face->Init();
  const bool firstPhotoTaken = dataManager && dataManager->IsDoneFirstCapture();
  // Until the first capture is done, a visit starts from FIRST_SCORE instead of the minimum.
  pictureScore = firstPhotoTaken ? ScoreConfig::MIN_SCORE : ScoreConfig::FIRST_SCORE;
  itemUsed.fill(false);
  dicItemUsed.clear();
}

void GameController::SetItemChoose(ACCESSORIES_TYPE accType, int itemId, int indexItemUsed, bool isChoose) {
  if (accType != ACCESSORIES_TYPE::clothes) SetHave(accType, isChoose, itemId);
  // Tested after SetHave, so a piece without a used-item entry still updates what the customer
  // wears.
  if (indexItemUsed < 0 || indexItemUsed >= kItemUsedCount) return;
  // a worn kind scores only while it is worn: taking it off clears its flag
  const bool worn = ItemUsedIndexOf(accType) == indexItemUsed;
  // A hat passed with index 12 follows isChoose both ways. With any other index the flag is set to
  // true, even when isChoose is false.
  itemUsed[static_cast<size_t>(indexItemUsed)] = worn ? isChoose : true;
}

void GameController::SetHave(ACCESSORIES_TYPE kind, bool have, int id) {
  // The id is stored even when `have` is false, so the flag, not the id, tells whether the piece
  // is worn. Kinds without a case change nothing.
  switch (kind) {
    case ACCESSORIES_TYPE::glasses:
      haveGlasses = have;
      glassesChoiceId = id;
      break;
    case ACCESSORIES_TYPE::necklace:
      haveNecklace = have;
      necklaceChoiceId = id;
      break;
    case ACCESSORIES_TYPE::hat:
      haveHat = have;
      hatChoiceId = id;
      break;
    case ACCESSORIES_TYPE::earring:
      haveEarring = have;
      earringChoiceId = id;
      break;
    default:
      break;
  }
}

// --- score ----------------------------------------------------------------------------------------------

void GameController::RandomScoreAdd() {
  // The decor system brings larger steps, 4 to 6 instead of 2 to 4, together with its own upper
  // limit.
  if (CV_Data::GetBoolData("use_decor_system"))
    pictureScore = ClampScore(pictureScore + Random::RangeInclusive(4, 6), ScoreConfig::MAX_SCORE_VERSION_2);
  else
    pictureScore = ClampScore(pictureScore + Random::RangeInclusive(2, 4), ScoreConfig::MAX_SCORE_VERSION_1);
}

void GameController::AddScoreToPictureScore(int num) {
  // A negative `num` lowers the score, but not below MIN_SCORE. The upper limit here is the
  // version 2 one whether or not the decor system is on.
  pictureScore = ClampScore(pictureScore + num, ScoreConfig::MAX_SCORE_VERSION_2);
}

// --- touches --------------------------------------------------------------------------------------------

bool GameController::IsOverControl() const {
  return EventSystem::Get().IsPointerOverGameObject();
}

void GameController::FollowFinger() {
  Camera* cam = Camera::main();
  // Without a camera or follower mousePos keeps its last value, and the strokes go on using that.
  if (!cam || !_mouseObject) return;
  const Vector2 screen = Input::mousePosition();
  Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  mousePos = {world.x, world.y, 0};
  if (!_mouseObject->activeSelf()) _mouseObject->SetActive(true);
  _mouseObject->SetPosition({mousePos.x, mousePos.y, 0});
}

void GameController::FaceReact(FACE_TYPE type, ACTION_TYPE action) {
  // The delay is 0 and charIDChoice is passed, so for the selfie customer the face's routine ends
  // without a change.
  if (character && character->head && character->head->face)
    character->head->face->PlayFace(type, charIDChoice, action, 0);
}

void GameController::FaceRandomHold() {
  // A held reaction renews itself in the face, so one call per press is enough; the end_click
  // reaction sent on release ends it.
  FaceReact(static_cast<FACE_TYPE>(Random::RangeInclusive(0, 4)), ACTION_TYPE::hold);
}

void GameController::TouchDown() {
  _pressAccepted = false;
  // a carry that began on an interface sample starts over a control: it is tested first
  const bool carrying = _typeChoice == ITEM_TYPE::pickup_item;
  if (!carrying && IsOverControl()) return;
  // Set before the play-area test on purpose: a press below the area does no held work, but
  // FollowFinger has already shown the follower, and only an accepted press lets TouchUp hide it
  // again.
  _pressAccepted = true;
  FollowFinger();
  // A carried accessory skips the play-area test and the tool sound, since it may start low, among
  // the interface samples.
  if (carrying) {
    FaceRandomHold();
    StopHairParticle();
    _isTouch = true;
    if (isTutOn && isTutOn() && offHand) offHand();
    return;
  }
  if (!_mouseObject || !IsInPlayArea(_mouseObject->localPosition().y)) {
    _isTouch = false;
    return;
  }
  switch (_typeChoice) {
    case ITEM_TYPE::water:
      if (_effectleHolder && _effectleHolder->waterParticleHandle)
        _effectleHolder->waterParticleHandle->Play();
      // Water continues into the shared case, because it closes the customer's eyes just as
      // shampoo and dryer do.
      [[fallthrough]];
    case ITEM_TYPE::shampoo:
    case ITEM_TYPE::dryer:
      FaceReact(FACE_TYPE::wink1, ACTION_TYPE::closeEyes);
      break;
    default:
      FaceRandomHold();
      break;
  }
  _pressSound = ToolSound(_typeChoice);
  PlaySound(_pressSound.c_str());
  if (_typeChoice == ITEM_TYPE::comb && CombVersion() != 0) {
    // Combing time starts afresh with each press. The hair layer is picked once and kept until
    // TouchUp clears it, so one stroke stays on the layer it began on.
    _combTimeTracking = 0;
    Camera* cam = Camera::main();
    if (cam && _sortingLayerHairChoose.empty())
      _sortingLayerHairChoose = HairStrokes::PickCombLayer(*cam, Input::mousePosition());
  }
  if (_typeChoice != ITEM_TYPE::scissors) StopHairParticle();
  if (_typeChoice != ITEM_TYPE::NULL_ && showReplayButtons) showReplayButtons();
  _isTouch = true;
}

void GameController::TouchHeld() {
  const bool carrying = _typeChoice == ITEM_TYPE::pickup_item;
  // Sliding a tool over a control pauses the stroke without ending the press; it resumes when the
  // finger leaves the control. A carried piece keeps following.
  if (!carrying && IsOverControl()) return;
  FollowFinger();
  // Done after FollowFinger, so the effects sit at this frame's finger position and not the
  // previous one.
  if (_effectleHolder && _mouseObject) _effectleHolder->node()->SetPosition(_mouseObject->position());
  if (_typeChoice != ITEM_TYPE::dryer && _effectleHolder && _effectleHolder->touchParticleHandle &&
      !_effectleHolder->touchParticleHandle->isPlaying())
    _effectleHolder->touchParticleHandle->Play();
  HeldStroke();
  if (endItemTut) endItemTut();
}

void GameController::HeldStroke() {
  if (!character) return;
  const std::vector<Ref<HairController>>& hair = character->hairList;
  // Shampoo has no case of its own: its foam comes from trigger contacts that call MakeFoam.
  switch (_typeChoice) {
    case ITEM_TYPE::water:
      HairStrokes::CreateWater(hair, mousePos);
      break;
    case ITEM_TYPE::dryer:
      HairStrokes::BlowHair(hair, mousePos, _playerParticle, _mouseObject, character->hairHolder);
      break;
    case ITEM_TYPE::towel:
      HairStrokes::ItemTowel(hair, mousePos, _typeChoice, _sortingLayerHairChoose);
      break;
    case ITEM_TYPE::comb:
      if (CombVersion() != 0) HairStrokes::ItemTowel(hair, mousePos, _typeChoice, _sortingLayerHairChoose);
      break;
    case ITEM_TYPE::scissors:
      // timeExit carries the stroke's timing from frame to frame; a true result means that the
      // falling hair should stop.
      if (HairStrokes::ScissorsHeld(timeExit, Time::deltaTime(), _effectleHolder)) StopHairDrop();
      break;
    default:
      if (IsShaping(_typeChoice) || IsColour(_typeChoice)) {
        // Static, so that the reference handed to SprayMist refers to a lasting empty list when
        // there is no GameReference.
        static const std::vector<Color> kNoColours;
        const GameReference* ref = GameReference::instance;
        HairStrokes::SprayMist(_effectleHolder ? _effectleHolder->growthParticleHandle : nullptr, _typeChoice,
                               ref ? ref->sprayColorList : kNoColours);
      }
      break;
  }
}

void GameController::StopTouchParticles() {
  if (!_effectleHolder) return;
  StopIfPlaying(_effectleHolder->touchParticleHandle);
  StopIfPlaying(_effectleHolder->growthParticleHandle);
}

void GameController::TouchUp() {
  // a press that began over a control stays ignored; one touch-down took runs its whole touch-up here,
  // wherever the finger is lifted (else the tool sound and the follower would stay on)
  if (!_pressAccepted) return;
  // Cleared first, so one press gets one release, even when Update ends it early because the visit
  // stopped.
  _pressAccepted = false;
  _sortingLayerHairChoose.clear();
  _isTouch = false;
  if (_mouseObject) _mouseObject->SetActive(false);
  StopTouchParticles();
  ReleaseTool();
}

void GameController::ReleaseTool() {
  const ITEM_TYPE tool = _typeChoice;
  if (tool == ITEM_TYPE::pickup_item) {
    DropAccessory();
    return;
  }
  // the sound this press started: a page turn during the press may have put the tool down already
  StopSound(_pressSound.empty() ? ToolSound(tool) : _pressSound.c_str());
  _pressSound.clear();
  // Stands in for the hair list when nobody is seated, so the loops below run zero times and need
  // no test for the customer.
  std::vector<Ref<HairController>> none;
  std::vector<Ref<HairController>>& hair = character ? character->hairList : none;
  switch (tool) {
    case ITEM_TYPE::water:
      HairStrokes::StopWater(_effectleHolder);
      break;
    case ITEM_TYPE::towel:
      // Every piece is reset, not only those near the finger, because a stroke may have passed
      // over many of them.
      for (HairController* h : hair)
        if (h) h->SetTowelFalse();
      break;
    case ITEM_TYPE::dryer:
      if (_playerParticle) {
        _playerParticle->Stop();
        _playerParticle->node()->SetActive(false);
      }
      for (HairController* h : hair)
        if (h) h->StopBlowAnim();
      break;
    case ITEM_TYPE::comb:
      if (CombVersion() != 0)
        for (HairController* h : hair)
          if (h) h->SetTowelFalse();
      break;
    case ITEM_TYPE::scissors:
      if (_effectleHolder && _effectleHolder->cutTrail) _effectleHolder->cutTrail->node()->SetActive(false);
      break;
    default:
      break;
  }
  // These are the tools that closed the eyes on press. The smile is followed by the normal face
  // 0.2 s later, and then blinking starts again.
  if (tool == ITEM_TYPE::shampoo || tool == ITEM_TYPE::water || tool == ITEM_TYPE::dryer)
    FaceReact(FACE_TYPE::smile, ACTION_TYPE::end_click);
  const int index = ItemUsedIndexOfTool(tool);
  if (index >= 0) itemUsed[static_cast<size_t>(index)] = true;
}

Node* GameController::SlotOf(ACCESSORIES_TYPE kind) const {
  return character ? character->GetSlotAccessory(kind) : nullptr;
}

void GameController::DropAccessory() {
  // The carry ends here whatever the outcome below, so the next press is not taken for another
  // carry.
  _typeChoice = ITEM_TYPE::NULL_;
  isHit = false;
  const auto kind = static_cast<ACCESSORIES_TYPE>(accTypeChoice);
  // every drop empties the follower: a carried piece (clothes too) never stays on the finger
  auto recycleChildren = [](Node* n) {
    if (!n) return;
    // The children are copied before recycling, since taking nodes out of the parent could disturb
    // a loop running over its own child list.
    std::vector<Node*> kids;
    for (const auto& c : n->children()) kids.push_back(c.get());
    for (Node* k : kids) Pool::Get().Recycle(k);
  };
  if (kind != ACCESSORIES_TYPE::clothes) {
    // TouchUp has already hidden the follower, but its position still tells where the piece was
    // let go.
    const Vector3 p = _mouseObject ? _mouseObject->localPosition() : Vector3{};
    const int index = ItemUsedIndexOf(kind);
    if (!IsInDropZone(kind, p.x, p.y)) {
      recycleChildren(_mouseObject);
      // A miss also takes off the piece of this kind that was worn before, so its flag is cleared
      // along with it.
      if (index >= 0) itemUsed[static_cast<size_t>(index)] = false;
      if (character) character->RemoveItem(kind);
      // Missing with the necklace during the tutorial brings the hand back and restarts that step.
      if (kind == ACCESSORIES_TYPE::necklace && isTutOn && isTutOn()) {
        if (onHand) onHand();
        if (restartAccessoryTut) restartAccessoryTut();
      }
    } else {
      Node* slot = SlotOf(kind);
      // The slot is emptied before the new piece is spawned, so the old and new pieces do not
      // overlap.
      recycleChildren(slot);
      recycleChildren(_mouseObject);
      if (slot && spawnAccessory) spawnAccessory(slot, kind, accIdChoice);
      SetHave(kind, true, accIdChoice);
      if (index >= 0) itemUsed[static_cast<size_t>(index)] = true;
      // the dropped piece is the worn one now: choosing it again in a bag takes it off
      dicItemUsed[kind] = accIdChoice;
      if (showReplayButtons) showReplayButtons();
    }
  } else {
    recycleChildren(_mouseObject);
  }
  FaceReact(Random::RangeInclusive(0, 1) == 1 ? FACE_TYPE::smile : FACE_TYPE::cringe, ACTION_TYPE::end_click);
}

// --- background, motions, effects -----------------------------------------------------------------------

void GameController::MoveBG() {
  if (!BG) return;
  // The old slide is dropped, but _bgPosX already holds its full target, so quick page turns add
  // up instead of losing distance.
  _bgTween.Kill();
  _bgTween = DOLocalMoveX(BG, _bgPosX, kBgSlideTime).SetEase(Ease::OutSine);
}

void GameController::MoveBGToLeft(int numPage) {
  _bgPosX += _distanceMoveX * static_cast<float>(numPage);
  MoveBG();
}

void GameController::MoveBGToRight(int numPage) {
  // With _offsetX at -8 and the bag layout, the page starts at x = 8 and the step is 2.75, so two
  // pages to the right end at 2.5.
  _bgPosX -= _distanceMoveX * static_cast<float>(numPage);
  MoveBG();
}

void GameController::ResetBGToFirstPage() {
  // Without this a slide still running would pull the background away from the first page again.
  _bgTween.Kill();
  _bgPosX = -_offsetX;
  if (BG) BG->SetPosition({_bgPosX, 0, 0});
}

void GameController::Sway(float sign) {
  auto swing = [](Node* n, float angle) {
    return Tweens::Sequence(n)
        .Append(DOLocalRotate(n, {0, 0, angle}, kSwayHalfTime))
        .Append(DOLocalRotate(n, {0, 0, 0}, kSwayHalfTime));
  };
  // Both swings are killed before new ones start, or two tweens would fight over one rotation.
  // Each swing ends at angle 0, so a sway cut short by the next still finishes upright. The full
  // motion takes 1 s.
  _swayRoot.Kill();
  _swayHead.Kill();
  _swayRoot = _swayHead = {};
  if (characterNode) _swayRoot = swing(characterNode, sign * kSwayRootAngle);
  if (character && character->head) _swayHead = swing(character->head->node(), sign * kSwayHeadAngle);
}

void GameController::AnimMoveLeft() {
  Sway(-1);
}

void GameController::AnimMoveRight() {
  Sway(1);
}

void GameController::MoveOutCharacter() {
  // Only moves the customer: she stays in the holder and in characterNode, so MoveInCharacter can
  // bring her back.
  if (characterNode) DOLocalJump(characterNode, kHopOut, kHopHeight, kHops, kHopTime);
}

void GameController::MoveInCharacter() {
  // The target is the holder's own origin, the place the customer leaves when she hops out.
  if (characterNode) DOLocalMove(characterNode, {0, 0, 0}, kHopTime).SetEase(Ease::InOutBack);
}

void GameController::MoveUpDownCharacterHolder(bool isUp) {
  if (!characterHolder) return;
  const Node* parent = characterHolder->parent();
  // The parent's height counts by its size alone: at y = -3 the raised holder sits at 3 + 2.5 =
  // 5.5, and the lowered one at 2.5.
  const float parentY = parent ? std::fabs(parent->localPosition().y) : 0;
  characterHolder->SetLocalPosition({0, isUp ? parentY + kHolderRestY : kHolderRestY, 0});
}

void GameController::ShowHideSnow(bool isShow) {
  if (snow1) snow1->SetActive(isShow);
  if (snow2) snow2->SetActive(isShow);
}

void GameController::ShowHideLeafHalloween(bool isShow) {
  if (leaf) leaf->SetActive(isShow);
}

void GameController::OnOffEmoji(bool isShow) {
  if (_effectleHolder && _effectleHolder->emoji) _effectleHolder->emoji->SetActive(isShow);
}

/*
 * Turns contact between the finger's trigger and one hair piece into a change of shape, dye or
 * length, reading the tool in hand from VisitState::current on each event. Entering applies a
 * machine or dye once, or arms the older comb; staying repeats the per-step tools; leaving closes
 * an older comb stroke. Cuts and growth change _hairLength, while strokes show _hairLengthTemp;
 * HairStrokes works on the same two fields, so they must stay in step. A new picture is always
 * loaded before the collider is sized from it.
 */
#include "styling/hair_controller.h"

#include <algorithm>
#include <cmath>

#include "core/define.h"
#include "core/game_reference.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/debug_log.h"
#include "engine/render/animation.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "services/cv_data.h"
#include "styling/foam.h"
#include "styling/hair_strokes.h"
#include "styling/visit_state.h"

using namespace engine;
using CorvaneSDK::CV_Data;

namespace {

// The collider hangs this share of the picture's height below the pivot.
constexpr float kHairPixelsPerUnit = 50;
constexpr float kColliderDrop = 0.7f;
// The older comb starts only once the finger has moved this far from where it entered.
constexpr float kCombStartDistance = 0.1f;
// Added on top of the length shown and not clamped, so a piece combed out to a rest length of 1 is
// left at 1.05. The next comb step brings it back within its rest length.
constexpr float kCombSpring = 0.05f;
constexpr float kExitTime = 0.3f;
// Lengths move in steps of 0.02 from decimal starts: a length within this of a bound counts as at it, so
// float rounding neither adds a cut below 0.3 nor stops growth short of 1.5.
constexpr float kLengthSlack = 1e-4f;

// Relies on color_0 to color_11 being consecutive in the enum; the dye id is later taken by
// subtracting color_0.
bool IsColourTool(ITEM_TYPE t) {
  return t >= ITEM_TYPE::color_0 && t <= ITEM_TYPE::color_11;
}

// Picture size in world units: its pixels at 50 per unit. A picture drawn at a higher resolution carries a
// content scale, and its size counts in content pixels (the coarser ones).
Vector2 PictureUnits(const Sprite& s) {
  // Without a texture or a positive content scale the pixels count as they are. A picture 400
  // pixels wide at scale 2 gives 400 / 2 / 50 = 4 units.
  const float scale = s.texture && s.texture->contentScale > 0 ? s.texture->contentScale : 1.0f;
  return {s.rect.width / scale / kHairPixelsPerUnit, s.rect.height / scale / kHairPixelsPerUnit};
}

}  // namespace

int HairController::FamilyOf(HAIR_TYPE t) {
  switch (t) {
    case HAIR_TYPE::cong:
      return 0;
    case HAIR_TYPE::xu:
      return 1;
    case HAIR_TYPE::thang:
      return 2;
    case HAIR_TYPE::xoan1:
      return 3;
    case HAIR_TYPE::xoan2:
      return 4;
  }
  // Reached only by a value outside the enum, which is treated as thang.
  return 2;
}

// Each family owns three consecutive indexes, so the remainder carries the length class over.
// Index 7 (family 2, class 1) reshaped to xoan1 becomes 3 * 3 + 1 = 10.
int HairController::IndexForType(int hairIndex, HAIR_TYPE hairType) {
  if (hairIndex < 0 || hairIndex > 14) return hairIndex;
  return 3 * FamilyOf(hairType) + hairIndex % 3;
}

// `shape` is left untouched when the result is false, so callers must test the result before
// reading it.
bool HairController::ShapeOfTool(ITEM_TYPE tool, HAIR_TYPE& shape) {
  switch (tool) {
    case ITEM_TYPE::dap_xu_1:
      shape = HAIR_TYPE::xu;
      return true;
    case ITEM_TYPE::dap_xu_2:
      shape = HAIR_TYPE::cong;
      return true;
    case ITEM_TYPE::ep_thang:
      shape = HAIR_TYPE::thang;
      return true;
    case ITEM_TYPE::xoan_1:
      shape = HAIR_TYPE::xoan1;
      return true;
    case ITEM_TYPE::xoan_2:
      shape = HAIR_TYPE::xoan2;
      return true;
    default:
      return false;
  }
}

// A finger straight below the root gives 90 - 90 = 0, the piece's natural hang; a finger level
// with it on the right gives 180 - 90 = 90, which swings the piece to the right.
float HairController::AngleTowardsFinger(Vector3 rootPos, Vector3 finger) {
  return std::atan2(rootPos.y - finger.y, rootPos.x - finger.x) * kRad2Deg - 90.0f;
}

int HairController::NearAboveOrder(float distance) {
  return HairStrokes::NearAboveOrder(distance);
}

bool HairController::IsFinger(const Collider2D* other) {
  return other && other->node()->tag == "Player";
}

void HairController::Awake() {
  if (_hairSpr) _sortingLayerHair = _hairSpr->sortingLayerName;
}

void HairController::Start() {
  Init();
}

void HairController::Init() {
  if (!_hairSpr) return;
  if (_hairSpr->sprite) {
    // The scene's picture decides the index. If no style name matches, the index already set on
    // the component is used.
    for (int i = 0; i <= 14; ++i)
      if (_hairSpr->sprite->name == HairStyleName(i)) {
        _hairIndex = i;
        break;
      }
  }
  LoadPicture();
  // The scale set in the scene is taken as the rest length, so calling this again in mid-stroke
  // would make the stroke's length permanent.
  _hairLength = _hairLengthTemp = _hairSpr->node()->localScale().y;
  _isComb = false;
  ChangeCollider();
}

// Reads the colour and index fields, so callers set the new value first and put the old one back
// on false. The sprite is replaced only after a successful load.
bool HairController::LoadPicture() {
  if (!_hairSpr) return false;
  auto picture = Resources::Load<Sprite>(GameReference::HairPath(_hairColor, _hairIndex));
  if (!picture) {
    Debug::LogWarning("Hair piece " + node()->Path() + ": no picture " +
                      GameReference::HairPath(_hairColor, _hairIndex) + ", keeping the old one");
    return false;
  }
  _hairSpr->sprite = picture;
  return true;
}

void HairController::ChangeCollider() {
  if (!col || !_hairSpr || !_hairSpr->sprite) return;
  const Vector2 size = PictureUnits(*_hairSpr->sprite);
  // A picture of 2 by 4 units gets an offset of -2.8, so the touch area runs from 0.8 to 4.8 units
  // below the pivot, before the node's scale.
  col->SetSize(size);
  col->SetOffset({0, -kColliderDrop * size.y});
}

void HairController::ChangeHairType(HAIR_TYPE hairType) {
  const int before = _hairIndex;
  _hairIndex = IndexForType(_hairIndex, hairType);
  // The piece already has this shape, so nothing is reloaded.
  if (_hairIndex == before) return;
  if (!LoadPicture()) {
    _hairIndex = before;  // the picture shown stays the truth
    return;
  }
  ChangeCollider();
}

void HairController::ChangeHairColor(int hairColor) {
  const int before = _hairColor;
  _hairColor = hairColor;
  if (!LoadPicture()) {
    _hairColor = before;
    return;
  }
  // a dye in the middle of a drag keeps the length the drag shows
  Node* picture = _hairSpr->node();
  const Vector3 s = picture->localScale();
  picture->SetLocalScale({s.x, _hairLengthTemp, s.z});
  ChangeCollider();
}

void HairController::SetLengthShown(float length) {
  _hairLengthTemp = length;
  if (_hairSpr) _hairSpr->node()->SetLocalScale({1, length, 1});
}

void HairController::StopBlowAnim() {
  if (blowAnim && blowAnim->isPlaying()) blowAnim->Stop();
}

// Puts only the rest length on the picture and keeps its x and z scale. It does not touch
// _hairLengthTemp, so callers set that themselves.
void HairController::SetRestScaleY() {
  if (!_hairSpr) return;
  Node* picture = _hairSpr->node();
  const Vector3 s = picture->localScale();
  picture->SetLocalScale({s.x, _hairLength, s.z});
}

void HairController::OnTriggerEnter2D(Collider2D* other) {
  VisitState* visit = VisitState::current;
  if (!visit || !IsFinger(other)) return;
  const ITEM_TYPE tool = visit->_typeChoice;
  HAIR_TYPE shape;
  if (tool == ITEM_TYPE::comb) {
    _isComb = true;
    // The older comb measures its start distance from here, so a mere touch does not snap the
    // piece to the finger.
    _touchPos = visit->mousePos;
  } else if (ShapeOfTool(tool, shape)) {
    ChangeHairType(shape);
  } else if (IsColourTool(tool)) {
    ChangeHairColor(static_cast<int>(tool) - static_cast<int>(ITEM_TYPE::color_0));
  }
}

void HairController::OnTriggerStay2D(Collider2D* other) {
  VisitState* visit = VisitState::current;
  if (!visit || !IsFinger(other)) return;
  switch (visit->_typeChoice) {
    case ITEM_TYPE::shampoo:
      ItemShampoo();
      break;
    case ITEM_TYPE::comb:
      if (CV_Data::GetIntData("item_comb_version") == 0) {
        if (_isComb && Vector3::Distance(visit->mousePos, _touchPos) > kCombStartDistance) ItemComb();
      } else {
        // The newer comb only marks the piece. HairStrokes::ItemTowel moves it, and the mark
        // outlasts the contact until SetTowelFalse clears it.
        _isTowel = true;
      }
      break;
    case ITEM_TYPE::towel:
      _isTowel = true;
      break;
    case ITEM_TYPE::scissors:
      ItemScissorsAction();
      break;
    case ITEM_TYPE::hair_growth:
      ItemGrowthHair();
      break;
    default:
      break;
  }
}

void HairController::OnTriggerExit2D(Collider2D* other) {
  VisitState* visit = VisitState::current;
  if (!visit || !IsFinger(other)) return;
  // Set for whatever tool is in hand, before the comb test below can return.
  visit->timeExit = kExitTime;
  if (visit->_typeChoice != ITEM_TYPE::comb || CV_Data::GetIntData("item_comb_hair_version") != 0) return;
  // the piece springs a little past where the comb left it
  SetLengthShown(_hairLengthTemp + kCombSpring);
  if (root) root->SetEulerAngles({0, 0, AngleTowardsFinger(root->position(), visit->mousePos)});
  // Uses the distance of the last comb step, not one measured at the exit.
  if (_hairSpr) _hairSpr->sortingOrder = NearAboveOrder(_distance);
  _isComb = false;
}

void HairController::ItemShampoo() {
  VisitState* visit = VisitState::current;
  if (!visit || visit->_typeChoice != ITEM_TYPE::shampoo) return;
  MakeFoam(*visit);
}

void HairController::ItemComb() {
  VisitState* visit = VisitState::current;
  if (!visit || !root || !_hairSpr || !_hairSpr->sprite) return;
  const Vector3 rootPos = root->position();
  // Measured in the plane, so a difference in z between finger and root does not lengthen the
  // piece.
  _distance = Vector2::Distance(Vector2(visit->mousePos), Vector2(rootPos));
  const float reach = PictureUnits(*_hairSpr->sprite).y;
  // The scale that makes the picture just reach the finger: 2 units away on a picture 4 units high
  // gives 0.5. A picture without height falls back to the rest length.
  float length = reach > 0 ? _distance / reach : _hairLength;
  // The rest length is applied last, so it wins over minLength and combing never stretches a piece
  // beyond it.
  length = std::min(std::max(length, Define::minLength), _hairLength);
  SetLengthShown(length);
  root->SetEulerAngles({0, 0, AngleTowardsFinger(rootPos, visit->mousePos)});
  _hairSpr->sortingOrder = NearAboveOrder(_distance);
}

void HairController::ItemScissorsAction() {
  // Leaving here also skips the falling hair, so a piece at its shortest sheds none. This runs on
  // each physics step of contact, so holding the scissors keeps cutting.
  if (_hairLength <= Define::minLength + kLengthSlack) return;
  if (VisitState* visit = VisitState::current) visit->ShowHairDrop(_hairColor, true);
  _hairLength -= Define::cutstep;
  _hairLengthTemp = _hairLength;
  SetRestScaleY();
}

void HairController::ItemGrowthHair() {
  if (_hairLength >= Define::maxLength - kLengthSlack) return;
  _hairLength += Define::growthstep;
  // Both lengths are set together, which drops any shortening left by a comb or towel stroke.
  _hairLengthTemp = _hairLength;
  SetRestScaleY();
}

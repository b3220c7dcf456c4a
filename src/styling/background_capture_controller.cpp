/*
 * Shows a photo backdrop through one of two sprite masks and slides its picture into place. The
 * template builds two masks and a Background node with a Picture child, all hidden by Reset.
 * ShowBackground opens the stage mask and starts the slide, ChangeBackgroundSprite swaps the
 * picture and slides again, and ChangeBackgroundToCaptureMode trades the stage mask for the
 * photo-wide one. The slide moves Picture while the enlargement scales Background, so the two do
 * not disturb each other.
 */
#include "styling/background_capture_controller.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/node_tweens.h"
#include "styling/char_controller.h"

using namespace engine;

namespace {

// The backdrop draws just over the photo room, and its masks touch nothing else.
constexpr const char* kLayer = "Background";
constexpr int kRoomOrder = 5;
// Must stay within the masks' order range, which ends at this value; outside it the masks would no
// longer apply to the backdrop.
constexpr int kBackdropOrder = 6;
constexpr const char* kFirstBackdrop = "Background/photoRoomTheme01";
constexpr const char* kMaskPixel = "UI/Common/pixelWhite";
// The photo room's stage opening (world units around the customer's root) and the whole photo, with room
// for wide screens.
constexpr Vector3 kStageCentre{0.01f, 1.22f, 0};
constexpr Vector2 kStageSize{9.0f, 12.85f};
constexpr Vector2 kPhotoSize{14.0f, 22.0f};
constexpr float kSlideTime = 1;
constexpr float kCaptureScale = 1.1f;

Node* Mask(const char* name, Node* parent, Vector3 centre, Vector2 size) {
  Node* n = Node::Create(name, parent);
  auto* mask = n->AddComponent<SpriteMask>();
  mask->sprite = Resources::Load<Sprite>(kMaskPixel);
  mask->isCustomRangeActive = true;
  mask->backSortingLayerName = kLayer;
  mask->backSortingOrder = kRoomOrder;
  mask->frontSortingLayerName = kLayer;
  mask->frontSortingOrder = kBackdropOrder;
  // The scale is the wanted size divided by the picture's own size: a picture 0.5 units wide needs
  // a scale of 18 to span 9 units. If the picture is missing, a size of 1 by 1 keeps the division
  // valid.
  const Vector2 unit = mask->sprite ? mask->sprite->size() : Vector2{1, 1};
  n->SetLocalPosition(centre);
  n->SetLocalScale({size.x / unit.x, size.y / unit.y, 1});
  n->SetActive(false);
  return n;
}

Node* BuildBackdrop(Node* parent) {
  Node* root = Node::Create("PhotoBackground", parent);
  auto* c = root->AddComponent<BackgroundCaptureController>();
  c->_maskPhotoRoom = Mask("MaskPhotoRoom", root, kStageCentre, kStageSize);
  c->_maskCapture = Mask("MaskCapture", root, {0, 0, 0}, kPhotoSize);
  c->_background = Node::Create("Background", root);
  Node* picture = Node::Create("Picture", c->_background);
  auto* sr = picture->AddComponent<SpriteRenderer>();
  sr->sprite = BackgroundCaptureController::FirstBackdrop();
  sr->sortingLayerName = kLayer;
  sr->sortingOrder = kBackdropOrder;
  sr->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  c->_backgroundSprite = sr;
  c->Reset();
  return root;
}

}  // namespace

std::shared_ptr<Sprite> BackgroundCaptureController::FirstBackdrop() {
  return Resources::LoadSpriteLater(kFirstBackdrop);
}

std::shared_ptr<Prefab> BackgroundCaptureController::RegisterTemplate() {
  // Looked up first, so repeated calls return the registered template instead of registering it
  // again.
  if (auto p = PrefabRegistry::Get().Find(kTemplatePath)) return p;
  return PrefabRegistry::Get().Register(kTemplatePath, BuildBackdrop);
}

BackgroundCaptureController* BackgroundCaptureController::Of(const CharController* customer) {
  return customer && customer->bgCapture ? customer->bgCapture->GetComponent<BackgroundCaptureController>()
                                         : nullptr;
}

void BackgroundCaptureController::OnDestroy() {
  // A running slide would otherwise go on moving a node that is being destroyed.
  _slide.Kill();
}

void BackgroundCaptureController::Init() {
  Reset();
}

// Hides everything and undoes the capture scale. The chosen picture and its position stay; SlideIn
// sets the position anew at the next showing.
void BackgroundCaptureController::Reset() {
  _slide.Kill();
  if (_maskCapture) _maskCapture->SetActive(false);
  if (_maskPhotoRoom) _maskPhotoRoom->SetActive(false);
  if (_background) {
    _background->SetActive(false);
    _background->SetLocalScale({1, 1, 1});
  }
}

void BackgroundCaptureController::SlideIn() {
  // The old slide ends first, or two tweens would pull the same node when backdrops are changed
  // quickly. Each slide starts again from _startPos, by default 13.63 units up, and takes one
  // second.
  _slide.Kill();
  Node* picture = _backgroundSprite ? _backgroundSprite->node() : nullptr;
  if (!picture) return;
  picture->SetLocalPosition(_startPos);
  _slide = DOLocalMove(picture, _endPos, kSlideTime);
}

void BackgroundCaptureController::ShowBackground() {
  if (_maskPhotoRoom) _maskPhotoRoom->SetActive(true);
  if (_background) _background->SetActive(true);
  SlideIn();
}

void BackgroundCaptureController::ChangeBackgroundSprite(std::shared_ptr<Sprite> spr) {
  if (_backgroundSprite) _backgroundSprite->sprite = std::move(spr);
  SlideIn();
}

void BackgroundCaptureController::ChangeBackgroundToCaptureMode() {
  // Only one mask is open at a time: the 9 by 12.85 stage gives way to the 14 by 22 photo area.
  // The scale of 1.1 lasts until Reset.
  if (_maskPhotoRoom) _maskPhotoRoom->SetActive(false);
  if (_maskCapture) _maskCapture->SetActive(true);
  if (_background) _background->SetLocalScale({kCaptureScale, kCaptureScale, kCaptureScale});
}

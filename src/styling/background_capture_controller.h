// The photo backdrop behind the customer: hidden while she is styled, slid
// in from above into the photo room's stage when the photo step opens,
// swapped when the player picks another backdrop, and shown over the whole
// photo (a little larger) when the picture is taken.
#pragma once
#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class Node;
class SpriteRenderer;
struct Prefab;
struct Sprite;
}  // namespace engine

class BackgroundCaptureController : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/PhotoBackground";

  engine::Node* _maskCapture = nullptr;
  engine::Node* _maskPhotoRoom = nullptr;
  engine::Node* _background = nullptr;
  engine::SpriteRenderer* _backgroundSprite = nullptr;
  engine::Vector3 _startPos{0, 13.63f, 0};
  engine::Vector3 _endPos{0, 0, 0};

  /// The backdrop every customer starts with; its pixels are decoded at its first draw, at the photo.
  static std::shared_ptr<engine::Sprite> FirstBackdrop();
  /// Registers the backdrop template once and returns it.
  static std::shared_ptr<engine::Prefab> RegisterTemplate();
  /// The backdrop spawned under a customer (her `bgCapture`), or null.
  static BackgroundCaptureController* Of(const class CharController* customer);

  void Init();
  void Reset();
  void ShowBackground();
  void ChangeBackgroundSprite(std::shared_ptr<engine::Sprite> spr);
  void ChangeBackgroundToCaptureMode();

  void OnDestroy() override;

 private:
  void SlideIn();
  engine::TweenHandle _slide;
};

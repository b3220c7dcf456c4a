// A bar that shows the heart wallet. While active it follows every change
// of the wallet, so a bar that was hidden while hearts came or went shows
// the right amount the moment it is shown again. The end screen has one,
// the decoration screen another.
#pragma once
#include "engine/bus/disposables.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class HeartBarController : public engine::Component {
 public:
  /// Builds a bar (background, heart picture, count) at `pos` from the top-right corner of `parent`.
  static HeartBarController* Build(engine::Node* parent, engine::Vector2 pos);

  engine::Node* _objImgHeart = nullptr;
  engine::Text* _txtHeart = nullptr;
  engine::SequenceHandle _jumpHeartSeq;

  /// Where flying hearts land.
  engine::Node* ObjImgHeart() const { return _objImgHeart; }
  void Show();
  void Hide();
  /// A short bounce: up to 1.2 and back over 0.2 s (a running bounce is cut short).
  void JumpHeartBar();
  /// The count = the wallet now.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Disposables _disposables;
};

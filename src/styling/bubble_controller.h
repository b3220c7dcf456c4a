// One foam bubble. It lives under the customer's bubble holder from its
// spawn until a tool wipes it (shrink, then back to the pool) or the dryer
// blows it away (gone 2 s after the dryer first reached it). Bubbles are
// pooled, so Init and the pop-in reset everything a past life left.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
struct Prefab;
struct Sprite;
}  // namespace engine

class BubbleController : public engine::Component {
 public:
  /// Resource path of the bubble template.
  static constexpr const char* kTemplatePath = "Prefabs/Bubble";
  /// Registers the bubble template (five pictures from "Effects/Bubble/bubble1".."bubble5").
  static std::shared_ptr<engine::Prefab> RegisterTemplate();

  /// The five bubble pictures, 0-4.
  std::vector<std::shared_ptr<engine::Sprite>> _bubbleSprList;
  engine::SpriteRenderer* _bubbleRenderer = nullptr;
  /// Last dryer direction (unit vector from the finger's side).
  engine::Vector3 _vectorDryer{};
  /// On its way out: shrinking, or removed.
  bool _isHide = false;

  /// A fresh life with picture `target` (0-4).
  void Init(int target);
  /// Shrinks to nothing over 0.3 s and goes back to the pool; nothing when already on its way out.
  void TinyBubble();
  /// Routine: back to the pool after 2 s.
  engine::Routine HideBubble();

  void Update() override;
  /// Recycled or destroyed: the last life's routines and tweens end here.
  void OnDisable() override;

 private:
  engine::Routine Shrink();
  bool _blownAway = false;
};

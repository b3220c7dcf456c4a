// The photo's score label. It is taken from the pool for each photo and,
// 15 s after it came up, shrinks away and goes back to the pool by itself.
#pragma once
#include <memory>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace engine {
class Node;
class Text;
struct Prefab;
}  // namespace engine

class ScorePictureController : public engine::Component {
 public:
  /// Resource path of the label template.
  static constexpr const char* kTemplatePath = "Prefabs/ScoreUI";
  static constexpr float kShowFor = 15;
  static constexpr float kShrinkTime = 0.5f;
  static constexpr float kShrinkTo = 0.1f;
  /// Registers the label template (again is harmless) and returns it.
  static std::shared_ptr<engine::Prefab> RegisterTemplate();

  /// The number.
  engine::Text* score = nullptr;

  void OnEnable() override;

 private:
  engine::Routine ShrinkLater();
};

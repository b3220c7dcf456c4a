// One tool button on a picker page. Tapping it puts its tool in the
// player's hand: the picture lifts, the shadow shrinks, a click plays and
// the photo score rises a little. Its pictures follow the tool set in use.
// Calls up to the picker and the lessons go through `hooks`, which the
// picker fills when it wakes.
#pragma once
#include <functional>
#include <string>

#include "core/enums.h"
#include "engine/bus/disposables.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class Animation;
class Button;
class Image;
}  // namespace engine

class ItemController : public engine::Component {
 public:
  /// Canvas units the picture rises when the tool is taken; seconds of the lift and of the drop.
  static constexpr float kLiftY = 225;
  static constexpr float kLiftTime = 0.5f;
  static constexpr float kShadowScale = 0.5f;

  /// What the buttons ask of the layers above them; empty entries do nothing.
  struct Hooks {
    /// Every tool button back to rest (the picker's BackAllItemToNormal).
    std::function<void()> backAllItemToNormal;
    /// The tool lesson's step, and its advance.
    std::function<int()> itemTutStep;
    std::function<void()> playItemTut;
    /// Hides the picker's "new" mark of braider 0 (`xoan_1`) or 1 (`xoan_2`).
    std::function<void(int)> hideBraidNewMark;
    /// The tool set in use (0-based); none: the first.
    std::function<int()> currentToolSet;
  };
  static Hooks hooks;

  ITEM_TYPE type = ITEM_TYPE::NULL_;
  engine::Image* spr = nullptr;
  engine::Image* sprShadow = nullptr;
  bool isChoice = false;
  /// Played on the chosen tool (a gentle wiggle).
  engine::Animation* anim = nullptr;
  engine::SequenceHandle mySequence;
  engine::Button* thisBtn = nullptr;
  engine::Disposables _disposables;

  void OnClickItem();
  void BackToNormal();
  /// Pictures of tool set `id` (0-based).
  void ChangeTool(int id);
  /// Resource names for set number `n` (id + 1); empty for a type without a picture.
  std::string GetToolName(int n) const;
  std::string GetToolShadowName(int n) const;
  static std::string ToolName(ITEM_TYPE type, int n);
  static std::string ToolShadowName(ITEM_TYPE type, int n);
  /// Resource folder of tool set `n`.
  static std::string ToolFolder(int n);
  /// The analytics event of taking a tool; empty for none.
  static std::string ToolEvent(ITEM_TYPE type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnToolSetChanged(int id);
  void Lift(float y, float shadow);
  bool _started = false;
};

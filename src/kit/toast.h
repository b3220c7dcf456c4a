// A short message that pops up at the centre of the persistent canvas,
// rises and fades away. Made from the toast template by UIManager.
#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class Toast : public engine::Component {
 public:
  /// Set when the template is built; not owned.
  engine::Text* _text = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;

  /// Seconds from appearing to being destroyed (UIManager destroys it).
  static constexpr float kLifetime = 2.1f;
  /// Canvas units the toast rises while it shows.
  static constexpr float kRise = 200;

  /// Puts `message` in the text and plays the pop, rise and fade.
  void ShowToast(const std::string& message);
};

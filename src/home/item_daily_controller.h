// One cell of the daily reward calendar: its title ("Day N" or "Today"),
// the theme's title bar and background, and the claimed overlay.
#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class DailyUIController;

class ItemDailyController : public engine::Component {
 public:
  // Set when the popup is built; not owned.
  int id = 0;
  engine::Text* title = nullptr;
  engine::Image* titleBar = nullptr;
  engine::Image* bg = nullptr;
  engine::Node* completeLayer = nullptr;
  engine::Node* tick = nullptr;
  DailyUIController* owner = nullptr;
  std::string todayText = "Today";

  /// Fills the cell: title, the theme's pictures (the seventh cell keeps its own look), claimed overlay.
  void Init(int id, bool isToday);
};

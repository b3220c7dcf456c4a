// One box of the background chooser at the photo step: the backdrop's
// picture, a lock while the daily reward holds it back and a "new" mark
// until first chosen. A tap puts the backdrop behind the customer.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class BGBagController;

class ItemBagBgController : public engine::Component {
 public:
  engine::Image* imageDes = nullptr;
  engine::Node* lockBubble = nullptr;
  engine::Node* lockImage = nullptr;
  engine::Node* newImage = nullptr;
  int id = -1;
  bool isDailyLock = false;
  bool isNew = false;
  /// The chooser this box belongs to (it closes after a choice).
  BGBagController* chooser = nullptr;

  void Init(int id, bool isLock);
  void OnClickItem();
  int GetItemBgId() const { return id; }
};

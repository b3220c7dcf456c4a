// One box in an accessory bag (or in an always-open box of the box layout):
// the item's picture, a lock while the daily reward still holds it back and
// a "new" mark until the player first chooses it. A tap puts the item on the
// customer through the picker.
#pragma once
#include <functional>
#include <vector>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class ItemBagController : public engine::Component {
 public:
  engine::Image* imageDes = nullptr;
  int id = -1;
  ACCESSORIES_TYPE accType = ACCESSORIES_TYPE::glasses;
  engine::Node* lockBubble = nullptr;
  engine::Node* lockImage = nullptr;
  engine::Node* newImage = nullptr;
  bool isDailyLock = false;
  bool isNew = false;

  /// What the screens above do for every box; empty entries do nothing.
  struct Hooks {
    /// The gameplay screen's notice that a held-back item comes with the daily reward.
    std::function<void()> showDailyNotice;
  };
  static Hooks hooks;

  void Init(int id, int type, bool isLock);
  void OnClickItem();
  /// Whether `id` is in the kind's new list.
  bool IsNewItem() const;

  /// Writes -1 over the first `id` in `list`; false when it is not there.
  static bool ClearFirst(std::vector<int>& list, int id);
  /// Plays the sound of a choice ("Acc1" or "Acc2" at random).
  static void PlayChoiceSound();
  /// Plays the sound of a refused tap and shows the daily notice.
  static void RefuseLocked();
};

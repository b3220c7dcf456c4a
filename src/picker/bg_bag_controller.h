// The background chooser of the photo step: a bag (or an always-open row)
// of backdrop boxes in a fixed order, a "new" mark on the closed bag, a
// pointing hand until dismissed, and the button that takes the photo.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class Node;
struct Prefab;
}  // namespace engine

class ItemBagBgController;

class BGBagController : public engine::Component {
 public:
  /// The chooser that is up; refreshed when the daily reward releases a backdrop.
  static BGBagController* Instance;

  /// The popup of the bag layout; none when the row is always open.
  engine::Node* bag = nullptr;
  engine::Node* content = nullptr;
  std::shared_ptr<engine::Prefab> boxTemplate;
  engine::Node* btnZoneExtend = nullptr;
  engine::Node* handAnim = nullptr;
  engine::Node* imgNewBg = nullptr;
  bool isOpenBag = false;
  engine::SequenceHandle bagSequence;
  std::vector<ItemBagBgController*> listItemBag;

  /// The photo step (the gameplay screen's capture); empty: the button only plays its sound.
  std::function<void()> onCapture;

  /// The backdrop ids in the order their boxes are made.
  static const std::vector<int>& BackgroundOrder();
  /// The ids as shown, after the two boxes are moved into place.
  static std::vector<int> DisplayOrder();

  void Init();
  void OnClickBgBag();
  void HideBag();
  void CheckBgNew();
  void LoadItemsInBag();
  void OffHandBag();
  void OnClickCapture();

  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowAnim();
  void HideAnim();
  bool HandDismissed() const;
};

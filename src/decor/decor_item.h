// One cell of a decoration tab: the preview, the tick on the item in use,
// the price bubble (hearts or a video) and the "new" badge. A tap uses,
// buys or unlocks the item by the shop's rules.
#pragma once
#include <string>

#include "core/enums.h"
#include "decor/config_data_manager.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class DataManager;

class DecorItem : public engine::Component {
 public:
  DecorIndex category = DecorIndex::BG;
  engine::Image* _imgIcon = nullptr;
  engine::Node* _objBubble = nullptr;
  engine::Node* _objTick = nullptr;
  engine::Node* _objHeartBar = nullptr;
  engine::Node* _objAdsBar = nullptr;
  engine::Text* txtHeart = nullptr;
  engine::Node* _objNew = nullptr;
  DecorConfigData _configData;

  void Init(const DecorConfigData& row);
  void RefreshUI();
  void OnClick();
  void WatchAdsToUnlock();
  void SpendHeartToUnlock();
  void UseDecor();
  void Show();
  void Hide();

  /// Builds a cell under `parent` (its button calls OnClick).
  static DecorItem* Build(engine::Node* parent, const std::string& name, DecorIndex category);

 private:
  static DataManager* Data();
};

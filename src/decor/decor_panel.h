// One tab's grid of cells, rebuilt each time the tab opens. While shown it
// follows its category's change message and refreshes every cell.
#pragma once
#include <vector>

#include "core/enums.h"
#include "engine/bus/disposables.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}
class DecorItem;
class DecorLayerController;

class DecorPanel : public engine::Component {
 public:
  DecorIndex category = DecorIndex::BG;
  engine::Node* _tranItemHolder = nullptr;
  std::vector<DecorItem*> _listItem;
  DecorLayerController* _decorLayerController = nullptr;

  void Init(DecorLayerController* screen);
  void ResetData();
  void InitItem();
  void Show();
  void Hide();
  void RefreshAll();
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Disposables _disposables;
};

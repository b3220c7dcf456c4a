// The notice dot on the gameplay screen's decoration button: shown while
// some heart-priced item not yet owned is affordable.
#pragma once
#include "engine/bus/disposables.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

class BtnDecorController : public engine::Component {
 public:
  engine::Node* _objNoti = nullptr;
  bool CanBuyDecor() const;
  /// Shows the dot exactly when CanBuyDecor.
  void Check();
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Disposables _disposables;
};

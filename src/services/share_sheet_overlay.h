// The desktop share sheet: a panel over the game listing the share targets
// and a cancel button. Picking a target or cancelling closes it; if it
// goes away otherwise, that counts as cancelled, so the share always gets
// its answer.
//
// Nodes: ShareSheet/Backdrop/Panel/{Title, Target0.., btnCancel}.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/services/share_service.h"
#include "engine/scene/component.h"

namespace CorvaneSDK {

class ShareSheetOverlay : public engine::Component {
 public:
  /// Builds the sheet; `picked` gets the target's index, or -1 for cancel.
  static ShareSheetOverlay* Open(const engine::ShareRequest& request, const std::vector<std::string>& targets,
                                 std::function<void(int)> picked);
  /// Reports once, then the sheet closes.
  void Pick(int index);

  void OnDestroy() override;

 private:
  std::function<void(int)> _picked;
  bool _done = false;
};

class ShareSheetOverlayPresenter : public engine::IShareSheetPresenter {
 public:
  bool Present(const engine::ShareRequest& request, const std::vector<std::string>& targets,
               std::function<void(int picked)> picked) override;
};

}  // namespace CorvaneSDK

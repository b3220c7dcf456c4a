// The decoration screen over the salon: four category tabs and their grids
// of cells. Opening walks the customer out and slides the furniture, the
// picker and the wall up out of the way; closing brings them back.
#pragma once
#include <array>
#include <functional>

#include "core/enums.h"
#include "engine/bus/disposables.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class DecorPanel;
class GamePlayUIController;

class DecorLayerController : public engine::Component {
 public:
  /// Canvas units everything slides by while the screen is open.
  static constexpr float kSlide = 350;

  DecorPanel* _decorBackgroundPanel = nullptr;
  DecorPanel* _decorTablePanel = nullptr;
  DecorPanel* _decorChairPanel = nullptr;
  DecorPanel* _decorToolPanel = nullptr;
  /// The four tabs by DecorIndex; child 0 the line, child 1 the tab face.
  std::array<engine::Node*, 4> _listObjButton{};
  std::string sprButtonBuild = "UI/Decor/decorTabBuild";
  std::string sprButtonNotBuild = "UI/Decor/decorTabNotBuild";
  std::string _sprLineGreen = "UI/Decor/decorLineGreen";
  std::string _sprLineBlue = "UI/Decor/decorLineBlue";
  engine::Node* _objBtnBack = nullptr;
  engine::Node* _objHeartBar = nullptr;
  engine::Text* _txtHeart = nullptr;
  GamePlayUIController* gameplay = nullptr;

  /// The salon furniture holder's slide (set by the shell; it lives above this layer).
  struct Hooks {
    std::function<void(float)> moveFurnitureUp;
    std::function<void()> moveFurnitureDown;
  } hooks;

  void Init();
  void ResetData();
  void Show();
  void Hide();
  void ResetDecorPanel();
  void ResetBtnBuild(bool isAnim);
  void UpdateStateButtonBuild(DecorIndex decorIndex, bool isBuild, bool isAnim);
  void ShowDecorBackgroundPanel();
  void OnClickBtnDecorBackground();
  void OnClickBtnDecorTable();
  void OnClickBtnDecorChair();
  void OnClickBtnDecorTool();
  void OnClickBtnBack();
  /// True from Show until the screen is deactivated at the end of Hide.
  bool IsShowing() const;

  void OnEnable() override;
  void OnDisable() override;

  DecorPanel* PanelFor(DecorIndex index) const;

 private:
  void OnTab(DecorIndex index, const char* event);
  void ZoomControls(const char* state);
  void RefreshHeart();
  /// Runs `fn` after `seconds` even if the screen is deactivated meanwhile (nothing once it is freed).
  void After(float seconds, std::function<void(DecorLayerController&)> fn);
  engine::Disposables _disposables;
};

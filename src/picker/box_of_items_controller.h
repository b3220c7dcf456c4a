// The decorated frame around accessory boxes: its picture follows the tool
// set bought in the decoration screen, and two arrows say which way the
// boxes scroll on.
#pragma once
#include <string>

#include "engine/bus/disposables.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class ScrollRect;
}  // namespace engine

class BoxOfItemsController : public engine::Component {
 public:
  engine::ScrollRect* scrollRectBox = nullptr;
  engine::Image* imgLeft = nullptr;
  engine::Image* imgRight = nullptr;
  engine::Image* imgBox = nullptr;

  /// The frame picture of tool set `id`.
  static std::string BoxPicturePath(int id);
  /// Shows the arrows for a horizontal scroll place (0 at the left end, 1 at the right end).
  void ShowArrows(float horizontal);
  void SetToolSet(int id);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Disposables _disposables;
};

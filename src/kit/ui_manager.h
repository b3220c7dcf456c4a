// The persistent canvas that survives scene changes and carries the toast
// messages. Toasts closer together than 0.6 s of real time are dropped,
// not queued, so a burst of refusals shows one message.
#pragma once
#include <memory>
#include <string>

#include "core/singleton.h"

namespace engine {
class Canvas;
struct Prefab;
}  // namespace engine

class UIManager : public Singleton<UIManager> {
 public:
  /// Name of the object made for the instance when none is in the scenes.
  static constexpr const char* kNodeName = "UIManager";
  /// The toast template ("Prefabs/Toast" unless set before the manager wakes).
  std::shared_ptr<engine::Prefab> _toast;
  /// False for 0.6 s of real time after a toast was shown.
  bool _allowToast = true;

  /// Real seconds during which a second toast is dropped.
  static constexpr float kToastGap = 0.6f;

  /// The persistent canvas (on this node).
  engine::Canvas* canvas() const { return _canvas; }
  /// Refits the persistent canvas to the screen after the scene change; interface canvases draw over the
  /// main camera's picture, so this is all "rendering with the main camera" takes here.
  void SetCameraToCanvas();
  /// Shows `message` as a toast unless one was shown less than 0.6 s ago.
  void ShowToast(const std::string& message);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine AllowToastLater();
  engine::Canvas* _canvas = nullptr;
};

/// Registers the toast template "Prefabs/Toast" (a rounded dark label).
void RegisterToastPrefab();

// The selfie camera view: the live picture of the device's selfie camera,
// fitted, flipped and turned as the camera reports; the shutter grabs the
// current frame and starts a visit with the selfie customer, whose face is
// that picture. Without a usable camera the shutter still starts the visit,
// with the stock face. The home screen shows the view and joins it through
// the hooks below.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace engine {
class AspectRatioFitter;
class IDeviceCamera;
class Node;
class RawImage;
class Texture2D;
}  // namespace engine

class GamePlayUIController;

class MobileCamera : public engine::Component {
 public:
  /// Builds the hidden full-screen camera view under `canvas`.
  static MobileCamera* Build(engine::Node* canvas, GamePlayUIController* gameplay);
  /// The one in the game scene; null outside it.
  static MobileCamera* Instance;

  engine::RawImage* display = nullptr;
  engine::AspectRatioFitter* fit = nullptr;
  /// The face picture when there is no usable camera.
  std::shared_ptr<engine::Texture2D> defaultTexture;
  /// The device camera once the selfie one was found (owned by the platform services).
  engine::IDeviceCamera* webCam = nullptr;
  bool isHaveCam = false;
  bool firstStartCam = false;
  /// Shown in place of the live picture when there is none.
  engine::Node* noCamera = nullptr;
  GamePlayUIController* gameplay = nullptr;

  struct Hooks {
    /// Hides the home screen once the selfie visit has begun.
    std::function<void()> hideHome;
    /// Shows the home screen's corner buttons again (the back button).
    std::function<void()> showHomeButtons;
  } hooks;

  /// Finds the selfie camera the first time and plays it.
  void Init();
  /// The shutter: the shot is taken at the end of this frame; ignored while one is pending.
  void callTakePhoto();
  void OnClickBack();
  bool IsShotPending() const { return _shotPending; }
  /// Name of the camera in use (empty before one was found).
  const std::string& cameraName() const { return _cameraName; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine TakePhoto();
  /// Looks for the selfie camera among the device's cameras (with the log lines); false when there is none.
  bool FindCamera();
  /// The camera, unless the platform's camera was replaced since it was found.
  engine::IDeviceCamera* Camera();
  void StopCamera();
  void ShowLivePicture(bool on);
  void StartSelfieVisit();

  std::string _cameraName;
  bool _shotPending = false;
};

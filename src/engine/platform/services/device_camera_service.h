// The device camera: the cameras the device lists, and one live picture
// from a chosen camera. The picture is a texture the camera refreshes when
// Update is called (once a frame by whoever plays it); its size, the angle
// it must be turned by and whether it arrives upside down are the camera's.
// No camera is an ordinary answer, not a failure.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// One camera the device lists.
struct CameraDevice {
  /// The name callers pick it by ("Camera 1", "Camera 2", ... on a desktop).
  std::string name;
  /// What the device calls itself (for log lines).
  std::string label;
  /// Faces the player.
  bool isFrontFacing = false;
};

enum class CameraError { None, NoCamera, UnknownCamera, OpenFailed, UnsupportedFormat };

/// "no camera", "unknown camera" ... for log lines.
const char* CameraErrorName(CameraError e);

class IDeviceCamera {
 public:
  virtual ~IDeviceCamera() = default;
  /// The cameras in the order the device lists them; empty when there is none.
  virtual std::vector<CameraDevice> devices() = 0;
  /// Starts `name` (empty: the first camera); NoCamera when the device has none. Playing again restarts.
  virtual CameraError Play(const std::string& name = "") = 0;
  /// Stops the picture (it keeps its last frame). Harmless when not playing.
  virtual void Stop() = 0;
  virtual bool isPlaying() const = 0;
  /// Takes the newest frame into the texture; true when a new one came. Call once a frame while playing.
  virtual bool Update() = 0;
  /// Size of the picture in pixels (0 before the first Play).
  virtual int width() const = 0;
  virtual int height() const = 0;
  /// Degrees the picture must be turned clockwise to stand upright.
  virtual int videoRotationAngle() const = 0;
  /// The picture arrives upside down.
  virtual bool videoVerticallyMirrored() const = 0;
  /// The live picture; null before the first Play. Shared with the caller.
  virtual std::shared_ptr<Texture2D> texture() const = 0;
};

}  // namespace engine

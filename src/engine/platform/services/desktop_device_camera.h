// The desktop camera: V4L2 capture devices (/dev/video*) through libv4l2,
// which converts whatever the webcam sends into RGB. Devices are named
// "Camera 1", "Camera 2", ... in the order of their device numbers; a
// desktop without a webcam lists none. Frames are read without blocking,
// so a camera that has nothing new leaves the last picture in place.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services/device_camera_service.h"

namespace engine {

class DesktopDeviceCamera : public IDeviceCamera {
 public:
  /// `deviceFolder` holds the video device nodes ("/dev"; tests pass their own folder).
  explicit DesktopDeviceCamera(std::string deviceFolder = "/dev");
  ~DesktopDeviceCamera() override;

  std::vector<CameraDevice> devices() override;
  CameraError Play(const std::string& name = "") override;
  void Stop() override;
  bool isPlaying() const override { return _fd >= 0; }
  bool Update() override;
  int width() const override { return _width; }
  int height() const override { return _height; }
  int videoRotationAngle() const override { return 0; }
  bool videoVerticallyMirrored() const override { return false; }
  std::shared_ptr<Texture2D> texture() const override { return _texture; }

 private:
  struct Found {
    CameraDevice device;
    std::string path;
  };
  std::vector<Found> Scan() const;

  std::string _folder;
  int _fd = -1;
  int _width = 0, _height = 0;
  std::vector<unsigned char> _frame;
  std::shared_ptr<Texture2D> _texture;
};

}  // namespace engine

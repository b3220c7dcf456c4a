// A test camera: the cameras it lists and the picture it sends are set by
// the test. The picture is generated: a horizontal red ramp, a vertical
// green ramp and a blue value that counts the frames, so a test can tell
// where a pixel came from and that frames move on.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services/device_camera_service.h"

namespace engine {

struct FakeCameraConfig {
  /// The cameras listed; empty: a device without a camera.
  std::vector<CameraDevice> devices{{"Camera 1", "fake front camera", true}};
  int width = 64, height = 48;
  int rotation = 0;
  bool verticallyMirrored = false;
  /// Play fails with this for every camera (None: it works).
  CameraError failWith = CameraError::None;
};

class FakeDeviceCamera : public IDeviceCamera {
 public:
  explicit FakeDeviceCamera(FakeCameraConfig config = {}) : _config(std::move(config)) {}

  std::vector<CameraDevice> devices() override { return _config.devices; }
  CameraError Play(const std::string& name = "") override;
  void Stop() override { _playing = false; }
  bool isPlaying() const override { return _playing; }
  bool Update() override;
  int width() const override { return _texture ? _config.width : 0; }
  int height() const override { return _texture ? _config.height : 0; }
  int videoRotationAngle() const override { return _config.rotation; }
  bool videoVerticallyMirrored() const override { return _config.verticallyMirrored; }
  std::shared_ptr<Texture2D> texture() const override { return _texture; }

  /// The camera Play last started.
  const std::string& playingName() const { return _playingName; }
  /// Frames sent so far.
  int frames() const { return _frames; }
  /// The colour the generated picture has at (x, y) (y from the bottom) in frame `frame`.
  static void Expected(int x, int y, int w, int h, int frame, unsigned char rgb[3]);

 private:
  void Fill();

  FakeCameraConfig _config;
  bool _playing = false;
  int _frames = 0;
  std::string _playingName;
  std::shared_ptr<Texture2D> _texture;
};

}  // namespace engine

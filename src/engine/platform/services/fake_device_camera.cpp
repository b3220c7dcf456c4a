/*
 * Generates a camera picture whose pixels can be predicted. Play creates the texture and draws it,
 * each Update while playing advances the frame count and redraws, and Expected supplies the
 * colours for both drawing and checking.
 */
#include "engine/platform/services/fake_device_camera.h"

#include <algorithm>

#include "engine/render/texture2d.h"

namespace engine {

// An unknown name is reported before the scripted failure. The texture is made once and reused, so
// pointers handed out earlier stay live, and the frame count carries on across restarts.
CameraError FakeDeviceCamera::Play(const std::string& name) {
  if (_config.devices.empty()) return CameraError::NoCamera;
  auto it = std::find_if(_config.devices.begin(), _config.devices.end(),
                         [&](const CameraDevice& d) { return name.empty() || d.name == name; });
  if (it == _config.devices.end()) return CameraError::UnknownCamera;
  if (_config.failWith != CameraError::None) return _config.failWith;
  _playingName = it->name;
  if (!_texture)
    _texture =
        Texture2D::FromRgba(_config.width, _config.height,
                            std::vector<uint8_t>(static_cast<size_t>(_config.width) * _config.height * 4));
  _playing = true;
  Fill();
  return CameraError::None;
}

bool FakeDeviceCamera::Update() {
  if (!_playing || !_texture) return false;
  ++_frames;
  Fill();
  return true;
}

// With w = 64, x = 0 gives red 0, x = 32 gives 129 and x = 63 gives 255; a size of 1 gives 0
// instead of dividing by zero. Blue wraps every 16 frames: frame 15 gives 240, frame 16 gives 0.
void FakeDeviceCamera::Expected(int x, int y, int w, int h, int frame, unsigned char rgb[3]) {
  rgb[0] = static_cast<unsigned char>(w > 1 ? x * 255 / (w - 1) : 0);
  rgb[1] = static_cast<unsigned char>(h > 1 ? y * 255 / (h - 1) : 0);
  rgb[2] = static_cast<unsigned char>((frame * 16) % 256);
}

void FakeDeviceCamera::Fill() {
  const int w = _config.width, h = _config.height;
  std::vector<uint8_t>& px = _texture->rawData();
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      unsigned char rgb[3];
      Expected(x, h - 1 - row, w, h, _frames, rgb);  // rows are stored top first
      uint8_t* p = &px[(static_cast<size_t>(row) * w + x) * 4];
      p[0] = rgb[0];
      p[1] = rgb[1];
      p[2] = rgb[2];
      p[3] = 255;
    }
  _texture->Apply();
}

}  // namespace engine

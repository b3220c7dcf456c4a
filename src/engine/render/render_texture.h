// A texture cameras can draw into. Its device target texture is made on first
// use and remade after the renderer changes.
#pragma once
#include <memory>

namespace engine {

struct DeviceTexture;

class RenderTexture {
 public:
  /// width x height pixels; `depth` is kept for callers that ask for a depth buffer (2D draws need none).
  RenderTexture(int width, int height, int depth = 0);
  /// Frees the device texture when its renderer is still there.
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return _w; }
  int height() const { return _h; }
  int depth() const { return _depth; }
  /// The device target texture, created lazily; null without a renderer. Owned by this object.
  DeviceTexture* deviceTexture();
  /// Creates the device texture now; false without a renderer.
  bool Create();
  /// Frees the device texture (it is made again on next use).
  void Release();

  /// The render texture Texture2D::ReadPixels reads from; null: the screen.
  static std::shared_ptr<RenderTexture> active;

 private:
  int _w, _h, _depth;
  DeviceTexture* _device = nullptr;
  unsigned _generation = 0;
  unsigned _failedGeneration = ~0u;
};

}  // namespace engine

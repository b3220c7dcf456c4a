// A texture: RGBA32 pixels on the CPU and a device texture uploaded on demand.
// Pixel coordinates have their origin at the bottom-left (y up), like the
// engines the game was designed against; the bytes are kept top row first,
// the order SDL and the image codecs want.
#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/picture_decoder.h"

namespace engine {

/// The drawing device's own texture: opaque outside the engine's device code.
struct DeviceTexture;

/// Sampling when a texture is drawn scaled.
enum class FilterMode { Point, Bilinear };

class Texture2D {
 public:
  /// A transparent texture; sizes below 1 become 1.
  Texture2D(int w, int h);
  /// Frees the device texture when its renderer is still there.
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  /// Loads a PNG (or any other picture format the image codecs read); null + log line when missing/bad.
  static std::shared_ptr<Texture2D> LoadPng(const std::string& file);
  /// Decodes PNG or JPEG bytes; null + log line when they are not an image.
  static std::shared_ptr<Texture2D> LoadImage(const std::vector<uint8_t>& bytes);
  /// Adopts RGBA32 bytes, top row first (camera frames, read-backs); null + log line when the size is wrong.
  static std::shared_ptr<Texture2D> FromRgba(int w, int h, std::vector<uint8_t> rgbaTopRowFirst);
  /// A w x h texture whose pixels are decoded from `file` only when first drawn or read, so a picture of a
  /// screen not shown yet takes no memory. Prefetch starts that decode early on the decoder's workers. A
  /// file that no longer decodes to that size reads as transparent, with a log line.
  static std::shared_ptr<Texture2D> FromFileLater(const std::string& file, int w, int h);

  /// Width in pixels.
  int width() const { return _w; }
  /// Height in pixels.
  int height() const { return _h; }
  /// Texture pixels per pixel of the size the picture was drawn for: a picture drawn at twice the
  /// resolution has 2 and still reports its size in the coarser pixels.
  float contentScale = 1;
  /// Width in content pixels (width / contentScale).
  float contentWidth() const { return static_cast<float>(_w) / contentScale; }
  /// Height in content pixels (height / contentScale).
  float contentHeight() const { return static_cast<float>(_h) / contentScale; }
  /// For log lines: the file it came from, or what made it.
  std::string name;
  /// Sampling when drawn scaled; takes effect at the next upload.
  FilterMode filterMode = FilterMode::Bilinear;
  /// False: the CPU copy of the pixels is freed once they are uploaded (pictures loaded from files that
  /// nothing reads). A pixel access afterwards reloads the file, with a warning. Set before the first draw.
  bool isReadable = true;
  /// True while the pixels can be read without reloading them (held, or still to come from their file).
  bool hasCpuPixels() const { return !_cpuFreed; }
  /// True while the pixels are neither held nor uploaded: the first draw or read takes them from the file.
  bool pixelsDeferred() const { return _deferred; }
  /// Starts decoding deferred pixels on the decoder's workers, so their first use only waits for the rest.
  void Prefetch();
  /// True when the pixels can be taken without decoding or waiting: held, or a prefetch has finished.
  bool PixelsReady() const;
  /// A picture from a file that nothing changed or reads: lets its pixels, a prefetch and the device texture
  /// go, so the next draw decodes the file again. False, and nothing freed, for any other texture.
  bool ReleaseToFile();

  /// Pixel at (x, y), y from the BOTTOM row; clear colour outside the texture.
  Color GetPixel(int x, int y) const;
  /// Sets one pixel (y from the bottom); outside the texture it does nothing. Call Apply to show it.
  void SetPixel(int x, int y, Color c);
  /// Every pixel, row by row from the bottom row up.
  std::vector<Color> GetPixels() const;
  /// Replaces every pixel (bottom row first); a wrong-sized array is refused with a log line.
  bool SetPixels(const std::vector<Color>& pixels);
  /// Reads `source` (pixels, origin bottom-left) of the active render texture, or of the screen when none
  /// is active, into this texture at (destX, destY). Call Apply to show the result.
  void ReadPixels(const Rect& source, int destX, int destY);
  /// Re-uploads the CPU pixels at the next draw (after SetPixel / SetPixels / ReadPixels).
  void Apply();
  /// The device texture, uploaded lazily; null without a renderer. Owned by this texture.
  DeviceTexture* deviceTexture();

  /// JPEG bytes at `quality` (1-100), alpha dropped; empty and a log line on failure.
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
  /// Writes a PNG file; false and a log line on failure.
  bool SavePng(const std::string& path) const;

  /// RGBA32 bytes, top row first (width * height * 4).
  const std::vector<uint8_t>& rawData() const { return Pixels(); }
  /// Writable bytes (keep the size); call Apply afterwards.
  std::vector<uint8_t>& rawData() { return Pixels(); }
  /// Increases with every Apply (caches built from the pixels check it).
  unsigned version() const { return _version; }

 private:
  // PNG or JPEG bytes to a texture, refusing a header over kPictureMaxSide before decoding.
  static std::shared_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes, const std::string& what);

  Texture2D(int w, int h, std::vector<uint8_t> pixels);
  size_t Offset(int x, int y) const { return (static_cast<size_t>(_h - 1 - y) * _w + x) * 4; }
  void ReleaseDevice();
  // The CPU pixels, reloaded from the file when they were freed after upload.
  std::vector<uint8_t>& Pixels() const;
  // Takes deferred pixels from their decode (waiting for a prefetch) or the file.
  void TakeDeferred() const;

  int _w, _h;
  mutable std::vector<uint8_t> _pixels;
  mutable bool _cpuFreed = false;
  // the file of a picture that can be decoded again (FromFileLater); empty otherwise
  std::string _file;
  mutable bool _deferred = false;
  mutable std::optional<std::future<DecodedPicture>> _prefetch;
  DeviceTexture* _device = nullptr;
  unsigned _deviceGeneration = 0;
  unsigned _failedGeneration = ~0u;
  bool _dirty = true;
  unsigned _version = 0;
};

}  // namespace engine

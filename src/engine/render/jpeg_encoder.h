// JPEG through libjpeg-turbo's TurboJPEG API.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class JpegEncoder {
 public:
  /// Encodes RGBA32 rows (top row first) at quality 1-100 (clamped), 4:2:0 chroma; alpha is dropped.
  /// Empty and a log line on failure.
  static std::vector<uint8_t> Encode(const uint8_t* rgba, int width, int height, int quality = 75);
};

}  // namespace engine

/*
 * Compresses one RGBA image to JPEG in memory, with an encoder handle made and destroyed inside
 * the call, so nothing carries over between calls.
 */
#include "engine/render/jpeg_encoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <string>

#include "engine/platform/debug_log.h"

namespace engine {

std::vector<uint8_t> JpegEncoder::Encode(const uint8_t* rgba, int width, int height, int quality) {
  if (!rgba || width <= 0 || height <= 0) {
    Debug::LogError("JPEG encode: empty image");
    return {};
  }
  tjhandle tj = tjInitCompress();
  if (!tj) {
    Debug::LogError("JPEG encode: cannot start the encoder");
    return {};
  }
  // Null with size 0 makes TurboJPEG allocate the output itself, so the buffer goes back through
  // tjFree once the bytes are copied out.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const int q = std::clamp(quality, 1, 100);
  const int rc = tjCompress2(tj, rgba, width, width * 4, height, TJPF_RGBA, &out, &size, TJSAMP_420, q,
                             TJFLAG_ACCURATEDCT);
  std::vector<uint8_t> bytes;
  if (rc == 0 && out)
    bytes.assign(out, out + size);
  else
    Debug::LogError(std::string("JPEG encode failed: ") + tjGetErrorStr2(tj));
  tjFree(out);
  tjDestroy(tj);
  return bytes;
}

}  // namespace engine

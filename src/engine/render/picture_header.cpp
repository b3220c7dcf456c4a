/*
 * Finds the claimed size by reading fixed offsets for PNG and, when those bytes don't match, by
 * stepping through JPEG segments up to the first frame header. Each read is preceded by a length
 * check, so a truncated buffer gives no size instead of a read past its end. Zero sizes pass
 * through unchanged, and callers must range-check what they get.
 */
#include "engine/render/picture_header.h"

namespace engine {

namespace {

std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
int Be16(const std::uint8_t* p) {
  return (p[0] << 8) | p[1];
}

std::optional<PictureSize> PngSize(const std::uint8_t* d, std::size_t n) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (n < 24) return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (d[i] != kSignature[i]) return std::nullopt;
  if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return std::nullopt;
  std::uint32_t w = Be32(d + 16), h = Be32(d + 20);
  // Clamped so the cast to int can't go negative; DecodePictureBytes then refuses the picture as
  // too large.
  if (w > 0x7fffffff || h > 0x7fffffff) return PictureSize{0x7fffffff, 0x7fffffff};
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

bool IsStartOfFrame(std::uint8_t m) {
  return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
}

std::optional<PictureSize> JpegSize(const std::uint8_t* d, std::size_t n) {
  if (n < 4 || d[0] != 0xff || d[1] != 0xd8) return std::nullopt;
  std::size_t i = 2;
  while (i + 4 <= n) {
    if (d[i] != 0xff) return std::nullopt;
    std::uint8_t m = d[i + 1];
    if (m == 0xff) {  // fill byte
      ++i;
      continue;
    }
    if (m == 0xd8 || m == 0x01 || (m >= 0xd0 && m <= 0xd7)) {  // markers without a length
      i += 2;
      continue;
    }
    if (m == 0xd9 || m == 0xda) return std::nullopt;  // image data before any frame header
    // The length counts its own two bytes, so a value under 2 is malformed.
    int len = Be16(d + i + 2);
    if (len < 2) return std::nullopt;
    if (IsStartOfFrame(m)) {
      if (i + 9 > n || len < 7) return std::nullopt;
      // After the marker come length (2 bytes), precision (1), height (2) and width (2), hence
      // height at i+5 and width at i+7.
      return PictureSize{Be16(d + i + 7), Be16(d + i + 5)};
    }
    // A segment at i = 2 with length 16 puts the next marker at 20.
    i += 2 + static_cast<std::size_t>(len);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::uint8_t* data, std::size_t size) {
  if (!data) return std::nullopt;
  if (auto png = PngSize(data, size)) return png;
  return JpegSize(data, size);
}

}  // namespace engine

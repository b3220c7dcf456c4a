// The size a PNG or JPEG picture claims in its header, read before any
// decoding: a small file can claim a picture of gigabytes, so a picture over
// the side limit is refused before the decoder allocates anything.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

/// Largest width or height, in pixels, of a picture the game decodes.
inline constexpr int kPictureMaxSide = 8192;

struct PictureSize {
  int width = 0;
  int height = 0;
};

/// Width and height from a PNG or JPEG header; nothing when the bytes are neither or the header is cut.
std::optional<PictureSize> ReadPictureSize(const std::uint8_t* data, std::size_t size);

}  // namespace engine

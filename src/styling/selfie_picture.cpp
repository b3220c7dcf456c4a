#include "styling/selfie_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/texture2d.h"

using namespace engine;

namespace SelfiePicture {

std::shared_ptr<Texture2D> Upright(const Texture2D& src, int clockwiseDegrees, bool verticallyMirrored) {
  const int w = src.width(), h = src.height();
  if (w <= 0 || h <= 0) return nullptr;
  const int quarters = ((static_cast<int>(std::lround(clockwiseDegrees / 90.0)) % 4) + 4) % 4;
  const bool swap = quarters % 2 == 1;
  const int ow = swap ? h : w, oh = swap ? w : h;
  const std::vector<uint8_t>& from = src.rawData();
  std::vector<uint8_t> to(from.size());
  // rows are stored top first; x and y here count from the bottom left
  auto at = [](int px, int py, int width, int height) {
    return (static_cast<size_t>(height - 1 - py) * width + px) * 4;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sy = verticallyMirrored ? h - 1 - y : y;  // where this row shows once flipped
      int tx = x, ty = sy;
      switch (quarters) {
        case 1:  // clockwise: (x, y) -> (y, W - 1 - x)
          tx = sy;
          ty = w - 1 - x;
          break;
        case 2:
          tx = w - 1 - x;
          ty = h - 1 - sy;
          break;
        case 3:  // counter-clockwise: (x, y) -> (H - 1 - y, x)
          tx = h - 1 - sy;
          ty = x;
          break;
        default:
          break;
      }
      std::copy_n(&from[at(x, y, w, h)], 4, &to[at(tx, ty, ow, oh)]);
    }
  return Texture2D::FromRgba(ow, oh, std::move(to));
}

float CoverPixelsPerUnit(int pixelW, int pixelH, float scale, float frameW, float frameH) {
  if (pixelW <= 0 || pixelH <= 0 || !(scale > 0) || !(frameW > 0) || !(frameH > 0)) return 100;
  return std::min(pixelW * scale / frameW, pixelH * scale / frameH);
}

}  // namespace SelfiePicture

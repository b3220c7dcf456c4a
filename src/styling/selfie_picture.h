// Turning a camera picture so it stands upright as the live view showed it:
// flipped when the camera sends it upside down, then turned clockwise by
// the camera's reported angle. A phone's front camera in portrait reports
// 270, which is the quarter turn counter-clockwise: source (x, y) goes to
// (H - 1 - y, x).
#pragma once
#include <memory>

namespace engine {
class Texture2D;
}  // namespace engine

namespace SelfiePicture {

/// A new texture of `src` flipped top to bottom when `verticallyMirrored`, then turned `clockwiseDegrees`
/// (rounded to the nearest quarter turn; any whole number, negative ones too).
std::shared_ptr<engine::Texture2D> Upright(const engine::Texture2D& src, int clockwiseDegrees,
                                           bool verticallyMirrored);

/// Pixels per unit that let a picture of `pixelW` x `pixelH`, shown at local scale `scale`, cover a face
/// frame of `frameW` x `frameH` units (centred, the overflow cut by the face mask). 100 for a bad frame.
float CoverPixelsPerUnit(int pixelW, int pixelH, float scale, float frameW, float frameH);

}  // namespace SelfiePicture

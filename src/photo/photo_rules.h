// The photo step's small rules, kept apart from the scene so they can be
// checked on their own: the file name, the score label's colour and pace,
// the score bands of the analytics, the rating prompt list and the fit of
// the customer camera around the photo area.
#pragma once
#include <ctime>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace PhotoRules {

/// Seconds from the shutter's start to the flash and from the flash to the picture.
constexpr float kFlashAt = 1.5f;
constexpr float kDevelopAfterFlash = 0.3f;
/// The focus zoom: down to this share of the camera size over the first second, back over half a second.
constexpr float kZoomFactor = 0.85f;
constexpr float kZoomIn = 1.0f, kZoomOut = 0.5f;
/// The score label counts one point per this many seconds of game time.
constexpr float kCountStep = 0.015f;
/// JPEG quality of the photo.
constexpr int kJpegQuality = 75;

/// "Photo" + ddMMyyyyHHmmss + ".jpg" for a local time.
std::string PhotoFileName(const std::tm& local);
/// The photo file name for now, in local time.
std::string PhotoFileNameNow();

/// The score label's colour while it shows `n`: pink below 61, amber up to 80, lime above.
engine::Color ScoreColor(int n);
/// How far the count has got after `elapsed` seconds of game time (at most `score`).
int CountReached(int score, double elapsed);

/// The analytics event of a photo's score; empty below 50.
std::string CameraEventFor(int score);

/// Whether the rating prompt opens after photo number `count` for the list `list` ("3,5": after the
/// third and the fifth). Empty and non-numeric pieces are skipped.
bool RatingListHas(const std::string& list, int count);

/// The customer camera's orthographic size that fits the photo area `area` together with the world
/// origin, less half a unit on every side, into a `pixelW` x `pixelH` view. Nothing for a zero-sized
/// view; never zero or below.
std::optional<float> ReducedCameraSize(const engine::Rect& area, int pixelW, int pixelH);

}  // namespace PhotoRules

// The selfie camera's small rules, apart from the scene: which of the
// device's cameras is the selfie one, and how the live picture is fitted,
// flipped and turned in the camera view.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace SelfieRules {

/// The name the selfie camera's name contains (compared in lower case).
inline constexpr const char* kCameraName = "camera 1";

/// The name, in lower case, contains "camera 1".
bool IsSelfieCameraName(const std::string& name);

/// Index of the camera to use in `names` (the device's order): the last whose lower-case name contains
/// "camera 1" ("Camera 10" too); -1 when none does.
int PickCamera(const std::vector<std::string>& names);

/// How the live picture is shown.
struct LiveView {
  /// Width over height of the picture, for the aspect-ratio fitter.
  float ratio = 1;
  /// The display's local scale: the ratio on every axis, the second negated when the picture comes upside
  /// down.
  engine::Vector3 scale{1, 1, 1};
  /// The display's local rotation about z, degrees: minus the camera's reported angle.
  float rotationZ = 0;
};

/// The live view for a picture of `width` x `height`; none while the camera has sent no frame (a side is 0).
std::optional<LiveView> FitLiveView(int width, int height, bool verticallyMirrored, int rotationAngle);

}  // namespace SelfieRules

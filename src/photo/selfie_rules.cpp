/*
 * Picks a camera by its name and turns a frame's size, flip and angle into display values, using
 * nothing but the arguments.
 */
#include "photo/selfie_rules.h"

#include <algorithm>
#include <cctype>

namespace SelfieRules {

bool IsSelfieCameraName(const std::string& name) {
  std::string lower = name;
  // tolower needs a non-negative value, and a plain char can be negative outside ASCII.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(kCameraName) != std::string::npos;
}

int PickCamera(const std::vector<std::string>& names) {
  int chosen = -1;
  for (size_t i = 0; i < names.size(); ++i)
    if (IsSelfieCameraName(names[i])) chosen = static_cast<int>(i);
  return chosen;
}

std::optional<LiveView> FitLiveView(int width, int height, bool verticallyMirrored, int rotationAngle) {
  if (width <= 0 || height <= 0) return std::nullopt;
  LiveView v;
  v.ratio = static_cast<float>(width) / static_cast<float>(height);
  // A 640 x 320 frame has ratio 2, so when mirrored it gets the scale (2, -2, 2).
  v.scale = {v.ratio, verticallyMirrored ? -v.ratio : v.ratio, v.ratio};
  v.rotationZ = -static_cast<float>(rotationAngle);
  return v;
}

}  // namespace SelfieRules

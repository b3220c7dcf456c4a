/*
 * Turns a CameraError into words for log lines. The switch has no default, so a value outside the
 * enum falls through to "unknown camera error".
 */
#include "engine/platform/services/device_camera_service.h"

namespace engine {

const char* CameraErrorName(CameraError e) {
  switch (e) {
    case CameraError::None:
      return "none";
    case CameraError::NoCamera:
      return "no camera";
    case CameraError::UnknownCamera:
      return "unknown camera";
    case CameraError::OpenFailed:
      return "camera cannot be opened";
    case CameraError::UnsupportedFormat:
      return "camera picture format not supported";
  }
  return "unknown camera error";
}

}  // namespace engine

// What a renderer needs to draw for one camera: the mapping from world
// units to the target's pixels (y down, SDL convention) and its scale.
#pragma once
#include <SDL.h>

#include "engine/math/matrix4.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;

struct RenderView {
  /// World point to target pixels (x right, y down); z keeps the distance along the camera's view.
  Matrix4 worldToPixel;
  /// Target pixels per world unit.
  float pixelsPerUnit = 100;
  /// The camera's viewport in target pixels (y down).
  SDL_Rect viewport{0, 0, 0, 0};
  /// World position and view direction of the camera (sorting ties).
  Vector3 cameraPosition;
  /// Unit view direction of the camera.
  Vector3 cameraForward{0, 0, 1};
  /// The camera drawing; not owned.
  const Camera* camera = nullptr;

  /// World point to target pixels.
  Vector2 ToPixel(Vector3 world) const { return worldToPixel.MultiplyPoint(world); }
  /// Distance of a world point in front of the camera.
  float Depth(Vector3 world) const { return Vector3::Dot(world - cameraPosition, cameraForward); }
};

}  // namespace engine

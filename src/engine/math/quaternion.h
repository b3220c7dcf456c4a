// Rotations. Euler angles are degrees, applied about z, then x, then y, the
// order the engines this game was designed against use, so a y of 180 mirrors.
#pragma once
#include "engine/math/vector.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {}; }
  /// From Euler angles in degrees.
  static Quaternion Euler(Vector3 deg);
  static Quaternion AngleAxis(float deg, Vector3 axis);
  /// Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion operator*(const Quaternion& q) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion&) const = default;
};

}  // namespace engine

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
  /// Cosine-like closeness of two unit rotations (1 or -1: the same rotation).
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// The same rotation with unit length (identity when the length is zero).
  Quaternion Normalized() const;
  /// Angle in degrees between two rotations, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  /// Spherical interpolation along the shorter arc at constant angular speed; `t` is clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  /// Slerp without clamping `t` (overshoots past `b` for t > 1).
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  Quaternion operator*(const Quaternion& q) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion&) const = default;
};

}  // namespace engine

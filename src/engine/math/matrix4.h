// 4x4 affine transform, column-major: m[col][row].
#pragma once
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Matrix4 identity() { return {}; }
  /// Translation * rotation * scale.
  static Matrix4 TRS(Vector3 t, const Quaternion& r, Vector3 s);
  Matrix4 operator*(const Matrix4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  /// Inverse of an affine matrix (identity when singular).
  Matrix4 Inverse() const;
  Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace engine

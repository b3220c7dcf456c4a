/*
 * Builds, combines, applies and inverts affine transforms. Columns 0 to 2 hold the rotated and
 * scaled axes and column 3 the translation. Applying and inverting never read the bottom row, so
 * they rely on it being 0, 0, 0, 1, as TRS leaves it.
 */
#include "engine/math/matrix4.h"

#include <cmath>

namespace engine {

// Expects a unit quaternion, since nothing here normalises it and another length would distort the
// axes. Each column takes one scale factor, so scaling acts before rotation.
Matrix4 Matrix4::TRS(Vector3 t, const Quaternion& q, Vector3 s) {
  Matrix4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[0][1] = (2 * (xy + wz)) * s.x;
  r.m[0][2] = (2 * (xz - wy)) * s.x;
  r.m[1][0] = (2 * (xy - wz)) * s.y;
  r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
  r.m[1][2] = (2 * (yz + wx)) * s.y;
  r.m[2][0] = (2 * (xz + wy)) * s.z;
  r.m[2][1] = (2 * (yz - wx)) * s.z;
  r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      // Rows of this matrix meet columns of o, so the product applies o to a point first.
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k][row] * o.m[c][k];
      r.m[c][row] = v;
    }
  return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Column 3 is left out because translation does not affect a direction.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4 Matrix4::Inverse() const {
  // 3x3 linear part inverse via cofactors, then the translation.
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  // These signed cofactors serve twice: they give the determinant and, divided by it, the first
  // column of the inverse.
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Matrix4 r;
  // A uniform scale of 0.00001 has determinant 1e-15 and already counts as singular.
  if (std::fabs(det) < 1e-12f) return r;
  float inv = 1.f / det;
  float n00 = A * inv, n01 = -(b * i - c * h) * inv, n02 = (b * f - c * e) * inv;
  float n10 = B * inv, n11 = (a * i - c * g) * inv, n12 = -(a * f - c * d) * inv;
  float n20 = C * inv, n21 = -(a * h - b * g) * inv, n22 = (a * e - b * d) * inv;
  // rows of the inverse: [n00 n01 n02; n10 n11 n12; n20 n21 n22]
  r.m[0][0] = n00;
  r.m[1][0] = n01;
  r.m[2][0] = n02;
  r.m[0][1] = n10;
  r.m[1][1] = n11;
  r.m[2][1] = n12;
  r.m[0][2] = n20;
  r.m[1][2] = n21;
  r.m[2][2] = n22;
  Vector3 t{m[3][0], m[3][1], m[3][2]};
  // The old translation goes through the inverted linear part and is negated: scale 2 with
  // translation 6 gives -(0.5 * 6) = -3.
  r.m[3][0] = -(n00 * t.x + n01 * t.y + n02 * t.z);
  r.m[3][1] = -(n10 * t.x + n11 * t.y + n12 * t.z);
  r.m[3][2] = -(n20 * t.x + n21 * t.y + n22 * t.z);
  return r;
}

}  // namespace engine

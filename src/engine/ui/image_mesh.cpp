/*
 * Computes the corner positions and texture coordinates of image quads and appends them to the
 * caller's list without clearing it. Positions and texture coordinates are cut by the same shares,
 * so a fill uncovers the picture and does not squeeze it. The plain, sliced and linear shapes are
 * built from Box, while the radial fill walks around a normalised square and maps each point into
 * the rectangle and the texture together.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTurn = 6.28318530718f;

// With y up, a clockwise quarter turn takes the bottom direction (0, -1) to the left, (-1, 0).
Vector2 Rotate(Vector2 d, float a, bool clockwise) {
  float c = std::cos(a), s = std::sin(a);
  if (clockwise) return {d.x * c + d.y * s, -d.x * s + d.y * c};
  return {d.x * c - d.y * s, d.x * s + d.y * c};
}

// where a ray from the centre of the square [-1, 1]^2 leaves it
Vector2 OnSquareEdge(Vector2 d) {
  // Dividing by the larger component puts that one on the edge: (0.5, 0.25) becomes (1, 0.5). The
  // zero vector stays at the centre.
  float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return m > 0 ? d / m : Vector2{};
}

}  // namespace

UiQuad ImageMesh::Box(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                      Color color, Texture2D* tex) {
  UiQuad q;
  // Corners run clockwise from the top left, and the texture corners below must keep the same
  // order.
  q.pos[0] = {x0, y1};
  q.pos[1] = {x1, y1};
  q.pos[2] = {x1, y0};
  q.pos[3] = {x0, y0};
  q.uv[0] = {u0, v1};
  q.uv[1] = {u1, v1};
  q.uv[2] = {u1, v0};
  q.uv[3] = {u0, v0};
  q.color = color;
  q.texture = tex;
  return q;
}

void ImageMesh::Simple(Rect r, Rect uv, Color color, Texture2D* tex, std::vector<UiQuad>& out) {
  out.push_back(
      Box(r.xMin(), r.yMin(), r.xMax(), r.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), color, tex));
}

void ImageMesh::Sliced(Rect r, Rect uv, Insets b, Insets ub, bool fillCenter, Color color, Texture2D* tex,
                       std::vector<UiQuad>& out) {
  // borders wider than the rect shrink together so the corners still meet
  float sx = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1.f;
  float sy = b.bottom + b.top > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1.f;
  // Cut lines of the three columns. Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each,
  // which leaves the middle column empty.
  const float xs[4] = {r.xMin(), r.xMin() + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
  // Texture borders are not scaled with sx and sy, so a shrunken corner still shows its whole
  // picture.
  const float us[4] = {uv.xMin(), uv.xMin() + ub.left, uv.xMax() - ub.right, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + ub.bottom, uv.yMax() - ub.top, uv.yMax()};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // Drops pieces without area, such as the middle of a shrunken rect or the side of a zero
      // border.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      out.push_back(Box(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], color, tex));
    }
}

void ImageMesh::FilledLinear(Rect r, Rect uv, LinearOrigin origin, float amount, Color color, Texture2D* tex,
                             std::vector<UiQuad>& out) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0) return;
  float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
  // The edge at the origin stays put and the opposite one moves: from Left, amount 0.25 of a rect
  // at x 10 and width 200 ends at 60, with a quarter of the texture width.
  switch (origin) {
    case LinearOrigin::Left:
      x1 = x0 + r.width * amount;
      u1 = u0 + uv.width * amount;
      break;
    case LinearOrigin::Right:
      x0 = x1 - r.width * amount;
      u0 = u1 - uv.width * amount;
      break;
    case LinearOrigin::Bottom:
      y1 = y0 + r.height * amount;
      v1 = v0 + uv.height * amount;
      break;
    case LinearOrigin::Top:
      y0 = y1 - r.height * amount;
      v0 = v1 - uv.height * amount;
      break;
  }
  out.push_back(Box(x0, y0, x1, y1, u0, v0, u1, v1, color, tex));
}

void ImageMesh::FilledRadial360(Rect r, Rect uv, RadialOrigin origin, bool clockwise, float amount,
                                Color color, Texture2D* tex, std::vector<UiQuad>& out) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0) return;
  // A complete turn needs no fan, so one plain quad replaces it.
  if (amount >= 1) {
    Simple(r, uv, color, tex, out);
    return;
  }
  // Indexed by RadialOrigin, so the order must match that enum.
  static constexpr Vector2 kStart[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const Vector2 start = kStart[static_cast<int>(origin)];
  const float sweep = amount * kTurn;
  // fan points: the start edge, every corner passed, the end edge (angles from the start direction)
  std::vector<float> angles{0};
  for (int k = 0; k < 4; ++k) {
    // Starting from the middle of a side, corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. Amount
    // 0.5 passes two of them and gives three triangles. Without these points the fan would cut
    // straight across the corners.
    float a = (0.125f + 0.25f * static_cast<float>(k)) * kTurn;
    // The strict test keeps a sweep that ends exactly on a corner from adding that point twice.
    if (a < sweep) angles.push_back(a);
  }
  angles.push_back(sweep);
  auto place = [&](Vector2 n) {
    Vector2 t{(n.x + 1) / 2, (n.y + 1) / 2};
    return std::pair<Vector2, Vector2>{{r.x + t.x * r.width, r.y + t.y * r.height},
                                       {uv.x + t.x * uv.width, uv.y + t.y * uv.height}};
  };
  auto centre = place({0, 0});
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    auto a = place(OnSquareEdge(Rotate(start, angles[i], clockwise)));
    auto b = place(OnSquareEdge(Rotate(start, angles[i + 1], clockwise)));
    UiQuad q;
    q.pos[0] = centre.first;
    q.uv[0] = centre.second;
    q.pos[1] = a.first;
    q.uv[1] = a.second;
    // The repeated last corner folds the quad into a triangle.
    q.pos[2] = q.pos[3] = b.first;
    q.uv[2] = q.uv[3] = b.second;
    q.color = color;
    q.texture = tex;
    out.push_back(q);
  }
}

Rect ImageMesh::PreserveAspect(Rect r, Vector2 native, Vector2 pivot) {
  // Empty sizes come back unchanged, which also keeps the ratios below from dividing by zero.
  if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteRatio = native.x / native.y;
  float rectRatio = r.width / r.height;
  // A sprite wider in shape than the rect keeps the full width and loses height: 200 by 100 in a
  // 100 by 100 rect becomes 100 by 50, raised by 25 at pivot 0.5.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
  }
  float w = r.height * spriteRatio;
  return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

}  // namespace engine

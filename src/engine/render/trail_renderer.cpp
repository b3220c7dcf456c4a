/*
 * Records where a node has been and draws those points as a textured or coloured ribbon.
 * LateUpdate ages the points, drops expired ones and appends new ones at the back, so _points runs
 * from oldest to newest. Draw works on a copy, turns it into two vertices per point and leaves the
 * stored trail unchanged.
 */
#include "engine/render/trail_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"

namespace engine {

namespace {

SDL_Color ToSdlColor(Color c) {
  return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}

}  // namespace

void TrailRenderer::LateUpdate() {
  Advance(Time::deltaTime());
}

void TrailRenderer::Advance(float dt) {
  for (Point& p : _points) p.age += dt;
  const float life = std::max(time, 0.f);
  _points.erase(
      std::remove_if(_points.begin(), _points.end(), [life](const Point& p) { return p.age > life; }),
      _points.end());
  if (!emitting) return;
  const Vector3 here = node()->position();
  // Measured from the last stored point, not from the last frame, so slow movement adds up until
  // it is far enough.
  if (_points.empty() || Vector3::Distance(_points.back().position, here) >= minVertexDistance)
    _points.push_back({here, 0});
}

void TrailRenderer::Draw(const RenderView& view) {
  // The head follows the node between points so the ribbon never lags behind it.
  std::vector<Point> pts = _points;
  if (emitting && !pts.empty() && Vector3::Distance(pts.back().position, node()->position()) > 1e-4f)
    pts.push_back({node()->position(), 0});
  const size_t n = pts.size();
  // A ribbon needs two points, and time must be positive because age is divided by it below.
  if (n < 2 || time <= 0) return;
  SDL_Texture* tex = sprite && sprite->texture ? SdlTextureOf(*sprite->texture) : nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (tex) sprite->UvRect(u0, v0, u1, v1);
  std::vector<SDL_FPoint> px(n);
  for (size_t i = 0; i < n; ++i) {
    const Vector2 p = view.ToPixel(pts[i].position);
    px[i] = {p.x, p.y};
  }
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  verts.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // The direction at a point runs between its neighbours, which smooths corners; the two ends
    // use themselves for the missing one.
    const SDL_FPoint a = px[i == 0 ? 0 : i - 1], b = px[i + 1 < n ? i + 1 : n - 1];
    float tx = b.x - a.x, ty = b.y - a.y;
    const float len = std::sqrt(tx * tx + ty * ty);
    // Skipped for coinciding points, which would otherwise divide by zero.
    if (len > 1e-5f) tx /= len, ty /= len;
    const float k = std::clamp(pts[i].age / time, 0.f, 1.f);  // 0 at the head, 1 at the tail
    // With 100 pixels per unit, widths 1 to 0 and k 0.25, half is 37.5 pixels.
    const float half = 0.5f * view.pixelsPerUnit * (startWidth + (endWidth - startWidth) * k);
    const SDL_Color c = ToSdlColor(Color::Lerp(startColor, endColor, k));
    const float u = u0 + (u1 - u0) * (static_cast<float>(i) / (n - 1));
    verts.push_back({{px[i].x - ty * half, px[i].y + tx * half}, c, {u, v0}});
    verts.push_back({{px[i].x + ty * half, px[i].y - tx * half}, c, {u, v1}});
  }
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    const int a = i * 2;
    // Two triangles per segment; the first gets 0, 1, 3 and 0, 3, 2.
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  Graphics::Get().DrawGeometry(tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                               static_cast<int>(indices.size()), blendMode);
}

}  // namespace engine

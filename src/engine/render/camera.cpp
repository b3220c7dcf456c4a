/*
 * Keeps a list of living cameras and converts points between world, camera, viewport (0 to 1) and
 * screen pixels. The conversions run through pixelRect, the clamped part of the target the camera
 * covers, and orthographicSize, half the visible height in world units. Screen y counts up from
 * the bottom; View flips it to the top-down pixels used for drawing. Results are computed on each
 * call, so a moved node or resized target needs no update step.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/internal/render_view.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

std::vector<Camera*>& List() {
  // Never freed, so a camera destroyed during process shutdown can still remove itself.
  static auto* v = new std::vector<Camera*>();
  return *v;
}

std::uint64_t g_nextCreation = 0;

}  // namespace

Camera::Camera() : _creation(g_nextCreation++) {
  List().push_back(this);
}

Camera::~Camera() {
  auto& v = List();
  if (auto it = std::find(v.begin(), v.end(), this); it != v.end()) v.erase(it);
}

const std::vector<Camera*>& Camera::All() {
  return List();
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : List())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so cameras of equal depth keep the order they were created in.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  for (Camera* c : List())
    if (c->isActiveAndEnabled() && c->node()->tag == "MainCamera") return c;
  return nullptr;
}

Vector2Int Camera::TargetSize() const {
  if (targetTexture) return {targetTexture->width(), targetTexture->height()};
  return {Screen::width(), Screen::height()};
}

Rect Camera::pixelRect() const {
  const Vector2Int t = TargetSize();
  const float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
  // Edges are clamped, not the size: x -0.25 with width 0.5 on an 800 pixel target leaves 0 to
  // 0.25, which is 200 pixels.
  const float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
  return {x0 * t.x, y0 * t.y, std::max(0.f, x1 - x0) * t.x, std::max(0.f, y1 - y0) * t.y};
}

int Camera::pixelWidth() const {
  return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
  return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.f;
}

Matrix4 Camera::WorldToCamera() const {
  // Built with unit scale, so the node's own scale does not zoom the view.
  return Matrix4::TRS(node()->position(), node()->rotation(), Vector3::one()).Inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 c = WorldToCamera().MultiplyPoint(world);
  const float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // With size 5 and aspect 2 the half width is 10, so camera x 5 gives (0.5 + 1) * 0.5 = 0.75; a
  // zero size gives the centre instead of dividing by zero.
  return {halfW != 0 ? (c.x / halfW + 1) * 0.5f : 0.5f, halfH != 0 ? (c.y / halfH + 1) * 0.5f : 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const float halfH = orthographicSize, halfW = orthographicSize * aspect();
  const Vector3 c{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
  return Matrix4::TRS(node()->position(), node()->rotation(), Vector3::one()).MultiplyPoint(c);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Ray r;
  r.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // The projection is orthographic, so rays are parallel and only the origin depends on the pixel.
  r.direction = (node()->rotation() * Vector3{0, 0, 1}).Normalized();
  return r;
}

RenderView Camera::View() const {
  const Vector2Int t = TargetSize();
  const Rect r = pixelRect();
  RenderView v;
  // A rect 600 pixels high with size 5 gives 60 pixels per unit.
  v.pixelsPerUnit = orthographicSize > 0 ? r.height / (2 * orthographicSize) : 0.f;
  Matrix4 toPixel;
  toPixel.m[0][0] = v.pixelsPerUnit;
  toPixel.m[1][1] = -v.pixelsPerUnit;  // SDL's y runs down
  toPixel.m[3][0] = r.x + r.width * 0.5f;
  toPixel.m[3][1] = t.y - (r.y + r.height * 0.5f);
  v.worldToPixel = toPixel * WorldToCamera();
  // Edges are rounded rather than sizes, so neighbours meet: two halves of an 801 pixel wide
  // target share the edge 400.5, which rounds to 401 for both.
  const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
  const int top = static_cast<int>(std::lround(t.y - (r.y + r.height)));
  const int bottom = static_cast<int>(std::lround(t.y - r.y));
  v.viewport = {x0, top, x1 - x0, bottom - top};
  v.cameraPosition = node()->position();
  v.cameraForward = (node()->rotation() * Vector3{0, 0, 1}).Normalized();
  v.camera = this;
  return v;
}

void Camera::Render() {
  RenderPipeline::Get().RenderCamera(*this);
}

}  // namespace engine

// A ribbon left behind a moving node. A point is added in LateUpdate when
// the node has moved at least minVertexDistance; points fade out after
// `time` seconds of game time. Width and colour run from the start values
// at the node to the end values at the oldest point, by age.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/blend_mode.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

class TrailRenderer : public Renderer {
 public:
  /// Seconds a point stays.
  float time = 5;
  /// World units at the head and at the tail.
  float startWidth = 1, endWidth = 0;
  /// Colours at the head and at the tail.
  Color startColor = Color::white(), endColor{1, 1, 1, 0};
  /// World units the node must move before a new point is added.
  float minVertexDistance = 0.1f;
  /// While false no new points are added; existing ones still fade.
  bool emitting = true;
  /// Optional picture stretched along the trail (u along, v across); null: plain colour.
  std::shared_ptr<Sprite> sprite;
  /// How the ribbon combines with what is behind it.
  BlendMode blendMode = BlendMode::Alpha;

  /// Removes every point.
  void Clear() { _points.clear(); }
  /// Points kept now.
  int positionCount() const { return static_cast<int>(_points.size()); }
  /// World position of point i (0 = oldest).
  Vector3 GetPosition(int i) const { return _points[static_cast<size_t>(i)].position; }

  /// A trail shown again starts fresh instead of jumping from where it was hidden.
  void OnEnable() override { Clear(); }
  /// Advances by the frame's game time.
  void LateUpdate() override;
  /// Draws the ribbon for one camera.
  void Draw(const RenderView& view) override;
  /// Ages points by dt and adds one at the node when it has moved far enough.
  void Advance(float dt);

 private:
  struct Point {
    Vector3 position;
    float age = 0;
  };
  std::vector<Point> _points;
};

}  // namespace engine

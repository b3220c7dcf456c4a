// The 2D physics world: trigger colliders that follow their nodes, trigger
// callbacks after each fixed step, and ray and point queries. One Box2D
// world without gravity; nothing is ever pushed.
#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/ray.h"
#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit2d.h"
#include "engine/physics/trigger_pairs.h"

class b2World;

namespace engine {

class Collider2D;
class Node;
struct ColliderPose;

class Physics2D {
 public:
  /// The one physics world of the process (never freed, so late destructors may still reach it).
  static Physics2D& Get();
  /// Default query distance: unbounded (rays are clipped at kMaxRayDistance world units).
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  /// Longest ray cast in world units; far beyond any scene.
  static constexpr float kMaxRayDistance = 1.0e4f;

  /// One fixed step of `dt` seconds: poses from nodes, world step, then Enter/Stay/Exit callbacks.
  /// Called by the frame loop; refused (with an error) from inside a trigger callback.
  void Step(float dt);

  /// Every collider the ray from `origin` along `direction` meets within `distance` world units,
  /// nearest first (ties: front first by node z, then the order found). Colliders holding the origin
  /// are hits at distance 0; a zero direction or distance finds only those.
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                       int layerMask = LayerMask::kAll);
  /// The first hit of RaycastAll; an empty hit (collider null) when nothing is met.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                       int layerMask = LayerMask::kAll);
  /// Colliders under a 3D ray (a camera ray), front to back. Rule: the ray crosses the plane z = 0
  /// at one point P; every collider holding P is hit, at the ray distance of its node's world z
  /// (kept when within 0..distance); order by that distance, then the order found. A ray parallel
  /// to the plane hits nothing. Exact for orthographic cameras, whose rays run along z.
  std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                  int layerMask = LayerMask::kAll);
  /// The first hit of GetRayIntersectionAll, or an empty hit.
  RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity,
                                  int layerMask = LayerMask::kAll);
  /// Every collider holding `point` (edges included), front first: by node world z (smaller z is
  /// nearer a camera looking along +z), then the order found.
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::kAll);
  /// The first of OverlapPointAll, or null.
  Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kAll);

  /// Live colliders in the world.
  int colliderCount() const { return static_cast<int>(_colliders.size()); }
  /// Overlapping trigger pairs that have had Enter.
  int triggerPairCount() const { return _pairs.enteredCount(); }
  /// Empties the world (tests; FrameLoop::ResetAll after the scenes are unloaded).
  void Reset();

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  Physics2D();
  ~Physics2D();
  void CreateWorld();
  void Register(Collider2D* c);
  void Unregister(Collider2D* c, bool notify);
  void RefreshBodyType(Node* node);
  void SyncPoses();
  void SyncCollider(Collider2D* c);
  void RebuildShape(Collider2D* c, const ColliderPose& pose);
  bool Contains(Collider2D* c, Vector2 point);
  void QueryPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out);

  std::unique_ptr<b2World> _world;
  TriggerPairs _pairs;
  std::vector<Collider2D*> _colliders;
};

}  // namespace engine

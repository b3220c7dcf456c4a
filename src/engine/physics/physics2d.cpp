// Poses are pulled from the nodes before each step: a node whose world
// matrix has not been recomputed since the last sync (same transformVersion)
// costs one comparison. Bodies are placed with SetTransform, which in Box2D
// 2.4 also makes the coming step look for new contacts, so an overlap that
// starts because a node moved is reported on that same step.
//
// Box2D creates contacts only when one body is dynamic, which is exactly the
// trigger rule we want: a pair meets only when one side has a Rigidbody2D.
// Queries see every live collider, triggers included.
#include "engine/physics/physics2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/physics/collider2d.h"
#include "engine/physics/collider_pose.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

float NodeZ(const Collider2D* c) {
  return c->node()->WorldMatrix().m[3][2];
}

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(Vector2 p, int mask, std::vector<Collider2D*>& out) : _p(p.x, p.y), _mask(mask), _out(out) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = ColliderOf(f);
    if (LayerMask::Contains(_mask, c->node()->layer) && f->TestPoint(_p)) _out.push_back(c);
    return true;
  }

 private:
  b2Vec2 _p;
  int _mask;
  std::vector<Collider2D*>& _out;
};

class RayQuery final : public b2RayCastCallback {
 public:
  RayQuery(int mask, float length, std::vector<RaycastHit2D>& hits)
      : _mask(mask), _length(length), _hits(hits), _inside(hits.size()) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!LayerMask::Contains(_mask, c->node()->layer)) return -1;  // as if absent
    for (size_t i = 0; i < _inside; ++i)
      if (_hits[i].collider == c) return 1;  // already a hit at the origin
    _hits.push_back({c, {point.x, point.y}, {normal.x, normal.y}, fraction * _length, 0});
    return 1;  // keep the ray whole: we want every hit
  }

 private:
  int _mask;
  float _length;
  std::vector<RaycastHit2D>& _hits;
  size_t _inside;
};

// Nearest first; equal distances front first by node z; then the order found.
void SortHits(std::vector<RaycastHit2D>& hits, float distance) {
  std::vector<float> z(hits.size());
  for (size_t i = 0; i < hits.size(); ++i) {
    z[i] = NodeZ(hits[i].collider);
    hits[i].fraction = std::isfinite(distance) && distance > 0 ? hits[i].distance / distance : 0.0f;
  }
  std::vector<size_t> order(hits.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return hits[a].distance != hits[b].distance ? hits[a].distance < hits[b].distance : z[a] < z[b];
  });
  std::vector<RaycastHit2D> sorted;
  sorted.reserve(hits.size());
  for (size_t i : order) sorted.push_back(hits[i]);
  hits.swap(sorted);
}

}  // namespace

Physics2D& Physics2D::Get() {
  static Physics2D* instance = new Physics2D();
  return *instance;
}

Physics2D::Physics2D() {
  CreateWorld();
}

Physics2D::~Physics2D() = default;

void Physics2D::CreateWorld() {
  _world = std::make_unique<b2World>(b2Vec2(0, 0));
  _world->SetContactListener(&_pairs);
  _world->SetContactFilter(&_pairs);
  _world->SetAllowSleeping(false);  // a sleeping body would not see the nodes that move it
  _world->SetContinuousPhysics(false);
}

void Physics2D::Step(float dt) {
  if (_pairs.dispatching()) {
    Debug::LogError("Physics2D: Step called from inside a trigger callback; ignored");
    return;
  }
  _pairs.Compact();
  SyncPoses();
  _world->Step(dt, 1, 1);
  _pairs.Dispatch();
}

void Physics2D::Register(Collider2D* c) {
  if (c->_body) return;
  if (_world->IsLocked()) {
    Debug::LogError("Physics2D: collider enabled while the world steps; ignored on " + c->node()->Path());
    return;
  }
  b2BodyDef def;
  def.type = c->attachedRigidbody() ? b2_dynamicBody : b2_staticBody;
  def.allowSleep = false;
  def.gravityScale = 0;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  c->_body = _world->CreateBody(&def);
  c->_slot = static_cast<int>(_colliders.size());
  _colliders.push_back(c);
  c->_shapeDirty = true;
  SyncCollider(c);
}

void Physics2D::Unregister(Collider2D* c, bool notify) {
  if (!c->_body) return;
  Collider2D* last = _colliders.back();
  _colliders[static_cast<size_t>(c->_slot)] = last;
  last->_slot = c->_slot;
  _colliders.pop_back();
  b2Body* body = c->_body;
  c->_body = nullptr;
  c->_fixture = nullptr;
  c->_slot = -1;
  _world->DestroyBody(body);
  _pairs.EndAllOf(c, notify);  // after leaving the world, so Exit handlers' queries no longer see it
}

void Physics2D::RefreshBodyType(Node* node) {
  for (auto& comp : node->components()) {
    auto* c = ComponentCast<Collider2D>(comp.get());
    if (!c || !c->_body) continue;
    const b2BodyType want = c->attachedRigidbody() ? b2_dynamicBody : b2_staticBody;
    if (c->_body->GetType() == want) continue;
    c->_body->SetType(want);
    // SetType alone finds new contacts one step late; SetTransform makes the next step look
    c->_body->SetTransform(c->_body->GetPosition(), c->_body->GetAngle());
  }
}

void Physics2D::SyncPoses() {
  for (Collider2D* c : _colliders) SyncCollider(c);
}

void Physics2D::SyncCollider(Collider2D* c) {
  Node* n = c->node();
  const Matrix4& m = n->WorldMatrix();
  const unsigned version = n->transformVersion();
  if (version == c->_seenVersion && !c->_shapeDirty) return;
  c->_seenVersion = version;
  const ColliderPose pose = ColliderPose::FromMatrix(m);
  if (!pose.IsFinite()) {
    if (!c->_warnedBadPose)
      Debug::LogWarning("Physics2D: non-finite transform on " + n->Path() + "; collider kept");
    c->_warnedBadPose = true;
    c->_shapeDirty = true;  // rebuilt once the transform is sane again
    return;
  }
  c->_warnedBadPose = false;
  if (c->_shapeDirty || !pose.SameLinear(c->_linear)) RebuildShape(c, pose);
  c->_body->SetTransform(pose.position, pose.angle);  // also refreshes the broad-phase box
}

void Physics2D::RebuildShape(Collider2D* c, const ColliderPose& pose) {
  c->_shapeDirty = false;
  std::copy(pose.linear, pose.linear + 4, c->_linear);
  Vector2 corners[4];
  c->LocalCorners(corners);
  b2PolygonShape shape;
  if (!pose.BuildPolygon(corners, shape)) {
    if (c->_fixture) c->_body->DestroyFixture(c->_fixture);  // a box scaled to nothing overlaps nothing
    c->_fixture = nullptr;
    return;
  }
  if (c->_fixture) {
    // Box2D allows editing a fixture's shape while the vertex count stays; contacts survive
    *static_cast<b2PolygonShape*>(c->_fixture->GetShape()) = shape;
    return;
  }
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = true;
  def.density = 0;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  c->_fixture = c->_body->CreateFixture(&def);
}

bool Physics2D::Contains(Collider2D* c, Vector2 point) {
  if (!c->_body || !Finite(point)) return false;
  SyncCollider(c);
  return c->_fixture && c->_fixture->TestPoint({point.x, point.y});
}

void Physics2D::QueryPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
  b2AABB box;
  box.lowerBound = box.upperBound = {point.x, point.y};
  PointQuery q(point, layerMask, out);
  _world->QueryAABB(&q, box);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
  std::vector<RaycastHit2D> hits;
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
    Debug::LogWarning("Physics2D: RaycastAll with a non-finite origin, direction or distance");
    return hits;
  }
  SyncPoses();
  std::vector<Collider2D*> inside;
  QueryPoint(origin, layerMask, inside);
  for (Collider2D* c : inside) hits.push_back({c, origin, {}, 0, 0});
  const Vector2 dir = direction.Normalized();
  const float length = std::min(distance, kMaxRayDistance);
  if (length > 1e-6f && dir != Vector2::zero()) {
    RayQuery q(layerMask, length, hits);
    const Vector2 end = origin + dir * length;
    _world->RayCast(&q, {origin.x, origin.y}, {end.x, end.y});
  }
  SortHits(hits, distance);
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  const Vector3 o = ray.origin, raw = ray.direction;
  if (!std::isfinite(o.x + o.y + o.z) || !std::isfinite(raw.x + raw.y + raw.z) || std::isnan(distance)) {
    Debug::LogWarning("Physics2D: GetRayIntersectionAll with a non-finite ray or distance");
    return hits;
  }
  const Vector3 d = raw.Normalized();
  if (std::fabs(d.z) < 1e-6f) return hits;  // parallel to the world plane
  const float t0 = -o.z / d.z;
  const Vector2 p{o.x + d.x * t0, o.y + d.y * t0};
  SyncPoses();
  std::vector<Collider2D*> found;
  QueryPoint(p, layerMask, found);
  for (Collider2D* c : found) {
    const float t = (NodeZ(c) - o.z) / d.z;
    if (t >= 0 && t <= distance) hits.push_back({c, p, {}, t, 0});
  }
  SortHits(hits, distance);
  return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  auto hits = GetRayIntersectionAll(ray, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> found;
  if (!Finite(point)) {
    Debug::LogWarning("Physics2D: OverlapPoint with a non-finite point");
    return found;
  }
  SyncPoses();
  QueryPoint(point, layerMask, found);
  std::vector<float> z(found.size());
  for (size_t i = 0; i < found.size(); ++i) z[i] = NodeZ(found[i]);
  std::vector<size_t> order(found.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return z[a] < z[b]; });
  std::vector<Collider2D*> sorted;
  sorted.reserve(found.size());
  for (size_t i : order) sorted.push_back(found[i]);
  return sorted;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto found = OverlapPointAll(point, layerMask);
  return found.empty() ? nullptr : found.front();
}

void Physics2D::Reset() {
  for (Collider2D* c : _colliders) {
    c->_body = nullptr;
    c->_fixture = nullptr;
    c->_slot = -1;
    c->_shapeDirty = true;
  }
  _colliders.clear();
  _pairs.Clear();
  _world->SetContactListener(nullptr);
  _world.reset();
  CreateWorld();
}

}  // namespace engine

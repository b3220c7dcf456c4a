/*
 * Each shortcut names an accessor, a small type that reads, writes and measures the change of one
 * node property, and passes it to a common launcher that checks the node and starts the tween.
 * World, local and single-axis variants differ only in their template arguments. Jumps take a
 * second launcher and a tween class of their own, because their path is a line with an arc on top
 * rather than a plain blend of two values.
 */
#include "engine/time/node_tweens.h"

#include <cmath>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/time/internal/property_tween.h"

namespace engine {

namespace {

enum class Space { World, Local };

Vector3 ReadPosition(const Node* n, Space s) {
  return s == Space::World ? n->position() : n->localPosition();
}

void WritePosition(Node* n, Space s, Vector3 v) {
  if (s == Space::World)
    n->SetPosition(v);
  else
    n->SetLocalPosition(v);
}

// Returns a reference into the caller's vector, so the same helper serves for reading and for
// assigning. An axis other than 0 or 1 means z.
float& AxisOf(Vector3& v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

template <Space S>
struct PositionAccess : LinearChange<Vector3> {
  Vector3 Get(Node* n) const { return ReadPosition(n, S); }
  void Set(Node* n, Vector3 v) const { WritePosition(n, S, v); }
};

template <Space S, int Axis>
struct PositionAxisAccess : LinearChange<float> {
  float Get(Node* n) const {
    Vector3 p = ReadPosition(n, S);
    return AxisOf(p, Axis);
  }
  // The position is read afresh on each write and only one component is replaced. The other two
  // keep what other code gave them meanwhile, so DOMoveX and DOMoveY can run on one node together.
  void Set(Node* n, float v) const {
    Vector3 p = ReadPosition(n, S);
    AxisOf(p, Axis) = v;
    WritePosition(n, S, p);
  }
};

struct ScaleAccess : LinearChange<Vector3> {
  Vector3 Get(Node* n) const { return n->localScale(); }
  void Set(Node* n, Vector3 v) const { n->SetLocalScale(v); }
};

template <int Axis>
struct ScaleAxisAccess : LinearChange<float> {
  float Get(Node* n) const {
    Vector3 s = n->localScale();
    return AxisOf(s, Axis);
  }
  // As with single position axes, the current scale is read first so that tweens on other axes are
  // not overwritten.
  void Set(Node* n, float v) const {
    Vector3 s = n->localScale();
    AxisOf(s, Axis) = v;
    n->SetLocalScale(s);
  }
};

// Signed turn from one angle to the other, within -180 to 180. fmod keeps the sign of the
// difference and leaves less than a full turn, so one correction is enough: 350 to 10 gives -340,
// then +20. A difference of exactly 180 or -180 is left alone and keeps its direction.
float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Unlike the other accessors this one doesn't inherit LinearChange: plain subtraction of angles
// could go the long way round.
template <Space S>
struct EulerAccess {
  Vector3 Get(Node* n) const { return S == Space::World ? n->eulerAngles() : n->localEulerAngles(); }
  void Set(Node* n, Vector3 v) const {
    if (S == Space::World)
      n->SetEulerAngles(v);
    else
      n->SetLocalEulerAngles(v);
  }
  // Each axis is shortened by itself, so going from 0 to 270 on one axis yields a change of -90
  // there, whatever the others do.
  static Vector3 Change(Vector3 a, Vector3 b) {
    return {DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)};
  }
  // The accessor holds nothing, so there is nothing to give back.
  void Release() {}
};

// Straight from start to end, plus `jumps` parabolic hops of height `power` over that line.
class JumpTween final : public Tween {
 public:
  JumpTween(Node* n, Space space, Vector3 end, float power, int jumps, float duration)
      : Tween(n, duration), _space(space), _end(end), _power(power), _jumps(jumps) {}

 private:
  // The start point is taken here and not in the constructor, so the path begins where the node is
  // at startup.
  void Startup() override {
    _from = ReadPosition(_target, _space);
    // A relative end is an offset. Starting at x = 2 with an end of x = 5, a relative jump changes
    // x by 5 and lands at 7, an absolute one changes it by 3 and lands at 5.
    _change = relative() ? _end : _end - _from;
  }
  void Apply(float e) override {
    Vector3 p = _from + _change * e;
    const float hops = e * static_cast<float>(_jumps);
    // The fraction is the progress inside the current hop. At e = 1 it is 0, so the node lands
    // exactly on the end point; with no jumps it stays 0 and the move is straight. Using floor
    // keeps it from 0 up to 1 even if easing takes e below zero.
    const float f = hops - std::floor(hops);
    // 4f(1 - f) is 0 at both ends of a hop and 1 in its middle. With two jumps, e = 0.25 gives f =
    // 0.5 and the full height, e = 0.125 gives f = 0.25 and three quarters of it.
    p.y += _power * 4 * f * (1 - f);
    WritePosition(_target, _space, p);
  }
  Space _space;
  Vector3 _end, _from, _change;
  float _power;
  int _jumps;
};

bool CheckNode(const Node* node, const char* what) {
  if (node) return true;
  Debug::LogError(std::string(what) + ": no target node");
  return false;
}

// Access has to be spelled out by the caller, while V is deduced from the target value and must
// fit the type the accessor works with.
template <class Access, class V>
TweenHandle Launch(const char* what, Node* node, V to, float duration) {
  if (!CheckNode(node, what)) return TweenHandle();
  return LaunchTween<PropertyTween<V, Access>>(node, Access{}, to, duration);
}

TweenHandle Jump(const char* what, Node* node, Space space, Vector3 end, float power, int jumps,
                 float duration) {
  if (!CheckNode(node, what)) return TweenHandle();
  // Without the clamp a negative count would still hop: -1 at e = 0.25 gives a fraction of 0.75,
  // not 0.
  if (jumps < 0) {
    Debug::LogWarning(std::string(what) + ": a negative number of jumps counts as none");
    jumps = 0;
  }
  return LaunchTween<JumpTween>(node, space, end, power, jumps, duration);
}

}  // namespace

TweenHandle DOMove(Node* node, Vector3 to, float duration) {
  return Launch<PositionAccess<Space::World>>("DOMove", node, to, duration);
}
TweenHandle DOMoveX(Node* node, float x, float duration) {
  return Launch<PositionAxisAccess<Space::World, 0>>("DOMoveX", node, x, duration);
}
TweenHandle DOMoveY(Node* node, float y, float duration) {
  return Launch<PositionAxisAccess<Space::World, 1>>("DOMoveY", node, y, duration);
}
TweenHandle DOMoveZ(Node* node, float z, float duration) {
  return Launch<PositionAxisAccess<Space::World, 2>>("DOMoveZ", node, z, duration);
}
TweenHandle DOLocalMove(Node* node, Vector3 to, float duration) {
  return Launch<PositionAccess<Space::Local>>("DOLocalMove", node, to, duration);
}
TweenHandle DOLocalMoveX(Node* node, float x, float duration) {
  return Launch<PositionAxisAccess<Space::Local, 0>>("DOLocalMoveX", node, x, duration);
}
TweenHandle DOLocalMoveY(Node* node, float y, float duration) {
  return Launch<PositionAxisAccess<Space::Local, 1>>("DOLocalMoveY", node, y, duration);
}
TweenHandle DOLocalMoveZ(Node* node, float z, float duration) {
  return Launch<PositionAxisAccess<Space::Local, 2>>("DOLocalMoveZ", node, z, duration);
}
TweenHandle DOJump(Node* node, Vector3 end, float jumpPower, int numJumps, float duration) {
  return Jump("DOJump", node, Space::World, end, jumpPower, numJumps, duration);
}
TweenHandle DOLocalJump(Node* node, Vector3 end, float jumpPower, int numJumps, float duration) {
  return Jump("DOLocalJump", node, Space::Local, end, jumpPower, numJumps, duration);
}
TweenHandle DORotate(Node* node, Vector3 to, float duration) {
  return Launch<EulerAccess<Space::World>>("DORotate", node, to, duration);
}
TweenHandle DOLocalRotate(Node* node, Vector3 to, float duration) {
  return Launch<EulerAccess<Space::Local>>("DOLocalRotate", node, to, duration);
}
// A single factor becomes the same target on all three axes, so this overload shares the vector
// accessor.
TweenHandle DOScale(Node* node, float to, float duration) {
  return Launch<ScaleAccess>("DOScale", node, Vector3{to, to, to}, duration);
}
TweenHandle DOScale(Node* node, Vector3 to, float duration) {
  return Launch<ScaleAccess>("DOScale", node, to, duration);
}
TweenHandle DOScaleX(Node* node, float x, float duration) {
  return Launch<ScaleAxisAccess<0>>("DOScaleX", node, x, duration);
}
TweenHandle DOScaleY(Node* node, float y, float duration) {
  return Launch<ScaleAxisAccess<1>>("DOScaleY", node, y, duration);
}

}  // namespace engine

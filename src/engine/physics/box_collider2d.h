// A box-shaped collider: `size` in node-local units around `offset`. The
// node's world transform (scale, rotation, a mirroring y turn) shapes it
// the way the node's sprite is drawn.
#pragma once
#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() = default;
  /// Box of `size` node-local units centred at `offset`.
  explicit BoxCollider2D(Vector2 size, Vector2 offset = {});
  /// Width and height in node-local units.
  Vector2 size() const { return _size; }
  /// Resizes (node-local units; the sign is ignored); non-finite values are refused with a warning.
  void SetSize(Vector2 value);

 protected:
  void LocalCorners(Vector2 out[4]) const override;

 private:
  Vector2 _size{1, 1};
};

}  // namespace engine

// The particles that follow the finger while a tool is held: a sparkle
// under the finger, the spray mist, the scissors' trail, the shower's
// water, the cut-hair rain and the emoji. The tool controller moves the
// holder to the finger and starts and stops them.
#pragma once
#include "engine/scene/component.h"

namespace engine {
class Node;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

class HairCutController;

class EffectController : public engine::Component {
 public:
  engine::ParticleSystem* touchParticleHandle = nullptr;
  engine::ParticleSystem* growthParticleHandle = nullptr;
  engine::TrailRenderer* cutTrail = nullptr;
  engine::ParticleSystem* waterParticleHandle = nullptr;
  HairCutController* hairCutController = nullptr;
  engine::Node* emoji = nullptr;

  /// Builds the holder and its effects under `parent` (the salon root); every effect starts stopped.
  static EffectController* Build(engine::Node* parent);
  /// Builds the dryer's air stream (hidden) under `parent`.
  static engine::ParticleSystem* BuildAirStream(engine::Node* parent);
};

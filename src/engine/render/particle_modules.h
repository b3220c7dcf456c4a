// Settings of a particle system, grouped the way effect authors think of
// them: main, emission, shape, colour and size over lifetime, texture sheet.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct Sprite;

/// A value picked at random between two bounds for each particle (one value: a constant).
struct RandomRange {
  float min = 0, max = 0;
  constexpr RandomRange() = default;
  constexpr RandomRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally
  constexpr RandomRange(float lo, float hi) : min(lo), max(hi) {}
  /// Draws one value from the seeded game random source (no draw for a constant).
  float Pick() const;
};

/// A colour picked at random between two colours for each particle (one colour: a constant).
struct ColorRange {
  Color min = Color::white(), max = Color::white();
  constexpr ColorRange() = default;
  constexpr ColorRange(Color c) : min(c), max(c) {}  // NOLINT
  constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
  Color Pick() const;
};

/// Where particle positions live: moving with the node, or left behind in the world.
enum class SimulationSpace { Local, World };

struct ParticleMainModule {
  /// Seconds of one emission cycle.
  float duration = 5;
  bool loop = true;
  RandomRange startLifetime{5};
  /// World units per second along the emission direction.
  RandomRange startSpeed{5};
  /// Particle size in world units.
  RandomRange startSize{1};
  /// Degrees, counter-clockwise.
  RandomRange startRotation{0};
  ColorRange startColor;
  /// Times the downward 9.81 units/s^2.
  float gravityModifier = 0;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  /// Plays by itself when the node becomes active (decided before its first update, so it may be set after
  /// AddComponent).
  bool playOnAwake = true;
  int maxParticles = 1000;
};

/// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct ParticleEmissionModule {
  bool enabled = true;
  /// Particles per second.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
};

/// Point: from the centre in every direction of the xy plane. Circle: from inside the radius, outwards.
/// Cone: from a base `radius` wide across local x, along local +y, spread by `angle` degrees either side.
/// Box: from inside `boxSize` (x, y), along local +y.
enum class ParticleShape { Point, Circle, Cone, Box };

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShape shapeType = ParticleShape::Cone;
  float angle = 25;
  float radius = 1;
  Vector2 boxSize{1, 1};
};

/// Colour multiplied over each particle's life, from `start` at birth to `end` at death.
struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  Color start = Color::white();
  Color end{1, 1, 1, 0};
};

/// Size multiplier over each particle's life, from `start` to `end`.
struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  float start = 1, end = 0;
};

/// Cycle: frames run over each particle's life `cycleCount` times. RandomFrame: one frame chosen at birth.
enum class SheetFrameMode { Cycle, RandomFrame };

/// Frames come from `sprites` when it has any, else from the tiles of the system's sprite sheet.
struct ParticleTextureSheetModule {
  bool enabled = false;
  SheetFrameMode frameMode = SheetFrameMode::Cycle;
  int cycleCount = 1;
  std::vector<std::shared_ptr<Sprite>> sprites;
  /// Sets frame i (the list grows as needed).
  void SetSprite(int i, std::shared_ptr<Sprite> s);
  void AddSprite(std::shared_ptr<Sprite> s) { sprites.push_back(std::move(s)); }
  std::shared_ptr<Sprite> GetSprite(int i) const;
  int spriteCount() const { return static_cast<int>(sprites.size()); }
};

}  // namespace engine

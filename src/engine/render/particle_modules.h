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
  /// Bounds; equal for a constant.
  float min = 0, max = 0;
  /// Zero.
  constexpr RandomRange() = default;
  constexpr RandomRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally
  /// Between lo and hi.
  constexpr RandomRange(float lo, float hi) : min(lo), max(hi) {}
  /// Draws one value from the seeded game random source (no draw for a constant).
  float Pick() const;
};

/// A colour picked at random between two colours for each particle (one colour: a constant).
struct ColorRange {
  /// Ends of the blend; equal for a constant.
  Color min = Color::white(), max = Color::white();
  /// White.
  constexpr ColorRange() = default;
  constexpr ColorRange(Color c) : min(c), max(c) {}  // NOLINT
  /// A random blend of a and b.
  constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
  /// Draws one colour from the seeded game random source (no draw for a constant).
  Color Pick() const;
};

/// Where particle positions live: moving with the node, or left behind in the world.
enum class SimulationSpace { Local, World };

struct ParticleMainModule {
  /// Seconds of one emission cycle.
  float duration = 5;
  /// Starts a new cycle at the end of each; otherwise emission ends after one.
  bool loop = true;
  /// Seconds each particle lives.
  RandomRange startLifetime{5};
  /// World units per second along the emission direction.
  RandomRange startSpeed{5};
  /// Particle size in world units.
  RandomRange startSize{1};
  /// Degrees, counter-clockwise.
  RandomRange startRotation{0};
  /// Colour at birth.
  ColorRange startColor;
  /// Times the downward 9.81 units/s^2.
  float gravityModifier = 0;
  /// Local: particles move with the node; World: they stay where they were emitted.
  SimulationSpace simulationSpace = SimulationSpace::Local;
  /// Plays by itself when the node becomes active (decided before its first update, so it may be set after
  /// AddComponent).
  bool playOnAwake = true;
  /// Emission stops adding while this many particles live.
  int maxParticles = 1000;
};

/// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
  /// Seconds into the cycle.
  float time = 0;
  /// Particles emitted at once.
  int count = 0;
};

struct ParticleEmissionModule {
  /// Off: no particles except by Emit.
  bool enabled = true;
  /// Particles per second.
  float rateOverTime = 10;
  /// Extra particles at set times of each cycle.
  std::vector<ParticleBurst> bursts;
};

/// Point: from the centre in every direction of the xy plane. Circle: from inside the radius, outwards.
/// Cone: from a base `radius` wide across local x, along local +y, spread by `angle` degrees either side.
/// Box: from inside `boxSize` (x, y), along local +y.
enum class ParticleShape { Point, Circle, Cone, Box };

struct ParticleShapeModule {
  /// Off: every particle starts at the centre going up (local +y).
  bool enabled = true;
  /// Where particles start and which way they go (see ParticleShape).
  ParticleShape shapeType = ParticleShape::Cone;
  /// Cone spread either side of local +y, degrees.
  float angle = 25;
  /// Circle radius, or half the cone's base width, world units.
  float radius = 1;
  /// Box size in world units.
  Vector2 boxSize{1, 1};
};

/// Colour multiplied over each particle's life, from `start` at birth to `end` at death.
struct ParticleColorOverLifetimeModule {
  /// Off: the start colour stays.
  bool enabled = false;
  /// Multiplier at birth.
  Color start = Color::white();
  /// Multiplier at death (a fade out by default).
  Color end{1, 1, 1, 0};
};

/// Size multiplier over each particle's life, from `start` to `end`.
struct ParticleSizeOverLifetimeModule {
  /// Off: the start size stays.
  bool enabled = false;
  /// Multipliers at birth and at death.
  float start = 1, end = 0;
};

/// Cycle: frames run over each particle's life `cycleCount` times. RandomFrame: one frame chosen at birth.
enum class SheetFrameMode { Cycle, RandomFrame };

/// Frames come from `sprites` when it has any, else from the tiles of the system's sprite sheet.
struct ParticleTextureSheetModule {
  /// Off: the system's whole sprite is drawn.
  bool enabled = false;
  /// How the frame is chosen.
  SheetFrameMode frameMode = SheetFrameMode::Cycle;
  /// Cycle mode: times the frames run through in one life.
  int cycleCount = 1;
  /// Frames by index; empty: the tiles of the system's sprite.
  std::vector<std::shared_ptr<Sprite>> sprites;
  /// Sets frame i (the list grows as needed).
  void SetSprite(int i, std::shared_ptr<Sprite> s);
  /// Appends a frame.
  void AddSprite(std::shared_ptr<Sprite> s) { sprites.push_back(std::move(s)); }
  /// Frame i, or null when out of range.
  std::shared_ptr<Sprite> GetSprite(int i) const;
  /// Frames set.
  int spriteCount() const { return static_cast<int>(sprites.size()); }
};

}  // namespace engine

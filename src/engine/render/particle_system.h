// A particle effect at its node. It simulates in LateUpdate with the game's
// frame time and the seeded random source, so headless runs repeat exactly;
// it draws as camera-facing quads in one batch. Play, Stop and Clear act on
// the particle systems below it too unless told otherwise.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/blend_mode.h"
#include "engine/render/particle_modules.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
 public:
  /// One live particle.
  struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0;
    Color color;
    int frame = 0;
  };

  /// Duration, looping and start values.
  ParticleMainModule main;
  /// Rate over time and bursts.
  ParticleEmissionModule emission;
  /// Where particles start and which way they go.
  ParticleShapeModule shape;
  /// Colour multiplier over each life.
  ParticleColorOverLifetimeModule colorOverLifetime;
  /// Size multiplier over each life.
  ParticleSizeOverLifetimeModule sizeOverLifetime;
  /// Frames of a sheet over each life.
  ParticleTextureSheetModule textureSheetAnimation;
  /// The particle picture (and its tile sheet); null draws plain squares.
  std::shared_ptr<Sprite> sprite;
  /// How particles combine with what is behind them.
  BlendMode blendMode = BlendMode::Alpha;

  /// Starts emitting from the start of a cycle; does nothing while still emitting. Particles left from an
  /// ended cycle live on beside the new ones.
  void Play(bool withChildren = true);
  /// Stops emitting; existing particles live out their lives unless told to clear.
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  /// Removes every particle now; emission goes on if playing.
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once, playing or not.
  void Emit(int count);

  /// From Play until Stop, or, when a cycle ends by itself (loop off), until its last particle has died.
  bool isPlaying() const { return _playing; }
  /// Still producing particles.
  bool isEmitting() const { return _emitting; }
  /// Not playing and no particle left.
  bool isStopped() const { return !_playing && _particles.empty(); }
  /// Has live particles or will make more.
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  /// Particles alive now.
  int particleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& particles() const { return _particles; }
  /// Seconds into the current cycle.
  float time() const { return static_cast<float>(_time); }

  /// Advances by dt seconds (LateUpdate calls it with the frame time).
  void Simulate(float dt);

  /// Plays on its own before the first simulated frame when main.playOnAwake is set then.
  void OnEnable() override;
  /// Going inactive stops and clears.
  void OnDisable() override;
  /// Simulates one frame of game time.
  void LateUpdate() override;
  /// Draws every particle as a camera-facing quad.
  void Draw(const RenderView& view) override;

 private:
  std::vector<ParticleSystem*> Family(bool withChildren);
  void Age(float dt);
  void EmitOverTime(double from, double to, double dt);
  void EmitOne();
  void EmissionPoint(Vector3& pos, Vector3& dir) const;
  const Sprite* FrameSprite(const Particle& p) const;

  std::vector<Particle> _particles;
  double _time = 0;  // double: a cycle's end must not drift over thousands of frames
  double _rateCarry = 0;
  bool _playing = false;
  bool _emitting = false;
  bool _autoPlayPending = false;
};

}  // namespace engine

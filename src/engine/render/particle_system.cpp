/*
 * Keeps a flat list of particles that it ages, adds to and draws as textured quads. OnEnable only
 * arms a flag; LateUpdate settles it and then simulates. Simulate ages the existing particles
 * before it emits, so new ones are first drawn at age 0. _emitting means new particles are being
 * made, while _playing also covers the wait for the last ones to die after a cycle ends by itself.
 * Positions are local or world depending on main.simulationSpace, and Age, EmitOne and Draw each
 * have to follow that choice.
 */
#include "engine/render/particle_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/random.h"
#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Color ToSdlColor(Color c) {
  return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}

Vector3 AtAngle(float deg) {
  return {std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad), 0};
}

}  // namespace

// --- modules -------------------------------------------------------------------

float RandomRange::Pick() const {
  return min == max ? min : Random::Range(min, max);
}

Color ColorRange::Pick() const {
  return min == max ? min : Color::Lerp(min, max, Random::value());
}

void ParticleTextureSheetModule::SetSprite(int i, std::shared_ptr<Sprite> s) {
  if (i < 0) return;
  // Slots skipped while growing stay null; FrameSprite draws the system's own sprite for them.
  if (static_cast<size_t>(i) >= sprites.size()) sprites.resize(static_cast<size_t>(i) + 1);
  sprites[static_cast<size_t>(i)] = std::move(s);
}

std::shared_ptr<Sprite> ParticleTextureSheetModule::GetSprite(int i) const {
  return i >= 0 && static_cast<size_t>(i) < sprites.size() ? sprites[static_cast<size_t>(i)] : nullptr;
}

// --- control -------------------------------------------------------------------

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  // Inactive systems cannot play; they were stopped and cleared when they went inactive.
  return node()->GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    ps->_autoPlayPending = false;
    // A cycle that ended by itself (loop off) leaves particles alive: Play starts a new cycle beside them.
    if (ps->_emitting || !ps->isActiveAndEnabled()) continue;
    ps->_playing = ps->_emitting = true;
    ps->_time = 0;
    // Drops the fraction left from the previous run, so each start emits on the same schedule.
    ps->_rateCarry = 0;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* ps : Family(withChildren)) {
    // Cancels a pending automatic start too, so a Stop before the first update is not undone by
    // playOnAwake.
    ps->_autoPlayPending = false;
    ps->_playing = ps->_emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->_particles.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    ps->_particles.clear();
    ps->_rateCarry = 0;
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::OnEnable() {
  _autoPlayPending = true;
}

void ParticleSystem::OnDisable() {
  _autoPlayPending = false;
  _playing = _emitting = false;
  _particles.clear();
}

void ParticleSystem::LateUpdate() {
  if (_autoPlayPending) {
    _autoPlayPending = false;
    // Without children, because each system below has its own pending flag and its own
    // playOnAwake.
    if (main.playOnAwake) Play(false);
  }
  Simulate(Time::deltaTime());
}

// --- simulation ------------------------------------------------------------------

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  Age(dt);
  // The floor keeps the loop below moving: with a duration of 0 a looping system would take empty
  // steps and never use up `remaining`.
  const double duration = std::max(main.duration, 0.001f);
  double remaining = dt;
  // Splits the frame at cycle ends so bursts and rate see each cycle separately. With duration 5,
  // _time 4.9 and dt 0.3, it emits for 4.9 to 5, wraps, then emits for 0 to 0.2.
  while (_emitting && remaining > 0) {
    const double step = std::min(remaining, duration - _time);
    EmitOverTime(_time, _time + step, step);
    _time += step;
    remaining -= step;
    // The tolerance counts a sum that rounding left just short of the duration as a finished
    // cycle.
    if (_time < duration - 1e-6f) break;
    if (main.loop) {
      _time = 0;
    } else {
      _time = duration;
      _emitting = false;
    }
  }
  if (!_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::Age(float dt) {
  Vector3 gravity{0, -kGravity * main.gravityModifier, 0};
  // Local velocities turn with the node, so gravity is turned back first to keep pulling down in
  // the world. For a node rotated 90 degrees counter-clockwise, world down is local -x.
  if (main.simulationSpace == SimulationSpace::Local) gravity = node()->rotation().Inverse() * gravity;
  // Survivors are moved down over the dead in one pass, keeping their order; `keep` is the next
  // free slot and finally the new size.
  size_t keep = 0;
  for (Particle& p : _particles) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    if (&_particles[keep] != &p) _particles[keep] = p;  // no copy onto itself while nothing has died
    ++keep;
  }
  _particles.resize(keep);
}

void ParticleSystem::EmitOverTime(double from, double to, double dt) {
  if (!emission.enabled) return;
  // The interval is half open, so a burst on the border between two steps fires only in the later
  // one.
  for (const ParticleBurst& b : emission.bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
  // Carries the fraction of a particle between frames. At rate 10 and 0.016 s a frame adds 0.16;
  // the seventh reaches 1.12, emits one and keeps 0.12. The small nudge before the floor stops a
  // sum like 0.9999999 from waiting another frame.
  _rateCarry += std::max(0.f, emission.rateOverTime) * dt;
  const int n = static_cast<int>(std::floor(_rateCarry + 1e-6));
  _rateCarry -= n;
  Emit(n);
}

void ParticleSystem::EmissionPoint(Vector3& pos, Vector3& dir) const {
  pos = {};
  dir = {0, 1, 0};
  if (!shape.enabled) return;
  switch (shape.shapeType) {
    case ParticleShape::Point:
      dir = AtAngle(Random::Range(0.f, 360.f));
      break;
    case ParticleShape::Circle: {
      dir = AtAngle(Random::Range(0.f, 360.f));
      // The square root spreads particles evenly over the disc, since area grows with the radius
      // squared: a random 0.25 lands at half the radius, which encloses a quarter of the area.
      // Without it they would crowd the centre.
      pos = dir * (shape.radius * std::sqrt(Random::value()));
      break;
    }
    case ParticleShape::Cone:
      pos = {Random::Range(-shape.radius, shape.radius), 0, 0};
      // 90 degrees is local +y, so an angle of 25 gives directions from 65 to 115 degrees.
      dir = AtAngle(90 + Random::Range(-shape.angle, shape.angle));
      break;
    case ParticleShape::Box:
      pos = {Random::Range(-shape.boxSize.x, shape.boxSize.x) * 0.5f,
             Random::Range(-shape.boxSize.y, shape.boxSize.y) * 0.5f, 0};
      break;
  }
}

void ParticleSystem::EmitOne() {
  // At the limit the particle is dropped, not postponed: EmitOverTime has already taken it off the
  // carry. A negative limit counts as 0.
  if (static_cast<int>(_particles.size()) >= std::max(0, main.maxParticles)) return;
  Particle p;
  Vector3 dir;
  EmissionPoint(p.position, dir);
  // Converted once at birth; later moves of the node leave world particles where they are.
  if (main.simulationSpace == SimulationSpace::World) {
    p.position = node()->TransformPoint(p.position);
    dir = node()->TransformDirection(dir);
  }
  // The floor keeps age / lifetime from dividing by zero. The order of these picks matters,
  // because a seeded run hands out its random values in sequence and reordering would change the
  // effect.
  p.lifetime = std::max(main.startLifetime.Pick(), 0.001f);
  p.velocity = dir * main.startSpeed.Pick();
  p.size = main.startSize.Pick();
  p.rotation = main.startRotation.Pick();
  p.color = main.startColor.Pick();
  if (textureSheetAnimation.enabled && textureSheetAnimation.frameMode == SheetFrameMode::RandomFrame) {
    const int frames = textureSheetAnimation.sprites.empty() ? (sprite ? sprite->tileCount() : 1)
                                                             : textureSheetAnimation.spriteCount();
    p.frame = Random::Range(0, std::max(1, frames));
  }
  _particles.push_back(p);
}

// --- drawing -----------------------------------------------------------------------

const Sprite* ParticleSystem::FrameSprite(const Particle& p) const {
  const auto& sheet = textureSheetAnimation;
  if (!sheet.enabled) return sprite.get();
  const int frames = sheet.sprites.empty() ? (sprite ? sprite->tileCount() : 1) : sheet.spriteCount();
  int frame = p.frame;
  // Age 1.5 of lifetime 2 with 2 cycles of 4 frames gives 0.75 * 2 * 4 = 6, which wraps to frame 2
  // below.
  if (sheet.frameMode == SheetFrameMode::Cycle)
    frame = static_cast<int>(std::floor(p.age / p.lifetime * std::max(1, sheet.cycleCount) * frames));
  // Wraps into 0 to frames - 1, negative values included, so a frame picked at birth stays usable
  // if the sheet has shrunk since.
  frame = ((frame % frames) + frames) % frames;
  if (!sheet.sprites.empty()) {
    const Sprite* s = sheet.sprites[static_cast<size_t>(frame)].get();
    return s ? s : sprite.get();
  }
  return sprite ? &sprite->GetTile(frame) : nullptr;
}

void ParticleSystem::Draw(const RenderView& view) {
  if (_particles.empty()) return;
  Graphics& g = Graphics::Get();
  const bool local = main.simulationSpace == SimulationSpace::Local;
  // Only the x scale sizes the quads, in both simulation spaces; the absolute value keeps
  // particles of a mirrored node from being skipped as negative.
  const float scale = std::fabs(node()->lossyScale().x);
  for (const Particle& p : _particles) {
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    Color c = p.color;
    if (colorOverLifetime.enabled) c = c * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t);
    float size = p.size * scale;
    if (sizeOverLifetime.enabled)
      size *= sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * t;
    if (c.a <= 0 || size <= 0) continue;
    const Sprite* s = FrameSprite(p);
    SDL_Texture* tex = s && s->texture ? SdlTextureOf(*s->texture) : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1, aspect = 1;
    if (tex) {
      s->UvRect(u0, v0, u1, v1);
      aspect = s->rect.height > 0 ? s->rect.width / s->rect.height : 1.f;
    }
    // The longer side of the picture is `size`; quads face the camera.
    const float hw = 0.5f * size * view.pixelsPerUnit * (aspect >= 1 ? 1.f : aspect);
    // A 64 by 32 picture at size 1 and 100 pixels per unit has aspect 2, giving half extents of 50
    // and 25 pixels.
    const float hh = 0.5f * size * view.pixelsPerUnit * (aspect >= 1 ? 1.f / aspect : 1.f);
    const Vector2 centre = view.ToPixel(local ? node()->TransformPoint(p.position) : p.position);
    const float cs = std::cos(p.rotation * kDeg2Rad), sn = std::sin(p.rotation * kDeg2Rad);
    auto corner = [&](float ox, float oy) {  // y-up offsets, rotated counter-clockwise, then y flipped
      return SDL_FPoint{centre.x + ox * cs - oy * sn, centre.y - (ox * sn + oy * cs)};
    };
    const SDL_Color col = ToSdlColor(c);
    // Corners run clockwise on screen from the top left, as kQuadIndices expects, with v0 on the
    // upper edge so the picture stands upright.
    const SDL_Vertex v[4] = {{corner(-hw, hh), col, {u0, v0}},
                             {corner(hw, hh), col, {u1, v0}},
                             {corner(hw, -hh), col, {u1, v1}},
                             {corner(-hw, -hh), col, {u0, v1}}};
    g.DrawGeometry(tex, v, 4, kQuadIndices, 6, blendMode);
  }
}

}  // namespace engine

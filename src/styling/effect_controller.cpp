/*
 * Describes the particle effects as Look tables and builds them through MakeParticles.
 * EffectController::Build hangs them under one holder, so moving the holder carries them all, then
 * adjusts those that need more than a Look can say and stores the pointers in the controller.
 * BuildAirStream stands apart: it makes a two-level system under a parent of the caller's choice
 * and stores it nowhere. Effects are handed over either with play-on-awake off or on an inactive
 * node.
 */
#include "styling/effect_controller.h"

#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "styling/hair_cut_controller.h"

using namespace engine;

namespace {

// above the snow and the leaves ("Effects"), below the interface
constexpr const char* kLayer = "Particle";

// The look of one particle effect; everything else keeps the engine's defaults.
struct Look {
  // The tables below fill these fields by position, so inserting or moving one shifts the values
  // after it.
  const char* name;
  const char* picture;
  RandomRange lifetime, speed, size;
  float rate;
  ParticleShape shape;
  float angle, radius;
  float gravity;
  Color color;
  int order;
};

ParticleSystem* MakeParticles(Node* parent, const Look& look) {
  Node* n = Node::Create(look.name, parent);
  auto* ps = n->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startLifetime = look.lifetime;
  ps->main.startSpeed = look.speed;
  ps->main.startSize = look.size;
  ps->main.startRotation = RandomRange(0, 360);
  ps->main.startColor = ColorRange(look.color);
  ps->main.gravityModifier = look.gravity;
  // In world space, particles already emitted stay where they are while the holder moves on,
  // instead of being dragged along with it.
  ps->main.simulationSpace = SimulationSpace::World;
  ps->main.duration = 1;
  ps->main.maxParticles = 300;
  ps->emission.rateOverTime = look.rate;
  ps->shape.shapeType = look.shape;
  ps->shape.angle = look.angle;
  ps->shape.radius = look.radius;
  // Only the alpha changes over a particle's life, from 1 to 0. The white leaves the tint from
  // `startColor` alone.
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.start = Color::white();
  ps->colorOverLifetime.end = Color(1, 1, 1, 0);
  ps->sprite = Resources::Load<Sprite>(std::string("Effects/Particles/") + look.picture);
  ps->sortingLayerName = kLayer;
  ps->sortingOrder = look.order;
  return ps;
}

// The last number in each table stacks the effects within the shared layer: the scissors' trail
// (18, set in Build) lies lowest, then cut hair 19, touch 20, growth 21, water 22, air 23 and the
// emoji 30.
const Look kTouch{"TouchParticle", "sparkle", {0.3f, 0.6f},          {0.6f, 1.6f},
                  {0.15f, 0.35f},  18,        ParticleShape::Circle, 0,
                  0.25f,           0,         Color::white(),        20};
const Look kGrowth{
    "GrowthParticle", "mist", {0.4f, 0.7f}, {1.5f, 2.5f}, {0.5f, 0.9f}, 40, ParticleShape::Cone, 20, 0.1f, 0,
    Color::white(),   21};
// At 70 drops a second living at most 0.7 s, about 49 are alive at once, well under the cap of 300
// in MakeParticles.
const Look kWater{"WaterParticle",
                  "waterDrop",
                  {0.5f, 0.7f},
                  {6.0f, 8.5f},
                  {0.12f, 0.22f},
                  70,
                  ParticleShape::Cone,
                  8,
                  0.35f,
                  1.5f,
                  Color(0.85f, 0.95f, 1, 0.9f),
                  22};
const Look kCutHair{"HairCut",     "sparkle", {1.0f, 1.5f},          {0.5f, 1.5f},
                    {0.35f, 0.6f}, 14,        ParticleShape::Circle, 0,
                    0.3f,          0.6f,      Color::white(),        19};
const Look kEmoji{"Emoji",      "emoji", {1.2f, 1.6f},        {1.0f, 2.0f},
                  {0.6f, 0.9f}, 3,       ParticleShape::Cone, 30,
                  0.5f,         0,       Color::white(),      30};
const Look kAir{"AirStream",  "air", {0.35f, 0.5f},       {8.0f, 11.0f},
                {0.6f, 1.1f}, 60,    ParticleShape::Cone, 12,
                0.3f,         0,     Color(1, 1, 1, 1),   23};

}  // namespace

EffectController* EffectController::Build(Node* parent) {
  Node* holder = Node::Create("EffectHolder", parent);
  auto* fx = holder->AddComponent<EffectController>();
  fx->touchParticleHandle = MakeParticles(holder, kTouch);
  fx->growthParticleHandle = MakeParticles(holder, kGrowth);
  fx->growthParticleHandle->node()->SetLocalEulerAngles({0, 0, 180});  // the mist falls onto the hair
  fx->waterParticleHandle = MakeParticles(holder, kWater);
  fx->waterParticleHandle->node()->SetLocalEulerAngles({0, 0, 180});  // the shower pours down

  ParticleSystem* rain = MakeParticles(holder, kCutHair);
  // Turns the looping default into a single short shower: 14 a second for 0.3 s is about 4
  // particles per play.
  rain->main.loop = false;
  rain->main.duration = 0.3f;
  auto* cut = rain->node()->AddComponent<HairCutController>();
  cut->particleHair = rain;
  cut->LoadPictures();
  fx->hairCutController = cut;

  Node* trailNode = Node::Create("CutTrail", holder);
  auto* trail = trailNode->AddComponent<TrailRenderer>();
  // The trail keeps the last quarter second of movement, narrowing from 0.35 to nothing and fading
  // out towards its old end.
  trail->time = 0.25f;
  trail->startWidth = 0.35f;
  trail->endWidth = 0;
  trail->startColor = Color(1, 1, 1, 0.9f);
  trail->endColor = Color(1, 1, 1, 0);
  trail->minVertexDistance = 0.05f;
  trail->sprite = Resources::Load<Sprite>("Effects/Particles/trail");
  trail->sortingLayerName = kLayer;
  trail->sortingOrder = 18;
  trailNode->SetActive(false);
  fx->cutTrail = trail;

  ParticleSystem* emoji = MakeParticles(holder, kEmoji);
  // The emoji is switched through its node: it is set to play on awake but left inactive, and the
  // controller keeps the node rather than the particle system.
  emoji->main.playOnAwake = true;
  emoji->textureSheetAnimation.enabled = true;
  emoji->textureSheetAnimation.frameMode = SheetFrameMode::RandomFrame;
  emoji->node()->SetActive(false);
  fx->emoji = emoji->node();
  return fx;
}

ParticleSystem* EffectController::BuildAirStream(Node* parent) {
  // The outer system only carries the pose the dryer stroke gives it (its +x points away from the hair);
  // the stream inside is turned so that it blows along -x, towards the hair.
  Look outer = kAir;
  // The outer system emits nothing itself. It is a copy of the look, so the stream's own rate of
  // 60 is untouched.
  outer.rate = 0;
  ParticleSystem* air = MakeParticles(parent, outer);
  air->node()->name = "PlayerParticle";
  ParticleSystem* stream = MakeParticles(air->node(), kAir);
  // The cone blows along its local +y, and a quarter turn about z carries (0, 1) to (-1, 0), which
  // is -x.
  stream->node()->SetLocalEulerAngles({0, 0, 90});
  // Deactivating the outer node hides the stream below it as well.
  air->node()->SetActive(false);
  return air;
}

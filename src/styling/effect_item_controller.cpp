/*
 * Makes a set of one-shot star sparkles and replays one wherever something has just changed. Build
 * creates them all under one holder and must run first, since the Show methods use the pointers it
 * stores. Most Show methods only choose a system and pass it to Sparkle, which sets its sorting,
 * moves it and restarts it. Clothes shift the position first, and earrings drive two systems
 * directly.
 */
#include "styling/effect_item_controller.h"

#include <utility>

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

// Distances in world units: how far below the given point the clothes sparkle plays, and how far
// to each side the earring sparkles go.
constexpr float kClothesDrop = 3.0f;
constexpr float kEarringSpread = 2.0f;

ParticleSystem* MakeSparkle(Node* parent, const char* name) {
  Node* n = Node::Create(name, parent);
  auto* ps = n->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = RandomRange(0.5f, 0.9f);
  ps->main.startSpeed = RandomRange(1.5f, 3.5f);
  ps->main.startSize = RandomRange(0.25f, 0.55f);
  ps->main.startRotation = RandomRange(0, 360);
  // Stars still in flight stay where they were when the node is moved for the next sparkle.
  ps->main.simulationSpace = SimulationSpace::World;
  // With no steady rate, a play consists of the single burst below: 24 stars at time 0.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts.push_back({0, 24});
  ps->shape.shapeType = ParticleShape::Circle;
  ps->shape.radius = 0.6f;
  ps->colorOverLifetime.enabled = true;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.start = 1;
  // A star shrinks to a fifth of its starting size, so the largest goes from 0.55 to 0.11.
  ps->sizeOverLifetime.end = 0.2f;
  ps->sprite = Resources::Load<Sprite>("Effects/Particles/star");
  ps->sortingLayerName = "Particle";
  return ps;
}

}  // namespace

EffectItemController* EffectItemController::Build(Node* parent) {
  Node* holder = Node::Create("EffectItemHolder", parent);
  auto* fx = holder->AddComponent<EffectItemController>();
  fx->particleChangeClothes = MakeSparkle(holder, "ChangeClothes");
  fx->particleChangeItem0 = MakeSparkle(holder, "ChangeItem0");
  fx->particleChangeItem1 = MakeSparkle(holder, "ChangeItem1");
  fx->particleChangeItem2 = MakeSparkle(holder, "ChangeItem2");
  fx->particleChangeEarringLeft = MakeSparkle(holder, "ChangeEarringLeft");
  fx->particleChangeEarringRight = MakeSparkle(holder, "ChangeEarringRight");
  fx->_particleChangeDecorBackground = MakeSparkle(holder, "ChangeDecorBackground");
  fx->_particleChangeDecorTable = MakeSparkle(holder, "ChangeDecorTable");
  fx->_particleChangeDecorChair = MakeSparkle(holder, "ChangeDecorChair");
  return fx;
}

void EffectItemController::Sparkle(ParticleSystem* ps, Vector3 position, const std::string& sortingLayer,
                                   int sortingOrder) {
  if (!ps) return;
  // The flag includes inactive children, and the search covers the node itself, so the whole
  // effect is sorted alike.
  for (ParticleSystem* each : ps->node()->GetComponentsInChildren<ParticleSystem>(true)) {
    each->sortingLayerName = sortingLayer;
    each->sortingOrder = sortingOrder;
  }
  // The move comes before Play, so the burst at time 0 is emitted at the new place.
  ps->node()->SetPosition(position);
  // a one-shot sparkle restarts from its first burst on every call
  ps->Stop();
  ps->Play();
}

// Each kind of change has its own system, so sparkles of different kinds can run at once without
// cutting each other off.
void EffectItemController::ShowFxChangeItem0(Vector3 p, const std::string& layer, int order) {
  Sparkle(particleChangeItem0, p, layer, order);
}
void EffectItemController::ShowFxChangeItem1(Vector3 p, const std::string& layer, int order) {
  Sparkle(particleChangeItem1, p, layer, order);
}
void EffectItemController::ShowFxChangeItem2(Vector3 p, const std::string& layer, int order) {
  Sparkle(particleChangeItem2, p, layer, order);
}
void EffectItemController::ShowFxChangDecorBackground(Vector3 p, const std::string& layer, int order) {
  Sparkle(_particleChangeDecorBackground, p, layer, order);
}
void EffectItemController::ShowFxChangDecorTable(Vector3 p, const std::string& layer, int order) {
  Sparkle(_particleChangeDecorTable, p, layer, order);
}
void EffectItemController::ShowFxChangDecorChair(Vector3 p, const std::string& layer, int order) {
  Sparkle(_particleChangeDecorChair, p, layer, order);
}
void EffectItemController::ShowFxChangeClothes(Vector3 p, const std::string& layer, int order) {
  // A point at y = 1 plays at y = -2; x and z are kept.
  Sparkle(particleChangeClothes, {p.x, p.y - kClothesDrop, p.z}, layer, order);
}

// Bypasses Sparkle because no sorting is passed in: both systems keep the "Particle" layer from
// MakeSparkle.
void EffectItemController::ShowFxChangeEarring(Vector3 p) {
  // For p.x = 1 the left sparkle plays at x = -1 and the right one at x = 3. If one system is
  // null, the other still plays.
  for (auto [ps, dx] : {std::pair{particleChangeEarringLeft, -kEarringSpread},
                        std::pair{particleChangeEarringRight, kEarringSpread}}) {
    if (!ps) continue;
    ps->node()->SetPosition({p.x + dx, p.y, p.z});
    ps->Stop();
    ps->Play();
  }
}

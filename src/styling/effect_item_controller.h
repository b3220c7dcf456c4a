// Short sparkles at a changed thing: an accessory put on, clothes chosen,
// a tool set or a decoration piece changed.
#pragma once
#include <string>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

class EffectItemController : public engine::Component {
 public:
  engine::ParticleSystem* particleChangeClothes = nullptr;
  engine::ParticleSystem* particleChangeItem0 = nullptr;
  engine::ParticleSystem* particleChangeItem1 = nullptr;
  engine::ParticleSystem* particleChangeItem2 = nullptr;
  engine::ParticleSystem* particleChangeEarringLeft = nullptr;
  engine::ParticleSystem* particleChangeEarringRight = nullptr;
  engine::ParticleSystem* _particleChangeDecorBackground = nullptr;
  engine::ParticleSystem* _particleChangeDecorTable = nullptr;
  engine::ParticleSystem* _particleChangeDecorChair = nullptr;

  /// Builds the holder and its nine one-shot sparkles under `parent`.
  static EffectItemController* Build(engine::Node* parent);

  void ShowFxChangeItem0(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  void ShowFxChangeItem1(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  void ShowFxChangeItem2(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  void ShowFxChangDecorBackground(engine::Vector3 position, const std::string& sortingLayer,
                                  int sortingOrder);
  void ShowFxChangDecorTable(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  void ShowFxChangDecorChair(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  /// Clothes: the sparkle plays 3 units below `position`.
  void ShowFxChangeClothes(engine::Vector3 position, const std::string& sortingLayer, int sortingOrder);
  /// Two sparkles, 2 units left and right of `position`, on their own sorting.
  void ShowFxChangeEarring(engine::Vector3 position);

  /// Sets layer and order on `ps` and every particle system below it, restarts it and moves it to `position`.
  static void Sparkle(engine::ParticleSystem* ps, engine::Vector3 position, const std::string& sortingLayer,
                      int sortingOrder);
};

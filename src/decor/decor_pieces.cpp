/*
 * Puts the decorations in use on the salon's objects and plays an effect when one changes.
 * DecorPiece does the shared work: a subclass names its category, OnEnable subscribes and shows
 * the recorded item, and a change message runs the effect and then swaps the sprite.
 * BackgroundGameplay stands apart, keeping its own picture and sliding between two heights.
 */
#include "decor/decor_pieces.h"

#include "core/data_manager.h"
#include "core/game_events.h"
#include "decor/config_data_manager.h"
#include "decor/decor_config.h"
#include "decor/decor_shop.h"
#include "engine/bus/message_bus.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "styling/effect_item_controller.h"
#include "styling/visit_state.h"

using namespace engine;

namespace {
// Null when there is no current visit; the callers then skip the effect, while the sprite still
// changes.
EffectItemController* Effects() {
  return VisitState::current ? VisitState::current->effectItemController : nullptr;
}
}  // namespace

SpriteRenderer* DecorPiece::Renderer() {
  return node()->GetComponent<SpriteRenderer>();
}

// Changes made while the piece was inactive are not heard, so the record is read again on each
// enable.
void DecorPiece::OnEnable() {
  auto& bus = MessageBus::Default();
  switch (Category()) {
    case DecorIndex::BG:
      _disposables.Add(bus.Subscribe<ChangeDecorBackgroundEvent>(
          [this](const ChangeDecorBackgroundEvent& e) { OnChange(e.DecorBackgroundId); }));
      break;
    case DecorIndex::TABLE:
      _disposables.Add(bus.Subscribe<ChangeDecorTableEvent>(
          [this](const ChangeDecorTableEvent& e) { OnChange(e.DecorTableId); }));
      break;
    case DecorIndex::CHAIR:
      _disposables.Add(bus.Subscribe<ChangeDecorChairEvent>(
          [this](const ChangeDecorChairEvent& e) { OnChange(e.DecorChairId); }));
      break;
    // No message is followed for tools; such a piece would update on enable alone.
    case DecorIndex::TOOL:
      break;
  }
  // the records are loaded before the salon is built, so the item in use can be shown at once
  ShowItem(DecorShop::RecordFor(DataManager::Get(), Category()).CurrentUseId);
}

void DecorPiece::OnDisable() {
  _disposables.Clear();
}

void DecorPiece::ShowItem(int id) {
  SpriteRenderer* sr = Renderer();
  if (!sr) return;
  const int shown = ConfigDataManager::Instance().For(Category()).ShownId(id);
  if (shown < 0) return;  // an empty catalogue leaves the authored picture
  sr->sprite = LoadItem(DecorShop::SceneSprite(Category(), shown));
}

// Picks the picture by the same steps as ShowItem but leaves the renderer untouched.
std::shared_ptr<Sprite> DecorPiece::SpriteInUse() {
  const int id = DecorShop::RecordFor(DataManager::Get(), Category()).CurrentUseId;
  const int shown = ConfigDataManager::Instance().For(Category()).ShownId(id);
  if (shown >= 0) return LoadItem(DecorShop::SceneSprite(Category(), shown));
  SpriteRenderer* sr = Renderer();
  return sr ? sr->sprite : nullptr;
}

std::shared_ptr<Sprite> DecorPiece::LoadItem(const std::string& path) {
  return Resources::Load<Sprite>(path);
}

std::shared_ptr<Sprite> BackgroundPhotoRoom::LoadItem(const std::string& path) {
  return Resources::LoadSpriteLater(path);
}

void DecorPiece::OnChange(int id) {
  PlayEffect();
  ShowItem(id);
}

void ChairGameplay::PlayEffect() {
  if (auto* fx = Effects()) fx->ShowFxChangDecorChair(node()->position(), "Hat", 101);
}

void TableGameplay::PlayEffect() {
  EffectItemController* fx = Effects();
  SpriteRenderer* sr = Renderer();
  if (!fx || !sr) return;
  Vector3 p = (_fxPos ? _fxPos : node())->position();
  // Adds to y: a marker at 2.0 puts the effect at 3.25.
  p.y += 1.25f;
  // One sorting order above the table, so the effect is drawn in front of it.
  fx->ShowFxChangDecorTable(p, sr->sortingLayerName, sr->sortingOrder + 1);
}

BackgroundGameplay* BackgroundGameplay::instance = nullptr;

void BackgroundGameplay::Awake() {
  instance = this;
  // Both slides are measured from this height, so the wall must stand at rest when it awakes.
  _restY = node()->position().y;
}

void BackgroundGameplay::OnDestroy() {
  _move.Kill();
  // Another wall may have taken the slot since; its pointer must not be cleared.
  if (instance == this) instance = nullptr;
}

void BackgroundGameplay::OnEnable() {
  _disposables.Add(MessageBus::Default().Subscribe<ChangeDecorBackgroundEvent>(
      [this](const ChangeDecorBackgroundEvent& e) { ChangeDecorBackgroundHandler(e.DecorBackgroundId); }));
}

void BackgroundGameplay::OnDisable() {
  _disposables.Clear();
}

// The id is ignored, because the wall's own picture does not change; the effect plays at a fixed
// point.
void BackgroundGameplay::ChangeDecorBackgroundHandler(int) {
  EffectItemController* fx = Effects();
  auto* sr = node()->GetComponent<SpriteRenderer>();
  if (fx && sr) fx->ShowFxChangDecorBackground({0, -3, 0}, sr->sortingLayerName, sr->sortingOrder + 1);
}

void BackgroundGameplay::MoveUp(float pixel) {
  // Stops the running slide first, or two tweens would both drive y. With `pixel` 350 the target
  // is the resting height plus 3.5, wherever the wall is now.
  _move.Kill();
  _move = DOMoveY(node(), _restY + pixel / 100.0f, DecorConfig::MOVE_UP_DOWN_TIME);
}

void BackgroundGameplay::MoveDown(float) {
  _move.Kill();
  _move = DOMoveY(node(), _restY, DecorConfig::MOVE_UP_DOWN_TIME);
}

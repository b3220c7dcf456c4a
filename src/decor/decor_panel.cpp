/*
 * Fills a tab's grid from its category's catalogue and redraws the cells when that category
 * changes. Init destroys the old cells and builds new ones in catalogue order. The change
 * subscription lasts while the panel is enabled, so hidden tabs do no work and catch up by being
 * rebuilt when opened.
 */
#include "decor/decor_panel.h"

#include "core/game_events.h"
#include "decor/config_data_manager.h"
#include "decor/decor_item.h"
#include "engine/bus/message_bus.h"
#include "engine/scene/node.h"

using namespace engine;

void DecorPanel::Init(DecorLayerController* screen) {
  _decorLayerController = screen;
  ResetData();
  InitItem();
}

void DecorPanel::ResetData() {
  for (DecorItem* item : _listItem)
    if (item) Node::Destroy(item->node());
  // The pointers are dropped with the nodes, otherwise RefreshAll would reach destroyed cells.
  _listItem.clear();
}

void DecorPanel::InitItem() {
  if (!_tranItemHolder) return;
  for (const auto& row : ConfigDataManager::Instance().For(category).GetDictionary()) {
    // The list size before the push numbers the cells: Item0, Item1 and so on.
    DecorItem* item = DecorItem::Build(_tranItemHolder, "Item" + std::to_string(_listItem.size()), category);
    item->Init(row);
    _listItem.push_back(item);
  }
}

void DecorPanel::RefreshAll() {
  for (DecorItem* item : _listItem)
    if (item) item->RefreshUI();
}

void DecorPanel::Show() {
  node()->SetActive(true);
}
void DecorPanel::Hide() {
  node()->SetActive(false);
}

void DecorPanel::OnEnable() {
  auto& bus = MessageBus::Default();
  auto refresh = [this](const auto&) { RefreshAll(); };
  // `category` is read here, so a later change to it takes effect at the next enable.
  switch (category) {
    case DecorIndex::BG:
      _disposables.Add(bus.Subscribe<ChangeDecorBackgroundEvent>(refresh));
      break;
    case DecorIndex::TABLE:
      _disposables.Add(bus.Subscribe<ChangeDecorTableEvent>(refresh));
      break;
    case DecorIndex::CHAIR:
      _disposables.Add(bus.Subscribe<ChangeDecorChairEvent>(refresh));
      break;
    case DecorIndex::TOOL:
      _disposables.Add(bus.Subscribe<ChangeDecorToolEvent>(refresh));
      break;
  }
}

void DecorPanel::OnDisable() {
  _disposables.Clear();
}

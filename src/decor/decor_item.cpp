/*
 * Builds the cells of a decoration tab and keeps their parts in step with the category's ownership
 * record. Build makes the nodes and ties the button to OnClick; Init must follow, since until then
 * the cell holds a default row with Id 0. RefreshUI and OnClick both hand the stored row and the
 * current record to DecorShop, which decides what is visible and what a tap does, so the cell
 * keeps no ownership state of its own.
 */
#include "decor/decor_item.h"

#include <algorithm>

#include "core/data_manager.h"
#include "decor/decor_shop.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kit/ui_factory.h"
#include "services/mediation_manager.h"

using CorvaneSDK::MediationManager;

using namespace engine;
using namespace UiFactory;

namespace {
// Must match the cell size that BuildPanel gives the grid in decor_screen_builder.cpp.
constexpr Vector2 kCellSize{250, 290};
// Previews are drawn for a 220-wide cell face; bigger ones are scaled into it.
constexpr Vector2 kPreviewBox{210, 200};
}  // namespace

DataManager* DecorItem::Data() {
  return &DataManager::Get();
}

DecorItem* DecorItem::Build(Node* parent, const std::string& name, DecorIndex category) {
  Button* b = MakeButton(name, parent, "UI/Decor/decorCell", Anchor::Center, {0, 0}, kCellSize);
  Node* n = b->node();
  auto* item = n->AddComponent<DecorItem>();
  item->category = category;
  item->_imgIcon = MakeImage("Icon", n, "", Anchor::Center, {0, 15}, kPreviewBox);
  item->_objTick = MakeImageNative("Tick", n, "UI/Decor/decorTick", Anchor::TopRight, {-40, -40})->node();
  Node* bubble = MakeRect("Bubble", n, Anchor::Bottom, {0, 40}, {220, 90})->node();
  item->_objBubble = bubble;
  item->_objHeartBar =
      MakeImage("HeartBar", bubble, "UI/Decor/decorPriceHeart", Anchor::Center, {0, 0}, {220, 90})->node();
  item->txtHeart =
      MakeText("TxtHeart", item->_objHeartBar, "0", 44, Color::white(), Anchor::Center, {25, 0}, {140, 80});
  item->_objAdsBar =
      MakeImage("AdsBar", bubble, "UI/Decor/decorPriceVideo", Anchor::Center, {0, 0}, {220, 90})->node();
  item->_objNew = MakeImageNative("New", n, "UI/Common/badgeNew", Anchor::TopLeft, {55, -35})->node();
  // The listener holds a Ref, so a tap that arrives after the cell is destroyed does nothing.
  Ref<DecorItem> self(item);
  b->onClick.AddListener([self] {
    if (DecorItem* me = self.Get()) me->OnClick();
  });
  return item;
}

void DecorItem::Init(const DecorConfigData& row) {
  // A copy, so the cell does not depend on the catalogue's vector, which ConfigDataManager::Reset
  // throws away.
  _configData = row;
  const std::string path = DecorShop::PreviewSprite(category, row.Id);
  if (_imgIcon) {
    _imgIcon->SetSprite(LoadSprite(path));
    // the sprite's own size, shrunk to fit the cell face
    Vector2 s = SpriteSize(path);
    // The 1.0 stops small sprites from being enlarged. A 420 by 200 sprite gives min(1, 0.5, 1) =
    // 0.5 and is shown at 210 by 100; a size with a zero side skips the division.
    const float k = (s.x > 0 && s.y > 0) ? std::min({1.0f, kPreviewBox.x / s.x, kPreviewBox.y / s.y}) : 1.0f;
    _imgIcon->rectTransform()->SetSizeDelta({s.x * k, s.y * k});
  }
  if (txtHeart) txtHeart->SetText(std::to_string(row.Cost));
  RefreshUI();
}

void DecorItem::RefreshUI() {
  DataManager* data = Data();
  if (!data) return;
  const DecorShop::CellState s = DecorShop::StateOf(_configData, DecorShop::RecordFor(*data, category));
  // Both price bars are children of the bubble, so an inactive bubble hides them whatever their
  // own flags say.
  const std::pair<Node*, bool> parts[] = {{_objBubble, s.bubble},
                                          {_objTick, s.tick},
                                          {_objHeartBar, s.heartFace},
                                          {_objAdsBar, s.videoFace},
                                          {_objNew, s.badge}};
  for (auto [node, on] : parts)
    if (node) node->SetActive(on);
}

void DecorItem::OnClick() {
  DataManager* data = Data();
  if (!data) return;
  switch (DecorShop::ActionFor(_configData, DecorShop::RecordFor(*data, category))) {
    case DecorShop::TapAction::Nothing:
      return;
    case DecorShop::TapAction::Use:
      UseDecor();
      return;
    case DecorShop::TapAction::WatchVideo:
      WatchAdsToUnlock();
      return;
    case DecorShop::TapAction::SpendHearts:
      SpendHeartToUnlock();
      return;
  }
}

// Redraws this cell alone; its neighbours are redrawn by DecorPanel::RefreshAll when the
// category's change message arrives.
void DecorItem::UseDecor() {
  if (DataManager* data = Data()) DecorShop::PutInUse(*data, category, _configData.Id);
  RefreshUI();
}

void DecorItem::WatchAdsToUnlock() {
  // the cell may show another row by the time the video ends: keep what was asked for
  const DecorIndex cat = category;
  const int id = _configData.Id;
  Ref<DecorItem> self(this);
  // Reopening the tab destroys its cells, so the callback may outlive this one. The unlock needs
  // just the captured category and id and still goes through; the cell matters for the redraw
  // alone.
  MediationManager::ShowRewarded([cat, id, self](bool success) {
    if (!success) return;
    DataManager* data = Data();
    if (!data) return;
    DecorShop::UnlockByVideo(*data, cat, id);
    if (DecorItem* me = self.Get()) me->RefreshUI();
  });
  RefreshUI();
}

void DecorItem::SpendHeartToUnlock() {
  DataManager* data = Data();
  if (!data) return;
  // When the shop returns false the cell is left as drawn.
  if (DecorShop::SpendHeartToUnlock(*data, category, _configData)) RefreshUI();
}

void DecorItem::Show() {
  node()->SetActive(true);
}
void DecorItem::Hide() {
  node()->SetActive(false);
}

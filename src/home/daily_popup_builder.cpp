/*
 * Assembles the daily reward popup as a node tree and fills in the pointers that DailyUIController
 * works with later. BuildDailyPopup makes the mask, panel and decorations, then one cell per day
 * through BuildCell, which takes its sizes and pictures from CellAt. The claim and close buttons
 * call back into the controller, and LoadPairs stores the cell sprites of three themes for it to
 * choose from. The finished popup is returned inactive.
 */
#include "home/daily_popup_builder.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/daily_ui_controller.h"
#include "home/item_daily_controller.h"
#include "home/popup_frame.h"
#include "kit/button_zoom.h"
#include "kit/christmas_ui_controller.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

// Position, sizes and pictures of one day's cell; bar is the title strip and bg the larger field
// under it that holds the gift.
struct CellLook {
  Vector2 pos, barSize, bgSize;
  const char* bar;
  const char* bg;
  const char* gift;
  Vector2 giftSize;
};

// Six small cells in two rows of three, the seventh wide under them.
CellLook CellAt(int i) {
  // Days are counted from 0 here, so this is index 6, the seventh day.
  if (i == DailyUIController::kDays - 1)
    return {{0, -330},
            {660, 96},
            {660, 300},
            "UI/Theme/Christmas/DailyDay71",
            "UI/Theme/Christmas/DailyDay72",
            "UI/Daily/dailyGiftBig",
            {260, 225}};
  // Columns stand at -250, 0 and 250, and the rows at 330 and 0. Index 4 (day 5) gives 4 % 3 = 1
  // and lands at (0, 0), the middle of the second row.
  const float x = -250.0f + 250.0f * static_cast<float>(i % 3);
  const float y = i < 3 ? 330.0f : 0.0f;
  return {{x, y},
          {230, 76},
          {230, 250},
          "UI/Theme/Christmas/Daily1",
          "UI/Theme/Christmas/Daily2",
          "UI/Daily/dailyGift",
          {140, 140}};
}

// The argument order decides the slot: the ordinary picture goes to element 0, the highlighted one
// to element 1.
DailyUIController::SpritePair Pair(const std::string& ordinary, const std::string& today) {
  return {LoadSprite(ordinary), LoadSprite(today)};
}

void LoadPairs(DailyUIController* d) {
  const UiThemeSet sets[] = {UiThemeSet::Default, UiThemeSet::Christmas, UiThemeSet::Halloween};
  // The three arrays run in parallel: position s must mean the same theme in sets, bars and bgs,
  // or a theme would get another one's pictures.
  DailyUIController::SpritePair* bars[] = {&d->itemDailySprList, &d->itemDailySprListChristmas,
                                           &d->itemDailySprListHalloween};
  DailyUIController::SpritePair* bgs[] = {&d->itemDaily2SprList, &d->itemDaily2SprListChristmas,
                                          &d->itemDaily2SprListHalloween};
  for (int s = 0; s < 3; ++s) {
    *bars[s] = Pair(ThemeSpritePath("Daily1", sets[s]), ThemeSpritePath("DailyToday1", sets[s]));
    *bgs[s] = Pair(ThemeSpritePath("Daily2", sets[s]), ThemeSpritePath("DailyToday2", sets[s]));
  }
}

ItemDailyController* BuildCell(Node* panel, int i, DailyUIController* owner) {
  const CellLook look = CellAt(i);
  // The bar and the field fill the cell exactly. A small cell is 76 + 250 = 326 high: the field's
  // centre sits 125 above the bottom edge, the bar's 38 below the top edge, and the two meet
  // without overlapping.
  const float height = look.barSize.y + look.bgSize.y;
  Node* n = MakeRect("Day" + std::to_string(i + 1), panel, Anchor::Center, look.pos, {look.bgSize.x, height})
                ->node();
  auto* cell = n->AddComponent<ItemDailyController>();
  // The id counts from 0 while the names and titles count from 1. DailyUIController::Init compares
  // this id with the number of claims made to find the day to highlight.
  cell->id = i;
  cell->owner = owner;
  cell->bg = MakeImage("Bg", n, look.bg, Anchor::Bottom, {0, look.bgSize.y / 2}, look.bgSize);
  MakeImage("Gift", cell->bg->node(), look.gift, Anchor::Center, {0, -6}, look.giftSize);
  cell->titleBar = MakeImage("TitleBar", n, look.bar, Anchor::Top, {0, -look.barSize.y / 2}, look.barSize);
  cell->title = MakeText("Title", cell->titleBar->node(), "Day " + std::to_string(i + 1), 40, Color::white(),
                         Anchor::Center, {0, 2}, {look.barSize.x - 20, look.barSize.y});
  // Covers only the field, not the title bar. ShowCompleteCheck fetches the Image from this node
  // to change its alpha, so completeLayer has to be the node that carries the picture.
  Image* layer = MakeImage("CompleteLayer", n, "UI/Daily/dailyClaimed", Anchor::Bottom,
                           {0, look.bgSize.y / 2}, look.bgSize);
  cell->completeLayer = layer->node();
  // A child of the layer, so it appears and disappears with it; ShowCompleteCheck shrinks it into
  // place.
  cell->tick =
      MakeImage("Tick", layer->node(), "UI/Daily/dailyTick", Anchor::Center, {0, 0}, {150, 140})->node();
  cell->completeLayer->SetActive(false);
  return cell;
}

}  // namespace

DailyUIController* BuildDailyPopup(Node* canvas) {
  Node* root = MakeStretch("PopupDaily", canvas)->node();
  auto* popup = root->AddComponent<DailyUIController>();
  popup->_mask = MakeFill("Mask", root, Color(0, 0, 0, 0.7f));
  Node* panel =
      MakeImage("Panel", root, "UI/Theme/Christmas/Popup1", Anchor::Center, {0, 40}, {900, 1320})->node();
  popup->_panel = panel;
  MakeImage("Header", panel, "UI/Theme/Christmas/Popup2", Anchor::Top, {0, 10}, {640, 170});
  MakeImage("PumpkinsAndBats", panel, "UI/Theme/Halloween/DecorHeaderPopupHalloween", Anchor::Top, {0, 90},
            {460, 160})
      ->node()
      ->SetActive(false);
  MakeImage("Snow", panel, "UI/Theme/Christmas/SnowCap3", Anchor::Top, {0, -20}, {860, 110});
  MakeText("Title", panel, "Daily Reward", 60, Color::white(), Anchor::Top, {0, 18}, {600, 100});
  // The cells must be added in day order, because ShowCompleteCheck uses the day index as the
  // position in this list.
  for (int i = 0; i < DailyUIController::kDays; ++i)
    popup->itemDailyList.push_back(BuildCell(panel, i, popup));
  popup->btnClaim =
      MakeButton("BtnClaim", panel, "UI/Theme/Christmas/BtnGreenLong", Anchor::Bottom, {0, 20}, {380, 180});
  MakeText("Text", popup->btnClaim->node(), "Claim", 56, Color::white(), Anchor::Center, {0, 8}, {300, 100});
  ButtonZoom::Add(popup->btnClaim->node());
  // Captures the plain pointer; the button sits below the node that carries the popup.
  popup->btnClaim->onClick.AddListener([popup] { popup->OnClickClaim(); });
  PopupFrame::MakeCloseButton(panel, [popup] { popup->OnClickClose(); });
  LoadPairs(popup);
  popup->Reset();
  root->SetActive(false);
  return popup;
}

/*
 * Builds the theme shop as a grid of four cards and keeps them filled. Build creates each card
 * from a table row and gives it a pointer back to the shop. Init passes one remote number to all
 * cards, and a card calls it again after a watched video. The close button and a card's "Use" both
 * leave through Hide.
 */
#include "home/popup_shop_theme.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/item_shop_theme.h"
#include "home/popup_frame.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"
#include "services/cv_data.h"

using namespace engine;
using namespace UiFactory;
using Theme = Configs::ThemeType;

namespace {

struct Card {
  Theme theme;
  // Part of both the node name and the picture path: "Halloween" gives "ItemHalloween" and
  // "themeCardHalloween", so it must match the art.
  const char* name;
  const char* title;
};
// The order decides each card's place in the grid, and Build loops over exactly four entries.
constexpr Card kCards[] = {{Theme::DEFAULT, "Default", "Classic"},
                           {Theme::CHRISTMAS, "Christmas", "Christmas"},
                           {Theme::HALLOWEEN, "Halloween", "Halloween"},
                           {Theme::RED_SANTA, "RedSanta", "Red Santa"}};

// The pills of a card share one position, so ItemShopTheme::Init must switch them on and off.
// `text` hands back the label when the caller needs to change it later.
Button* Pill(const std::string& name, Node* parent, const std::string& art, const std::string& label,
             Text** text = nullptr) {
  Button* b = MakeButton(name, parent, "UI/ThemeShop/" + art, Anchor::Bottom, {0, 70}, {340, 125});
  Text* t = MakeText("Text", b->node(), label, 38, Color::white(), Anchor::Center, {52, 4}, {210, 90});
  if (text) *text = t;
  ButtonZoom::Add(b->node());
  return b;
}

ItemShopTheme* BuildCard(Node* panel, const Card& card, int index, PopupShopTheme* shop) {
  // Two columns and two rows: index 0 goes to (-225, 300), index 1 to (225, 300) and index 3 to
  // (225, -330).
  const float x = index % 2 == 0 ? -225.0f : 225.0f;
  const float y = index < 2 ? 300.0f : -330.0f;
  // a rectangle's position is its centre's offset from the anchor: the card hangs under the name
  Node* item = MakeRect(std::string("Item") + card.name, panel, Anchor::Center, {x, y}, {400, 600})->node();
  auto* it = item->AddComponent<ItemShopTheme>();
  it->themeType = card.theme;
  it->shop = shop;
  MakeText("Name", item, card.title, 46, kInk, Anchor::Top, {0, -35}, {380, 70});
  MakeImage("Card", item, std::string("UI/ThemeShop/themeCard") + card.name, Anchor::Top, {0, -257},
            {260, 374});
  it->btnUse = Pill("BtnUse", item, "btnUse", "Use");
  it->btnUse->onClick.AddListener([it] { it->OnClickUse(); });
  it->btnUsing = Pill("BtnUsing", item, "btnUsing", "Using");
  // The other cards keep null for the video button and its label, which ItemShopTheme::Init allows
  // for.
  if (card.theme == Theme::HALLOWEEN) {
    it->btnWatchAds = Pill("BtnWatchAds", item, "btnWatchAds", "Watch 0/0", &it->txtNumAdsNeedWatch);
    it->btnWatchAds->onClick.AddListener([it] { it->OnClickWatchAds(); });
  }
  return it;
}

}  // namespace

PopupShopTheme* PopupShopTheme::Build(Node* canvas) {
  Node* root = MakeStretch("PopupShopTheme", canvas)->node();
  auto* popup = root->AddComponent<PopupShopTheme>();
  popup->_mask = MakeFill("Mask", root, Color(0, 0, 0, 0.7f));
  Node* panel = PopupFrame::MakePanel(root, {0, -20}, {1000, 1560}, "Themes", 940);
  popup->_panel = panel;
  for (int i = 0; i < 4; ++i) popup->itemShopThemes.push_back(BuildCard(panel, kCards[i], i, popup));
  PopupFrame::MakeCloseButton(panel, [popup] { popup->OnClickClose(); });
  popup->Reset();
  root->SetActive(false);
  return popup;
}

void PopupShopTheme::Init() {
  const int needed = CorvaneSDK::CV_Data::GetIntData("num_ads_reward_unlock_halloween");
  for (ItemShopTheme* item : itemShopThemes)
    if (item) item->Init(needed);
}

void PopupShopTheme::OnClickClose() {
  AudioManager::PlayIfRunning("Button");
  Hide();
}

// Plays no sound, because both callers, OnClickClose and ItemShopTheme::OnClickUse, have already
// played the click.
void PopupShopTheme::Hide() {
  OnMoveDown();
}

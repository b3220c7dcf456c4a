/*
 * Builds the picker panel from nodes, in a bag layout or a box layout, and lists the pictures that
 * build loads. BuildPickerPanel lays down the strip, adds the PageSwiper to it, then walks
 * ToolSpots() to put the tools on their pages and fills page 6 with bags or boxes. Along the way
 * it stores node pointers in the swiper, and button clicks go back to the swiper or to a tool's
 * ItemController. PickerPanelPictures reads the same tables and constants, so a change to what is
 * built has to be matched there.
 */
#include "picker/picker_builder.h"

#include <string>

#include "core/enums.h"
#include "engine/render/animation.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "kit/item_layout.h"
#include "kit/ui_factory.h"
#include "picker/bag_builder.h"
#include "picker/box_of_items_controller.h"
#include "picker/page_swiper.h"
#include "picker/picker_art.h"
#include "styling/item_controller.h"

using namespace engine;
using namespace UiFactory;

namespace {

// The pages are laid out in panel units, 1620 to a page, and the panel is drawn at 1080/1620 so one page
// fills the screen's width.
constexpr float kPanelScale = 1080.0f / PageSwiper::kPageWidth;
// 510 / (1080 / 1620) = 765 panel units, which the scale brings back to 510 on screen.
constexpr float kPanelHeight = kPickerHeight / kPanelScale;
// A tool button's touch area and where its picture and shadow sit in it (panel units).
constexpr Vector2 kToolHit{300, 560};
constexpr float kPictureY = 0;
constexpr float kShadowY = -255;
// Seconds and degrees of the chosen tool's wiggle.
constexpr float kWiggleTime = 0.35f;
constexpr float kWiggleAngle = 6;

struct ToolSpot {
  ITEM_TYPE type;
  int page;
  float x;
};

// Gives each tool its page (counted from 1) and its x from the page's middle. The colours are
// computed: k = 7 gives color_0 + 7 on page 7 at -550 + 220 * 1 = -330. This needs the twelve
// colour values to follow each other without a gap in ITEM_TYPE. No entry names page 6, which is
// kept for the bags or boxes.
std::vector<ToolSpot> ToolSpots() {
  std::vector<ToolSpot> spots = {
      {ITEM_TYPE::shampoo, 1, -510},    {ITEM_TYPE::water, 1, -170},    {ITEM_TYPE::towel, 1, 170},
      {ITEM_TYPE::dryer, 1, 510},       {ITEM_TYPE::comb, 2, -500},     {ITEM_TYPE::scissors, 2, 0},
      {ITEM_TYPE::hair_growth, 2, 500}, {ITEM_TYPE::dap_xu_1, 3, -500}, {ITEM_TYPE::dap_xu_2, 3, 0},
      {ITEM_TYPE::ep_thang, 3, 500},    {ITEM_TYPE::xoan_1, 4, -350},   {ITEM_TYPE::xoan_2, 4, 350},
  };
  // six colours on page 5, six on page 7 (after the bags)
  for (int k = 0; k < 12; ++k)
    spots.push_back({static_cast<ITEM_TYPE>(static_cast<int>(ITEM_TYPE::color_0) + k), k < 6 ? 5 : 7,
                     -550.0f + 220.0f * static_cast<float>(k % 6)});
  return spots;
}

// Pictures of the panel itself.
constexpr const char* kFrostArt = "UI/Picker/pickerPanel";
constexpr const char* kBagArtPrefix = "UI/Picker/bag";
constexpr const char* kPreviousArt = "UI/Buttons/btnPrevious";
constexpr const char* kNextArt = "UI/Buttons/btnNext";
constexpr const char* kDoneArt = "UI/Buttons/btnDone";
constexpr const char* kOpenBagArt = "UI/Picker/bagFrame";

struct BagSpot {
  ACCESSORIES_TYPE kind;
  const char* art;
};
constexpr BagSpot kBags[] = {{ACCESSORIES_TYPE::glasses, "Glasses"},
                             {ACCESSORIES_TYPE::necklace, "Necklace"},
                             {ACCESSORIES_TYPE::hat, "Hat"},
                             {ACCESSORIES_TYPE::clothes, "Clothes"},
                             {ACCESSORIES_TYPE::earring, "Earring"}};

// Adds a clip that swings to 6 degrees, across to -6 and back to upright, 0.875 seconds in all.
// The last swing covers half the angle of the middle one in half the time, so its average speed is
// the same. The clip does not start by itself.
Animation* Wiggle(Node* n) {
  auto* anim = n->AddComponent<Animation>();
  anim->playAutomatically = false;
  anim->AddClip(
      "wiggle",
      [](SequenceHandle s, Node* node) {
        s.Append(DOLocalRotate(node, {0, 0, kWiggleAngle}, kWiggleTime))
            .Append(DOLocalRotate(node, {0, 0, -kWiggleAngle}, kWiggleTime))
            .Append(DOLocalRotate(node, {0, 0, 0}, kWiggleTime / 2));
      },
      true);
  return anim;
}

// Makes one tool as a clear touch area that carries both the button and the controller, with the
// shadow and the picture as children. Because the two share a node, the controller pointer held by
// the click handler goes away together with the button. The pictures come from set 1, the same set
// PickerPanelPictures lists.
ItemController* BuildTool(Node* page, const ToolSpot& spot) {
  const std::string name = "Item_" + std::to_string(static_cast<int>(spot.type));
  Image* hit = MakeImage(name, page, "", Anchor::Center, {spot.x, 0}, kToolHit);
  hit->SetColor(Color::clear());
  hit->SetRaycastTarget(true);
  auto* btn = hit->node()->AddComponent<Button>();
  btn->SetTransition(Selectable::Transition::None);
  auto* item = hit->node()->AddComponent<ItemController>();
  item->type = spot.type;
  item->thisBtn = btn;
  const std::string folder = ItemController::ToolFolder(1);
  item->sprShadow =
      MakeImageNative("Shadow", hit->node(), folder + ItemController::ToolShadowName(spot.type, 1),
                      Anchor::Center, {0, kShadowY});
  item->spr = MakeImageNative("Picture", hit->node(), folder + ItemController::ToolName(spot.type, 1),
                              Anchor::Center, {0, kPictureY});
  // Water's picture lets touches through to the touch area behind it; the other tools' pictures
  // take touches themselves.
  item->spr->SetRaycastTarget(spot.type != ITEM_TYPE::water);
  item->anim = Wiggle(item->spr->node());
  btn->onClick.AddListener([item] { item->OnClickItem(); });
  return item;
}

// Places the bags by their order in kBags but files their highlights and marks by kind, so the two
// orders may differ. Both lists get five slots first, which lets a kind be written straight to its
// own index; a kind outside 0 to 4 would write past the end.
void BuildBags(Node* page, PageSwiper* swiper) {
  swiper->btnExtendList.assign(5, nullptr);
  swiper->listIconNewOutsideBag.assign(5, nullptr);
  for (size_t i = 0; i < std::size(kBags); ++i) {
    const BagSpot& b = kBags[i];
    const int kind = static_cast<int>(b.kind);
    Node* holder = MakeRect(std::string("Bag") + b.art, page, Anchor::Center,
                            {-480.0f + 240.0f * static_cast<float>(i), 0}, {240, 420})
                       ->node();
    Image* hl = MakeImage("Highlight", holder, picker_art::kHighlight, Anchor::Center, {0, 0}, {380, 380});
    hl->node()->SetActive(false);
    swiper->btnExtendList[static_cast<size_t>(kind)] = hl->node();
    Button* btn =
        MakeButton("Button", holder, std::string(kBagArtPrefix) + b.art, Anchor::Center, {0, 0}, {260, 273});
    btn->onClick.AddListener([swiper, kind] { swiper->OnClickBag(kind); });
    Image* mark = MakeImageNative("New", holder, picker_art::kNewMark, Anchor::Center, {110, 140}, 1.2f);
    mark->node()->SetActive(false);
    swiper->listIconNewOutsideBag[static_cast<size_t>(kind)] = mark->node();
  }
  Image* hand = MakeImageNative("PointerAnim", page, picker_art::kHand, Anchor::Center, {0, -150}, 1.2f);
  hand->node()->SetActive(false);
  swiper->pointerAnim = hand->node();
  // The first child is the holder of kBags[0], the glasses bag, so reordering kBags moves the
  // accessory lesson's target.
  swiper->_accessoryTutTransform = page->childCount() > 0 ? page->GetChild(0) : page;
}

// The box layout: one always-open box per kind on the accessory page, its items scrolling sideways in five
// rows inside a frame that follows the tool set. The five frames stay between the page arrows (inner edges
// 418 screen units, 627 page units, from the middle) so no arrow covers an outer box.
constexpr Vector2 kBoxFrame{240, 660};
// The outer boxes sit at 2 * 246 = 492 and reach 492 + 120 = 612 units from the middle, which
// leaves 15 units before the arrows' inner edge at 627. Neighbouring boxes are 6 units apart.
constexpr float kBoxStep = 246;
constexpr Vector2 kBoxView{200, 580};
constexpr Vector2 kBoxCell{96, 96};
constexpr int kBoxRows = 5;

void BuildBoxes(Node* page, PageSwiper* swiper) {
  for (int i = 0; i < 5; ++i) {
    Image* frame = MakeImage("Box" + std::to_string(i), page, BoxOfItemsController::BoxPicturePath(0),
                             Anchor::Center, {kBoxStep * static_cast<float>(i - 2), 0}, kBoxFrame);
    frame->SetRaycastTarget(true);  // drags between the items scroll the box, not the pages
    const BagScroll items = MakeBagScroll(frame->node(), {0, 0}, kBoxView, true, kBoxCell, 6, kBoxRows);
    // filled in before it wakes: it listens to its scroll view from the start
    frame->node()->SetActive(false);
    auto* box = frame->node()->AddComponent<BoxOfItemsController>();
    box->imgBox = frame;
    box->scrollRectBox = items.scroll;
    box->imgLeft = MakeImageNative("Left", frame->node(), kPreviousArt, Anchor::Center,
                                   {-kBoxFrame.x / 2 + 10, 0}, 0.45f);
    box->imgRight =
        MakeImageNative("Right", frame->node(), kNextArt, Anchor::Center, {kBoxFrame.x / 2 - 10, 0}, 0.45f);
    frame->node()->SetActive(true);
    swiper->_listBoxOfItem.push_back(items.content);
  }
}

// x is in screen units, as the parent is the unscaled root. At 478 a button 120 wide has its inner
// edge at 418, the number the width of the five boxes is worked out from.
Button* PageButton(const std::string& name, Node* parent, const char* art, float x) {
  return MakeButton(name, parent, art, Anchor::Center, {x, 40}, {120, 127});
}

}  // namespace

Node* BuildPickerPanel(Node* parent, bool bags) {
  RectTransform* holder = MakeRect(bags ? "PanelHolderVer1" : "PanelHolderVer2", parent, Anchor::Bottom,
                                   {0, kPickerHeight / 2}, {1080, kPickerHeight});
  Node* root = holder->node();
  MakeImage("Frost", root, kFrostArt, Anchor::Center, {0, 0}, {1080, kPickerHeight + 30});
  // the sliding strip: a clear image over all seven pages takes the drags. It moves in its parent's units,
  // so the scale sits on that parent: a page of 1620 is one screen width
  Node* scaler =
      MakeRect("PanelScaler", root, Anchor::Center, {0, 0}, {PageSwiper::kPageWidth, kPanelHeight})->node();
  scaler->SetLocalScale({kPanelScale, kPanelScale, 1});
  Image* strip =
      MakeImage("Panel", scaler, "", Anchor::Center, {0, 0}, {PageSwiper::kPageWidth * 7, kPanelHeight});
  strip->SetColor(Color::clear());
  strip->SetRaycastTarget(true);
  RectTransform* srt = RectTransform::Of(strip->node());
  // Puts the pivot at the middle of page 1, half a page out of seven. With the strip at x 0 page 1
  // is in view, and page n is in view at -(n - 1) * 1620, for example -3240 for page 3. The
  // position is set again afterwards so that the pivot rests on the scaler's middle.
  srt->SetPivot({0.5f / 7, 0.5f});
  strip->node()->SetLocalPosition({0, 0, 0});
  // fixed before the picker wakes: its activation already asks which layout it has
  ItemLayout::Fix(bags);
  auto* swiper = strip->node()->AddComponent<PageSwiper>();
  swiper->bagLayout = bags;
  std::vector<Node*> pages;
  for (int p = 1; p <= 7; ++p)
    pages.push_back(MakeRect("Page" + std::to_string(p), strip->node(), Anchor::Center, {0, 0},
                             {PageSwiper::kPageWidth, kPanelHeight})
                        ->node());
  // Positions count from the strip's pivot, so page 1 lands at 0 and page 7 at 9720. The {0, 0}
  // given when the pages were made counts from the strip's middle, where only page 4 belongs.
  for (int p = 0; p < 7; ++p)
    pages[static_cast<size_t>(p)]->SetLocalPosition({PageSwiper::kPageWidth * static_cast<float>(p), 0, 0});
  for (const ToolSpot& spot : ToolSpots()) {
    ItemController* item = BuildTool(pages[static_cast<size_t>(spot.page - 1)], spot);
    if (spot.type == ITEM_TYPE::xoan_1 || spot.type == ITEM_TYPE::xoan_2) {
      Image* mark =
          MakeImageNative("New", item->node(), picker_art::kNewMark, Anchor::Center, {100, 230}, 1.2f);
      mark->node()->SetActive(false);
      swiper->newIconList.push_back(mark->node());
    }
    if (spot.type == ITEM_TYPE::shampoo) swiper->_itemTutTransform = item->node();
  }
  if (bags)
    BuildBags(pages[5], swiper);
  else
    BuildBoxes(pages[5], swiper);
  // The page buttons hang on the root, not on the strip, so they stay put while the pages slide.
  // Next and Done are built on the same spot, so one has to be hidden while the other is in use.
  swiper->btnPrevious = PageButton("BtnPrevious", root, kPreviousArt, -478);
  swiper->btnNext = PageButton("BtnNext", root, kNextArt, 478);
  swiper->btnDone = PageButton("BtnDone", root, kDoneArt, 478);
  swiper->btnPrevious->onClick.AddListener([swiper] { swiper->OnClickPrevious(); });
  swiper->btnNext->onClick.AddListener([swiper] { swiper->OnClickNext(); });
  swiper->btnDone->onClick.AddListener([swiper] { swiper->OnClickDone(); });
  // the open bag: a speech-bubble frame standing on the strip
  Image* bag = MakeImage("PopupBag", root, "", Anchor::Top, {0, 300}, {760, 560});
  bag->SetColor(Color::clear());
  Image* frame = MakeImage("FrameBag", bag->node(), kOpenBagArt, Anchor::Center, {0, 0}, {760, 560});
  // 47 clothes do not fit one frame: the boxes scroll up and down in five columns
  const BagScroll boxes = MakeBagScroll(bag->node(), {0, 20}, {690, 420}, false, {128, 128}, 8, 5);
  bag->node()->SetActive(false);
  swiper->popupBag = bag->node();
  swiper->frameBag = frame->node();
  swiper->popupBagContent = boxes.content;
  // Looked up while the panel is built, so RegisterBagTemplates() must have run by then.
  swiper->bagBoxTemplate = PrefabRegistry::Get().Find("Prefabs/ItemBag");

  Image* block = MakeFill("BlockUI", root, Color::clear());
  block->node()->SetActive(false);
  swiper->_objBlockUI = block->node();
  return root;
}

// The page arrows, Done and the open bag's frame are listed for both layouts because both build
// them. So is the "new" mark, which two tools on page 4 carry even when there are no bags.
std::vector<std::string> PickerPanelPictures(bool bags) {
  std::vector<std::string> out = {kFrostArt};
  const std::string folder = ItemController::ToolFolder(1);
  for (const ToolSpot& spot : ToolSpots()) {
    out.push_back(folder + ItemController::ToolShadowName(spot.type, 1));
    out.push_back(folder + ItemController::ToolName(spot.type, 1));
  }
  out.push_back(picker_art::kNewMark);
  if (bags) {
    out.push_back(picker_art::kHighlight);
    for (const BagSpot& b : kBags) out.push_back(std::string(kBagArtPrefix) + b.art);
    out.push_back(picker_art::kHand);
  } else {
    out.push_back(BoxOfItemsController::BoxPicturePath(0));
  }
  for (const char* art : {kPreviousArt, kNextArt, kDoneArt, kOpenBagArt}) out.push_back(art);
  return out;
}

void RegisterPickerTemplates() {
  RegisterBagTemplates();
  PrefabRegistry::Get().Register("Prefabs/PanelHolderVer1",
                                 [](Node* parent) { return BuildPickerPanel(parent, true); });
  PrefabRegistry::Get().Register("Prefabs/PanelHolderVer2",
                                 [](Node* parent) { return BuildPickerPanel(parent, false); });
}

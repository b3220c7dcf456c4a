/*
 * Turns a HomeLayout value into a tree of UI nodes with a HomeUIController at its root, and lists
 * or queues the pictures that tree needs so they can be decoded early. The variants differ through
 * the LayoutLook that LookOf returns, which building, listing and queueing all read.
 * BuildHomeLayout creates the controller first and fills its fields while adding the header,
 * roster and corner buttons. The controller's Awake and Start read those fields, so the wiring has
 * to be complete before they run.
 */
#include "home/home_layout_builder.h"

#include "core/configs.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "home/home_item_controller.h"
#include "home/home_ui_controller.h"
#include "home/portrait_builder.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

constexpr int kUiLayer = 5;

// Sizes are canvas units on a 1080 by 1920 reference. The roster height must hold the rows: two
// cards of 520 with a gap of 44 make 1084, which fits in 1120.
struct LayoutLook {
  const char* name;
  const char* title;
  const char* ribbon;
  float rosterHeight, rosterY;
  PortraitStyle card;
  Vector2 spacing;
  int rows;
};

// Classic is the one value tested, so an enum value added later would get the two-row look until
// it has its own branch.
LayoutLook LookOf(HomeLayout layout) {
  if (layout == HomeLayout::Classic) {
    PortraitStyle card;
    card.size = {600, 880};
    card.card = "UI/Common/panelWhite";
    return {"HomeUI", "Choose a Customer", "UI/Theme/Christmas/Popup2", 960, -80, card, {48, 0}, 1};
  }
  PortraitStyle card;
  card.size = {350, 520};
  card.card = "UI/Common/panelCream";
  card.windowInset = 24;
  card.nameFontSize = 36;
  card.nameTagHeight = 78;
  return {"HomeUINew", "Who's Next?", "UI/Theme/Christmas/Popup2", 1120, -110, card, {30, 44}, 2};
}

// The position is an offset from the anchored corner, so the button keeps to that corner when the
// canvas width changes. ButtonZoom is added because the controller plays zooms on these nodes.
Button* CornerButton(const char* name, Node* parent, const char* sprite, Vector2 anchor, Vector2 pos) {
  Button* b = MakeButton(name, parent, sprite, anchor, pos, {190, 200});
  ButtonZoom::Add(b->node());
  return b;
}

// A picture changed here has to be changed in HomeLayoutPictures too, or decoding ahead misses it.
void BuildHeader(Node* root, const LayoutLook& look) {
  MakeImage("Lights", root, "UI/Theme/Christmas/XmasDecor5", Anchor::Top, {0, -92}, {620, 130});
  // the theme switch shows it in the Halloween set only
  MakeImage("PumpkinsAndBats", root, "UI/Theme/Halloween/DecorHeaderPopupHalloween", Anchor::Top, {0, -150},
            {528, 184})
      ->node()
      ->SetActive(false);
  Image* ribbon = MakeImage("Title", root, look.ribbon, Anchor::Top, {0, -300}, {760, 180});
  Text* title =
      MakeText("Text", ribbon->node(), look.title, 56, Color::white(), Anchor::Center, {0, 18}, {600, 100});
  title->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  MakeImage("Holly", ribbon->node(), "UI/Theme/Christmas/XmasDecor1", Anchor::TopLeft, {70, -28}, {126, 91});
}

Node* BuildRoster(Node* root, HomeUIController* home, const LayoutLook& look) {
  RectTransform* view = RectTransform::Create("Roster", root);
  // Anchors at 0 and 1 with a width delta of 0 keep the view as wide as the root, while its height
  // stays fixed.
  view->SetAnchors({0, 0.5f}, {1, 0.5f});
  view->SetSizeDelta({0, look.rosterHeight});
  view->SetAnchoredPosition({0, look.rosterY});
  view->node()->AddComponent<Image>()->SetColor(Color::clear());  // catches drags between the cards
  auto* scroll = view->node()->AddComponent<ScrollRect>();
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  scroll->SetViewport(view);

  RectTransform* content = RectTransform::Create("Content", view->node());
  // Anchor and pivot both sit on the left edge, so when the fitter widens the content from 0 it
  // grows to the right and the first card stays put.
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({0, look.rosterHeight});
  content->SetAnchoredPosition({0, 0});
  auto* fit = content->node()->AddComponent<ContentSizeFitter>();
  fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  // In the single row the padding lets the end cards reach the middle: (1080 - 600) / 2 = 240, so
  // the first centre lies at 240 + 300 = 540, half of 1080. SnapToNearestCard relies on this; the
  // grid does not snap and takes a plain margin.
  const float sidePadding = look.rows == 1 ? (1080 - look.card.size.x) / 2 : 62;
  if (look.rows == 1) {
    auto* row = content->node()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(look.spacing.x);
    row->SetPadding({sidePadding, sidePadding, 0, 0});
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
  } else {
    auto* grid = content->node()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(look.card.size);
    grid->SetSpacing(look.spacing);
    grid->SetPadding({sidePadding, sidePadding, 0, 0});
    // Ids fill columns first: 0 above 1, then 2 above 3. The first ids are therefore the leftmost
    // cards, which FirstScreenCards counts on.
    grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(look.rows);
    grid->SetChildAlignment(TextAnchor::MiddleLeft);
  }
  scroll->SetContent(content);
  // Awake adds its drag listeners if scroll is set, so this assignment must come before the
  // controller wakes.
  home->scroll = scroll;
  home->content = content->node();
  for (int id : RosterOrder()) {
    HomeItemController* item = BuildPortrait(content->node(), id, look.card, home);
    if (id == static_cast<int>(Configs::CharacterId::ISVEL)) home->tranIsvelItem = item->node();
  }
  return view->node();
}

}  // namespace

// An id is not a position: after 5 the list jumps to 12, which sits at index 6. The static list
// lives until the program ends, so callers may keep the reference.
const std::vector<int>& RosterOrder() {
  static const std::vector<int> order = {0,  1,  2,  3,  4,  5,  12, 13, 14,
                                         15, 16, 17, 18, 19, 20, 21, 22, HomeItemController::kSelfieId};
  return order;
}

// Zero or a negative count queues nothing, and a count beyond the roster stops at its end.
void QueueRosterPictures(Node* canvas, HomeLayout layout, int cards) {
  // the canvas may not have scaled itself to the screen yet: its scaler says what it will be
  const auto* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
  const Canvas* c = canvas ? canvas->GetComponent<Canvas>() : nullptr;
  // Without a scaler the root canvas's present scale factor is used, and 1 if there is none.
  const float pixels = scaler ? scaler->ScaleFactorForScreen({static_cast<float>(Screen::width()),
                                                              static_cast<float>(Screen::height())})
                              : (c && c->rootCanvas() ? c->rootCanvas()->scaleFactor() : 1.f);
  const std::vector<int>& order = RosterOrder();
  for (size_t i = 0; i < order.size() && static_cast<int>(i) < cards; ++i)
    QueuePortraitPictures(order[i], LookOf(layout).card, pixels);
}

// Gives 4 for Classic and 8 for New, where 8 cards are four columns of two.
int FirstScreenCards(HomeLayout layout) {
  return LookOf(layout).rows * 4;  // a screen shows three columns and part of a fourth
}

std::vector<std::string> HomeLayoutPictures(HomeLayout layout) {
  const LayoutLook look = LookOf(layout);
  return {"UI/Theme/Christmas/XmasDecor5",
          "UI/Theme/Halloween/DecorHeaderPopupHalloween",
          look.ribbon,
          "UI/Theme/Christmas/XmasDecor1",
          look.card.card,
          "UI/Common/pixelWhite",
          "UI/Common/btnPillPink",
          "UI/Theme/Christmas/HomeStar3",
          "UI/Common/badgeNew",
          "UI/Theme/Christmas/IconDaily",
          "UI/Theme/Christmas/IconSetting"};
}

HomeUIController* BuildHomeLayout(Node* canvas, HomeLayout layout) {
  const LayoutLook look = LookOf(layout);
  RectTransform* rt = MakeStretch(look.name, canvas);
  Node* root = rt->node();
  root->layer = kUiLayer;
  auto* home = root->AddComponent<HomeUIController>();
  root->AddComponent<Rigidbody2D>();
  // A starting size; FitViewport measures the real one in Start.
  home->boxCollider = root->AddComponent<BoxCollider2D>(Vector2{1080, 1920});

  BuildHeader(root, look);
  BuildRoster(root, home, look);
  home->hint = MakeText("Hint", root, "Swipe to meet more guests", 40, Color::white(), Anchor::Bottom,
                        {0, 250}, {900, 70})
                   ->node();
  home->snapToCard = look.rows == 1;

  home->btnDaily =
      CornerButton("btnDaily", root, "UI/Theme/Christmas/IconDaily", Anchor::TopLeft, {130, -150});
  home->btnSetting =
      CornerButton("btnSetting", root, "UI/Theme/Christmas/IconSetting", Anchor::TopRight, {-130, -150});
  // The listeners hold a plain pointer to the controller, which works because the buttons are
  // children of its own node.
  home->btnDaily->onClick.AddListener([home] { home->OnClickDaily(); });
  home->btnSetting->onClick.AddListener([home] { home->OnClickSetting(); });
  return home;
}

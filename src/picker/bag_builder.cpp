/*
 * Builds node trees in code and registers the builders under resource paths. Each builder makes
 * the nodes, adds the controller, stores the parts that controller will switch on and off in its
 * fields, and joins the buttons to its methods. Both choosers are put together from the same frame
 * and photo button, and the frame's row comes from the public scroll view helper. The backdrop
 * boxes are not made here: the chooser gets their template and a content node, and fills the row
 * itself.
 */
#include "picker/bag_builder.h"

#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "kit/ui_factory.h"
#include "picker/bg_bag_controller.h"
#include "picker/item_bag_bg_controller.h"
#include "picker/item_bag_controller.h"
#include "picker/picker_art.h"

using namespace engine;
using namespace UiFactory;

namespace {

// Accessory pictures are drawn 200 px square; a box shows them at about half that.
constexpr Vector2 kItemBox{128, 128};
constexpr float kItemPictureScale = 0.5f;
// Backdrop pictures are 240x300.
constexpr Vector2 kBgBox{160, 196};
// At 0.6 a 240x300 picture measures 144x180, which leaves 8 on every side of a 160x196 box.
constexpr float kBgPictureScale = 0.6f;
constexpr float kBgSpacing = 14;
constexpr Vector2 kChooserFrame{1040, 440};
// Centred in the 1040x440 frame, the view leaves a border of 40 on every side.
constexpr Vector2 kChooserView{960, 360};

// The lock, lock bubble and "new" mark every box carries.
struct Marks {
  Node* bubble;
  Node* lock;
  Node* fresh;
};
// Positions are measured from the box's centre, so the lock and the "new" mark keep to their
// corners at either box size. For a 128x128 box the lock sits at (42, -38) and the "new" mark at
// (34, 50). All three start hidden.
Marks MakeMarks(Node* box, Vector2 size) {
  Image* bubble = MakeImageNative("LockBubble", box, "UI/Common/lockBubble", Anchor::Center, {0, 0}, 0.7f);
  Image* lock = MakeImageNative("Lock", box, "UI/Common/lock", Anchor::Center,
                                {size.x / 2 - 22, -size.y / 2 + 26}, 0.34f);
  Image* fresh = MakeImageNative("New", box, "UI/Common/badgeNew", Anchor::Center,
                                 {size.x / 2 - 30, size.y / 2 - 14}, 0.6f);
  for (Image* i : {bubble, lock, fresh}) i->node()->SetActive(false);
  return {bubble->node(), lock->node(), fresh->node()};
}

// The scale sits on a zero-sized holder, so the picture below it can be given another size or
// sprite without losing the shrink.
Image* MakePicture(Node* box, float scale) {
  Node* holder = MakeRect("PictureHolder", box, Anchor::Center, {0, 0}, {0, 0})->node();
  holder->SetLocalScale({scale, scale, 1});
  Image* picture = MakeImage("Picture", holder, "", Anchor::Center, {0, 0}, {200, 200});
  // Without this the picture could take the press meant for the box's button.
  picture->SetRaycastTarget(false);
  return picture;
}

// An accessory box and a backdrop box differ only in their controller, size and picture scale.
template <class Controller>
Node* BuildBox(Node* parent, const char* name, Vector2 size, float pictureScale) {
  // The whole box is the button, and the controller goes on the same node, so the pointer held by
  // the click listener belongs to the node that is clicked. Controller must offer imageDes,
  // lockBubble, lockImage, newImage and OnClickItem.
  Button* btn = MakeButton(name, parent, "UI/Picker/bagBox", Anchor::Center, {0, 0}, size);
  Node* box = btn->node();
  auto* item = box->AddComponent<Controller>();
  item->imageDes = MakePicture(box, pictureScale);
  const Marks m = MakeMarks(box, size);
  item->lockBubble = m.bubble;
  item->lockImage = m.lock;
  item->newImage = m.fresh;
  btn->onClick.AddListener([item] { item->OnClickItem(); });
  return box;
}

// This and the next function fix the template's arguments, leaving the parent as the one parameter
// that Register's builders take.
Node* BuildItemBox(Node* parent) {
  return BuildBox<ItemBagController>(parent, "ItemBag", kItemBox, kItemPictureScale);
}

Node* BuildBgBox(Node* parent) {
  return BuildBox<ItemBagBgController>(parent, "ItemBagBg", kBgBox, kBgPictureScale);
}

// Pictures of the background choosers.
constexpr const char* kChooserFrameArt = "UI/Picker/bgChooserFrame";
constexpr const char* kCaptureArt = "UI/Picker/btnCapture";
constexpr const char* kBgBagArt = "UI/Picker/bagBackground";

// The frame with the row of backdrop boxes.
Node* BuildChooserFrame(Node* parent, BGBagController* chooser, Vector2 pos) {
  Image* frame = MakeImage("Bag", parent, kChooserFrameArt, Anchor::Bottom, pos, kChooserFrame);
  frame->SetRaycastTarget(true);  // taps between the boxes stay on the chooser
  const BagScroll row = MakeBagScroll(frame->node(), {0, 0}, kChooserView, true, kBgBox, kBgSpacing, 1);
  // The chooser spawns its boxes under this node, and the grid there lays them out.
  chooser->content = row.content;
  Image* hand =
      MakeImageNative("HandAnim", frame->node(), picker_art::kHand, Anchor::Center, {-300, -120}, 0.9f);
  // The hand lies over the row, so it must let taps through to the boxes.
  hand->SetRaycastTarget(false);
  hand->node()->SetActive(false);
  chooser->handAnim = hand->node();
  return frame->node();
}

Button* BuildCapture(Node* parent, BGBagController* chooser, Vector2 pos) {
  Button* capture = MakeButton("BtnCapture", parent, kCaptureArt, Anchor::Bottom, pos, {230, 240});
  capture->onClick.AddListener([chooser] { chooser->OnClickCapture(); });
  return capture;
}

// Builds either layout around the same controller. The open row returns early and leaves bag,
// btnZoneExtend and imgNewBg null; the controller copes because it checks each for null before
// use.
Node* BuildChooser(Node* parent, bool bag) {
  RectTransform* root = MakeStretch(bag ? "ChangeBgHolderVer1" : "ChangeBgHolderVer2", parent);
  auto* chooser = root->node()->AddComponent<BGBagController>();
  // Looked up while the chooser is being built, so the backdrop box has to be registered by then.
  // With no template the chooser logs a warning and stays empty.
  chooser->boxTemplate = PrefabRegistry::Get().Find("Prefabs/ItemBagBg");
  if (!bag) {
    BuildChooserFrame(root->node(), chooser, {0, 250});
    BuildCapture(root->node(), chooser, {400, 600});
    return root->node();
  }
  Node* holder = MakeRect("BagButton", root->node(), Anchor::Bottom, {-380, 170}, {260, 260})->node();
  Image* zone =
      MakeImage("BtnZoneExtend", holder, picker_art::kHighlight, Anchor::Center, {0, 0}, {300, 300});
  zone->node()->SetActive(false);
  chooser->btnZoneExtend = zone->node();
  Button* open = MakeButton("BtnBgBag", holder, kBgBagArt, Anchor::Center, {0, 0}, {200, 210});
  open->onClick.AddListener([chooser] { chooser->OnClickBgBag(); });
  Image* mark = MakeImageNative("ImgNewBg", holder, picker_art::kNewMark, Anchor::Center, {80, 100}, 1.0f);
  mark->node()->SetActive(false);
  chooser->imgNewBg = mark->node();
  BuildCapture(root->node(), chooser, {380, 170});
  Node* frame = BuildChooserFrame(root->node(), chooser, {0, 560});
  // Starts closed; the bag button's click shows it through the chooser.
  frame->SetActive(false);
  chooser->bag = frame;
  return root->node();
}

}  // namespace

// Nests a clipped viewport, a content node and a grid. The content is pinned to the edge where
// scrolling starts and grows away from it as cells are added, so callers just parent their items
// to the returned content.
BagScroll MakeBagScroll(Node* parent, Vector2 pos, Vector2 size, bool sideways, Vector2 cell, float spacing,
                        int lines) {
  Image* view = MakeImage("Viewport", parent, "", Anchor::Center, pos, size);
  view->SetColor(Color::clear());  // catches drags between the boxes
  view->node()->AddComponent<RectMask2D>();
  auto* scroll = view->node()->AddComponent<ScrollRect>();
  scroll->SetHorizontal(sideways);
  scroll->SetVertical(!sideways);
  scroll->SetViewport(RectTransform::Of(view->node()));
  RectTransform* content = RectTransform::Create("Content", view->node());
  if (sideways) {
    // Anchor and pivot both lie on the left edge, so extra width extends to the right and the
    // first cell stays at the start of the view.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    // The width is left at 0 because the size fitter sets it from the grid. Eighteen cells of 160
    // with spacing 14 need 18 * 160 + 17 * 14 + 2 * 14 = 3146.
    content->SetSizeDelta({0, size.y});
  } else {
    // The same idea turned upright: pinned to the top edge, the content grows downwards.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({size.x, 0});
  }
  content->SetAnchoredPosition({0, 0});
  auto* fit = content->node()->AddComponent<ContentSizeFitter>();
  if (sideways)
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  else
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto* grid = content->node()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing({spacing, spacing});
  grid->SetPadding({spacing, spacing, spacing, spacing});
  // Cells fill across the scroll direction first. Sideways with two lines, items 0 and 1 form the
  // first column and 2 and 3 the next, so new items extend the far end.
  grid->SetStartAxis(sideways ? GridLayoutGroup::Axis::Vertical : GridLayoutGroup::Axis::Horizontal);
  grid->SetConstraint(sideways ? GridLayoutGroup::Constraint::FixedRowCount
                               : GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(lines);
  grid->SetChildAlignment(sideways ? TextAnchor::MiddleLeft : TextAnchor::UpperCenter);
  scroll->SetContent(content);
  return {scroll, content->node()};
}

// Has to match the pictures used by BuildChooser for the same layout; one added there but not here
// would miss the early decoding. The art of the boxes themselves is not included.
std::vector<std::string> ChooserPictures(bool bag) {
  if (!bag) return {kChooserFrameArt, picker_art::kHand, kCaptureArt};
  return {picker_art::kHighlight, kBgBagArt,        picker_art::kNewMark, kCaptureArt,
          kChooserFrameArt,       picker_art::kHand};
}

// The backdrop box comes before the choosers, whose builder looks it up by path.
void RegisterBagTemplates() {
  PrefabRegistry& r = PrefabRegistry::Get();
  r.Register("Prefabs/ItemBag", BuildItemBox);
  r.Register("Prefabs/ItemBagBg", BuildBgBox);
  r.Register("Prefabs/ChangeBgHolderVer1", [](Node* parent) { return BuildChooser(parent, true); });
  r.Register("Prefabs/ChangeBgHolderVer2", [](Node* parent) { return BuildChooser(parent, false); });
}

/*
 * Builds the whole decoration screen in code and returns its controller, hidden and ready for
 * Show. BuildPanel makes the four category grids, AddStates gives the controls the scale
 * animations the controller plays by name, and the tab loop wires taps to the controller's
 * handlers. Pointers to the created nodes are stored in the controller along the way, and its Init
 * runs once they are all in place. A separate helper adds the notice dot to a button.
 */
#include "decor/decor_screen_builder.h"

#include "decor/btn_decor_controller.h"
#include "decor/decor_layer_controller.h"
#include "decor/decor_panel.h"
#include "engine/render/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/heart_bar_controller.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

constexpr float kPanelHeight = 1000;
constexpr Vector2 kTabSize{230, 160};
// Both tables follow the DecorIndex order, because the loop index picks the name and icon and is
// also cast to the category.
const char* const kTabNames[] = {"TabBackground", "TabTable", "TabChair", "TabTool"};
const char* const kTabIcons[] = {"UI/Decor/decorTabIconBackground", "UI/Decor/decorTabIconTable",
                                 "UI/Decor/decorTabIconChair", "UI/Decor/decorTabIconTool"};

// The appear/hide states plus the ones the tabs and the opening use.
void AddStates(Node* n) {
  Animator* a = ButtonZoom::Add(n);
  // The scale at the time of this call is the one the states return to, so a node needs its final
  // scale before AddStates.
  const Vector3 rest = n->localScale();
  a->AddState("BtnScaleZero", [rest](SequenceHandle s, Node* node) {
    node->SetLocalScale({0, 0, rest.z});
    // The scale is set directly, so the zero interval is there just to give the sequence a step.
    s.AppendInterval(0);
  });
  a->AddState("BtnScaleOne", [rest](SequenceHandle s, Node* node) { s.Append(DOScale(node, rest, 0.15f)); });
  a->AddState("BtnBubble", [rest](SequenceHandle s, Node* node) {
    // A rest scale of 1 grows to 1.12 and returns, 0.3 seconds in all.
    s.Append(DOScale(node, Vector3{rest.x * 1.12f, rest.y * 1.12f, rest.z}, 0.15f));
    s.Append(DOScale(node, rest, 0.15f));
  });
}

DecorPanel* BuildPanel(Node* area, const char* name, DecorIndex category) {
  RectTransform* rt = MakeStretch(name, area);
  auto* panel = rt->node()->AddComponent<DecorPanel>();
  panel->category = category;
  MakeImage("Frame", rt->node(), "UI/Decor/decorPanel", Anchor::Center, {0, 0}, {1080, kPanelHeight});
  RectTransform* holder = MakeRect("ItemHolder", rt->node(), Anchor::Top, {0, -490}, {1040, 900});
  auto* grid = holder->node()->AddComponent<GridLayoutGroup>();
  // Four columns take 4 * 250 + 3 * 12 = 1036 of the holder's 1040 width, and three rows take 3 *
  // 290 + 2 * 14 = 898 of its 900 height. Larger cells or gaps would no longer fit that layout.
  grid->SetCellSize({250, 290});
  grid->SetSpacing({12, 14});
  panel->_tranItemHolder = holder->node();
  // Switched off after `category` is set, so the enable on opening subscribes to the right
  // message.
  rt->node()->SetActive(false);
  return panel;
}

}  // namespace

DecorLayerController* BuildDecorScreen(Node* parent) {
  RectTransform* root = MakeStretch("DecorLayer", parent);
  auto* screen = root->node()->AddComponent<DecorLayerController>();
  RectTransform* area =
      MakeRect("PanelArea", root->node(), Anchor::Bottom, {0, kPanelHeight / 2}, {1080, kPanelHeight});
  screen->_decorBackgroundPanel = BuildPanel(area->node(), "BackgroundPanel", DecorIndex::BG);
  screen->_decorTablePanel = BuildPanel(area->node(), "TablePanel", DecorIndex::TABLE);
  screen->_decorChairPanel = BuildPanel(area->node(), "ChairPanel", DecorIndex::CHAIR);
  screen->_decorToolPanel = BuildPanel(area->node(), "ToolPanel", DecorIndex::TOOL);

  for (int i = 0; i < 4; ++i) {
    // Centres at -375, -125, 125 and 375, symmetric about the middle; tabs 230 wide leave gaps of
    // 20.
    const float x = -375 + 250 * i;
    Button* tab =
        MakeButton(kTabNames[i], root->node(), "", Anchor::Bottom, {x, kPanelHeight + 70}, kTabSize);
    // The button's own image is made transparent, as the Line and Face children carry the look.
    if (auto* img = tab->node()->GetComponent<Image>()) img->SetColor(Color::clear());
    // Line has to be made before Face: UpdateStateButtonBuild finds them as child 0 and child 1.
    MakeImage("Line", tab->node(), screen->_sprLineBlue, Anchor::Bottom, {0, -8}, {220, 20});
    Image* face = MakeImage("Face", tab->node(), screen->sprButtonNotBuild, Anchor::Center, {0, 0}, kTabSize);
    MakeImageNative("Icon", face->node(), kTabIcons[i], Anchor::Center, {0, 0}, 1);
    AddStates(tab->node());
    screen->_listObjButton[static_cast<size_t>(i)] = tab->node();
    Ref<DecorLayerController> s(screen);
    tab->onClick.AddListener([s, i] {
      DecorLayerController* me = s.Get();
      if (!me) return;
      switch (static_cast<DecorIndex>(i)) {
        case DecorIndex::BG:
          me->OnClickBtnDecorBackground();
          break;
        case DecorIndex::TABLE:
          me->OnClickBtnDecorTable();
          break;
        case DecorIndex::CHAIR:
          me->OnClickBtnDecorChair();
          break;
        case DecorIndex::TOOL:
          me->OnClickBtnDecorTool();
          break;
      }
    });
  }

  Button* back =
      MakeButton("BtnBack", root->node(), "UI/Buttons/btnBack", Anchor::TopLeft, {100, -110}, {150, 159});
  AddStates(back->node());
  Ref<DecorLayerController> s(screen);
  back->onClick.AddListener([s] {
    if (DecorLayerController* me = s.Get()) me->OnClickBtnBack();
  });
  screen->_objBtnBack = back->node();

  // the same wallet bar as the end screen's
  HeartBarController* bar = HeartBarController::Build(root->node(), {-200, -110});
  // The controller writes its heart count straight into the bar's own label.
  screen->_txtHeart = bar->_txtHeart;
  AddStates(bar->node());
  screen->_objHeartBar = bar->node();

  // Init hides the panels and resets the tab pictures through the stored pointers, so it comes
  // after all of them are set.
  screen->Init();
  root->node()->SetActive(false);
  return screen;
}

// Gives null for a null button. The dot starts hidden and is handed to the controller before Check
// is called.
BtnDecorController* AddDecorNotice(Node* button) {
  if (!button) return nullptr;
  auto* c = button->AddComponent<BtnDecorController>();
  Image* dot = MakeImageNative("Noti", button, "UI/Common/noticeDot", Anchor::TopRight, {-22, -22});
  dot->node()->SetActive(false);
  c->_objNoti = dot->node();
  c->Check();
  return c;
}

/*
 * Plays pointer gestures against small canvases and checks which nodes hear about them. Each test
 * builds its own hierarchy under the fixture's canvas, sends presses, moves and releases through
 * the helpers, then reads what the scene kept: a click counter for buttons, a list of event names,
 * or drag counts. The tests cover the path from hit test to handler, including the choice of
 * topmost target, bubbling to parents, and the point where a press turns into a drag and can no
 * longer click. Later checks in a test build on earlier gestures, so the expected counts are
 * running totals.
 */
#include "engine/ui/event_system.h"

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Records every pointer event it receives, by name.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IDropHandler {
  // Kept in arrival order so that a test can compare a whole gesture as one sequence; tests clear
  // it to look at the next gesture alone.
  std::vector<std::string> events;
  Node* droppedFrom = nullptr;
  int Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
  void OnDrop(PointerEventData& e) override {
    events.push_back("drop");
    // The drop arrives before the end event, so pointerDrag still names the node the drag started
    // from.
    droppedFrom = e.pointerDrag;
  }
};

// Only drags: a swipe area like the picker panel.
struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
  // Move counts depend on how many steps a test sends, so tests pin begins and ends exactly but
  // ask only for a minimum of drags.
  int begins = 0, drags = 0, ends = 0;
  Vector2 pressAtEnd, releaseAtEnd;
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData& e) override {
    ++ends;
    // Copied out during the call so the positions can be compared once the gesture is over.
    pressAtEnd = e.pressPosition;
    releaseAtEnd = e.position;
  }
};

class UiEventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  // The button is 200x100 around pos, which is measured from the parent's centre, so a pointer
  // leaves it sideways after 100 units and vertically after 50.
  Button* MakeButton(const std::string& name, Node* parent, Vector2 pos = {0, 0}) {
    Image* img = MakeImage(name, parent, pos, {200, 100});
    auto* b = img->node()->AddComponent<Button>();
    // Buttons made here share one counter, so a test that must tell two buttons apart needs a
    // separate counter for one of them.
    b->onClick.AddListener([this] { ++clicks; });
    return b;
  }
  Canvas* canvas = nullptr;
  int clicks = 0;
};

TEST_F(UiEventSystemTest, TapClicksAndAMoveBelowTheThresholdStillClicks) {
  MakeButton("btn", canvas->node());
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  Press(kCentre);
  // Six pixels is under the ten-reference-pixel threshold and still on the button, so this stays a
  // press.
  MoveTo(kCentre + Vector2{6, 0});
  Release();
  EXPECT_EQ(clicks, 2);
  // released outside the button: no click
  Press(kCentre);
  // 300 is well past the button's half width of 100.
  MoveTo(kCentre + Vector2{300, 0});
  Release();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventSystemTest, DragPastTheThresholdDoesNotClickAndDrivesTheDragHandler) {
  // The area is the button's parent and holds the drag handler. The button has none, so the drag
  // has to bubble up from the pressed node to reach it.
  Image* area = MakeImage("area", canvas->node(), {0, 0}, {800, 800});
  auto* drag = area->node()->AddComponent<DragOnly>();
  MakeButton("btn", area->node());
  Press(kCentre);
  MoveTo(kCentre + Vector2{50, 0});
  Release();
  // The release at +50 is still over the button, so the missing click comes from the drag and not
  // from leaving the button.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(drag->begins, 1);
  EXPECT_GE(drag->drags, 1);
  EXPECT_EQ(drag->ends, 1);
  EXPECT_EQ(drag->pressAtEnd, kCentre);
  EXPECT_EQ(drag->releaseAtEnd, (kCentre + Vector2{50, 0}));
}

TEST_F(UiEventSystemTest, OneHandlerForBothClickAndDragGetsDragOnlyOnceMoved) {
  Image* img = MakeImage("both", canvas->node(), {0, 0}, {200, 200});
  auto* rec = img->node()->AddComponent<Recorder>();
  Tap(kCentre);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "up", "click"}));
  rec->events.clear();
  Press(kCentre);
  // One step makes the sequence exact: that single move yields both begin and drag. The end point,
  // 50 up, is still within the image's half height of 100, so the node is also its own drop
  // target.
  MoveTo(kCentre + Vector2{0, 50}, 1);
  Release();
  // the press can no longer click once it became a drag, even on the same node
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "up", "drop", "end"}));
}

TEST_F(UiEventSystemTest, DragThresholdIsInReferencePixels) {
  Screen::SetSize(540, 960);  // half scale: 10 reference pixels are 5 screen pixels
  // The canvas was made in SetUp, before the resize, so it has to refit to the new screen for the
  // press below to land on this image.
  Image* img = MakeImage("area", canvas->node(), {0, 0}, {400, 400});
  auto* drag = img->node()->AddComponent<DragOnly>();
  Vector2 c{270, 480};
  Press(c);
  // At half scale 4 screen pixels are 8 reference pixels, under the limit of 10; the next move, to
  // 6, makes 12 and crosses it. A threshold counted in screen pixels would miss that one.
  MoveTo(c + Vector2{4, 0}, 1);
  EXPECT_EQ(drag->begins, 0);
  MoveTo(c + Vector2{6, 0}, 1);
  EXPECT_EQ(drag->begins, 1);
  Release();
}

TEST_F(UiEventSystemTest, DropGoesToTheTargetUnderTheReleaseAndEventsBubbleUp) {
  Image* from = MakeImage("from", canvas->node(), {-300, 0}, {200, 200});
  // Recorder implements the drag interfaces, which makes this node the drag source that the drop
  // should report.
  from->node()->AddComponent<Recorder>();
  Node* slotParent = MakeRect("slotParent", canvas->node(), {300, 0}, {400, 400})->node();
  auto* slot = slotParent->AddComponent<Recorder>();
  MakeImage("slotPicture", slotParent, {0, 0}, {200, 200});  // the hit is a child without handlers
  Press(kCentre + Vector2{-300, 0});
  // The target point is the centre of slotPicture, which covers 200 to 400 sideways from the
  // middle, so the hit is the picture and the drop must climb to slotParent.
  MoveTo(kCentre + Vector2{300, 0});
  Release();
  EXPECT_EQ(slot->Count("drop"), 1);
  EXPECT_EQ(slot->droppedFrom, from->node());
  // Forget the drop so that the tap's sequence can be compared whole; it has to bubble from the
  // picture in the same way.
  slot->events.clear();
  Tap(kCentre + Vector2{300, 0});
  EXPECT_EQ(slot->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UiEventSystemTest, TopmostTargetTakesTheEvent) {
  // later siblings draw over earlier ones
  Image* under = MakeImage("under", canvas->node(), {0, 0}, {300, 300});
  Image* over = MakeImage("over", canvas->node(), {0, 0}, {300, 300});
  auto* recUnder = under->node()->AddComponent<Recorder>();
  auto* recOver = over->node()->AddComponent<Recorder>();
  Tap(kCentre);
  EXPECT_EQ(recOver->Count("click"), 1);
  EXPECT_EQ(recUnder->Count("click"), 0);
  // a canvas with a higher sorting order wins even though it comes first in the hierarchy
  Canvas* front = MakeCanvas("Front", 5);
  // First among its siblings, front would lose to the other canvas if hierarchy order alone
  // decided.
  front->node()->SetSiblingIndex(0);
  auto* recFront = MakeImage("front", front->node(), {0, 0}, {100, 100})->node()->AddComponent<Recorder>();
  Tap(kCentre);
  EXPECT_EQ(recFront->Count("click"), 1);
  EXPECT_EQ(recOver->Count("click"), 1);
  // a nested canvas with overrideSorting draws (and is hit) at its own order
  front->SetSortingOrder(-1);
  // Nested lives inside "under", which "over" covers completely, so without its own sorting order
  // the tap would go to "over" again.
  auto* nested = MakeRect("nested", under->node(), {0, 0}, {50, 50})->node();
  nested->AddComponent<Canvas>();
  nested->GetComponent<Canvas>()->SetOverrideSorting(true);
  nested->GetComponent<Canvas>()->SetSortingOrder(3);
  auto* recNested = MakeImage("deep", nested, {0, 0}, {50, 50})->node()->AddComponent<Recorder>();
  Tap(kCentre);
  EXPECT_EQ(recNested->Count("click"), 1);
  EXPECT_EQ(recOver->Count("click"), 1);
  EXPECT_EQ(recFront->Count("click"), 1);
}

TEST_F(UiEventSystemTest, CanvasGroupBlockingAndInteractable) {
  Button* under = MakeButton("under", canvas->node());
  int overClicks = 0;
  // At 400x400 this covers the whole 200x100 button beneath, and it counts its clicks separately
  // so the two can be told apart.
  Image* overImg = MakeImage("over", canvas->node(), {0, 0}, {400, 400});
  auto* overBtn = overImg->node()->AddComponent<Button>();
  overBtn->onClick.AddListener([&] { ++overClicks; });
  auto* group = overImg->node()->AddComponent<CanvasGroup>();
  Tap(kCentre);
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(clicks, 0);
  // not interactable: still in the way, but does nothing
  group->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(overBtn->IsInteractable());
  // not blocking: the pointer passes through to the button beneath
  group->SetBlocksRaycasts(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(under->IsInteractable());
  // The group still lets the pointer through, so this tap reaches the lower button, which now
  // refuses it and leaves the count at 1.
  under->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, PointerOverGameObject) {
  Image* img = MakeImage("img", canvas->node(), {0, 0}, {100, 100});
  // Runs a frame between the move and the question, so the event system takes in the new position
  // and whatever was switched since the last call.
  auto over = [&](Vector2 p) {
    InputFeed::Move(p);
    Frames(1);
    return EventSystem::current()->IsPointerOverGameObject();
  };
  EXPECT_TRUE(over(kCentre));
  EXPECT_FALSE(over(kCentre + Vector2{60, 0}));
  // Each switch below is put back before the next one is tried, so every false answer has a single
  // cause.
  img->SetRaycastTarget(false);
  EXPECT_FALSE(over(kCentre));
  img->SetRaycastTarget(true);
  img->node()->SetActive(false);
  EXPECT_FALSE(over(kCentre));
  img->node()->SetActive(true);
  img->SetEnabled(false);
  EXPECT_FALSE(over(kCentre));
  img->SetEnabled(true);
  canvas->SetEnabled(false);
  EXPECT_FALSE(over(kCentre));
  canvas->SetEnabled(true);
  // a transparent image still catches the pointer (input blockers rely on it)
  img->SetColor(Color::clear());
  EXPECT_TRUE(over(kCentre));
}

TEST_F(UiEventSystemTest, PressedButtonDestroyedBeforeReleaseIsForgotten) {
  Button* b = MakeButton("btn", canvas->node());
  Press(kCentre);
  Node::Destroy(b->node());
  // The frame lets the destroyed button be freed before the release, so the event system must have
  // dropped its pointer to it by then; b must not be used from here on.
  Frames(1);
  Release();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(EventSystem::Get().pointer().pointerPress, nullptr);
}

TEST_F(UiEventSystemTest, AreaDestroyedMidDragEndsTheDragQuietly) {
  Image* area = MakeImage("area", canvas->node(), {0, 0}, {800, 800});
  area->node()->AddComponent<DragOnly>();
  Press(kCentre);
  MoveTo(kCentre + Vector2{50, 0});
  // The rest proves nothing unless a drag is really under way when its node goes.
  ASSERT_TRUE(EventSystem::Get().isDragging());
  Node::Destroy(area->node());
  Frames(1);
  EXPECT_FALSE(EventSystem::Get().isDragging());
  // Moving on with the button still held must neither revive the old drag nor leave stale targets
  // in the pointer data.
  MoveTo(kCentre + Vector2{90, 0});
  Release();
  const PointerEventData& d = EventSystem::Get().pointer();
  EXPECT_EQ(d.pointerDrag, nullptr);
  EXPECT_FALSE(d.pointerPressRaycast.isValid());
}

TEST_F(UiEventSystemTest, SwipeOnAButtonInsideAScrollViewScrollsAndDoesNotClick) {
  RectTransform* view = MakeRect("view", canvas->node(), {0, 0}, {600, 300});
  view->node()->AddComponent<Image>();
  auto* scroll = view->node()->AddComponent<ScrollRect>();
  scroll->SetVertical(false);
  RectTransform* content = MakeRect("content", view->node(), {0, 0}, {1800, 300});
  // With pivot and anchors at the left middle, x = 0 lines up the left edges of content and view,
  // and x can run down to 600 - 1800 = -1200.
  content->SetPivot({0, 0.5f});
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  scroll->SetContent(content);
  int begins = 0, ends = 0;
  scroll->onBeginDrag.AddListener([&](PointerEventData&) { ++begins; });
  scroll->onEndDrag.AddListener([&](PointerEventData&) { ++ends; });
  std::vector<float> seen;
  scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p.x); });
  MakeButton("item", content->node(), {-600, 0});  // sits in the middle of the view
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  Press(kCentre);
  // Six steps of 40 pixels each.
  MoveTo(kCentre + Vector2{-240, 0}, 6);
  // the drag began after the first 40 px step and the content follows the finger from there, without a jump
  EXPECT_NEAR(content->anchoredPosition().x, -240 + 40, 1e-3f);
  Release();
  // The item has moved 200 left and the finger 240, so the release is still over the button; only
  // the drag rules out the click.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(seen.empty());
  EXPECT_GT(scroll->horizontalNormalizedPosition(), 0);
  // released, it glides on and slows down to a stop inside the content's range
  float afterRelease = content->anchoredPosition().x;
  // Long enough for the glide to die out, since the velocity is then compared with exactly zero.
  Frames(300);
  EXPECT_LT(content->anchoredPosition().x, afterRelease);
  EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
  EXPECT_GE(content->anchoredPosition().x, -1200 - 1e-3f);
  // back to the start, a plain tap on the item still clicks
  scroll->SetHorizontalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
  // Asks where the item is now instead of assuming the middle of the screen, so the tap depends on
  // the item's real place after the scroll.
  Vector2 centre = *RectTransformUtility::ScreenCenterOf(Node::Find("Canvas/view/content/item"));
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

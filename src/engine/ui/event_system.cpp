/*
 * Turns polled mouse state into interface events. Each Process call refreshes the position and the
 * topmost hit, then runs Press, Drag and Release in that order, so a whole gesture can fit into
 * one frame. The three share _pointer: Press picks the nodes that will receive later events, Drag
 * may cancel the click, and Release sends the closing events and clears the press. Node references
 * are tested again between events because a handler may destroy a node.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {
constexpr double kMultiClickSeconds = 0.3;
}  // namespace

EventSystem& EventSystem::Get() {
  static auto& es = *new EventSystem();  // never freed: scenes unloaded at exit still use it
  return es;
}

EventSystem::EventSystem() = default;

// Leaves _thresholdPixels alone, since Press recomputes it before Drag can read it.
void EventSystem::Reset() {
  _pointer = {};
  _lastPress = nullptr;
  _dragThreshold = 10;
  _overGameObject = false;
  _sendEvents = true;
  _hasPosition = false;
}

void EventSystem::SetDragThreshold(float referencePixels) {
  _dragThreshold = std::max(0.f, referencePixels);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const {
  LayoutRebuilder::EnsureUpdated();
  const std::vector<UiDrawLayer> layers = CanvasDrawList::CollectLayers();
  std::vector<RaycastResult> hits;
  // the point in each canvas's world, worked out once per canvas rather than once per graphic
  std::vector<std::pair<const Canvas*, Vector3>> worldPoints;
  auto worldPoint = [&](const Canvas* c) {
    for (const auto& [canvas, world] : worldPoints)
      if (canvas == c) return world;
    // A graphic without a canvas is tested with the screen point taken directly as its world
    // point.
    const Vector3 world = c ? c->ScreenToWorldPoint(p) : Vector3{p.x, p.y, 0};
    worldPoints.emplace_back(c, world);
    return world;
  };
  // last drawn, first hit
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    for (auto it = layer->items.rbegin(); it != layer->items.rend(); ++it) {
      Graphic* g = it->graphic;
      if (!g->raycastTarget() || !it->blocksRaycasts) continue;
      if (it->clipped && !it->clip.Contains(p)) continue;
      if (g->ContainsWorldPoint(worldPoint(g->canvas()))) hits.push_back({g->node(), g, p, it->sortingOrder});
    }
  return hits;
}

float EventSystem::ThresholdPixels(const Node* pressed) const {
  Canvas* c = pressed ? Canvas::FindCanvas(pressed) : nullptr;
  // The threshold is set in canvas units: 10 units on a canvas scaled by 1.5 means 15 screen
  // pixels.
  return _dragThreshold * (c ? c->scaleFactor() : 1.f);
}

void EventSystem::Process() {
  Vector2 pos = Input::mousePosition();
  PointerEventData& d = _pointer;
  if (!d.pointerDrag) d.dragging = false;  // the dragged node was destroyed between frames
  // The first call has no earlier position, so the delta is zero instead of a jump from the
  // origin.
  d.delta = _hasPosition ? pos - d.position : Vector2{};
  d.position = pos;
  _hasPosition = true;
  std::vector<RaycastResult> hits = RaycastAll(pos);
  d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  d.pointerEnter = d.pointerCurrentRaycast.gameObject;
  _overGameObject = !hits.empty();
  // The hover state above is already updated, so it stays current while events are switched off.
  if (!_sendEvents) return;
  Node* over = d.pointerCurrentRaycast.gameObject;
  if (Input::GetMouseButtonDown(0)) Press(over);
  // movement before release: a fast swipe released in the same frame is still a drag
  if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) Drag();
  if (Input::GetMouseButtonUp(0)) Release(over);
}

void EventSystem::Press(Node* over) {
  PointerEventData& d = _pointer;
  d.used = false;
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  // Movement that led up to the press does not count as part of a drag.
  d.delta = {};
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  Node* press =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
  // With no down handler, the nearest click handler becomes the pressed node, so a component that
  // handles only clicks can still be clicked.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  double now = Time::realtimeSinceStartup();
  // Measured from the previous press on the same node: presses at 1.0, 1.2 and 1.6 seconds get
  // counts 1, 2 and 1. _lastPress is kept apart from pointerPress because Release clears the
  // latter.
  if (press && press == _lastPress && now - d.clickTime < kMultiClickSeconds)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  _lastPress = press;
  d.pointerPress = press;
  d.rawPointerPress = over;
  d.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  _thresholdPixels = ThresholdPixels(over);
  // Sent after useDragThreshold was set to true, so a handler can turn it off for this press and
  // let the drag begin without any distance.
  if (d.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag() {
  PointerEventData& d = _pointer;
  if (!d.pointerDrag) return;
  if (!d.dragging) {
    float moved = (d.position - d.pressPosition).Magnitude();
    if (d.useDragThreshold && moved < _thresholdPixels) return;
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag, d, &IBeginDragHandler::OnBeginDrag);
    d.dragging = true;
    // When another node takes the drag, the pressed one gets its pointer up now and is then
    // forgotten, so Release does not send it a second one. If both are the same node it stays
    // pressed until release, and only the click is cancelled.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
      ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
    }
    d.eligibleForClick = false;
  }
  // The drag node is checked again because the begin-drag or pointer-up handler may have destroyed
  // it.
  if (d.pointerDrag && d.IsPointerMoving())
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag, d, &IDragHandler::OnDrag);
}

void EventSystem::Release(Node* over) {
  PointerEventData& d = _pointer;
  if (d.pointerPress)
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
  Node* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // A click needs the release to resolve to the node that was pressed, with no drag begun in
  // between. Pointer up goes out first.
  if (d.pointerPress && d.pointerPress == clickHandler && d.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress, d, &IPointerClickHandler::OnPointerClick);
  if (d.pointerDrag && d.dragging) {
    // Drop comes before end drag, so the receiver acts while the drag is still marked as running.
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, d, &IDropHandler::OnDrop);
    if (d.pointerDrag) ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag, d, &IEndDragHandler::OnEndDrag);
  }
  // Cleared only after the events, so handlers can still read the press and drag state.
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerClick = nullptr;
  d.pointerDrag = nullptr;
  d.dragging = false;
}

}  // namespace engine

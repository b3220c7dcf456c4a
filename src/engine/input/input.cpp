/*
 * Queues pointer events as they arrive and folds them, once per Snapshot, into one file-level
 * state that the getters read. A finger owns the pointer from its accepted Down until its Up, and
 * other fingers are ignored meanwhile. InputFeed writes to the same queue under its own finger id,
 * so its presses show up in the getters only after the next Snapshot.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"

namespace engine {

namespace {

enum class Kind { Down, Move, Up };
struct Event {
  Kind kind;
  int finger;
  Vector2 pos;
};

struct State {
  std::vector<Event> queue;
  bool multiTouch = false;
  int primaryFinger = -1;  // finger that owns the pointer while held
  bool held = false, down = false, up = false;
  Vector2 pos, lastPos;
  Touch touch;
  // scripted feed
  Vector2 feedPos;
  bool feedHeld = false;
} g;

}  // namespace

bool Input::GetMouseButtonDown(int b) {
  return b == 0 && g.down;
}
bool Input::GetMouseButton(int b) {
  // The release frame still counts as held, so a press and release folded into one snapshot read
  // as down, held and up together.
  return b == 0 && (g.held || g.up);
}
bool Input::GetMouseButtonUp(int b) {
  return b == 0 && g.up;
}
Vector2 Input::mousePosition() {
  return g.pos;
}
int Input::touchCount() {
  return (g.held || g.down || g.up) ? 1 : 0;
}
Touch Input::GetTouch(int) {
  return g.touch;
}
bool Input::multiTouchEnabled() {
  return g.multiTouch;
}
void Input::SetMultiTouchEnabled(bool on) {
  g.multiTouch = on;
}

void Input::QueuePointerDown(int f, Vector2 p) {
  g.queue.push_back({Kind::Down, f, p});
}
void Input::QueuePointerMove(int f, Vector2 p) {
  g.queue.push_back({Kind::Move, f, p});
}
void Input::QueuePointerUp(int f, Vector2 p) {
  g.queue.push_back({Kind::Up, f, p});
}

void Input::Snapshot() {
  bool wasHeld = g.held;
  g.down = g.up = false;
  // Taken before the queue is folded, so deltaPosition spans all of this frame's moves.
  g.lastPos = g.pos;
  for (const Event& ev : g.queue) {
    bool owns = g.primaryFinger == ev.finger;
    switch (ev.kind) {
      case Kind::Down:
        if (g.held) break;  // only the first finger counts
        g.primaryFinger = ev.finger;
        g.held = g.down = true;
        g.pos = ev.pos;
        break;
      case Kind::Move:
        // With nothing held, any pointer may hover; during a press only the owner moves the
        // position.
        if (owns || !g.held) g.pos = ev.pos;
        break;
      case Kind::Up:
        // Lifting a finger that does not own the pointer must not end the owner's press.
        if (!owns || !g.held) break;
        g.pos = ev.pos;
        g.held = false;
        g.up = true;
        g.primaryFinger = -1;
        break;
    }
  }
  g.queue.clear();
  g.touch.fingerId = 0;
  g.touch.position = g.pos;
  g.touch.deltaPosition = g.pos - g.lastPos;
  // Down is tested first, so a tap that begins and ends within one snapshot reports Began.
  if (g.down)
    g.touch.phase = TouchPhase::Began;
  else if (g.up)
    g.touch.phase = TouchPhase::Ended;
  else if (wasHeld && g.touch.deltaPosition.SqrMagnitude() > 0)
    g.touch.phase = TouchPhase::Moved;
  else
    g.touch.phase = TouchPhase::Stationary;
}

void Input::Reset() {
  // The multi-touch switch is a setting, not frame state, so it survives while queued events and
  // the held pointer are dropped.
  bool mt = g.multiTouch;
  g = State{};
  g.multiTouch = mt;
}

constexpr int kFeedFinger = -200;

void InputFeed::Press(Vector2 p) {
  g.feedPos = p;
  g.feedHeld = true;
  Input::QueuePointerDown(kFeedFinger, p);
}

void InputFeed::Move(Vector2 p) {
  g.feedPos = p;
  Input::QueuePointerMove(kFeedFinger, p);
}

void InputFeed::Release() {
  g.feedHeld = false;
  Input::QueuePointerUp(kFeedFinger, g.feedPos);
}

Vector2 InputFeed::position() {
  return g.feedPos;
}
bool InputFeed::held() {
  return g.feedHeld;
}

}  // namespace engine

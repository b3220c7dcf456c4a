/*
 * Plays random finger gestures, one small action per Tick. Tick keeps a fixed order: sit out the
 * pause, start a gesture if the finger is up, follow the queued path one point at a time, sit out
 * the hold, then release and draw a new pause. Start only presses and fills in the path and hold,
 * so Tick needs to know nothing about gesture kinds. All draws come from one generator, so adding
 * or reordering a draw changes the input that follows for a given seed.
 */
#include "engine/scenario/monkey_input.h"

#include <algorithm>

#include "engine/input/input_feed.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/selectable.h"

namespace engine {

// Sizes below 1 become 1: points are drawn from 0 to size - 1, and a distribution whose low end is
// above its high end is undefined.
MonkeyInput::MonkeyInput(std::uint64_t seed, int screenW, int screenH, ControlsFn controls)
    : _rng(seed), _w(std::max(1, screenW)), _h(std::max(1, screenH)), _controls(std::move(controls)) {}

int MonkeyInput::Between(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(_rng);
}

// Braces evaluate left to right, so x is drawn before y whatever the compiler.
Vector2 MonkeyInput::RandomPoint() {
  return {static_cast<float>(Between(0, _w - 1)), static_cast<float>(Between(0, _h - 1))};
}

void MonkeyInput::Press(Vector2 p) {
  InputFeed::Move(p);
  InputFeed::Press(p);
  _down = true;
  ++_events;
}

void MonkeyInput::MoveTo(Vector2 p) {
  InputFeed::Move(p);
  ++_events;
}

void MonkeyInput::Release() {
  InputFeed::Release();
  _down = false;
  ++_events;
}

std::vector<Vector2> MonkeyInput::InteractableControls(
    const std::function<std::optional<Vector2>(Node*)>& point) {
  std::vector<Vector2> out;
  for (Scene* scene : SceneManager::Get().LoadedScenes()) {
    if (!scene) continue;
    for (const auto& root : scene->roots())
      for (Selectable* s : root->GetComponentsInChildren<Selectable>())
        if (s->IsInteractable())
          if (auto p = point(s->node())) out.push_back(*p);
  }
  return out;
}

// Chooses the next gesture; the finger is up when this runs.
void MonkeyInput::Start() {
  _path.clear();
  _pathAt = 0;
  _holdFrames = 0;
  const int r = Between(0, 99);
  if (r < 25) {  // a tap anywhere
    _gesture = "tap";
    ++_counts.taps;
    Press(RandomPoint());
    // The press is on this tick, the hold takes the next, and the release comes on the third.
    _holdFrames = 1;
  } else if (r < 50) {  // a tap on a control that takes it (page, home, back, popups...)
    std::vector<Vector2> controls = _controls ? _controls() : std::vector<Vector2>{};
    // Without a callback or a control this counts as a plain tap; it also keeps the index draw
    // below from getting an empty range.
    if (controls.empty()) {
      _gesture = "tap";
      ++_counts.taps;
      Press(RandomPoint());
    } else {
      _gesture = "control";
      ++_counts.controls;
      Press(controls[static_cast<size_t>(Between(0, static_cast<int>(controls.size()) - 1))]);
    }
    _holdFrames = Between(1, 4);
  } else if (r < 80) {  // a rub: several strokes at finger speed
    _gesture = "rub";
    ++_counts.rubs;
    // most rubs start mid-screen, where a game puts what is being worked on
    Vector2 at = Between(0, 9) < 6 ? Vector2{static_cast<float>(Between(_w / 4, _w * 3 / 4)),
                                             static_cast<float>(Between(_h * 3 / 10, _h * 8 / 10))}
                                   : RandomPoint();
    Press(at);
    const int strokes = Between(1, 6);
    // Each stroke starts where the last one ended. On a 1080 by 1920 screen it goes at most 360
    // across and 384 up or down, clamped to the screen.
    for (int s = 0; s < strokes; ++s) {
      Vector2 to{
          std::clamp(at.x + static_cast<float>(Between(-_w / 3, _w / 3)), 0.0f, static_cast<float>(_w - 1)),
          std::clamp(at.y + static_cast<float>(Between(-_h / 5, _h / 5)), 0.0f, static_cast<float>(_h - 1))};
      const int steps = Between(2, 20);
      // Starts at 1 because the finger is already at the first point; i == steps lands on the end.
      for (int i = 1; i <= steps; ++i)
        _path.push_back(Vector2::Lerp(at, to, static_cast<float>(i) / static_cast<float>(steps)));
      at = to;
    }
  } else if (r < 88) {  // a swipe across: page turns, roster scrolls
    _gesture = "swipe";
    ++_counts.swipes;
    const float y = static_cast<float>(Between(0, _h - 1));
    const bool left = Between(0, 1) == 0;
    Vector2 from{left ? _w * 0.85f : _w * 0.15f, y}, to{left ? _w * 0.1f : _w * 0.9f, y};
    Press(from);
    const int steps = Between(2, 12);
    for (int i = 1; i <= steps; ++i)
      _path.push_back(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  } else if (r < 96) {  // a long press, still or wobbling
    _gesture = "long press";
    ++_counts.longPresses;
    Press(RandomPoint());
    _holdFrames = Between(40, 120);
  } else {  // hands off long enough for animations, loading and popups to finish
    _gesture = "wait";
    ++_counts.waits;
    // Nothing is pressed, so the next Start comes after this many idle ticks.
    _wait = Between(60, 300);
    return;
  }
}

void MonkeyInput::Tick() {
  if (_wait > 0) {
    --_wait;
    return;
  }
  if (!_down) {
    Start();
    return;
  }
  if (_pathAt < _path.size()) {
    MoveTo(_path[_pathAt++]);
    return;
  }
  if (_holdFrames > 0) {
    --_holdFrames;
    return;
  }
  Release();
  _wait = Between(0, 100) < 70 ? Between(0, 6) : Between(7, 45);
}

}  // namespace engine

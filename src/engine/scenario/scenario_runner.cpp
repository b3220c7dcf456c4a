/*
 * Plays the steps in order, using _index for the current step and _phase for whether it has begun.
 * Tick runs steps until one needs another frame, so steps that finish at once share a frame. A
 * failure is recorded and logged, and the scenario goes on with the next step. The argument
 * indexing here relies on steps having passed the checks of ParseScenario.
 */
#include "engine/scenario/scenario_runner.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/input/input_feed.h"
#include "engine/platform/clock.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/game_clock.h"

namespace engine {

namespace {
constexpr float kRefW = 1080, kRefH = 1920;
float Num(const std::string& s) {
  return static_cast<float>(std::strtod(s.c_str(), nullptr));
}
// Converts at 60 frames a second and gives at least one: 0.3 seconds is 18 frames, 0.001 is 1.
int FramesFor(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
}

// The clock a "set clock" step leaves: the time it was told, running on with game time, so a scenario sets
// the day it plays on and is the same on every machine and every day.
class ScenarioClock : public IClock {
 public:
  explicit ScenarioClock(DateTime start) : _start(start), _since(Time::time()) {}
  DateTime Now() const override {
    // Counts seconds from the start day's midnight, so whole days carry over: started at 23:59, 90
    // seconds later it has 86430, which is the next day at 00:00:30.
    const std::int64_t secs = _start.hour * 3600 + _start.minute * 60 + _start.second +
                              static_cast<std::int64_t>(std::floor(Time::time() - _since));
    return DateTime::FromDayNumber(_start.DayNumber() + secs / 86400, static_cast<int>(secs % 86400 / 3600),
                                   static_cast<int>(secs % 3600 / 60), static_cast<int>(secs % 60));
  }

 private:
  DateTime _start;
  double _since;
};
}  // namespace

ScenarioRunner::ScenarioRunner(std::vector<ScenarioStep> steps, std::string outDir, ShotFn shot,
                               NodePointFn np)
    : _steps(std::move(steps)),
      _outDir(std::move(outDir)),
      _shot(std::move(shot)),
      _nodePoint(std::move(np)) {
  // Capture starts here, so "expect log" can find lines logged before the first Tick.
  Debug::BeginCapture();
}

// Scales and flips y, which runs down in a scenario and up on screen: 540 1700 on a 540 by 960
// screen becomes 270, 110.
Vector2 ScenarioRunner::FromReference(float x, float y) {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {x * w / kRefW, h - y * h / kRefH};
}

void ScenarioRunner::Fail(const ScenarioStep& st, const std::string& why) {
  std::string msg = "line " + std::to_string(st.line) + ": " + why;
  _failures.push_back(msg);
  Debug::LogError("scenario " + msg);
}

// An empty result has already been reported through Fail, so callers just drop the step.
std::optional<Vector2> ScenarioRunner::Point(const ScenarioStep& st, size_t at) {
  if (st.args[at][0] == '@') {
    std::string path = st.args[at].substr(1);
    Node* n = Node::Find(path);
    if (!n) {
      Fail(st, "no active node " + path);
      return std::nullopt;
    }
    auto p = _nodePoint ? _nodePoint(n) : std::nullopt;
    if (!p) Fail(st, "node " + path + " has no place on screen");
    return p;
  }
  return FromReference(Num(st.args[at]), Num(st.args[at + 1]));
}

bool ScenarioRunner::Tick() {
  while (_index < _steps.size()) {
    if (!Step(_steps[_index])) return true;  // the step goes on next frame
    ++_index;
    // The next step must begin at phase 0, or it would skip its own setup.
    _phase = 0;
  }
  return false;
}

bool ScenarioRunner::Step(const ScenarioStep& st) {
  const std::string& v = st.verb;
  if (v == "wait") {
    const std::string& a = st.args[0];
    if (_phase == 0) {
      _phase = 1;
      if (a.back() == 'f') {
        _framesLeft = std::atoi(a.c_str());
        // A negative time marks a wait counted in frames.
        _waitUntil = -1;
      } else {
        // The small margin keeps a rounding error in the summed time from costing an extra frame.
        _waitUntil = Time::time() + Num(a) - 1e-6;
      }
    }
    // This also runs on the tick that sets the count, so "10f" holds for ten ticks and finishes on
    // the eleventh, while "0f" finishes at once.
    if (_waitUntil < 0) return --_framesLeft < 0;
    return Time::time() >= _waitUntil;
  }
  if (v == "tap") {
    if (_phase == 0) {
      auto p = Point(st, 0);
      if (!p) return true;
      InputFeed::Move(*p);
      InputFeed::Press(*p);
      _phase = 1;
      return false;
    }
    // The release waits for the next tick, so the finger is down for a frame in between.
    InputFeed::Release();
    return true;
  }
  if (v == "press") {
    if (auto p = Point(st, 0)) {
      InputFeed::Move(*p);
      InputFeed::Press(*p);
    }
    return true;
  }
  if (v == "release") {
    InputFeed::Release();
    return true;
  }
  if (v == "move" || v == "drag") {
    bool drag = v == "drag";
    if (_phase == 0) {
      // A move carries on from wherever the pointer is, and leaves it pressed or not as it was.
      _from = drag ? FromReference(Num(st.args[0]), Num(st.args[1])) : InputFeed::position();
      _to = drag ? FromReference(Num(st.args[2]), Num(st.args[3]))
                 : FromReference(Num(st.args[0]), Num(st.args[1]));
      float secs = drag ? Num(st.args[4]) : (st.args.size() == 3 ? Num(st.args[2]) : 0.0f);
      _moveFrames = secs > 0 ? FramesFor(secs) : 1;
      _moveDone = 0;
      _phase = 1;
      if (drag) {
        InputFeed::Move(_from);
        InputFeed::Press(_from);
        // The press gets a frame of its own. A drag of 0.3 seconds presses on one tick, moves on
        // the next 18 and releases on the one after.
        return false;
      }
    }
    if (_moveDone < _moveFrames) {
      ++_moveDone;
      InputFeed::Move(
          Vector2::Lerp(_from, _to, static_cast<float>(_moveDone) / static_cast<float>(_moveFrames)));
      return false;
    }
    if (drag) InputFeed::Release();
    return true;
  }
  if (v == "shot") {
    std::string file = _outDir + "/" + st.args[0];
    if (!_shot || !_shot(file)) Fail(st, "could not write " + file);
    return true;
  }
  if (v == "set") {
    if (st.args[0] == "clock") {
      if (auto t = ParseClockTime(st.args[1], st.args[2])) Clock::Set(std::make_shared<ScenarioClock>(*t));
      return true;
    }
    PlayerPrefs::SetInt(st.args[1], static_cast<int>(Num(st.args[2])));
    return true;
  }
  // The result is dropped on purpose: a failed expectation is already recorded and the step is
  // still complete.
  if (v == "expect") return Expect(st), true;
  Fail(st, "unknown step " + v);
  return true;
}

bool ScenarioRunner::Expect(const ScenarioStep& st) {
  const auto& a = st.args;
  if (a[0] == "pref") {
    const std::string& key = a[1];
    if (!PlayerPrefs::HasKey(key)) {
      Fail(st, "pref " + key + " is not set (expected " + a[2] + ")");
      return false;
    }
    // Tries the value as a string, then a whole number, then a float, using unlikely defaults to
    // tell that a type did not match.
    std::string s = PlayerPrefs::GetString(key, "\x01");
    if (s == "\x01") {
      int i = PlayerPrefs::GetInt(key, INT32_MIN);
      s = i != INT32_MIN ? std::to_string(i) : std::to_string(PlayerPrefs::GetFloat(key));
      // Floats are compared by value, because to_string turns 0.5 into "0.500000", which would not
      // equal the text "0.5".
      if (i == INT32_MIN && std::fabs(PlayerPrefs::GetFloat(key) - Num(a[2])) < 1e-4f) return true;
    }
    if (s != a[2]) {
      Fail(st, "pref " + key + " is " + s + ", expected " + a[2]);
      return false;
    }
    return true;
  }
  if (a[0] == "node") {
    Node* n = Node::Find(a[1], true);
    const std::string& want = a[2];
    bool ok = want == "exists"    ? n != nullptr
              : want == "missing" ? n == nullptr
              : want == "active"  ? n && n->activeInHierarchy()
                                  : n && !n->activeInHierarchy();
    if (!ok) Fail(st, "node " + a[1] + ": expected " + want);
    return ok;
  }
  // log
  // a copy under the log's lock: service threads may log meanwhile
  for (const std::string& l : Debug::CapturedTexts())
    if (l.find(st.rest) != std::string::npos) return true;
  Fail(st, "no log line contains \"" + st.rest + "\"");
  return false;
}

}  // namespace engine

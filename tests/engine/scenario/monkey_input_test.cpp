/*
 * Runs a seeded generator of random pointer input for thousands of frames and checks what the game
 * would see of it. Play steps a frame, notes any change of the pointer as a short string and only
 * then ticks the generator, so what a tick sends is read after the next frame. The tests compare
 * these notes between seeds and hold them against the screen, the control offered and the
 * generator's own counts.
 */
#include "engine/scenario/monkey_input.h"

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class MonkeyInputTest : public EngineTest {
 protected:
  // What the game sees over `frames` frames: "d x y" / "m x y" / "u" per change of the pointer.
  std::vector<std::string> Play(std::uint64_t seed, int frames, MonkeyInput::ControlsFn controls = nullptr,
                                MonkeyInput* out = nullptr) {
    MonkeyInput m(seed, 1080, 1920, std::move(controls));
    std::vector<std::string> seen;
    Vector2 last{-1, -1};
    for (int f = 0; f < frames; ++f) {
      Frames(1);
      const Vector2 p = Input::mousePosition();
      const std::string at = std::to_string(int(p.x)) + " " + std::to_string(int(p.y));
      if (Input::GetMouseButtonDown(0))
        seen.push_back("d " + at);
      else if (Input::GetMouseButtonUp(0))
        seen.push_back("u");
      else if (Input::GetMouseButton(0) && (p.x != last.x || p.y != last.y))
        seen.push_back("m " + at);
      last = p;
      m.Tick();
    }
    if (out) *out = m;
    return seen;
  }
};

TEST_F(MonkeyInputTest, TheSameSeedPlaysTheSameInputAndAnotherSeedDoesNot) {
  const auto a = Play(42, 3000);
  // A run can stop with a press still held, and Input is shared, so it is reset before the next
  // run.
  Input::Reset();
  const auto b = Play(42, 3000);
  Input::Reset();
  const auto c = Play(43, 3000);
  EXPECT_GT(a.size(), 200u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(MonkeyInputTest, PressesStayOnScreenEndAndReachTheControlsOffered) {
  const Vector2 control{123, 456};
  MonkeyInput m(7, 1080, 1920, nullptr);
  const auto seen = Play(
      7, 20000, [&] { return std::vector<Vector2>{control}; }, &m);
  int downs = 0, ups = 0, onControl = 0;
  for (const std::string& s : seen) {
    if (s[0] == 'u') ++ups;
    // A release carries no position; in "d 123 456" the numbers begin at index 2.
    if (s[0] == 'u' || s.size() < 3) continue;
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(s.c_str() + 2, "%d %d", &x, &y), 2) << s;
    EXPECT_TRUE(x >= 0 && x < 1080 && y >= 0 && y < 1920) << s;
    if (s[0] == 'd') ++downs, onControl += x == 123 && y == 456;
  }
  EXPECT_GT(onControl, downs / 8);  // about a quarter of the gestures aim at a control
  EXPECT_LE(downs - ups, 1);        // every press but the one in progress was released
  const auto& n = m.counts();
  // The product is zero as soon as one kind of gesture never occurred.
  EXPECT_GT(n.taps * n.controls * n.rubs * n.swipes * n.longPresses * n.waits, 0u) << "every kind of gesture";
  EXPECT_GE(m.events(), static_cast<std::uint64_t>(downs + ups));
}

}  // namespace

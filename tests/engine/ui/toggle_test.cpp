/*
 * Taps toggles on screen and checks their state, their mark and the values their listeners
 * receive, first for a single toggle and then for a group. Each tap is a press and a release with
 * a frame after each, so its effects can be read as soon as it returns.
 */
#include "engine/ui/toggle.h"

#include <vector>

#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiToggleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  Toggle* MakeToggle(const std::string& name, Vector2 pos) {
    Image* box = MakeImage(name, canvas->node(), pos, {100, 100});
    auto* t = box->node()->AddComponent<Toggle>();
    Image* mark = MakeImage(name + "Mark", box->node(), {0, 0}, {60, 60});
    // The mark lies over the middle of the box, where the taps land, so it must let the pointer
    // through to the toggle.
    mark->SetRaycastTarget(false);
    t->SetGraphic(mark);
    return t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(UiToggleTest, ClickFlipsAndShowsTheMarkOnlyWhenOn) {
  Toggle* t = MakeToggle("music", {0, 0});
  std::vector<bool> values;
  t->onValueChanged.AddListener([&](bool v) { values.push_back(v); });
  EXPECT_EQ(t->graphic()->drawColor().a, 0);
  Tap(kCentre);
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(t->graphic()->drawColor().a, 1);
  Tap(kCentre);
  EXPECT_FALSE(t->isOn());
  t->SetIsOnWithoutNotify(true);  // restoring a saved value tells nobody
  // Two taps gave two values. The silent change adds none, though the mark still follows it.
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  EXPECT_EQ(t->graphic()->drawColor().a, 1);
}

TEST_F(UiToggleTest, GroupKeepsOneOnAndRefusesSwitchingItOff) {
  auto* group = MakeRect("tabs", canvas->node(), {0, 0}, {10, 10})->node()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("a", {-200, 0});
  Toggle* b = MakeToggle("b", {200, 0});
  a->SetGroup(group);
  b->SetGroup(group);
  std::vector<bool> aValues;
  a->onValueChanged.AddListener([&](bool v) { aValues.push_back(v); });
  Tap(kCentre + Vector2{-200, 0});
  Tap(kCentre + Vector2{200, 0});
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  // The false comes from the tap on b: the group switches a off and a's listeners hear of it.
  EXPECT_EQ(aValues, (std::vector<bool>{true, false}));
  Tap(kCentre + Vector2{200, 0});  // the one that is on stays on
  EXPECT_TRUE(b->isOn());
  group->SetAllowSwitchOff(true);
  Tap(kCentre + Vector2{200, 0});
  EXPECT_FALSE(group->AnyTogglesOn());
  // a destroyed member leaves the group instead of dangling
  Node::Destroy(a->node());
  // The frame lets the destruction take effect before the member list is read. b is off by now but
  // remains a member.
  Frames(1);
  EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{b}));
}

}  // namespace

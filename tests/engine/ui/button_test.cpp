/*
 * Drives a button with simulated taps and presses and checks its click listeners and its two kinds
 * of pressed look. The 200x100 button sits in the middle of the canvas, so a tap at kCentre hits
 * it. Both looks are temporary: the image's own colour and the node's own scale have to survive
 * them.
 */
#include "engine/ui/button.h"

#include <string>
#include <vector>

#include "ui_fixture.h"

using namespace engine;

namespace {

class UiButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    image = MakeImage("btn", canvas->node(), {0, 0}, {200, 100});
    button = image->node()->AddComponent<Button>();
  }
  Image* image = nullptr;
  Button* button = nullptr;
};

TEST_F(UiButtonTest, ListenersRunInOrderAndCanBeRemoved) {
  std::vector<std::string> calls;
  button->onClick.AddListener([&] { calls.push_back("a"); });
  int id = button->onClick.AddListener([&] { calls.push_back("b"); });
  // a listener removing itself while the click runs: the rest still run this time
  button->onClick.AddListener([&] {
    calls.push_back("c");
    // On the second tap the id is already gone, and removing it again must change nothing.
    button->onClick.RemoveListener(id);
  });
  Tap(kCentre);
  Tap(kCentre);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
}

TEST_F(UiButtonTest, TintShowsPressedAndDisabledWithoutChangingTheColour) {
  image->SetColor(Color(1, 0.5f, 0));
  Press(kCentre);
  EXPECT_TRUE(button->isPressed());
  // The tint multiplies the image's colour only for drawing; color() keeps the original.
  EXPECT_EQ(image->drawColor(), (Color(1, 0.5f, 0) * button->colors().pressedColor));
  Release();
  EXPECT_EQ(image->drawColor(), Color(1, 0.5f, 0));
  button->SetInteractable(false);
  EXPECT_EQ(image->drawColor(), (Color(1, 0.5f, 0) * button->colors().disabledColor));
  EXPECT_EQ(image->color(), Color(1, 0.5f, 0));
}

TEST_F(UiButtonTest, ScaleTransitionShrinksWhilePressedAndRestores) {
  button->SetTransition(Selectable::Transition::Scale);
  image->node()->SetLocalScale({2, 2, 1});
  Press(kCentre);
  // The press multiplies the node's own x and y by 0.9, so 2 becomes 1.8.
  EXPECT_EQ(image->node()->localScale(), (Vector3{1.8f, 1.8f, 1}));
  Release();
  EXPECT_EQ(image->node()->localScale(), (Vector3{2, 2, 1}));
  // hiding the button mid-press puts the scale back too
  Press(kCentre);
  image->node()->SetActive(false);
  EXPECT_EQ(image->node()->localScale(), (Vector3{2, 2, 1}));
  Release();
}

}  // namespace

// Shared set-up for interface tests: a 1080x1920 screen (restored after
// the test), canvases with the game's scaler, interface nodes, and a
// scripted finger through the input feed.
#pragma once
#include <string>

#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine_fixture.h"

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    _savedW = engine::Screen::width();
    _savedH = engine::Screen::height();
    engine::Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Screen::SetSize(_savedW, _savedH);
  }

  /// A root canvas scaled from 1080x1920 with the fit rule (match height when wider than 9:16).
  engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::Node* n = engine::Node::Create(name);
    auto* scaler = n->AddComponent<engine::CanvasScaler>();
    scaler->SetMatchWidthOrHeight(engine::CanvasScaler::FitMatchFor(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())},
        scaler->referenceResolution()));
    auto* c = n->AddComponent<engine::Canvas>();
    c->SetSortingOrder(sortingOrder);
    return c;
  }

  /// An interface node centred on its parent's centre, moved by `pos`, of `size` canvas units.
  static engine::RectTransform* MakeRect(const std::string& name, engine::Node* parent, engine::Vector2 pos,
                                         engine::Vector2 size) {
    auto* rt = engine::RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }

  /// A solid-colour image node (a raycast target).
  static engine::Image* MakeImage(const std::string& name, engine::Node* parent, engine::Vector2 pos,
                                  engine::Vector2 size) {
    return MakeRect(name, parent, pos, size)->node()->AddComponent<engine::Image>();
  }

  // Screen pixels, origin bottom-left.
  void Press(engine::Vector2 p) {
    engine::InputFeed::Press(p);
    Frames(1);
  }
  /// Moves the held finger to p in `steps` frames.
  void MoveTo(engine::Vector2 p, int steps = 5) {
    engine::Vector2 from = engine::InputFeed::position();
    for (int i = 1; i <= steps; ++i) {
      engine::InputFeed::Move(
          engine::Vector2::Lerp(from, p, static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
  }
  void Release() {
    engine::InputFeed::Release();
    Frames(1);
  }
  void Tap(engine::Vector2 p) {
    Press(p);
    Release();
  }

  /// Screen centre of the default 1080x1920 canvas.
  static constexpr engine::Vector2 kCentre{540, 960};

 private:
  int _savedW = 1080, _savedH = 1920;
};

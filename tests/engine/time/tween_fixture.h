// A scene with one node "n" for tween tests, and time advanced in 60 fps frames.
#pragma once
#include <cmath>

#include "engine/scene/node.h"
#include "engine_fixture.h"

class TweenNodeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node = engine::Node::Create("n");
  }
  /// Frames covering `s` seconds at 60 per second.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
  float X() const { return node->localPosition().x; }
  engine::Node* node = nullptr;
};

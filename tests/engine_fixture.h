// Shared set-up for engine tests: every test starts from an empty world.
#pragma once
#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/platform/random.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::Get().ResetAll();
    engine::FrameLoop::Get().SetRenderEnabled(false);
    engine::Random::InitState(1);
  }
  void TearDown() override { engine::FrameLoop::Get().ResetAll(); }
  /// Runs n frames of 1/60 s.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Get().RunFrame(1.0f / 60.0f);
  }
};

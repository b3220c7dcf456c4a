// Shared set-up for the services layer's overlays: the interface test
// world, and taps on overlay nodes by their path.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_fixture.h"

class ServicesOverlayTest : public UiTest {
 protected:
  /// Taps the named overlay node at its centre.
  void TapNode(const char* path) {
    engine::Node* n = engine::Node::Find(path);
    ASSERT_NE(n, nullptr) << path;
    auto at = engine::RectTransformUtility::ScreenCenterOf(n);
    ASSERT_TRUE(at) << path;
    Tap(*at);
  }
  std::vector<std::string> events;
};

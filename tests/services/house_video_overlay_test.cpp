/*
 * Plays the house video overlay on the interface test's frame clock and checks its events: shown
 * on opening, rewarded when the countdown ends, closed when it goes away. Closing is reported
 * whether the overlay ends by its button or by the destruction of its node.
 */
#include "services/house_video_overlay.h"

#include "overlay_fixture.h"

using CorvaneSDK::HouseVideoOverlay;

namespace {

using ServicesHouseVideoTest = ServicesOverlayTest;

TEST_F(ServicesHouseVideoTest, TheHouseVideoCountsDownToItsRewardAndClosesByItsButton) {
  engine::HouseVideoEvents e;
  e.shown = [this] { events.push_back("shown"); };
  e.rewarded = [this] { events.push_back("rewarded"); };
  e.closed = [this] { events.push_back("closed"); };
  HouseVideoOverlay* overlay = HouseVideoOverlay::Open({"A", 2}, e);
  EXPECT_EQ(events, std::vector<std::string>{"shown"});
  Frames(60);
  EXPECT_NEAR(overlay->remaining(), 1, 0.02);
  // 121 frames in all are just over 2 s, so the reward has fallen due.
  Frames(61);
  EXPECT_TRUE(overlay->rewarded());
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "rewarded"}));
  TapNode("HouseVideo/Backdrop/btnClose");
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "rewarded", "closed"}));
  EXPECT_EQ(engine::Node::Find("HouseVideo", true), nullptr);
}

TEST_F(ServicesHouseVideoTest, AVideoClosedEarlyOrTakenDownStillReportsItsClose) {
  engine::HouseVideoEvents e;
  e.rewarded = [this] { events.push_back("rewarded"); };
  e.closed = [this] { events.push_back("closed"); };
  HouseVideoOverlay::Open({"A", 5}, e);
  // Only 0.5 s of 5 have passed, so closing must not bring the reward.
  Frames(30);
  TapNode("HouseVideo/Backdrop/btnClose");
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
  events.clear();
  HouseVideoOverlay* second = HouseVideoOverlay::Open({"A", 5}, e);
  engine::Node::Destroy(second->node());
  Frames(1);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

}  // namespace

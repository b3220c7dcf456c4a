/*
 * Checks how the next customer is chosen, through static functions that need no booted game. One
 * lists the ids still allowed, given the current customer and those held back; the other takes a
 * usable priority entry first and otherwise draws at random from that list. Random draws are
 * repeated and gathered in a sorted set, which can be compared directly with the ascending list.
 */
#include "gameplay/gameplay_ui_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine_fixture.h"

namespace {

using Ids = std::vector<int>;

class NextCustomerTest : public EngineTest {};

TEST_F(NextCustomerTest, CandidatesLeaveOutTheCurrentAndTheHeldBack) {
  struct Case {
    int current;
    Ids lock, want;
  };
  // Customer ids are 0 to 5 and 12 to 22, 17 in all. The first case drops 5 and 17 and leaves 15;
  // a current of -1 drops none.
  const Case cases[] = {
      // a negative entry records a release and matches nobody
      {5, {17, -18}, {0, 1, 2, 3, 4, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22}},
      {-1, {}, {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
      {22, {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GamePlayUIController::NextCustomerCandidates(c.current, c.lock), c.want);
}

TEST_F(NextCustomerTest, PriorityFirstEntryOnlyWhenItIsACustomer) {
  EXPECT_EQ(GamePlayUIController::ChooseNextCustomer(0, {3, 0}, {}), 3);
  // the list can hold the current customer again: it is still taken
  EXPECT_EQ(GamePlayUIController::ChooseNextCustomer(3, {3}, {}), 3);
  // 7 falls in the gap between the two id ranges and 23 is one past the last.
  for (int bogus : {7, -1, 100, 23}) {
    for (int i = 0; i < 20; ++i) {
      const int next = GamePlayUIController::ChooseNextCustomer(5, {bogus}, {});
      EXPECT_TRUE(GamePlayUIController::IsCustomerId(next)) << bogus;
      EXPECT_NE(next, 5);
    }
  }
}

TEST_F(NextCustomerTest, RandomChoiceCoversTheCandidatesOnly) {
  std::set<int> seen;
  for (int i = 0; i < 600; ++i) seen.insert(GamePlayUIController::ChooseNextCustomer(5, {}, {17, -18}));
  const Ids want = GamePlayUIController::NextCustomerCandidates(5, {17, -18});
  EXPECT_EQ(Ids(seen.begin(), seen.end()), want);
}

TEST_F(NextCustomerTest, EveryoneHeldBackFallsBackToAllButTheCurrent) {
  const Ids allOthers = {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  std::set<int> seen;
  // With 22 current and the other 16 held back no candidate is left, so the held-back list is
  // ignored, but 22 still never comes up.
  for (int i = 0; i < 300; ++i) seen.insert(GamePlayUIController::ChooseNextCustomer(22, {}, allOthers));
  EXPECT_EQ(Ids(seen.begin(), seen.end()), allOthers);
}

}  // namespace

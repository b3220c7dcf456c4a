/*
 * Checks that day numbers count from 1 January 1970 and convert both ways, and that the clock can
 * be swapped for a fake one and back.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PlatformClock, DayNumbersAndFormatting) {
  struct Case {
    int y, m, d;
    std::int64_t days;
    int dow;
  };
  for (Case c : {Case{1970, 1, 1, 0, 4}, Case{2000, 2, 29, 11016, 2}, Case{2026, 12, 22, 20809, 2},
                 Case{2027, 1, 1, 20819, 5}}) {
    DateTime t = DateTime::FromDayNumber(c.days);
    EXPECT_EQ(t.year, c.y);
    EXPECT_EQ(t.month, c.m);
    EXPECT_EQ(t.day, c.d);
    EXPECT_EQ(t.dayOfWeek, c.dow);
    EXPECT_EQ(t.DayNumber(), c.days);
  }
  DateTime t = DateTime::FromDayNumber(20809, 9, 5, 7);
  EXPECT_EQ(t.Format("ddMMyyyyHHmmss"), "22122026090507");
}

TEST(PlatformClock, FakeClockReplacesTheSystemClock) {
  Clock::Set(std::make_shared<FakeClock>(DateTime::FromDayNumber(100)));
  EXPECT_EQ(Clock::Now().DayNumber(), 100);
  // Set replaces the clock for the whole process, so without this reset later code would still
  // read day 100.
  Clock::Reset();
  EXPECT_GT(Clock::Now().year, 2000);
}

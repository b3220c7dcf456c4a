// The local date and time, behind an interface so tests (the daily reward)
// can set the day.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  /// 0 = Sunday.
  int dayOfWeek = 4;
  /// Days since 1970-01-01 of the date part (for day differences).
  std::int64_t DayNumber() const;
  /// Formats with the tokens dd, MM, yyyy, HH, mm, ss ("ddMMyyyyHHmmss").
  std::string Format(const std::string& pattern) const;
  /// From a day number and a time of day.
  static DateTime FromDayNumber(std::int64_t days, int hour = 0, int minute = 0, int second = 0);
  bool operator==(const DateTime&) const = default;
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime Now() const = 0;
};

/// The system's local time.
class SystemClock : public IClock {
 public:
  DateTime Now() const override;
};

/// A clock that says what it is told.
class FakeClock : public IClock {
 public:
  explicit FakeClock(DateTime now) : now(now) {}
  DateTime Now() const override { return now; }
  DateTime now;
};

class Clock {
 public:
  static DateTime Now();
  static void Set(std::shared_ptr<IClock> clock);
  static void Reset();
};

}  // namespace engine

/*
 * Converts between calendar dates and day counts in integer arithmetic, formats dates, and
 * supplies the current time through a replaceable clock. The system clock passes its date through
 * a day number and back, which is how the weekday gets filled in. The installed clock is shared by
 * the whole process and is not locked, so it should be swapped only while no other thread asks for
 * the time.
 */
#include "engine/platform/clock.h"

#include <ctime>

namespace engine {

namespace {
std::shared_ptr<IClock> g_clock = std::make_shared<SystemClock>();

// Howard Hinnant's civil-from-days algorithms.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. For 1970-01-01 the era is 4 and doe 135080: 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
}  // namespace

std::int64_t DateTime::DayNumber() const {
  return DaysFromCivil(year, month, day);
}

DateTime DateTime::FromDayNumber(std::int64_t z, int hour, int minute, int second) {
  DateTime t;
  std::int64_t days = z;
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing, so the year of the era stays within 0 to 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March as 0, so 9 is December and 10 is January.
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  // Adding 11 keeps negative days in range: day 0 gives 4, and day -1 gives (-1 + 11) % 7 = 3, a
  // Wednesday.
  t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return t;
}

std::string DateTime::Format(const std::string& p) const {
  auto two = [](int v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
  };
  std::string out;
  for (size_t i = 0; i < p.size();) {
    // Tokens are case-sensitive, MM being the month and mm the minute; other characters are
    // copied. The year is not padded.
    if (p.compare(i, 4, "yyyy") == 0) {
      out += std::to_string(year);
      i += 4;
    } else if (p.compare(i, 2, "dd") == 0) {
      out += two(day);
      i += 2;
    } else if (p.compare(i, 2, "MM") == 0) {
      out += two(month);
      i += 2;
    } else if (p.compare(i, 2, "HH") == 0) {
      out += two(hour);
      i += 2;
    } else if (p.compare(i, 2, "mm") == 0) {
      out += two(minute);
      i += 2;
    } else if (p.compare(i, 2, "ss") == 0) {
      out += two(second);
      i += 2;
    } else {
      out += p[i++];
    }
  }
  return out;
}

DateTime SystemClock::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  DateTime t = DateTime::FromDayNumber(DaysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                                       tm.tm_hour, tm.tm_min, tm.tm_sec);
  return t;
}

DateTime Clock::Now() {
  return g_clock->Now();
}
void Clock::Set(std::shared_ptr<IClock> c) {
  // Null brings the system clock back, so Now has a clock to call.
  g_clock = c ? std::move(c) : std::make_shared<SystemClock>();
}
void Clock::Reset() {
  g_clock = std::make_shared<SystemClock>();
}

}  // namespace engine

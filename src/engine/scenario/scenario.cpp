/*
 * Turns scenario text into checked steps, or into one error that names the line. ParseScenario
 * splits a line into a verb and words, and keeps the step only if Check accepts it. Whoever plays
 * the steps can therefore index args and convert numbers without testing them again, so a new verb
 * needs a rule in Check that covers every argument its player reads.
 */
#include "engine/scenario/scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// Longest wait or movement a step may ask for: ten minutes of game time (36000 frames). Anything longer is
// a typing slip that would keep a headless run going for hours.
constexpr double kMaxStepSeconds = 600;
constexpr long kMaxStepFrames = 36000;
// Coordinates far outside the reference canvas are slips too.
constexpr double kMaxCoordinate = 100000;

// Accepts only text that is a number to its last character, and leaves *out alone on failure.
// errno is cleared first because strtod sets it on a range error but never resets it. The isfinite
// test is needed since strtod also reads "inf" and "nan" as complete numbers.
bool ParseFinite(const std::string& s, double* out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (!end || *end != '\0' || errno == ERANGE || !std::isfinite(d)) return false;
  *out = d;
  return true;
}

bool IsNumber(const std::string& s) {
  double d;
  return ParseFinite(s, &d) && std::fabs(d) <= kMaxCoordinate;
}

bool IsSeconds(const std::string& s) {
  double d;
  return ParseFinite(s, &d) && d >= 0 && d <= kMaxStepSeconds;
}

// A trailing f means frames: "10f" is ten frames, "1.5" is seconds. Frames are digits only, so no
// sign or fraction, and at most six of them, so stol cannot overflow before the limit is compared.
bool IsDuration(const std::string& s) {
  if (!s.empty() && s.back() == 'f') {
    std::string digits = s.substr(0, s.size() - 1);
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    return std::stol(digits) <= kMaxStepFrames;
  }
  return IsSeconds(s);
}

const std::string kDurationRule = "(0 to 600 seconds, or 0f to 36000f frames)";

// verb -> the check of its arguments; empty string means fine
std::string Check(const ScenarioStep& st) {
  const auto& a = st.args;
  // n numbers from `from`; with `timed`, the last one is seconds
  auto numbers = [&](size_t from, size_t n, bool timed = false) {
    // The count must match exactly, so "move 600 900 0.5" passes as three timed values and "move
    // 600 900" as two plain ones.
    if (a.size() != from + n) return false;
    for (size_t i = from; i < a.size(); ++i)
      if (timed && i + 1 == a.size() ? !IsSeconds(a[i]) : !IsNumber(a[i])) return false;
    return true;
  };
  if (st.verb == "wait")
    return a.size() == 1 && IsDuration(a[0]) ? "" : "wait takes one duration " + kDurationRule;
  if (st.verb == "tap" || st.verb == "press") {
    // A lone "@" is refused, as it names no node.
    if (a.size() == 1 && a[0].size() > 1 && a[0][0] == '@') return "";
    return numbers(0, 2) ? "" : st.verb + " takes x y or @node/path";
  }
  if (st.verb == "move")
    return numbers(0, 3, true) || numbers(0, 2) ? "" : "move takes x y [seconds] " + kDurationRule;
  if (st.verb == "release") return a.empty() ? "" : "release takes nothing";
  if (st.verb == "drag") return numbers(0, 5, true) ? "" : "drag takes x1 y1 x2 y2 seconds " + kDurationRule;
  if (st.verb == "shot") {
    if (a.size() != 1) return "shot takes one file name";
    const std::string& f = a[0];
    // At least five characters means a name before ".png", and it also keeps size() - 4 from
    // wrapping around for short names.
    if (f.find('/') != std::string::npos || f.find("..") != std::string::npos || f.size() < 5 ||
        f.substr(f.size() - 4) != ".png")
      return "shot takes a plain file name ending in .png";
    return "";
  }
  if (st.verb == "set") {
    double d = 0;
    // Staying below 1e9 keeps the whole number within the range of an int.
    if (a.size() == 3 && a[0] == "pref" && ParseFinite(a[2], &d) && d == std::floor(d) && std::fabs(d) < 1e9)
      return "";
    if (!a.empty() && a[0] == "clock")
      return a.size() == 3 && ParseClockTime(a[1], a[2])
                 ? ""
                 : "set clock YYYY-MM-DD HH:MM (a real date and time)";
    return "set pref KEY WHOLE-NUMBER or set clock YYYY-MM-DD HH:MM";
  }
  if (st.verb == "expect") {
    if (a.empty()) return "expect needs pref, node or log";
    if (a[0] == "pref") return a.size() == 3 ? "" : "expect pref KEY VALUE";
    if (a[0] == "node") {
      if (a.size() != 3) return "expect node PATH active|inactive|exists|missing";
      for (const char* s : {"active", "inactive", "exists", "missing"})
        if (a[2] == s) return "";
      return "expect node PATH active|inactive|exists|missing";
    }
    if (a[0] == "log") return st.rest.empty() ? "expect log TEXT" : "";
    return "expect needs pref, node or log";
  }
  return "unknown step '" + st.verb + "'";
}

}  // namespace

// The sizes and separators are tested before any digits are read. The day has no upper limit in
// the range test, because the round trip through the day number catches it: day 31 of a 30-day
// month comes back as day 1 of the next and is refused.
std::optional<DateTime> ParseClockTime(const std::string& date, const std::string& time) {
  // fixed widths: "2026-03-05" and "09:30"
  auto digits = [](const std::string& s, size_t at, size_t n, int* out) {
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
      if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
      v = v * 10 + (s[i] - '0');
    }
    *out = v;
    return true;
  };
  int y, mo, d, h, mi;
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || time.size() != 5 || time[2] != ':' ||
      !digits(date, 0, 4, &y) || !digits(date, 5, 2, &mo) || !digits(date, 8, 2, &d) ||
      !digits(time, 0, 2, &h) || !digits(time, 3, 2, &mi))
    return std::nullopt;
  if (y < 1970 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59) return std::nullopt;
  DateTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  // a day past the month's end (30 February) comes back as another date
  DateTime made = DateTime::FromDayNumber(t.DayNumber(), h, mi);
  if (made.day != d || made.month != mo) return std::nullopt;
  // This is the value that carries the hour and minute; t only had its date filled in.
  return made;
}

ScenarioParse ParseScenario(const std::string& text) {
  ScenarioParse out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank lines and comments count too, so the number in an error matches the line in the text.
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    ScenarioStep st;
    st.line = n;
    std::istringstream words(line.substr(first));
    words >> st.verb;
    std::string w;
    while (words >> w) st.args.push_back(w);
    if (st.verb == "expect" && !st.args.empty() && st.args[0] == "log") {
      // The text is cut from the line itself, since splitting into words would lose runs of
      // spaces. The search starts after the six letters of "expect": in "expect log Save", "log"
      // is found at 7 and the text starts at 11.
      size_t at = line.find("log", first + 6);
      size_t start = line.find_first_not_of(" \t", at + 3);
      st.rest = start == std::string::npos ? "" : line.substr(start);
    }
    std::string why = Check(st);
    if (!why.empty()) {
      out.error = "line " + std::to_string(n) + ": " + why;
      // A failed parse gives no steps at all, so the good lines before the bad one cannot be
      // played by mistake.
      out.steps.clear();
      return out;
    }
    out.steps.push_back(std::move(st));
  }
  // a scenario without steps would leave a headless run going forever
  if (out.steps.empty()) out.error = "line " + std::to_string(n) + ": the scenario has no steps";
  return out;
}

}  // namespace engine

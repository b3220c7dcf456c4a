/*
 * Works out the photo step's values from plain arguments and keeps no state between calls. The
 * file name for the present moment is the exception, as it also reads the system clock. The colour
 * and event functions test a score against rising limits and return at the first match, so the
 * order of their tests matters.
 */
#include "photo/photo_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace PhotoRules {

std::string PhotoFileName(const std::tm& t) {
  char buf[32];
  // Months count from 0 and years from 1900, hence the two additions: 5 March 2024, 07:08:09 gives
  // Photo05032024070809.jpg.
  std::snprintf(buf, sizeof buf, "%02d%02d%04d%02d%02d%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                t.tm_hour, t.tm_min, t.tm_sec);
  return std::string("Photo") + buf + ".jpg";
}

std::string PhotoFileNameNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return PhotoFileName(local);
}

engine::Color ScoreColor(int n) {
  if (n <= 60) return engine::Color::FromHex(0xF63C6C);
  if (n <= 80) return engine::Color::FromHex(0xFCB711);
  return engine::Color::FromHex(0xBEF21F);
}

int CountReached(int score, double elapsed) {
  if (score <= 0 || elapsed <= 0) return 0;
  // a tiny allowance so 200 steps of 0.015 s land exactly on 3 s despite rounding
  const double steps = std::floor(elapsed / kCountStep + 1e-6);
  return static_cast<int>(std::min<double>(score, steps));
}

std::string CameraEventFor(int score) {
  if (score < 50) return {};
  if (score <= 60) return "ev_camera_50";
  if (score <= 80) return "ev_camera_80";
  return "ev_camera_80_higher";
}

bool RatingListHas(const std::string& list, int count) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    const char* b = list.data() + start;
    const char* e = list.data() + end;
    int value = 0;
    auto [p, ec] = std::from_chars(b, e, value);
    // A piece counts only if all of it was read as a number: "5x" leaves p short of e, and " 5"
    // fails at the space.
    if (b != e && ec == std::errc() && p == e && value == count) return true;
    start = end + 1;
  }
  return false;
}

std::optional<float> ReducedCameraSize(const engine::Rect& area, int pixelW, int pixelH) {
  if (pixelW <= 0 || pixelH <= 0) return std::nullopt;
  // the smallest box that holds the area and the world origin, half a unit in on every side
  const float xMin = std::min(area.xMin(), 0.f), xMax = std::max(area.xMax(), 0.f);
  const float yMin = std::min(area.yMin(), 0.f), yMax = std::max(area.yMax(), 0.f);
  const float w = std::max(0.f, xMax - xMin - 1.f), h = std::max(0.f, yMax - yMin - 1.f);
  // The size is half the view's height, so the width is first turned into a height: w 5 and h 4 in
  // a 1000 x 2000 view give max(10, 4) / 2 = 5.
  const float size = std::max(w * pixelH / pixelW, h) / 2;
  if (!(size > 0) || !std::isfinite(size)) return std::nullopt;
  return size;
}

}  // namespace PhotoRules

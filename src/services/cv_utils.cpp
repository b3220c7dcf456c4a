/*
 * Implements the layer's helpers around two pieces of file-wide state: the log switch and the
 * toast handler. Both start off or empty, and Reset puts them back there. The version comparison
 * splits each text at its dots and compares the parts as numbers from left to right.
 */
#include "services/cv_utils.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/time/tweens.h"

namespace CorvaneSDK {

namespace {
bool g_logEnabled = false;
std::function<void(const std::string&)> g_toast;

// Starts with one empty part, so an empty text gives one part and "1..2" gives "1", "" and "2".
std::vector<std::string> Parts(const std::string& v) {
  std::vector<std::string> out(1);
  for (char c : v) {
    if (c == '.')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Digit by digit, as the version texts have always been read; saturates instead of overflowing.
long long PartValue(const std::string& part) {
  long long value = 0;
  for (char c : part) {
    // Other characters count by their distance from '0': in "1b" the 'b' is 50, so the part is 1 *
    // 10 + 50 = 60.
    long long digit = c - '0';
    if (value > (LLONG_MAX - 9) / 10) return LLONG_MAX;
    if (value < (LLONG_MIN + 255) / 10) return LLONG_MIN;
    value = value * 10 + digit;
  }
  return value;
}
}  // namespace

void CV_Utils::Log(const std::string& message, LogType /*type: a hint the layer does not use*/) {
  std::string line = "====> Corvane SDK: " + message;
  if (g_logEnabled) engine::Debug::Log(line);
}

void CV_Utils::SetLogEnabled(bool enabled) {
  g_logEnabled = enabled;
}
bool CV_Utils::logEnabled() {
  return g_logEnabled;
}

bool CV_Utils::StringToBool(const std::string& input) {
  std::string lower = input;
  // Taking the character as unsigned char matters: tolower is undefined for negative values other
  // than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

void CV_Utils::DelayToCallCallback(float timeDelay, std::function<void()> callback) {
  engine::Tweens::Sequence().AppendInterval(timeDelay).AppendCallback(std::move(callback));
}

int CV_Utils::VersionCompare(const std::string& v1, const std::string& v2) {
  std::vector<std::string> a = Parts(v1), b = Parts(v2);
  size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // The shorter version is padded with zeros, so "1.2" equals "1.2.0". Comparison is numeric:
    // "1.10" is later than "1.9" because 10 > 9.
    long long x = i < a.size() ? PartValue(a[i]) : 0;
    long long y = i < b.size() ? PartValue(b[i]) : 0;
    if (x > y) return 1;
    if (x < y) return -1;
  }
  return 0;
}

void CV_Utils::ShowToast(const std::string& message) {
  if (g_toast)
    g_toast(message);
  else
    engine::Debug::Log("Toast: " + message);
}

void CV_Utils::SetToastHandler(std::function<void(const std::string&)> handler) {
  g_toast = std::move(handler);
}

void CV_Utils::Reset() {
  g_logEnabled = false;
  g_toast = nullptr;
}

}  // namespace CorvaneSDK

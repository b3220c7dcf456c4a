#include "engine/scenario/scenario.h"

#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

bool IsDuration(const std::string& s) {
  if (!s.empty() && s.back() == 'f') return IsNumber(s.substr(0, s.size() - 1));
  return IsNumber(s);
}

// verb -> the check of its arguments; empty string means fine
std::string Check(const ScenarioStep& st) {
  const auto& a = st.args;
  auto numbers = [&](size_t from, size_t n) {
    if (a.size() != from + n) return false;
    for (size_t i = from; i < a.size(); ++i)
      if (!IsNumber(a[i])) return false;
    return true;
  };
  if (st.verb == "wait")
    return a.size() == 1 && IsDuration(a[0]) ? "" : "wait takes one duration (seconds, or frames with f)";
  if (st.verb == "tap" || st.verb == "press") {
    if (a.size() == 1 && a[0].size() > 1 && a[0][0] == '@') return "";
    return numbers(0, 2) ? "" : st.verb + " takes x y or @node/path";
  }
  if (st.verb == "move") return numbers(0, 3) || numbers(0, 2) ? "" : "move takes x y [seconds]";
  if (st.verb == "release") return a.empty() ? "" : "release takes nothing";
  if (st.verb == "drag") return numbers(0, 5) ? "" : "drag takes x1 y1 x2 y2 seconds";
  if (st.verb == "shot") {
    if (a.size() != 1) return "shot takes one file name";
    const std::string& f = a[0];
    if (f.find('/') != std::string::npos || f.find("..") != std::string::npos || f.size() < 5 ||
        f.substr(f.size() - 4) != ".png")
      return "shot takes a plain file name ending in .png";
    return "";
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

ScenarioParse ParseScenario(const std::string& text) {
  ScenarioParse out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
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
      size_t at = line.find("log", first + 6);
      size_t start = line.find_first_not_of(" \t", at + 3);
      st.rest = start == std::string::npos ? "" : line.substr(start);
    }
    std::string why = Check(st);
    if (!why.empty()) {
      out.error = "line " + std::to_string(n) + ": " + why;
      out.steps.clear();
      return out;
    }
    out.steps.push_back(std::move(st));
  }
  return out;
}

}  // namespace engine

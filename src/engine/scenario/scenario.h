// The scenario language of the headless runner, one step a line:
//   wait 1.5            seconds of game time (wait 10f: ten frames)
//   tap 540 1700        press and release at reference-canvas pixels (x right, y down, 1080x1920)
//   tap @Canvas/HomeUI/btnSetting   the centre of a node on screen
//   press 540 900 / move 600 900 0.5 / release
//   drag 900 1750 200 1750 0.3
//   shot home.png       screenshot into the output folder
//   expect pref TotalHeart 57
//   set pref TotalHeart 300   a whole-number preference, as a player who earned it would have it
//   set clock 2026-03-05 09:30   the local clock from now on (it runs on with game time)
//   expect node Canvas/HomeUI active|inactive|exists|missing
//   expect log Save not found!!   (a log line containing the text, since the start)
// Blank lines and lines starting with # are ignored. Numbers are finite; waits and movements last at most
// 600 s (36000 frames); a scenario without a step is refused.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"

namespace engine {

struct ScenarioStep {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  /// The rest of the line after the verb's fixed words (for expect log).
  std::string rest;
};

struct ScenarioParse {
  std::vector<ScenarioStep> steps;
  /// "line N: why" for the first bad line; empty when the text is good.
  std::string error;
};

/// The local time of "set clock": a real date "YYYY-MM-DD" (from 1970) and a time "HH:MM"; none otherwise.
std::optional<DateTime> ParseClockTime(const std::string& date, const std::string& time);

/// Reads a scenario; stops at the first bad line.
ScenarioParse ParseScenario(const std::string& text);

}  // namespace engine

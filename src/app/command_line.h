// The program's command line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool realtime = false;
  bool freshData = false;
  bool offline = false;
  bool demo = false;
  /// Headless: draw every frame, not only the frames whose pixels are read.
  bool drawEveryFrame = false;
  std::string scenario, outDir = "shots", dataDir, assets, remoteConfigUrl, analyticsUrl;
  std::uint64_t seed = 1;
  long frames = 0;
  /// Soak run: this many random input events (0: none), then a clean exit, or a SIGKILL with monkeyKill.
  std::uint64_t monkeyEvents = 0;
  bool monkeyKill = false;
  /// Writes "first frame" to standard output once the first frame is on screen (start-up timing).
  bool firstFrameMark = false;
  /// Prints every frame's main-thread CPU time (loading smoothness).
  bool frameTimes = false;
  int width = 0, height = 0;
  /// "KEY=VALUE" overrides of build settings for this run.
  std::vector<std::string> settings;
};

/// Fills *out; false with the reason in *error for an unknown option or a bad value.
bool ParseCommandLine(int argc, char** argv, CommandLine* out, std::string* error);
const char* CommandLineUsage();

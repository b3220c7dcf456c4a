// salon_bench: Google Benchmark's timings, then the ratio table (each ratio
// the median of interleaved pairs, in one run). With --check only the table
// is made, and the exit status is 1 when a ratio is over its goal by more
// than 15 % (make bench-check). --only WORD measures only the table's rows
// whose name holds WORD (quick runs while working on one of them).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_scenes.h"
#include "engine/platform/debug_log.h"
#include "paired.h"

int main(int argc, char** argv) {
  bool check = false;
  std::string only;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0)
      check = true;
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
      only = argv[++i];
    else
      args.push_back(argv[i]);
  }
  const auto wanted = [&](const std::string& name) {
    return only.empty() || name.find(only) != std::string::npos;
  };
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  if (!check) benchmark::RunSpecifiedBenchmarks();

  if (!SetupWorld()) {
    std::fprintf(stderr, "salon_bench: no headless renderer\n");
    return 1;
  }
  std::vector<bench::RatioGoal> rows;
  const auto measure = [&](const std::string& name, void (*step)(), int iterations, double goal) {
    if (wanted(name)) rows.push_back({name, bench::MeasurePaired(step, FullScreenCopy, iterations), goal});
  };
  measure("world frame drawing / full-screen copy", DrawWorldFrame, 40, 4.0);
  measure("screen read-back / full-screen copy", ReadBackScreen, 40, 0);
  BuildLogicScene();
  measure("logic frame / full-screen copy", LogicFrame, 200, 0.2);
  if (BootToHome()) {
    measure("home frame drawing / full-screen copy", DrawHomeFrame, 60, 3.0);
    measure("home frame logic / full-screen copy", HomeLogicFrame, 60, 0);
  } else {
    std::fprintf(stderr, "salon_bench: the home benchmark could not boot the game\n");
    return 1;
  }
  if (BeginBusiestVisit()) {
    measure("busiest visit frame drawing / full-screen copy", DrawVisitFrame, 60, 3.0);
    measure("busiest visit frame logic / full-screen copy", VisitLogicFrame, 120, 0.05);
  } else {
    std::fprintf(stderr, "salon_bench: the visit benchmark could not start a visit\n");
    return 1;
  }
  bool ok = bench::ReportRatios(rows, 0.15);
  if (!only.empty()) return check && !ok ? 1 : 0;
  // measured from outside: the program started as a player starts it
  const double startMs = StartToFirstLoadingFrameMs(5);
  std::printf("%-50s %8.1f ms   goal < 150 ms%s\n", "start to the first loading frame (median of 5)", startMs,
              startMs < 0 ? "  (no frame shown)" : "");
  const VisitMemory mem = PeakMemoryOfVisits();
  std::printf("%-50s %8.1f MB   goal < 200 MB  (%s, %d of 2 visits ended well)\n",
              "peak memory of a whole visit", mem.peakMb,
              mem.windowed ? "in a window" : "headless: no X server", mem.scenariosRun);
  ok = ok && startMs >= 0 && startMs < 150 * 1.15 && mem.peakMb < 200 * 1.15 && mem.scenariosRun == 2;
  benchmark::Shutdown();
  engine::Debug::SetEcho(true);
  return check && !ok ? 1 : 0;
}

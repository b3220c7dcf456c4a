/*
 * Times two steps back to back and judges the medians against goals. MeasurePaired takes its
 * readings through TimeMs and condenses them with Median, and ReportRatios prints finished results
 * and decides pass or fail, so it can run long after the measuring.
 */
#include "paired.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

double Median(std::vector<double> v) {
  // No samples give 0, a ratio that can never count as over its goal.
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double TimeMs(const std::function<void()>& step) {
  const auto t0 = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

PairedResult MeasurePaired(const std::function<void()>& measured, const std::function<void()>& baseline,
                           int iterations, int warmup) {
  for (int i = 0; i < warmup; ++i) {
    measured();
    baseline();
  }
  std::vector<double> m, b, ratios;
  for (int i = 0; i < iterations; ++i) {
    double tm, tb;
    if (i % 2) {  // alternate which goes first, so neither always follows the other
      tb = TimeMs(baseline);
      tm = TimeMs(measured);
    } else {
      tm = TimeMs(measured);
      tb = TimeMs(baseline);
    }
    m.push_back(tm);
    b.push_back(tb);
    // A zero baseline reading can't be divided by, so that pair gives no ratio, though both its
    // times still enter their medians.
    if (tb > 0) ratios.push_back(tm / tb);
  }
  return {Median(m), Median(b), Median(ratios)};
}

bool ReportRatios(const std::vector<RatioGoal>& rows, double margin) {
  bool ok = true;
  std::printf("\n%-44s %10s %10s %8s %8s\n", "ratio (median of interleaved pairs)", "step ms", "base ms",
              "ratio", "goal");
  for (const RatioGoal& r : rows) {
    // A goal of 4.0 with a margin of 0.15 fails only above 4.6; a goal of 0 never fails.
    const bool over = r.goal > 0 && r.result.ratio > r.goal * (1 + margin);
    ok = ok && !over;
    char goal[32] = "-";
    if (r.goal > 0) std::snprintf(goal, sizeof goal, "%.2f", r.goal);
    std::printf("%-44s %10.3f %10.3f %8.3f %8s%s\n", r.name.c_str(), r.result.measuredMs, r.result.baselineMs,
                r.result.ratio, goal, over ? "  OVER" : "");
  }
  return ok;
}

}  // namespace bench

// Interleaved timing of a measured step against a baseline step: each
// iteration runs one of each, in alternating order, and the ratio of the
// pair is kept. The median of those ratios is steady even when the machine
// is busy, because both halves of a pair meet the same load.
#pragma once
#include <functional>
#include <string>

namespace bench {

struct PairedResult {
  /// Median time of one step, milliseconds.
  double measuredMs = 0, baselineMs = 0;
  /// Median of the per-pair ratios measured / baseline.
  double ratio = 0;
};

/// Runs `warmup` unmeasured pairs, then `iterations` measured ones. Each step must wait for its own work
/// to finish (a one-pixel read for drawing) so a pair's time is its own.
PairedResult MeasurePaired(const std::function<void()>& measured, const std::function<void()>& baseline,
                           int iterations, int warmup = 3);

/// One line of the ratio table and, when checking, the goal it is held to.
struct RatioGoal {
  std::string name;
  PairedResult result;
  /// The ratio aimed at; 0: reported only.
  double goal = 0;
};

/// Prints the table; returns false when a ratio is above its goal by more than `margin` (0.1 = 10 %).
bool ReportRatios(const std::vector<RatioGoal>& rows, double margin);

}  // namespace bench

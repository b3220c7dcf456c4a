/*
 * Runs a thread beside the request that wakes every 10 ms and calls the abort function once the
 * deadline or the stop grace has passed. It repeats the call until the destructor sets the done
 * flag and joins the thread, so both callbacks must stay usable until then. The mutex guards the
 * done flag and the reason.
 */
#include "engine/platform/services/request_watch.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>

namespace engine {

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr auto kPoll = std::chrono::milliseconds(10);

SteadyClock::duration Seconds(double s) {
  return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(s));
}

std::string SecondsText(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}
}  // namespace

RequestWatch::RequestWatch(double totalSeconds, std::function<bool()> stopRequested,
                           std::function<void()> abort)
    : _stopRequested(std::move(stopRequested)), _abort(std::move(abort)) {
  // NaN, infinite and negative limits become 0, so the first pass already aborts.
  if (!std::isfinite(totalSeconds) || totalSeconds < 0) totalSeconds = 0;
  _thread = std::thread([this, totalSeconds] { Run(totalSeconds); });
}

RequestWatch::~RequestWatch() {
  {
    std::lock_guard lock(_mutex);
    _done = true;
  }
  _wake.notify_all();
  _thread.join();
}

std::string RequestWatch::reason() const {
  std::lock_guard lock(_mutex);
  return _reason;
}

void RequestWatch::Run(double totalSeconds) {
  const auto deadline = SteadyClock::now() + Seconds(totalSeconds);
  std::optional<SteadyClock::time_point> stopSeen;
  std::unique_lock lock(_mutex);
  while (!_done) {
    auto now = SteadyClock::now();
    // The first true answer fixes the time, so later polls do not restart the 0.25 s grace.
    if (!stopSeen && _stopRequested && _stopRequested()) stopSeen = now;
    std::string why;
    if (now >= deadline)
      why = "no answer within " + SecondsText(totalSeconds) + " s";
    else if (stopSeen && now >= *stopSeen + Seconds(kStopGraceSeconds))
      why = "the game is quitting";
    if (!why.empty()) {
      if (_reason.empty()) _reason = why;
      // Abort runs unlocked, so reason() and the destructor can take the mutex meanwhile.
      lock.unlock();
      _abort();
      lock.lock();
    }
    _wake.wait_for(lock, kPoll, [this] { return _done; });
  }
}

}  // namespace engine

// A watch over one HTTP request in flight on a worker thread. The HTTP
// client's own timeouts are per read: a server that sends one byte every
// few seconds keeps a request alive forever, and the worker's owner would
// wait for it when the game quits. The watch gives each request a total
// deadline and ends it early when its owner stops, by calling the client's
// stop (the one call the client allows from another thread).
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// Seconds a request still gets once its owner has begun to stop: enough for a healthy server to take a
/// last batch, short enough that quitting stays under a second.
inline constexpr double kStopGraceSeconds = 0.25;

class RequestWatch {
 public:
  /// Starts watching; `abort` is called from the watch's thread (again every few milliseconds until the
  /// watch ends, since a request may not have its connection yet) once `totalSeconds` of real time have
  /// passed, or kStopGraceSeconds after `stopRequested` (polled) first returns true.
  RequestWatch(double totalSeconds, std::function<bool()> stopRequested, std::function<void()> abort);
  /// Ends the watch; call it once the request has returned.
  ~RequestWatch();
  RequestWatch(const RequestWatch&) = delete;
  RequestWatch& operator=(const RequestWatch&) = delete;

  /// Empty while the request was not cut; otherwise why ("no answer within 10 s", "the game is quitting").
  std::string reason() const;

 private:
  void Run(double totalSeconds);

  std::function<bool()> _stopRequested;
  std::function<void()> _abort;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  bool _done = false;
  std::string _reason;
  std::thread _thread;
};

}  // namespace engine

// Work posted from any thread, run on the main thread at the start of the
// next frame. Service completions come back through here.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
 public:
  static MainThreadDispatcher& Get();
  /// Queues fn; safe from any thread.
  void Post(std::function<void()> fn);
  /// Runs everything queued so far, in order; main thread only (the frame loop calls it).
  void Drain();
  /// Number of queued items.
  size_t Pending();
  void Clear();

 private:
  std::mutex _mutex;
  std::vector<std::function<void()>> _queue;
};

}  // namespace engine

// One background thread on which a desktop service runs its slow steps
// (reading, HTTP, writing), one job at a time in the order posted. Jobs
// report back through their own callbacks; whoever receives those posts
// them to the main thread. The worker stops with its owner: the job that
// is running finishes (its waits end early and its requests have
// timeouts), queued jobs run too when the owner asks for it (uploads that
// must not be lost), otherwise they are dropped.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class ServiceWorker {
 public:
  /// `runQueuedOnStop`: on destruction, run the jobs still queued instead of dropping them.
  explicit ServiceWorker(bool runQueuedOnStop = false);
  ~ServiceWorker();
  ServiceWorker(const ServiceWorker&) = delete;
  ServiceWorker& operator=(const ServiceWorker&) = delete;

  /// Queues a job; safe from any thread.
  void Post(std::function<void()> job);
  /// Waits up to `seconds` of real time on the worker thread; false when it ended early because the worker
  /// stops.
  bool SleepFor(double seconds);
  /// True once the owner is stopping the worker (long jobs check it).
  bool stopping() const;
  /// True while any worker of the process has a job queued or running (headless runs that step game time
  /// faster than the clock slow to its pace meanwhile, so a service's real-time answer comes at the game
  /// time it would in play).
  static bool AnyBusy();

 private:
  void Run();

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  bool _runQueuedOnStop;
  std::thread _thread;
};

}  // namespace engine

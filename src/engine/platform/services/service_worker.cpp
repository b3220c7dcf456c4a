/*
 * Runs posted jobs one by one on a thread that sleeps until there is work or a stop. One mutex
 * guards the queue and the stop flag, while a process-wide counter follows each job from Post
 * until it has run or been dropped. The destructor blocks until the thread has finished its last
 * job.
 */
#include "engine/platform/services/service_worker.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
std::atomic<int> g_busyJobs{0};
}

bool ServiceWorker::AnyBusy() {
  return g_busyJobs.load() > 0;
}

ServiceWorker::ServiceWorker(bool runQueuedOnStop) : _runQueuedOnStop(runQueuedOnStop) {
  _thread = std::thread([this] { Run(); });
}

ServiceWorker::~ServiceWorker() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    if (!_runQueuedOnStop) {
      // Dropped jobs do not reach the decrement in Run, so they are counted off here; otherwise
      // AnyBusy would stay true.
      g_busyJobs -= static_cast<int>(_jobs.size());
      _jobs.clear();
    }
  }
  _wake.notify_all();
  _thread.join();
}

void ServiceWorker::Post(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    if (_stopping && !_runQueuedOnStop) return;
    _jobs.push_back(std::move(job));
    ++g_busyJobs;
  }
  _wake.notify_all();
}

bool ServiceWorker::SleepFor(double seconds) {
  std::unique_lock lock(_mutex);
  // wait_for returns the stop flag, hence the negation: a full sleep gives true.
  return !_wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _stopping; });
}

bool ServiceWorker::stopping() const {
  std::lock_guard lock(_mutex);
  return _stopping;
}

void ServiceWorker::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      if (_jobs.empty()) return;  // stopping with nothing left
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    // Runs unlocked, so a job may itself call Post, SleepFor or stopping without a deadlock.
    job();
    --g_busyJobs;
  }
}

}  // namespace engine

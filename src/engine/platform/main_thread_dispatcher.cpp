#include "engine/platform/main_thread_dispatcher.h"

namespace engine {

MainThreadDispatcher& MainThreadDispatcher::Get() {
  static auto& d = *new MainThreadDispatcher();  // never freed: workers stopped at exit may still post
  return d;
}

void MainThreadDispatcher::Post(std::function<void()> fn) {
  std::lock_guard lock(_mutex);
  _queue.push_back(std::move(fn));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(_mutex);
    batch.swap(_queue);
  }
  for (auto& fn : batch) fn();  // items posted while draining run next frame
}

size_t MainThreadDispatcher::Pending() {
  std::lock_guard lock(_mutex);
  return _queue.size();
}

void MainThreadDispatcher::Clear() {
  std::lock_guard lock(_mutex);
  _queue.clear();
}

}  // namespace engine

// Runs independent pieces of work on a few threads. Callers keep their
// results in per-index slots and combine them in index order afterwards, so
// what they write never depends on thread timing.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace assetgen {

/// Calls fn(i) for every i in [0, n) on up to 8 threads and returns when all are done.
/// fn must only touch state of its own index (or state it locks itself).
template <typename Fn>
void ParallelFor(std::size_t n, Fn&& fn) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < n; i = next++) fn(i);
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads && t < n; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

}  // namespace assetgen

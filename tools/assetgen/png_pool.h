// PNG encoding dominates the generator's run time (zlib), so pictures are
// encoded on a few worker threads while drawing goes on; the files are then
// written in the order they were submitted, so the output never depends on
// thread timing.
#pragma once
#include <cairo.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "asset_out.h"

namespace assetgen {

class PngPool {
 public:
  /// Starts the workers; threads <= 0 picks the machine's core count (at most 8).
  explicit PngPool(AssetOut& out, int threads = 0);
  /// Finishes and writes everything still pending.
  ~PngPool();
  PngPool(const PngPool&) = delete;
  PngPool& operator=(const PngPool&) = delete;

  /// Queues a copy of surface for encoding as rel + ".png"; the caller may reuse or free it at once.
  void Submit(const std::string& rel, cairo_surface_t* surface);
  /// Waits for every queued picture and writes them, in submission order. Throws if an encode failed.
  void Finish();

 private:
  struct Job {
    std::string rel;
    cairo_surface_t* surface = nullptr;
    std::vector<std::uint8_t> png;
    std::size_t bytes = 0;
    bool done = false, failed = false;
  };
  void Work();
  void WriteReady(std::unique_lock<std::mutex>& lock);

  AssetOut& _out;
  std::mutex _mutex;
  std::condition_variable _wake, _doneCv;
  std::deque<Job> _jobs;           // submission order; front is the next to write
  std::size_t _nextToEncode = 0;   // index into _jobs of the next unclaimed job
  std::size_t _inFlight = 0;       // queued but not yet encoded (bounds memory)
  std::size_t _inFlightBytes = 0;  // pixel bytes of those pictures
  bool _stop = false;
  std::vector<std::thread> _workers;
};

}  // namespace assetgen

/*
 * Submit copies a picture into a queue, worker threads encode the copies, and finished files are
 * written from the front of the queue by whichever thread calls Submit or Finish. One mutex guards
 * the queue, the claim index and the in-flight totals, and it is released during encoding and file
 * writing. _wake tells workers about new jobs or shutdown; _doneCv tells submitters and Finish
 * that an encode has ended.
 */
#include "png_pool.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assetgen {

namespace {

// Bounds on pictures waiting for a worker: a few full-screen copies at most.
constexpr std::size_t kMaxInFlight = 24;
// This is 201,326,592 bytes. A 1000 x 1000 picture at 4 bytes a pixel counts 4,000,000, so for
// that size the limit of 24 pictures is reached first.
constexpr std::size_t kMaxInFlightBytes = std::size_t{192} << 20;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* v = static_cast<std::vector<std::uint8_t>*>(closure);
  v->insert(v->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* CopyOf(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_surface_t* c = cairo_image_surface_create(cairo_image_surface_get_format(s), w, h);
  const int stride = cairo_image_surface_get_stride(s);
  // The single memcpy below moves whole rows, padding included, which is only right when both
  // strides agree.
  if (cairo_image_surface_get_stride(c) != stride) throw std::runtime_error("surface stride mismatch");
  std::memcpy(cairo_image_surface_get_data(c), cairo_image_surface_get_data(s),
              static_cast<size_t>(stride) * h);
  cairo_surface_mark_dirty(c);
  return c;
}

}  // namespace

PngPool::PngPool(AssetOut& out, int threads) : _out(out) {
  if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (int i = 0; i < threads; ++i) _workers.emplace_back([this] { Work(); });
}

PngPool::~PngPool() {
  try {
    Finish();
  } catch (...) {
    // Destructors must not throw; Finish() is called explicitly where errors matter.
  }
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  for (auto& t : _workers) t.join();
  for (Job& j : _jobs)
    if (j.surface) cairo_surface_destroy(j.surface);
}

void PngPool::Submit(const std::string& rel, cairo_surface_t* surface) {
  cairo_surface_t* copy = CopyOf(surface);
  const std::size_t bytes =
      static_cast<std::size_t>(cairo_image_surface_get_stride(copy)) * cairo_image_surface_get_height(copy);
  std::unique_lock<std::mutex> lock(_mutex);
  // An empty pool admits a picture of any size, so one larger than the byte limit does not wait
  // forever.
  _doneCv.wait(lock, [this] {
    return _inFlight == 0 || (_inFlight < kMaxInFlight && _inFlightBytes < kMaxInFlightBytes);
  });
  Job j;
  j.rel = rel;
  j.surface = copy;
  j.bytes = bytes;
  _jobs.push_back(std::move(j));
  ++_inFlight;
  _inFlightBytes += bytes;
  _wake.notify_one();
  WriteReady(lock);  // the copy is owned by the queue now, so a failed write cannot leak it
}

void PngPool::Work() {
  std::unique_lock<std::mutex> lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || _nextToEncode < _jobs.size(); });
    if (_nextToEncode >= _jobs.size()) return;  // stopping and nothing left
    // The reference outlives the unlock because adding at the back or popping the front of a deque
    // leaves references to other elements valid, and this job cannot be popped before done is set.
    Job& job = _jobs[_nextToEncode++];
    cairo_surface_t* s = job.surface;
    lock.unlock();
    std::vector<std::uint8_t> png;
    bool ok = cairo_surface_write_to_png_stream(s, AppendBytes, &png) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    lock.lock();
    job.surface = nullptr;
    job.png = std::move(png);
    job.failed = !ok;
    job.done = true;
    --_inFlight;
    _inFlightBytes -= job.bytes;
    _doneCv.notify_all();
  }
}

// Writes the finished jobs at the front of the queue (called with the lock held).
void PngPool::WriteReady(std::unique_lock<std::mutex>& lock) {
  while (!_jobs.empty() && _jobs.front().done) {
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    // Removing the front shifts every index down by one; a done job was already claimed, so the
    // index is at least 1 here.
    --_nextToEncode;
    lock.unlock();
    if (job.failed) throw std::runtime_error("cannot encode " + job.rel + ".png");
    _out.WriteBytes(job.rel + ".png", job.png);
    lock.lock();
  }
}

void PngPool::Finish() {
  std::unique_lock<std::mutex> lock(_mutex);
  while (!_jobs.empty()) {
    _doneCv.wait(lock, [this] { return _jobs.front().done; });
    WriteReady(lock);
  }
}

}  // namespace assetgen

/*
 * Pictures queued by Add are drawn and encoded in parallel, each loop index working on its own Job
 * and its own cairo surface, and the calling thread then hands the bytes to AssetOut in queue
 * order. The shared flag failed is how a bad encode gets back to that thread. Jobs stay in the
 * list after writing, marked done, so Kept can still find their surfaces and a later Run skips
 * them.
 */
#include "png_batch.h"

#include <atomic>
#include <stdexcept>

#include "parallel_for.h"

namespace assetgen {

namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PngBatch::~PngBatch() {
  for (Job& j : _jobs)
    if (j.surface) cairo_surface_destroy(j.surface);
}

void PngBatch::Add(std::string rel, int w, int h, DrawFn draw, bool keep) {
  Job j;
  j.rel = std::move(rel);
  j.w = w;
  j.h = h;
  j.draw = std::move(draw);
  j.keep = keep;
  _jobs.push_back(std::move(j));
}

void PngBatch::Run(AssetOut& out) {
  std::atomic<bool> failed{false};
  ParallelFor(_jobs.size(), [&](std::size_t i) {
    Job& j = _jobs[i];
    if (j.done) return;  // written by an earlier Run
    cairo_surface_t* s = NewSurface(j.w, j.h);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    j.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    if (cairo_surface_write_to_png_stream(s, AppendBytes, &j.png) != CAIRO_STATUS_SUCCESS) failed = true;
    if (j.keep)
      j.surface = s;
    else
      cairo_surface_destroy(s);
  });
  // Tested before the write loop, so one bad encode keeps this Run from writing any picture.
  if (failed) throw std::runtime_error("PNG encoding failed");
  for (Job& j : _jobs) {
    if (j.done) continue;
    out.WriteBytes(j.rel + ".png", j.png);
    j.png = {};
    j.draw = nullptr;
    j.done = true;
  }
}

cairo_surface_t* PngBatch::Kept(const std::string& rel) const {
  for (const Job& j : _jobs)
    if (j.rel == rel) return j.surface;
  return nullptr;
}

}  // namespace assetgen

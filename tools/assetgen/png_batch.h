// Draws and PNG-encodes many pictures on worker threads, then writes them in
// the order they were added, so the output stays byte-identical run to run
// while the encoding (most of the generator's time) uses every core.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "asset_out.h"

namespace assetgen {

class PngBatch {
 public:
  /// Draws one picture into a fresh transparent context of the picture's size.
  using DrawFn = std::function<void(cairo_t*)>;

  PngBatch() = default;
  ~PngBatch();
  PngBatch(const PngBatch&) = delete;
  PngBatch& operator=(const PngBatch&) = delete;

  /// Queues picture rel (no extension) of w x h pixels; keep holds the surface for Kept() after Run().
  void Add(std::string rel, int w, int h, DrawFn draw, bool keep = false);
  /// Draws and encodes every picture queued since the last Run, then writes each through out in the order
  /// added.
  void Run(AssetOut& out);
  /// A kept surface by rel after Run(), owned by the batch; nullptr if not kept.
  cairo_surface_t* Kept(const std::string& rel) const;

 private:
  struct Job {
    std::string rel;
    int w = 0, h = 0;
    DrawFn draw;
    bool keep = false;
    cairo_surface_t* surface = nullptr;
    std::vector<std::uint8_t> png;
    bool done = false;
  };
  std::vector<Job> _jobs;
};

}  // namespace assetgen

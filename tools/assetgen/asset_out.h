// Where generated assets go. Every generator writes through this so the
// output is deterministic and every file is counted for the summary.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

class AssetOut {
 public:
  explicit AssetOut(std::filesystem::path root);

  /// Writes a cairo image surface as PNG to root/rel (rel has no extension: ".png" is added).
  void WritePng(const std::string& rel, cairo_surface_t* surface);
  /// Writes raw bytes to root/rel exactly as given (rel carries its extension).
  void WriteBytes(const std::string& rel, const std::vector<std::uint8_t>& bytes);
  /// Writes text to root/rel exactly as given (rel carries its extension).
  void WriteText(const std::string& rel, const std::string& text);
  /// Copies an existing file to root/rel.
  void CopyFile(const std::filesystem::path& from, const std::string& rel);

  const std::filesystem::path& root() const { return _root; }
  /// Files written so far per top-level folder (for the summary line).
  const std::map<std::string, int>& counts() const { return _counts; }
  std::uintmax_t totalBytes() const { return _bytes; }

 private:
  std::filesystem::path Prepare(const std::string& rel);
  std::filesystem::path _root;
  std::map<std::string, int> _counts;
  std::uintmax_t _bytes = 0;
};

/// A fresh ARGB32 surface of w x h pixels, fully transparent.
cairo_surface_t* NewSurface(int w, int h);

}  // namespace assetgen

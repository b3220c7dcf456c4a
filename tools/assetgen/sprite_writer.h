// Saves the pictures of the interface and decoration sets: the PNG, a sidecar
// with the sprite settings that differ from the defaults, and a line for the
// catalogue that tells the game developers what each picture is for.
#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "asset_out.h"
#include "draw_kit.h"
#include "png_pool.h"

namespace assetgen {

/// Sprite settings written beside a PNG; unset fields keep the loader's defaults.
struct SpriteMeta {
  std::optional<double> ppu;                   ///< pixels per world unit (default 100)
  std::optional<std::array<double, 2>> pivot;  ///< fractions of width/height from the bottom-left
  std::optional<std::array<int, 4>> border;    ///< 9-slice border in pixels: left, bottom, right, top
  std::optional<std::array<int, 2>> tiles;     ///< particle sheet: columns, rows
};

/// Writes sprites through AssetOut and remembers each one for UI/Catalog.json.
class SpriteWriter {
 public:
  explicit SpriteWriter(AssetOut& out) : _out(out), _pool(out) {}

  /// Writes canvas as rel + ".png" (and rel + ".meta.json" when meta sets anything); purpose is one line.
  /// The picture is copied, so the canvas may be drawn on or freed right after.
  void Save(const std::string& rel, const kit::Canvas& canvas, const std::string& purpose,
            const SpriteMeta& meta = {});
  /// Adds a catalogue-only note for a path written elsewhere (e.g. a second name for one picture).
  void Note(const std::string& rel, int w, int h, const std::string& purpose);
  /// Writes the catalogue of every sprite saved so far, plus the members of extra (an object) after them.
  void WriteCatalog(const std::string& rel, const nlohmann::ordered_json& extra) const;
  /// Waits until every saved picture is encoded and on disk; throws if one could not be written.
  void Finish() { _pool.Finish(); }
  AssetOut& out() { return _out; }

 private:
  struct Entry {
    std::string path, purpose;
    int w, h;
    std::optional<std::array<int, 4>> border;
  };
  AssetOut& _out;
  PngPool _pool;
  std::vector<Entry> _entries;
};

}  // namespace assetgen

// Builds the picture of a seated customer from her data file
// ("Character/Character N.json") and the pictures it names: what the player
// sees in the chair. Used for the home-roster portraits and the contact sheets,
// so a wrong position in a data file shows up in the art review.
#pragma once
#include <cairo.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

/// Loaded pictures by resource path, with their sidecar settings. Owns the surfaces.
class SpriteCache {
 public:
  struct Sprite {
    cairo_surface_t* surface = nullptr;
    double ppu = 100, pivotX = 0.5, pivotY = 0.5;
  };
  explicit SpriteCache(std::filesystem::path root) : _root(std::move(root)) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;
  /// The picture at resource path (no extension), or nullptr when it does not exist. Loads it on first
  /// use unless the cache is frozen; a frozen cache is read-only and safe to share between threads.
  const Sprite* Get(const std::string& path);
  /// Adds a picture already in memory (a reference is taken) with its sprite settings.
  void Put(const std::string& path, cairo_surface_t* surface, double ppu = 100, double pivotX = 0.5,
           double pivotY = 0.5);
  /// Stops loading: from now on Get only returns what is already cached.
  void Freeze() { _frozen = true; }

 private:
  std::filesystem::path _root;
  std::map<std::string, Sprite> _sprites;
  bool _frozen = false;
};

/// Which parts of the customer to draw.
struct AssemblyParts {
  bool backHair = true, body = true, clothes = true, eyes = true, face = true, frontHair = true;
  std::string faceSuffix = "a";  ///< expression picture suffix
  /// Accessories to show in their slots: slot name ("hat", "glasses", "earring", "necklace") to worn
  /// sprite path; drawn above everything, as the accessories' own sorting layers are.
  std::vector<std::pair<std::string, std::string>> worn;
};

/// Draws the customer of template tmpl into cr with the world origin at pixel (ox, oy) and scale pixels
/// per world unit, in the sorting-layer order the template lists. Missing pictures are skipped.
void DrawAssembledCustomer(cairo_t* cr, SpriteCache& cache, const nlohmann::json& tmpl, double ox, double oy,
                           double scale, const AssemblyParts& parts = {});

/// Loads every picture DrawAssembledCustomer would use for tmpl and parts into cache.
void PreloadCustomerSprites(SpriteCache& cache, const nlohmann::json& tmpl, const AssemblyParts& parts = {});

/// Reads "Character/Character {id+1}.json" under assetsRoot; false (and a log line) when missing or bad.
bool LoadCustomerTemplate(const std::filesystem::path& assetsRoot, int id, nlohmann::json& out);

/// Writes outFile with every customer assembled from her data file, and beside it sheets of their eight
/// expressions, of every hair family and dye, and of each customer dressed; false when there are no data
/// files.
bool WriteAssembledCustomersSheet(const std::filesystem::path& assetsRoot,
                                  const std::filesystem::path& outFile);

}  // namespace assetgen

/*
 * Matches photo names by length, then by both ends and the digits between, and deletes matching
 * files while counting them.
 */
#include "photo/photo_cache.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/platform/debug_log.h"

namespace fs = std::filesystem;

namespace PhotoCache {

namespace {
constexpr std::string_view kPrefix = "Photo";
constexpr std::string_view kSuffix = ".jpg";
constexpr size_t kDigits = 14;  // ddMMyyyyHHmmss
}  // namespace

bool IsPhotoFileName(std::string_view name) {
  // The length goes first: only names of 5 + 14 + 4 = 23 characters reach the substr calls, so
  // none can start past the end.
  if (name.size() != kPrefix.size() + kDigits + kSuffix.size()) return false;
  if (name.substr(0, kPrefix.size()) != kPrefix || name.substr(name.size() - kSuffix.size()) != kSuffix)
    return false;
  std::string_view digits = name.substr(kPrefix.size(), kDigits);
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

int RemoveOtherPhotos(const std::string& folder, const std::string& keep) {
  int removed = 0;
  std::error_code ec;
  // A folder that cannot be opened sets ec and gives an empty loop, so the result is 0.
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    std::error_code kind;
    if (name == keep || !IsPhotoFileName(name) || !e.is_regular_file(kind)) continue;
    std::error_code gone;
    // A file that has already vanished gives false without an error, so its warning carries no
    // reason.
    if (fs::remove(e.path(), gone))
      ++removed;
    else
      engine::Debug::LogWarning("An earlier photo could not be removed: " + e.path().string() +
                                (gone ? " (" + gone.message() + ")" : ""));
  }
  return removed;
}

}  // namespace PhotoCache

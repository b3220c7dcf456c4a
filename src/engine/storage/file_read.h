// Reading a whole data file without exceptions and without trusting what is
// at the path: only regular files are read (a FIFO would block, a device
// would never end), and never more than a cap. The answer tells a file that
// is not there (a first run) from one that is there but cannot be read
// (a directory in its place, no permission, an I/O error, too big): the
// second kind is damage, to be kept aside and replaced by defaults.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class FileReadStatus {
  Ok,
  Missing,     ///< nothing at the path
  Unreadable,  ///< something is there but could not be read: not a regular file, no permission, I/O error
  TooLarge,    ///< a regular file over the cap
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Missing;
  std::vector<std::uint8_t> bytes;  ///< the whole file when `status` is Ok
  std::string why;                  ///< for the log line when not Ok ("is a directory", "Input/output error")

  bool ok() const { return status == FileReadStatus::Ok; }
  bool missing() const { return status == FileReadStatus::Missing; }
  /// There is something at the path that must not be taken for a first run.
  bool damaged() const { return status == FileReadStatus::Unreadable || status == FileReadStatus::TooLarge; }
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

/// Caps for the game's files, in bytes.
inline constexpr std::size_t kProfileMaxBytes = 1u << 20;
inline constexpr std::size_t kPreferencesMaxBytes = 4u << 20;
inline constexpr std::size_t kRemoteAnswerMaxBytes = 1u << 20;
inline constexpr std::size_t kAssetJsonMaxBytes = 4u << 20;
inline constexpr std::size_t kPictureMaxBytes = 64u << 20;

/// Reads the regular file at `path` whole, up to `maxBytes`; never throws, never blocks on a FIFO.
/// Safe from any thread.
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace engine

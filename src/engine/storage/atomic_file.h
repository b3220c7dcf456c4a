// Whole-file writes that never leave a half-written file behind: the bytes
// go to a temporary file beside the target, are flushed to disk, then
// renamed over it. A crash at any point keeps either the old or the new file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Replaces `path` with `bytes` atomically; false (and a log line) when the disk refuses.
bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool WriteFileAtomic(const std::string& path, const std::string& text);
/// Whole file, or nothing when it does not exist or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);
/// Keeps a damaged file beside as `path + ".damaged"` (replacing an older one); false when it cannot.
bool KeepAsDamaged(const std::string& path);

}  // namespace engine

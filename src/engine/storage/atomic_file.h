// Whole-file writes that never leave a half-written file behind: the bytes
// go to a temporary file beside the target, are flushed to disk, then
// renamed over it. Each write has a temporary name of its own. A crash at any point keeps either the old or
// the new file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Replaces `path` with `bytes` atomically; false (and a log line) when the disk refuses.
bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool WriteFileAtomic(const std::string& path, const std::string& text);
/// Whole regular file up to `maxBytes`, or nothing when it is missing, cannot be read or is larger;
/// ReadWholeFile (file_read.h) tells those apart.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path,
                                                       std::size_t maxBytes = 64u << 20);
/// Moves a damaged file aside as `path + ".damaged"`, or ".damaged.2", ".damaged.3"... when earlier copies
/// are there (none is ever replaced); the name it was kept as, or nothing (and a log line) when it cannot.
std::optional<std::string> KeepAsDamaged(const std::string& path);
/// Moves a damaged file aside and says where, for the caller's log line: "kept as NAME" or "it could not
/// be moved aside".
std::string KeepAsDamagedNote(const std::string& path);

}  // namespace engine

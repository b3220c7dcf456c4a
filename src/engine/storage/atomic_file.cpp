/*
 * Replaces files by way of a flushed temporary and a rename, reads them under a size cap, and
 * moves damaged ones aside. The text overload of WriteFileAtomic copies its input and goes through
 * the byte version. KeepAsDamaged tries numbered names through RenameNoReplace and uses errno to
 * tell a taken name from a real failure, so errno has to survive between the two.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/platform/debug_log.h"
#include "engine/storage/file_read.h"

namespace engine {

namespace fs = std::filesystem;

bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  fs::path target(path);
  // An error here is not reported on its own: the open below then fails and logs the reason.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // a name of its own per write, so two writers (threads or processes) never share a temporary file
  static std::atomic<unsigned> counter{0};
  // For "save.dat" in process 412 the first write uses "save.dat.tmp-412-1".
  // RemoveStaleTemporaries looks for the ".tmp-" part, so the two must change together.
  std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Debug::LogError("Cannot write " + tmp + ": " + std::strerror(errno));
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes, so the loop goes on from `done`; EINTR means
    // nothing was written and the call is repeated.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Debug::LogError("Cannot write " + tmp + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Debug::LogError("Cannot flush " + tmp + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Comes after the fsync, so the new name cannot reach the disk ahead of the contents it stands
  // for.
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    Debug::LogError("Cannot replace " + path + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // make the rename itself durable
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the new file is already in place, so a directory that cannot be opened does not
  // turn the result into a failure.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& text) {
  return WriteFileAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  FileRead r = ReadWholeFile(path, maxBytes);
  if (!r.ok()) return std::nullopt;
  return std::move(r.bytes);
}

namespace {
// Renames without replacing: false with EEXIST when `to` is taken.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Other errors, EEXIST among them, go back to the caller with errno untouched.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // a file system without the flag: check, then rename (a race here only matters to two damaged starts at
  // once)
  std::error_code ec;
  if (fs::exists(to, ec)) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}
}  // namespace

std::optional<std::string> KeepAsDamaged(const std::string& path) {
  for (int n = 1; n < 10000; ++n) {
    std::string kept = path + ".damaged" + (n == 1 ? "" : "." + std::to_string(n));
    if (RenameNoReplace(path, kept)) return kept;
    // Only a taken name moves on to the next number; a missing source or a refused permission
    // would fail the same way for each.
    if (errno != EEXIST && errno != ENOTEMPTY) {
      Debug::LogError("Cannot keep damaged file " + path + ": " + std::strerror(errno));
      return std::nullopt;
    }
  }
  Debug::LogError("Cannot keep damaged file " + path + ": too many damaged copies beside it");
  return std::nullopt;
}

std::string KeepAsDamagedNote(const std::string& path) {
  auto kept = KeepAsDamaged(path);
  return kept ? "kept as " + *kept : "it could not be moved aside";
}

}  // namespace engine

/*
 * Guards a data folder with a non-blocking flock on a file inside it and clears leftovers of
 * interrupted writes. The lock lives as long as the descriptor in DataFolderLock, so the returned
 * object must be kept. The file's text is only the holder's process id for messages; its presence
 * alone locks nothing.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/debug_log.h"

namespace engine {

namespace fs = std::filesystem;

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& dir, std::string* why) {
  std::string path = dir + "/" + kFileName;
  // Opened without O_TRUNC, since emptying the file before the lock is won would erase the
  // holder's id.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = "cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because pread and close may overwrite errno.
    int err = errno;
    char holder[32] = {0};
    ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
    ::close(fd);
    if (err == EWOULDBLOCK) {
      *why = "the data folder " + dir + " is in use by another running game" +
             (n > 0 ? " (process " + std::string(holder, static_cast<size_t>(n)) + ")" : std::string());
    } else {
      *why = "cannot lock " + path + ": " + std::strerror(err);
    }
    return nullptr;
  }
  // who holds it, for the message a second start shows
  std::string pid = std::to_string(::getpid());
  // Truncated first: writing "99" over "12345" would otherwise leave "99345". A failure only costs
  // the message its process id, as the lock is already held.
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
    Debug::LogWarning("Cannot note this process in " + path);
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  ::close(_fd);  // drops the lock
}

void RemoveStaleTemporaries(const std::string& dir) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.find(".tmp-") == std::string::npos || !it->is_regular_file(ec)) continue;
    // An error code of its own, so one file that cannot be removed does not end the loop through
    // `ec`.
    std::error_code rm;
    fs::remove(it->path(), rm);
    if (!rm) Debug::Log("Removed " + name + ", left by a write that never finished");
  }
}

}  // namespace engine

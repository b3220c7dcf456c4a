// One running game per data folder: the first start takes an exclusive lock
// on a file in the folder and holds it until it quits (the system drops it
// when the process dies, so a crash leaves no stale lock). A second start on
// the same folder is told who holds it and stops rather than write over the
// first one's files.
#pragma once
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  /// The lock on `dir`, or nothing with the reason (naming the holder's process) in *why.
  static std::unique_ptr<DataFolderLock> Acquire(const std::string& dir, std::string* why);
  /// Name of the lock file inside the data folder (never removed by a fresh start).
  static constexpr const char* kFileName = "instance.lock";
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : _fd(fd) {}
  int _fd;
};

/// Removes temporary files that writers killed mid-write left in `dir` (call while holding its lock).
void RemoveStaleTemporaries(const std::string& dir);

}  // namespace engine

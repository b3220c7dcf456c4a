/*
 * Reads a regular file into memory and sorts failures into missing, unreadable and too large.
 * ReadWholeFile opens first and then checks the open descriptor, so the kind and size belong to
 * the very file being read. The reported size is only a first guess for the buffer; the cap is
 * checked again on the bytes received.
 */
#include "engine/storage/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileRead Fail(FileReadStatus status, std::string why) {
  FileRead r;
  r.status = status;
  r.why = std::move(why);
  return r;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISFIFO(mode)) return "is a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
  if (S_ISSOCK(mode)) return "is a socket";
  return "is not a regular file";
}

std::string TooLargeWhy(std::size_t maxBytes) {
  return "is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // non-blocking so that opening a FIFO with no writer returns at once
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    int e = errno;
    // ENOTDIR means a parent in the path is not a directory, so nothing can exist at the path
    // either.
    if (e == ENOENT || e == ENOTDIR) return Fail(FileReadStatus::Missing, "does not exist");
    return Fail(FileReadStatus::Unreadable, std::strerror(e));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int e = errno;
    ::close(fd);
    return Fail(FileReadStatus::Unreadable, std::strerror(e));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail(FileReadStatus::Unreadable, KindOf(st.st_mode));
  }
  if (st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return Fail(FileReadStatus::TooLarge, TooLargeWhy(maxBytes));
  }
  FileRead r;
  // With a size of 100 the buffer gets 101 bytes: the first read can fill 100, and the spare byte
  // lets the next one report the end without growing.
  r.status = FileReadStatus::Ok;
  // a file may grow while read, and some report a size of 0: read to the end, one byte past the cap
  r.bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
  std::size_t done = 0;
  for (;;) {
    if (done == r.bytes.size()) {
      if (done > maxBytes) break;
      // Stops at one byte past the cap, enough to prove the file too large. With a cap of 5000 and
      // a reported size of 0, the buffer goes from 4096 to 5001.
      r.bytes.resize(std::min(r.bytes.size() * 2, maxBytes + 1));
    }
    ssize_t n = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return Fail(FileReadStatus::Unreadable, std::strerror(e));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done > maxBytes) return Fail(FileReadStatus::TooLarge, TooLargeWhy(maxBytes));
  r.bytes.resize(done);
  return r;
}

}  // namespace engine

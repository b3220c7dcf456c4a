/*
 * Saves picture bytes as a new file in an album folder, without ever replacing an existing one.
 * SaveImageToGallery checks both names, makes the album folder, then offers WriteNew one candidate
 * name after another until one is free. Errors travel as errno values until FromErrno turns them
 * into a GalleryError, and Fail logs the message it returns. The base folder is fixed at
 * construction, from the caller or from the user's XDG settings.
 */
#include "engine/platform/services/desktop_gallery_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/platform/debug_log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// One path part: no separators, not "." or "..", no control characters.
bool SafePart(const std::string& s) {
  // The length cap leaves room for the number that Numbered may add, within the usual 255 byte
  // limit for a file name. Bytes from 0x80 up pass, so UTF-8 names work.
  if (s.empty() || s == "." || s == ".." || s.size() > 200) return false;
  for (unsigned char c : s)
    if (c == '/' || c == '\\' || c < 0x20) return false;
  return true;
}

GalleryError FromErrno(int e) {
  if (e == EACCES || e == EPERM || e == EROFS) return GalleryError::NoPermission;
  if (e == ENOSPC || e == EDQUOT || e == EFBIG) return GalleryError::DiskFull;
  return GalleryError::WriteFailed;
}

GallerySaveResult Fail(GalleryError e, const std::string& message) {
  Debug::LogWarning("Gallery: " + message);
  return {e, "", message};
}

// "Photo.jpg", 3 -> "Photo-3.jpg"
std::string Numbered(const std::string& name, int n) {
  const size_t dot = name.rfind('.');
  // A dot in first place marks a hidden file, not an extension: ".photo" becomes ".photo-3".
  // Otherwise the last dot counts, so "a.b.jpg" becomes "a.b-3.jpg".
  if (dot == std::string::npos || dot == 0) return name + "-" + std::to_string(n);
  return name.substr(0, dot) + "-" + std::to_string(n) + name.substr(dot);
}

// Writes everything to a file that did not exist (O_EXCL, so a file made meanwhile is never replaced).
int WriteNew(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  // A taken name comes back as EEXIST, which the caller's loop relies on to try the next number.
  // This return also comes before the unlink below, so the existing file is not touched.
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  size_t done = 0;
  int err = 0;
  while (done < bytes.size()) {
    // write may take only part of the data, so the loop goes on from what was accepted.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Some disk errors show up only when the data is flushed or the file closed, so both results
  // count. The first error is the one kept.
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (err) ::unlink(p.c_str());  // never leave half a picture behind
  return err;
}

}  // namespace

const char* GalleryErrorName(GalleryError e) {
  switch (e) {
    case GalleryError::None:
      return "none";
    case GalleryError::BadName:
      return "bad album or file name";
    case GalleryError::NoPermission:
      return "no permission";
    case GalleryError::DiskFull:
      return "disk full";
    case GalleryError::WriteFailed:
      return "write failed";
  }
  return "unknown gallery error";
}

DesktopGalleryService::DesktopGalleryService(std::string picturesFolder)
    : _folder(picturesFolder.empty() ? UserPicturesFolder() : std::move(picturesFolder)) {}

// Reads the settings file line by line and takes the first entry that ends up as an absolute path.
// A relative or empty entry is skipped, and a file that cannot be opened simply gives no lines.
std::string DesktopGalleryService::UserPicturesFolder() {
  const char* homeEnv = std::getenv("HOME");
  const std::string home = homeEnv && *homeEnv ? homeEnv : "/tmp";
  const char* cfgEnv = std::getenv("XDG_CONFIG_HOME");
  const fs::path cfg = cfgEnv && *cfgEnv ? fs::path(cfgEnv) : fs::path(home) / ".config";
  std::ifstream in(cfg / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    // XDG_PICTURES_DIR="$HOME/Pictures"
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // Only a leading $HOME is expanded: with home /home/user, "$HOME/Bilder" becomes
    // /home/user/Bilder.
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    if (!v.empty() && v.front() == '/') return v;
  }
  return (fs::path(home) / "Pictures").string();
}

GallerySaveResult DesktopGalleryService::SaveImageToGallery(const std::vector<std::uint8_t>& bytes,
                                                            const std::string& album,
                                                            const std::string& fileName) {
  // Both names are checked before anything touches the disk, so a refused name leaves no album
  // folder behind.
  if (!SafePart(album) || !SafePart(fileName))
    return Fail(GalleryError::BadName, "refused album \"" + album + "\" / file \"" + fileName + "\"");
  if (bytes.empty()) return Fail(GalleryError::WriteFailed, "no picture bytes for " + fileName);
  const fs::path dir = fs::path(_folder) / album;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return Fail(FromErrno(ec.value()), "cannot make " + dir.string() + ": " + ec.message());
  // The plain name goes first, then Photo-2.jpg up to Photo-9999.jpg. Only a taken name moves on;
  // any other error would hit the next name as well, so it ends the save.
  for (int n = 1; n < 10000; ++n) {
    const fs::path p = dir / (n == 1 ? fileName : Numbered(fileName, n));
    const int err = WriteNew(p, bytes);
    if (err == EEXIST) continue;
    if (err) return Fail(FromErrno(err), "cannot write " + p.string() + ": " + std::strerror(err));
    Debug::Log("Gallery: saved " + p.string());
    return {GalleryError::None, p.string(), ""};
  }
  return Fail(GalleryError::WriteFailed, "no free name for " + fileName + " in " + dir.string());
}

}  // namespace engine

/*
 * Keeps the process-wide facts about the application in one static struct and works out folders
 * and link decisions from them. The folder getters rebuild their path on each call from the
 * override, the environment and the folder name, so a setter takes effect at the next call. A link
 * goes through the web-link check before it reaches the installed opener. No lock guards the
 * struct, so setters must not run while another thread reads it.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/debug_log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// The initialisers double as the defaults: Reset assigns a fresh State, so a new field needs its
// default here.
struct State {
  std::string dataDir;  // override
  std::string folder = "glossmere";
  std::string version = "1.0.0";
  std::string identifier = "com.studio.glossmere";
  int targetFrameRate = 60;
  NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::shared_ptr<IUrlOpener> opener = std::make_shared<DesktopUrlOpener>();
} g;

// A relative value in the variable is ignored, as the XDG rules ask. With the variable unset and
// HOME=/home/u, ".cache" gives "/home/u/.cache"; without HOME it gives "/tmp/.cache".
std::string XdgHome(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  if (v && *v && fs::path(v).is_absolute()) return v;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/" + fallback;
}

// The path is returned even when creating it failed; the failure is only logged, so callers must
// still handle files that do not open.
std::string Ensure(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Debug::LogError("Cannot create folder " + dir + ": " + ec.message());
  return dir;
}
}  // namespace

bool Application::dataDirOverridden() {
  return !g.dataDir.empty();
}

std::string Application::persistentDataPath() {
  if (!g.dataDir.empty()) return Ensure(g.dataDir);
  return Ensure(XdgHome("XDG_DATA_HOME", ".local/share") + "/" + g.folder);
}

std::string Application::temporaryCachePath() {
  if (!g.dataDir.empty()) return Ensure(g.dataDir + "/cache");
  return Ensure(XdgHome("XDG_CACHE_HOME", ".cache") + "/" + g.folder);
}

void Application::SetDataDir(const std::string& dir) {
  g.dataDir = dir;
}
void Application::SetAppFolderName(const std::string& name) {
  g.folder = name;
}
std::string Application::version() {
  return g.version;
}
std::string Application::identifier() {
  return g.identifier;
}
void Application::SetVersion(const std::string& v) {
  g.version = v;
}
void Application::SetIdentifier(const std::string& id) {
  g.identifier = id;
}
int Application::targetFrameRate() {
  return g.targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  g.targetFrameRate = fps;
}
NetworkReachability Application::internetReachability() {
  return g.reach;
}
void Application::SetInternetReachability(NetworkReachability r) {
  g.reach = r;
}

bool Application::OpenURL(const std::string& url) {
  // only web links, whatever opener is set: a link from data must never start a local program
  if (!IsWebLink(url)) {
    Debug::LogWarning("Refusing to open a link that is not http(s): " + url);
    return false;
  }
  // SetUrlOpener accepts null, which makes links fail here instead of crashing.
  if (!g.opener) return false;
  return g.opener->Open(url);
}

bool Application::IsWebLink(const std::string& url) {
  auto startsWith = [&](const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (url.size() <= n) return false;  // a scheme with nothing after it
    // Only the link is lowered, so prefixes must be passed in lower case. The cast matters because
    // tolower is undefined for negative char values.
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (!startsWith("https://") && !startsWith("http://")) return false;
  // Bytes from 0x80 up pass, so UTF-8 text in a link is accepted.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // spaces and control characters
  return true;
}

void Application::SetUrlOpener(std::shared_ptr<IUrlOpener> opener) {
  g.opener = std::move(opener);
}

void Application::Reset() {
  g = State{};
}

bool DesktopUrlOpener::Open(const std::string& url) {
  // Checked again because an opener can be called directly, without OpenURL.
  if (!Application::IsWebLink(url)) {
    Debug::LogWarning("Refusing to open a link that is not http(s): " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Debug::LogWarning(std::string("Cannot open link: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine

/*
 * Sends each log line to as many as three places: stderr, a file and a list in memory. The level
 * functions all go through Write, which holds the mutex for the whole line, so lines from
 * different threads do not mix and a rotation cannot fall between them. OpenLog takes no lock
 * itself and relies on its callers holding it.
 */
#include "engine/platform/debug_log.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace engine {

namespace {
std::mutex g_mutex;  // services may log from their worker threads
FILE* g_file = nullptr;
std::string g_path;
// Running size of the open file, read from disk on opening and then added to, which spares a stat
// for each line.
long g_fileBytes = 0;

// Under g_mutex: a log over the limit becomes the one older copy (replacing the one before) and a new file
// is begun, so the log never grows past twice the limit.
void OpenLog(bool rotate) {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  g_fileBytes = 0;
  if (g_path.empty()) return;
  struct stat st {};
  if (rotate || (::stat(g_path.c_str(), &st) == 0 && st.st_size >= Debug::kLogFileMaxBytes))
    std::rename(g_path.c_str(), (g_path + ".1").c_str());
  // Append mode keeps the earlier lines when no rotation was due or the rename failed.
  g_file = std::fopen(g_path.c_str(), "a");
  if (!g_file)
    std::fprintf(stderr, "warning: cannot write the log file %s: %s\n", g_path.c_str(), std::strerror(errno));
  if (g_file && ::stat(g_path.c_str(), &st) == 0) g_fileBytes = static_cast<long>(st.st_size);
}
bool g_echo = true;
bool g_capture = false;
std::vector<LogLine> g_lines;

void Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(g_mutex);
  const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  // The length is passed along because a string_view need not end in a zero byte.
  if (g_echo) std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
  if (g_file) {
    int n = std::fprintf(g_file, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    // Flushed at once so the line is not lost in the buffer if the program crashes.
    std::fflush(g_file);
    if (n > 0) g_fileBytes += n;
    // Checked after writing, so the line that reaches the limit stays whole in the old file.
    if (g_fileBytes >= Debug::kLogFileMaxBytes) OpenLog(true);
  }
  if (g_capture) g_lines.push_back({level, std::string(text)});
}
}  // namespace

void Debug::Log(std::string_view t) {
  Write(LogLevel::Info, t);
}
void Debug::LogWarning(std::string_view t) {
  Write(LogLevel::Warning, t);
}
void Debug::LogError(std::string_view t) {
  Write(LogLevel::Error, t);
}

void Debug::SetLogFile(const std::string& path) {
  std::lock_guard lock(g_mutex);
  g_path = path;
  OpenLog(false);
}

void Debug::SetEcho(bool echo) {
  std::lock_guard lock(g_mutex);
  g_echo = echo;
}

void Debug::BeginCapture() {
  std::lock_guard lock(g_mutex);
  g_capture = true;
  g_lines.clear();
}

// Hands out the live list without the lock; use it only while no other thread logs. CapturedTexts
// copies under the lock instead.
const std::vector<LogLine>& Debug::Captured() {
  return g_lines;
}

std::vector<std::string> Debug::CapturedTexts() {
  std::lock_guard lock(g_mutex);
  std::vector<std::string> out;
  for (auto& l : g_lines) out.push_back(l.text);
  return out;
}

void Debug::EndCapture() {
  std::lock_guard lock(g_mutex);
  g_capture = false;
  g_lines.clear();
}

}  // namespace engine

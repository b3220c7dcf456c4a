#include "engine/platform/debug_log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;  // services may log from their worker threads
FILE* g_file = nullptr;
bool g_echo = true;
bool g_capture = false;
std::vector<LogLine> g_lines;

void Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(g_mutex);
  const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  if (g_echo) std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
  if (g_file) {
    std::fprintf(g_file, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    std::fflush(g_file);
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
  if (g_file) std::fclose(g_file);
  g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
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

// The debug log: info, warning and error lines to stderr and to a log file
// in the data folder. Tests capture the lines and check them exactly.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  /// Writes an info line.
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  /// Size at which the log file is rotated: it becomes `path + ".1"` (the one older copy kept).
  static constexpr long kLogFileMaxBytes = 1 << 20;
  /// Also appends every line to this file (empty path: no file); a file already over kLogFileMaxBytes is
  /// rotated first, and again whenever it grows past it.
  static void SetLogFile(const std::string& path);
  /// Silences stderr (headless runs and tests keep the file and the capture).
  static void SetEcho(bool echo);
  /// Starts keeping lines in memory for tests; clears what was kept.
  static void BeginCapture();
  /// Lines kept since BeginCapture.
  static const std::vector<LogLine>& Captured();
  /// Texts of the kept lines, in order.
  static std::vector<std::string> CapturedTexts();
  static void EndCapture();
};

}  // namespace engine

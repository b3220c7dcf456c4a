// Small helpers of the services layer: its own log call (switched off
// unless the build or a test turns it on), conversions, a delayed call on
// game time, dotted version comparison, and the toast the layer shows
// (the interface hands it its toast call).
#pragma once
#include <functional>
#include <string>

namespace CorvaneSDK {

class CV_Utils {
 public:
  enum class LogType { Log, Warning, Error };

  /// Forms "====> Corvane SDK: " + message; written to the debug log only while the layer's log is on.
  static void Log(const std::string& message, LogType type = LogType::Log);
  /// Turns the layer's log on or off (off unless the build setting servicesLog is true).
  static void SetLogEnabled(bool enabled);
  static bool logEnabled();

  /// True exactly when input is 1.
  static bool IntToBool(int input) { return input == 1; }
  static int BoolToInt(bool input) { return input ? 1 : 0; }
  /// True exactly when input in lower case is "true".
  static bool StringToBool(const std::string& input);
  /// Returns index unchanged.
  static int ReplaceDataZero(int index) { return index; }

  /// Calls callback once after timeDelay seconds of game time (a sequence bound to no node).
  static void DelayToCallCallback(float timeDelay, std::function<void()> callback);

  /// 1 when v1 is the later dotted version, -1 when v2 is, 0 when equal. Each part is read digit by digit
  /// (every character counts as its digit value); a missing part counts as 0.
  static int VersionCompare(const std::string& v1, const std::string& v2);

  /// Shows a short message through the interface's toast call (a log line when none was given).
  static void ShowToast(const std::string& message);
  /// The interface's toast call (UIManager::ShowToast); empty restores the log line.
  static void SetToastHandler(std::function<void(const std::string&)> handler);

  /// Log off, no toast handler (tests).
  static void Reset();
};

}  // namespace CorvaneSDK

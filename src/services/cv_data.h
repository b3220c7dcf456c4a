// The remote variables as game code reads them, by name, at the moment of
// use: the value the latest completed store step left in the preference
// store, or the declared default when none did. A getter never waits and
// never fails. A name that is not declared gives the neutral value (0, 0,
// false, no text) and a line on the layer's log; a declared default that
// does not parse as its type gives the neutral value too, with a warning on
// the debug log (once per variable and run).
#pragma once
#include <optional>
#include <string>

namespace CorvaneSDK {

class CV_Data {
 public:
  /// Stored integer, else the default read as a decimal integer. Main thread.
  static int GetIntData(const std::string& key);
  /// Stored float, else the default read as a decimal number.
  static float GetFloatData(const std::string& key);
  /// Stored integer equals 1, else true exactly when the default in lower case is "true".
  static bool GetBoolData(const std::string& key);
  /// Stored text, else the default; nothing (not the empty text) when not declared.
  static std::optional<std::string> GetStringData(const std::string& key);
  /// As GetStringData; the text is a JSON document for the reader to parse.
  static std::optional<std::string> GetJsonData(const std::string& key);

  /// Forgets which unparsable defaults were already reported (tests).
  static void ResetReports();
};

}  // namespace CorvaneSDK

// Values that belong to the build (service keys and hosts, ad units, the
// share message, the store address): one JSON file read at start, never
// written into code. The file sits beside the program, or at the path the
// build names.
#pragma once
#include <string>

#include "engine/platform/json_value.h"

namespace engine {

class BuildSettings {
 public:
  /// Loads the settings file; an unreadable file keeps the empty set and logs a line.
  static void Load(const std::string& path);
  /// Loads from beside the program, else from the build's default path.
  static void LoadDefault();
  static std::string GetString(const std::string& key, const std::string& def = "");
  static int GetInt(const std::string& key, int def = 0);
  static bool GetBool(const std::string& key, bool def = false);
  /// The value at `key` (lists and nested values); no value when absent. A copy: it stays as it is when
  /// the settings change.
  static JsonValue Get(const std::string& key);
  /// Overrides one value for this run ("KEY=VALUE" from the command line); VALUE is read as JSON when it
  /// parses, else as text. False, with nothing changed, when there is no "=" or no key.
  static bool Override(const std::string& assignment);
};

}  // namespace engine

// The key-value preference store: integers, floats and text under string
// keys. Every set is written to disk at once (atomic replace of one JSON
// file in the data folder). A file that cannot be parsed is kept beside as
// ".damaged" and reading starts from the defaults, with a log line.
#pragma once
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  /// Points the store at its file and loads it (the frame loop's owner calls this at start).
  static void Open(const std::string& filePath);
  /// Forgets the values in memory and the file (tests).
  static void Close();
  static std::string filePath();

  static void SetInt(const std::string& key, int value);
  /// The stored int, or `def` when the key is absent or holds another type.
  static int GetInt(const std::string& key, int def = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes now (every setter already does; kept for callers that expect it).
  static void Save();
};

}  // namespace engine

// The key-value preference store: integers, floats and text under string
// keys, in one JSON file in the data folder. Sets change memory; the frame
// loop writes the file (atomic replace) at the end of any frame that set
// something, and Close writes what is left, so a set survives a kill once
// its frame has ended while a frame of many sets costs one write. A file
// that cannot be parsed or read is kept beside as ".damaged" and reading
// starts from the defaults; one that cannot even be moved aside is never
// written over (nothing is saved that run). A single bad entry costs only
// its own key, with a log line.
#pragma once
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  /// Points the store at its file and loads it (the frame loop's owner calls this at start).
  static void Open(const std::string& filePath);
  /// Writes what is pending, then forgets the values in memory and the file (quit; tests).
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
  /// Writes the whole store now; false when the file could not be written (the values stay pending).
  static bool Save();
  /// Writes when something changed since the last write (the frame loop calls this at the end of a frame).
  /// False while values are still not on disk: a failed write is tried again by a later call, after a wait
  /// that grows with each failure.
  static bool Flush();
  /// Something was set and is not on disk yet.
  static bool pendingWrite();
  /// The file could neither be read nor moved aside, so this run saves nothing.
  static bool savingRefused();
};

}  // namespace engine

// One decoration category's ownership record: the items owned, the items
// ever used (their "new" badge is gone) and the item in use. Kept as JSON
// text in the preference store and written after every change.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class DecorRecord {
 public:
  std::vector<std::int32_t> ListUnlockedId;
  std::vector<std::int32_t> ListClickedId;
  std::int32_t CurrentUseId = 0;

  bool IsUnlocked(int id) const;
  bool IsClicked(int id) const;
  /// Each adds the id when absent and saves the record (also when nothing changed).
  void SetUnlocked(int id);
  void SetClicked(int id);
  /// Puts the id in use and saves the record.
  void Use(int id);
  void UseBackground(int id) { Use(id); }

  /// Replaces this record by the fresh one (nothing owned, `freshUseId` in use), then by the stored one
  /// when one is stored under `saveName`. A stored text that does not parse is logged and left in the store
  /// untouched until the first change overwrites it.
  void Load(const std::string& saveName, int freshUseId);
  /// Writes the record under the key of the save name given to Load.
  void Save() const;

  /// The preference key: the data folder path, "/" and the save name.
  static std::string KeyFor(const std::string& saveName);
  std::string ToJson() const;
  /// Reads a stored record (duplicate ids dropped); false and `why` when the text is not a record.
  static bool FromJson(const std::string& text, DecorRecord& out, std::string* why);

 private:
  std::string _saveName;
};

// The read-only decoration catalogues, one per category, in the order of
// their JSON arrays (the screens list the items in that order).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"

struct DecorConfigData {
  std::int32_t Id = 0;
  std::int32_t Status = 0;  // an ItemStatus value; unknown values count as free
  std::int32_t Cost = 0;
  bool IsNew = false;
};
using BackgroundConfigData = DecorConfigData;
using TableConfigData = DecorConfigData;
using ChairConfigData = DecorConfigData;
using ToolConfigData = DecorConfigData;

class DecorConfigDataManager {
 public:
  explicit DecorConfigDataManager(std::string jsonPath);
  /// Reads the asset at the path given at construction.
  void Init();
  /// Fills the catalogue from JSON text; a second row with an id already listed is logged and skipped,
  /// as is a row that is not an object with a whole-number Id.
  void InitFromText(const std::string& text);
  /// The row with `id`, or null (logged) when the catalogue lacks it.
  const DecorConfigData* GetConfigDataById(int id) const;
  /// Every row in catalogue order.
  const std::vector<DecorConfigData>& GetDictionary() const { return _rows; }
  /// `id` when listed, else the first row's id (a theme number may have no backdrop); -1 when empty.
  int ShownId(int id) const;
  const std::string& jsonPath() const { return _jsonPath; }

 private:
  std::string _jsonPath;
  std::vector<DecorConfigData> _rows;
};

class ConfigDataManager {
 public:
  /// The one catalogue of the run, read from the assets the first time it is asked for.
  static ConfigDataManager& Instance();
  /// Throws away the catalogue so the next Instance() reads the assets again (tests, a new data folder).
  static void Reset();

  DecorConfigDataManager BackgroundConfigDataManager{"Json/BackgroundConfig"};
  DecorConfigDataManager TableConfigDataManager{"Json/TableConfig"};
  DecorConfigDataManager ChairConfigDataManager{"Json/ChairConfig"};
  DecorConfigDataManager ToolConfigDataManager{"Json/ToolConfig"};

  DecorConfigDataManager& For(DecorIndex index);
  void Init();
};

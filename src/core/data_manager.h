// The one place that names the preference keys: each value is a property
// whose getter reads the store with its default and whose setter writes it
// at once. True/false values are stored as 1 or 0 and read as "equals 1".
// Besides them it holds the four decoration ownership records. It is a
// plain object: the game's one instance is DataManager::Get(), and code that
// is handed a pointer that may be null reads through DataManager::Of(pointer)
// instead of guarding.
#pragma once
#include <string>

#include "core/decor_record.h"

class DataManager {
 public:
  /// The game's data (always there; reads and writes the preference store).
  static DataManager& Get();
  /// `data` when set, else the game's data: the one null-safe look-up.
  static DataManager& Of(DataManager* data) { return data ? *data : Get(); }

  int TotalHeart() const;
  void SetTotalHeart(int v);
  /// Adds (or with a negative amount takes) hearts, then publishes ChangeHeartValueEvent.
  void AddHeart(int amount);

  int ThemeType() const;
  void SetThemeType(int v);
  std::string CurrentVersion() const;
  void SetCurrentVersion(const std::string& v);
  int IsDoneItemTut() const;
  void SetIsDoneItemTut(int v);
  int IsDoneAccessoryTut() const;
  void SetIsDoneAccessoryTut(int v);
  int TotalLevelPassed() const;
  void SetTotalLevelPassed(int v);
  int IsDoneShowRating() const;
  void SetIsDoneShowRating(int v);
  bool IsAskTheme() const;
  void SetIsAskTheme(bool v);
  bool IsUnlockHalloweenTheme() const;
  void SetIsUnlockHalloweenTheme(bool v);
  int CountShowPopupHalloween() const;
  void SetCountShowPopupHalloween(int v);
  int CountWatchAdsRewardUnlockHalloween() const;
  void SetCountWatchAdsRewardUnlockHalloween(int v);
  bool IsDoneFirstCapture() const;
  void SetIsDoneFirstCapture(bool v);
  float AccumulateRevenue() const;
  void SetAccumulateRevenue(float v);
  /// The home screen's first-run flag (distinct from GameManager's).
  bool IsNewUser() const;
  void SetIsNewUser(bool v);

  /// The four decoration ownership records, loaded by Start when the game scene starts.
  DecorRecord BackgroundDataManager;
  DecorRecord TableDataManager;
  DecorRecord ChairDataManager;
  DecorRecord ToolDataManager;

  /// Loads the four records (the preference store must be open).
  void Start();
  /// The background record starts fresh with the stored theme in use; the others with item 0.
  void LoadBackgroundData();
  void LoadTableData();
  void LoadChairData();
  void LoadToolData();
  void SaveBackgroundData() { BackgroundDataManager.Save(); }
  void SaveTableData() { TableDataManager.Save(); }
  void SaveChairData() { ChairDataManager.Save(); }
  void SaveToolData() { ToolDataManager.Save(); }

  /// Keys of the four decoration ownership records.
  struct SaveName {
    static constexpr const char* BackgroundDataSaveName = "BackgroundDataSaveName";
    static constexpr const char* TableDataSaveName = "TableDataSaveName";
    static constexpr const char* ChairDataSaveName = "ChairDataSaveName";
    static constexpr const char* ToolDataSaveName = "ToolDataSaveName";
  };
};

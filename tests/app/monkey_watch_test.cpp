/*
 * Checks the two kinds of fault the watch reports: stored files that no longer read back, and
 * hearts that drop below zero. Both checks answer with a text, empty when all is well, so the
 * tests compare messages. The fixture points the application's data folder at a temporary one,
 * which lets the save system and the hand-written files meet in the same place.
 */
#include "app/monkey_watch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/data_manager.h"
#include "core/save_system.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class MonkeyWatchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("monkey_watch_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Application::SetDataDir(dir.string());
    Debug::SetEcho(false);
  }
  void TearDown() override {
    // The preferences may be open on a file in this folder, so they are closed before it is
    // deleted.
    PlayerPrefs::Close();
    Debug::SetEcho(true);
    Application::SetDataDir("");
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  void Put(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  fs::path dir;
};

TEST_F(MonkeyWatchTest, StoredDataAfterAKillMustReadBack) {
  EXPECT_EQ(MonkeyWatch::CheckStoredData(dir.string()), "") << "a first run has nothing to read";
  PlayerData good;
  good.countDoneCapture = 3;
  ASSERT_TRUE(SaveSystem::savePlayer(good));
  Put("prefs.json", R"({"TotalHeart": {"int": 5}})");
  EXPECT_EQ(MonkeyWatch::CheckStoredData(dir.string()), "");

  struct Case {
    const char* file;
    const char* text;
    const char* says;
  } cases[] = {
      {"prefs.json", "{\"TotalHeart\": {\"int\": 5", "prefs.json does not parse"},
      {"prefs.json", "[1, 2]", "prefs.json does not parse"},
      {"player.data", "not a profile", "player.data is there but does not load"},
  };
  // Each case damages one file and leaves the other good. The copy named keep is renamed back over
  // the damaged file, so the next case starts from data that passes, which the first assertion
  // confirms.
  for (const Case& c : cases) {
    const std::string before = MonkeyWatch::CheckStoredData(dir.string());
    ASSERT_EQ(before, "");
    fs::copy_file(dir / c.file, dir / "keep", fs::copy_options::overwrite_existing);
    Put(c.file, c.text);
    EXPECT_NE(MonkeyWatch::CheckStoredData(dir.string()).find(c.says), std::string::npos) << c.text;
    fs::rename(dir / "keep", dir / c.file);
  }
  // A folder of that name exists but cannot be read as a file, which gives a different message
  // from text that does not parse.
  fs::remove(dir / "prefs.json");
  fs::create_directory(dir / "prefs.json");
  EXPECT_NE(MonkeyWatch::CheckStoredData(dir.string()).find("prefs.json cannot be read"), std::string::npos);
}

TEST_F(MonkeyWatchTest, SpendingBelowZeroHeartsIsReported) {
  PlayerPrefs::Open((dir / "prefs.json").string());
  MonkeyWatch watch;
  DataManager::Get().SetTotalHeart(10);
  EXPECT_EQ(watch.Check(false), "");
  DataManager::Get().SetTotalHeart(0);
  EXPECT_EQ(watch.Check(false), "");
  // Reaching exactly 0 is allowed; only the step from 0 to -10 is reported, with the value from
  // the previous check as its start.
  DataManager::Get().SetTotalHeart(-10);
  EXPECT_EQ(watch.Check(false), "the hearts went from 0 to -10");
  // Each call to Check counts as a frame, the one that reports a fault included.
  EXPECT_EQ(watch.frames(), 3);
}

}  // namespace

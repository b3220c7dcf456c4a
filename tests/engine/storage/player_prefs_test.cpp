/*
 * Runs PlayerPrefs against real files: values set after one Open must come back after the next,
 * even when a kill, a damaged file or a failed write comes between. A Set changes memory and
 * leaves a write pending; the end of a frame, Flush, Save or Close then tries to put it in the
 * JSON file. The store is static, so a Close followed by an Open plays the part of a restart.
 * Tests that expect trouble capture the debug log and check what was said.
 */
#include "engine/storage/player_prefs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("prefs_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.json").string();
  }
  void TearDown() override {
    // Close may still write pending values, so it runs while the folder and the engine are still
    // there.
    PlayerPrefs::Close();
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
  std::string file;
};

TEST_F(PlayerPrefsTest, ValuesAndDefaultsSurviveARestart) {
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart", 7), 7);
  PlayerPrefs::SetInt("TotalHeart", 57);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  PlayerPrefs::SetString("Theme", "snow \"quoted\"");
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart"), 57);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("Theme"), "snow \"quoted\"");
  EXPECT_EQ(PlayerPrefs::GetInt("Theme", -1), -1);  // another type reads as the default
  PlayerPrefs::DeleteKey("TotalHeart");
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalHeart"));
  EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAndDefaultsAreRead) {
  { std::ofstream(file) << "{\"TotalHeart\": {\"int\": 5"; }
  Debug::BeginCapture();
  PlayerPrefs::Open(file);
  // The text holds a readable 5, yet the unfinished JSON is given up whole and the default 3 comes
  // back.
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart", 3), 3);
  EXPECT_TRUE(fs::exists(file + ".damaged"));
  ASSERT_EQ(Debug::Captured().size(), 1u);
  EXPECT_EQ(Debug::Captured()[0].level, LogLevel::Error);
  Debug::EndCapture();
  PlayerPrefs::SetInt("TotalHeart", 9);  // the store keeps working
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart"), 9);
}

TEST_F(PlayerPrefsTest, ASetSurvivesAKillOnceItsFrameHasEnded) {
  // The rounds share one file. The parent sleeps 3 ms before the kill in the first round and 19.5
  // ms in the last, so the kill lands at different points of the child's work.
  for (int round = 0; round < 12; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      Debug::SetEcho(false);
      PlayerPrefs::Open(file);
      // Runs until the parent kills it. Should the pipe write fail, _exit leaves at once, without
      // a test teardown in the child that would delete the parent's folder.
      for (int i = 0;; ++i) {
        // Ten strings of 200 letters, changed every frame, keep the file above 2000 bytes and give
        // a kill time to land inside a write.
        for (int k = 0; k < 10; ++k)
          PlayerPrefs::SetString("Padding" + std::to_string(k), std::string(200, 'a' + i % 26));
        PlayerPrefs::SetInt("Counter", i);
        Frames(1);
        // the frame has ended: tell the parent which one
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(fds[1]);
    ::usleep(3000 + round * 1500);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The last whole int in the pipe is the newest frame known to have ended; -1 means the kill
    // came before any report. The loop can end only because the parent has closed its own write
    // end and the child is dead.
    int last = -1, got;
    while (::read(fds[0], &got, sizeof got) == sizeof got) last = got;
    ::close(fds[0]);
    Debug::BeginCapture();
    PlayerPrefs::Open(file);
    EXPECT_TRUE(Debug::Captured().empty()) << "round " << round << ": " << Debug::Captured()[0].text;
    Debug::EndCapture();
    EXPECT_FALSE(fs::exists(file + ".damaged"));
    // A greater value is allowed, since the child may die after a frame's write but before it
    // reports that frame. With no report and no file, both sides are -1.
    EXPECT_GE(PlayerPrefs::GetInt("Counter", -1), last) << "round " << round;
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsTest, SetsOfOneFrameReachTheFileAtItsEnd) {
  PlayerPrefs::Open(file);
  for (int k = 0; k < 10; ++k) PlayerPrefs::SetInt("Key" + std::to_string(k), k);
  EXPECT_FALSE(fs::exists(file));  // nothing written mid-frame
  EXPECT_TRUE(PlayerPrefs::pendingWrite());
  Frames(1);
  EXPECT_FALSE(PlayerPrefs::pendingWrite());
  auto bytes = ReadFileBytes(file);
  ASSERT_TRUE(bytes);
  // Parsed straight from disk, past PlayerPrefs, to pin the stored shape: a key holds an object
  // whose field names the type.
  auto j = nlohmann::json::parse(bytes->begin(), bytes->end());
  EXPECT_EQ(j.size(), 10u);
  EXPECT_EQ(j["Key9"]["int"], 9);
  PlayerPrefs::SetInt("Key0", 100);
  PlayerPrefs::Close();  // quitting writes what the last frame left
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("Key0"), 100);
}

// Entries are judged one by one. Integers out of range are clamped, so 99999999999 reads as
// 2147483647, while 1e300, too big for a float, is dropped, as are wrong types, 2.5 as an int and
// an entry with two types.
TEST_F(PlayerPrefsTest, ABadEntryCostsOnlyItsOwnKey) {
  {
    std::ofstream(file) << R"({
      "TotalHeart": {"int": 57},
      "Huge": {"int": 99999999999},
      "Deep": {"int": -99999999999},
      "Revenue": {"float": 1e300},
      "Volume": {"float": 0.5},
      "Name": {"string": 5},
      "List": [1],
      "Both": {"int": 1, "float": 2},
      "Half": {"int": 2.5},
      "Other": {"bool": true},
      "Theme": {"string": "snow"}
    })";
  }
  Debug::BeginCapture();
  PlayerPrefs::Open(file);
  std::vector<std::string> log = Debug::CapturedTexts();
  Debug::EndCapture();
  EXPECT_FALSE(fs::exists(file + ".damaged"));
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart"), 57);
  EXPECT_EQ(PlayerPrefs::GetInt("Huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefs::GetInt("Deep"), std::numeric_limits<int>::min());
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Theme"), "snow");
  for (const char* dropped : {"Revenue", "Name", "List", "Both", "Half", "Other"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(dropped)) << dropped;
    bool said = std::any_of(log.begin(), log.end(), [&](const std::string& l) {
      // With position 0, rfind looks only at the start of the line, so this is a starts-with
      // check.
      return l.rfind(std::string("Preference ") + dropped + " dropped: ", 0) == 0;
    });
    EXPECT_TRUE(said) << dropped;
  }
  // the checked values are written back, so the next start reads a clean file
  Frames(1);
  PlayerPrefs::Close();
  Debug::BeginCapture();
  PlayerPrefs::Open(file);
  EXPECT_TRUE(Debug::CapturedTexts().empty());
  Debug::EndCapture();
  EXPECT_EQ(PlayerPrefs::GetInt("Huge"), std::numeric_limits<int>::max());
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  // a real failing reader: /proc/self/mem answers every read with an I/O error
  fs::create_symlink("/proc/self/mem", file);
  Debug::BeginCapture();
  PlayerPrefs::Open(file);
  EXPECT_EQ(Debug::Captured().size(), 1u);
  Debug::EndCapture();
  EXPECT_FALSE(PlayerPrefs::savingRefused());
  EXPECT_TRUE(fs::is_symlink(file + ".damaged"));  // kept aside, not overwritten
  PlayerPrefs::SetInt("TotalHeart", 3);
  // What was moved aside is the link itself, not its target, so Close can create a new file under
  // the old name.
  PlayerPrefs::Close();
  EXPECT_TRUE(fs::is_symlink(file + ".damaged"));
  EXPECT_TRUE(fs::is_regular_file(file));

  // one that cannot even be moved aside: nothing is written this run
  Debug::BeginCapture();
  // A file under /proc cannot be renamed, so the old content cannot be set aside and the store
  // refuses to save.
  PlayerPrefs::Open("/proc/self/mem");
  ASSERT_EQ(Debug::Captured().size(), 2u);  // the move that failed, and what it means
  EXPECT_NE(Debug::Captured()[1].text.find("saving nothing this run"), std::string::npos);
  Debug::EndCapture();
  EXPECT_TRUE(PlayerPrefs::savingRefused());
  PlayerPrefs::SetInt("TotalHeart", 3);
  Debug::BeginCapture();
  PlayerPrefs::Close();
  EXPECT_TRUE(Debug::Captured().empty());  // not even tried
  Debug::EndCapture();
}

TEST_F(PlayerPrefsTest, AFailedWriteStaysPendingUntilAWriteSucceeds) {
  // a folder that is a file: every write fails, as on a full disk, until it is made a folder again
  const fs::path folder = dir / "blocked";
  { std::ofstream(folder) << "x"; }
  const std::string blockedFile = (folder / "prefs.json").string();
  const auto unblock = [&] {
    fs::remove(folder);
    fs::create_directories(folder);
  };
  // Reopening makes the value come from disk. Close also writes what is pending, so a check of
  // pendingWrite has to come before this call.
  const auto stored = [&] {
    PlayerPrefs::Close();
    PlayerPrefs::Open(blockedFile);
    return PlayerPrefs::GetInt("TotalHeart", -1);
  };

  PlayerPrefs::Open(blockedFile);
  PlayerPrefs::SetInt("TotalHeart", 57);
  Debug::BeginCapture();
  EXPECT_FALSE(PlayerPrefs::Flush());
  EXPECT_TRUE(PlayerPrefs::pendingWrite());
  EXPECT_EQ(Debug::Captured().back().level, LogLevel::Warning);
  const size_t logged = Debug::Captured().size();
  Frames(3);  // the frames right after wait instead of failing and logging again
  EXPECT_EQ(Debug::Captured().size(), logged);
  Debug::EndCapture();

  // the frame loop tries again once the wait is over
  unblock();
  ::usleep(1100 * 1000);
  // The three frames above took almost no real time; the 1.1 s sleep does, and this single frame
  // then makes the retry.
  Frames(1);
  EXPECT_FALSE(PlayerPrefs::pendingWrite());
  EXPECT_EQ(stored(), 57);

  // quitting writes at once, whatever the wait
  fs::remove_all(folder);
  { std::ofstream(folder) << "x"; }
  PlayerPrefs::SetInt("TotalHeart", 58);
  Debug::BeginCapture();
  // No sleep follows this failure: the Close inside stored() has to write without waiting.
  EXPECT_FALSE(PlayerPrefs::Save());
  Debug::EndCapture();
  unblock();
  EXPECT_EQ(stored(), 58);
}

TEST_F(PlayerPrefsTest, NonFiniteFloatNeverCostsTheOtherValues) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("TotalHeart", 57);
  PlayerPrefs::SetFloat("Volume", 0.5f);
  Debug::BeginCapture();
  // JSON has no form for infinity or NaN, so they must not reach the file. Each of the three sets
  // is refused with one log line, and the earlier 0.5 stays.
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
    PlayerPrefs::SetFloat("Volume", bad);
  EXPECT_EQ(Debug::Captured().size(), 3u);
  Debug::EndCapture();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  EXPECT_FALSE(fs::exists(file + ".damaged"));
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart"), 57);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
}

}  // namespace

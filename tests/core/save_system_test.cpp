/*
 * Tests the profile file under hard conditions: a process killed while saving, a file that can be
 * neither read nor moved, and a reader written in another language. Each test works in a private
 * data folder, which SaveSystem::FilePath() follows, and looks at both the loaded result and what
 * is left on disk.
 */
#include "core/save_system.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/user_data.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SaveSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("save_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Application::SetDataDir(dir.string());
  }
  void TearDown() override {
    Application::SetDataDir("");
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
};

// The child saves without pause and the parent kills it a little later each round, from 2 ms up to
// 17.3 ms, so the kill lands at different points of a save.
TEST_F(SaveSystemTest, KillDuringSavesNeverLeavesAnUnreadableProfile) {
  for (int round = 0; round < 10; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Debug::SetEcho(false);
      UserData u;
      // The loop has no exit, so the child never returns into the test framework or runs the
      // fixture's TearDown on the shared folder.
      for (int i = 0;; ++i) {
        u.countDoneCapture = i;
        // The list length cycles from 1 to 40 entries, so successive files differ in size and a
        // mix of an old and a new one would not parse as a whole profile.
        u.listCharPriority.assign(static_cast<size_t>(1 + i % 40), i);
        u.saveData();
      }
    }
    ::usleep(2000 + round * 1700);
    ::kill(pid, SIGKILL);
    // The wait must come before the file is looked at: until the child is gone, a save could still
    // be landing.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!fs::exists(SaveSystem::FilePath())) continue;  // killed before the first rename
    auto loaded = SaveSystem::loadPlayer();
    ASSERT_TRUE(loaded.has_value()) << "round " << round;
    EXPECT_FALSE(fs::exists(SaveSystem::FilePath() + ".damaged"));
  }
}

TEST_F(SaveSystemTest, AProfileThatCanNeitherBeReadNorMovedIsNeverWrittenOver) {
  // unreadable: a real failing reader; unmovable: a folder whose entries cannot be renamed
  fs::create_directories(dir);
  fs::create_symlink("/proc/self/mem", SaveSystem::FilePath());
  std::string lock = "chattr +i '" + dir.string() + "' 2>/dev/null";
  // Setting the flag needs special rights and a file system that knows it, so the test is skipped
  // where the command fails.
  if (std::system(lock.c_str()) != 0) GTEST_SKIP() << "this file system cannot make a folder immutable";
  Debug::BeginCapture();
  EXPECT_FALSE(SaveSystem::loadPlayer().has_value());
  UserData u;
  EXPECT_FALSE(SaveSystem::savePlayer(u.ToPlayerData()));
  // The refusal has to last, not just hit the first save. The log checks below also require that
  // two refused saves add a single line.
  EXPECT_FALSE(SaveSystem::savePlayer(u.ToPlayerData()));
  auto log = Debug::CapturedTexts();
  Debug::EndCapture();
  // The folder must be unlocked before TearDown can delete it. Keep ASSERT checks out of the lines
  // between locking and here, as one would return early and leave it locked.
  std::system(("chattr -i '" + dir.string() + "'").c_str());
  EXPECT_TRUE(fs::is_symlink(SaveSystem::FilePath()));
  // Without two entries, log.size() - 2 would wrap around to a huge index.
  ASSERT_GE(log.size(), 2u);
  EXPECT_NE(
      log[log.size() - 2].find("it cannot be moved aside, so this run starts from defaults and saves no "
                               "profile"),
      std::string::npos);
  EXPECT_EQ(log.back(), "Profile not saved this run: " + SaveSystem::FilePath() + " is kept as it was");
}

// The file is parsed by a separate Python script, so an error shared by the game's own writer and
// reader cannot hide. Its output goes to a file to be shown when a check fails.
TEST_F(SaveSystemTest, AnIndependentReaderSeesOnePlayerDataWithFortyMembers) {
  UserData u;
  u.listCharHomeLock = {-17, 18};
  u.saveData();
  std::string cmd = std::string("python3 ") + SALON_SOURCE_DIR + "/tests/tools/nrbf_inspect.py '" +
                    SaveSystem::FilePath() + "' --expect-class PlayerData --expect-members 40 > '" +
                    (dir / "inspect.txt").string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  auto out = ReadFileBytes((dir / "inspect.txt").string());
  std::string text(out ? std::string(out->begin(), out->end()) : "");
  ASSERT_EQ(rc, 0) << text;
  EXPECT_NE(text.find("onSound                Boolean   True"), std::string::npos) << text;
  EXPECT_NE(text.find("listCharHomeLock       Int32[]   [-17, 18]"), std::string::npos) << text;
  EXPECT_NE(text.find("isNewXoan1             Boolean[] [False]"), std::string::npos) << text;
}

}  // namespace

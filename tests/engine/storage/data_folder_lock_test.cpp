/*
 * Checks that a data folder has one holder at a time and that leftovers of unfinished writes are
 * swept away. The lock lasts as long as the object Acquire returns; a null result comes with a
 * reason naming the holder's process. One test holds the folder while it starts the real game on
 * it, then lets go and starts the game again.
 */
#include "engine/storage/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StorageDataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("folder_lock_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Runs the real game on the folder for a few frames; its exit code, and what it printed in *out.
  int RunGame(std::string* out) {
    // 2>&1 joins the error stream to the output, since popen reads only the latter.
    std::string cmd =
        std::string(SALON_BINARY) + " --headless --frames 3 --offline --data-dir '" + dir.string() + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[512];
    while (p && std::fgets(buf, sizeof buf, p)) *out += buf;
    // pclose returns a wait status, not an exit code. A game that could not be run through the
    // pipe or was ended by a signal gives -1, which no normal exit code equals.
    int status = p ? ::pclose(p) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir;
};

TEST_F(StorageDataFolderLockTest, OneHolderAtATimeAndTheSecondIsToldWho) {
  std::string why;
  auto first = DataFolderLock::Acquire(dir.string(), &why);
  ASSERT_NE(first, nullptr) << why;
  // The lock is refused even to the process that holds it, so the id in the message is the test's
  // own.
  EXPECT_EQ(DataFolderLock::Acquire(dir.string(), &why), nullptr);
  EXPECT_EQ(why, "the data folder " + dir.string() + " is in use by another running game (process " +
                     std::to_string(::getpid()) + ")");
  first.reset();
  EXPECT_NE(DataFolderLock::Acquire(dir.string(), &why), nullptr);
}

TEST_F(StorageDataFolderLockTest, ASecondGameOnAFolderInUseStopsAndTouchesNothing) {
  { std::ofstream(dir / "prefs.json") << R"({"TotalHeart": {"int": 57}})"; }
  std::string why;
  auto held = DataFolderLock::Acquire(dir.string(), &why);
  ASSERT_NE(held, nullptr) << why;
  std::string out;
  // Exit code 3 is how the game reports a folder in use.
  EXPECT_EQ(RunGame(&out), 3) << out;
  EXPECT_NE(
      out.find("is in use by another running game (process " + std::to_string(::getpid()) + "); stopping"),
      std::string::npos)
      << out;
  // The refused start must not leave even a log file in a folder that belongs to the other game.
  EXPECT_FALSE(fs::exists(dir / "log.txt"));
  EXPECT_FALSE(fs::exists(dir / "player.data"));

  held.reset();  // the first one quit: a start works again, and finds the hearts
  out.clear();
  EXPECT_EQ(RunGame(&out), 0) << out;
  auto prefs = ReadFileBytes((dir / "prefs.json").string());
  ASSERT_TRUE(prefs);
  EXPECT_NE(std::string(prefs->begin(), prefs->end()).find("\"TotalHeart\""), std::string::npos);
}

TEST_F(StorageDataFolderLockTest, TemporariesOfUnfinishedWritesAreRemoved) {
  // Only a ".tmp-" ending with numbers marks an unfinished write; "notes.tmp" lacks it and must
  // stay.
  for (const char* name : {"prefs.json.tmp-123-4", "player.data.tmp-9-1", "prefs.json", "notes.tmp"})
    std::ofstream(dir / name) << "x";
  RemoveStaleTemporaries(dir.string());
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"notes.tmp", "prefs.json"}));
}

}  // namespace

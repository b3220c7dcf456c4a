/*
 * Checks that a file is replaced as a whole even with two processes writing it, and that damaged
 * files are set aside under names of their own. The tests work in a temporary folder named after
 * the process id, emptied in SetUp and removed in TearDown.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/debug_log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StorageAtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("atomic_file_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "data.json").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string Text(const std::string& p) {
    // A missing file reads as "(none)", so a comparison fails with readable text and an empty
    // optional is not dereferenced.
    auto b = ReadFileBytes(p);
    return b ? std::string(b->begin(), b->end()) : "(none)";
  }
  fs::path dir;
  std::string path;
};

TEST_F(StorageAtomicFileTest, TwoProcessesWritingOneFileNeverFailOrMix) {
  // each writer's content is one of two whole texts; a shared temporary name made writes fail or mix
  const std::string a(4096, 'a'), b(4096, 'b');
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Debug::SetEcho(false);
    // A failed expectation in the child would not reach the parent's results, so failures are
    // counted and handed back through the exit code. _exit skips the exit handlers and buffers
    // copied from the parent.
    int failed = 0;
    for (int i = 0; i < 300; ++i) failed += WriteFileAtomic(path, b) ? 0 : 1;
    ::_exit(failed == 0 ? 0 : 1);
  }
  int failed = 0;
  for (int i = 0; i < 300; ++i) {
    failed += WriteFileAtomic(path, a) ? 0 : 1;
    std::string now = Text(path);
    ASSERT_TRUE(now == a || now == b) << "mixed content after write " << i;
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
  // nothing but the file itself is left behind
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"data.json"});
}

TEST_F(StorageAtomicFileTest, DamagedCopiesAreNumberedAndNeverReplaced) {
  for (std::string text : {"first", "second", "third"}) {
    // KeepAsDamaged moves the file away, so each round has to write it anew. The first copy gets
    // no number and the next ones count from 2.
    ASSERT_TRUE(WriteFileAtomic(path, text));
    ASSERT_TRUE(KeepAsDamaged(path).has_value());
  }
  EXPECT_EQ(Text(path + ".damaged"), "first");
  EXPECT_EQ(Text(path + ".damaged.2"), "second");
  EXPECT_EQ(Text(path + ".damaged.3"), "third");
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace

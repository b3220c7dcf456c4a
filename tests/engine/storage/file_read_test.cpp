/*
 * Checks how ReadWholeFile sorts the ways a read can end: the whole text, missing, unreadable or
 * over the byte cap. Ordinary files, a FIFO, a device and /proc entries produce these outcomes for
 * real. The fixture gives each test an empty folder, and Write puts a file in it and hands back
 * the path to read. A reader that blocked or never stopped would hang the run instead of failing
 * an expectation.
 */
#include "engine/storage/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FileReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder, and
    // remove_all then clears leftovers of an earlier process that had the same id.
    dir = fs::temp_directory_path() / ("file_read_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  fs::path dir;
};

TEST_F(FileReadTest, TellsMissingFromCannotReadAndNeverBlocks) {
  struct Case {
    const char* what;
    std::function<std::string()> make;
    std::size_t cap;
    FileReadStatus status;
    const char* why;
  };
  const Case cases[] = {
      {"a file", [&] { return Write("a.json", "{\"x\":1}"); }, 100, FileReadStatus::Ok, ""},
      {"an empty file", [&] { return Write("e.json", ""); }, 100, FileReadStatus::Ok, ""},
      {"a file at the cap", [&] { return Write("c.json", std::string(100, 'x')); }, 100, FileReadStatus::Ok,
       ""},
      {"nothing", [&] { return (dir / "none.json").string(); }, 100, FileReadStatus::Missing,
       "does not exist"},
      {"a missing folder", [&] { return (dir / "no" / "none.json").string(); }, 100, FileReadStatus::Missing,
       ""},
      {"a directory",
       [&] {
         fs::create_directories(dir / "d.json");
         return (dir / "d.json").string();
       },
       100, FileReadStatus::Unreadable, "is a directory"},
      {"a FIFO with no writer",
       [&] {
         // Opening a FIFO for reading normally waits for a writer, and none comes here, so a plain
         // blocking open would hang on this case.
         std::string p = (dir / "f.json").string();
         ::mkfifo(p.c_str(), 0644);
         return p;
       },
       100, FileReadStatus::Unreadable, "is a pipe"},
      {"an endless device", [] { return std::string("/dev/zero"); }, 100, FileReadStatus::Unreadable,
       "is a device"},
      // a regular file of size 0 whose read fails: a real I/O error without any fake
      {"a failing reader", [] { return std::string("/proc/self/mem"); }, 100, FileReadStatus::Unreadable,
       "error"},
      {"a file over the cap", [&] { return Write("big.json", std::string(101, 'x')); }, 100,
       FileReadStatus::TooLarge, "larger than 100 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileRead r = ReadWholeFile(c.make(), c.cap);
    EXPECT_EQ(r.status, c.status);
    // An empty why is found at position 0 of any string, so those cases leave the message
    // unchecked.
    EXPECT_NE(r.why.find(c.why), std::string::npos) << r.why;
    EXPECT_EQ(r.damaged(), c.status == FileReadStatus::Unreadable || c.status == FileReadStatus::TooLarge);
  }
}

TEST_F(FileReadTest, ReadsTheWholeFileAndAFileWithNoSizeUpToTheCap) {
  std::string big(300000, 'a');
  // A different last byte makes a repeated or misplaced tail visible, which 300000 equal letters
  // would hide.
  big[299999] = 'z';
  FileRead r = ReadWholeFile(Write("big", big), 1 << 20);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.text(), big);
  // files under /proc report size 0 and are read to their end, still capped
  FileRead self = ReadWholeFile("/proc/self/status", 1 << 20);
  ASSERT_TRUE(self.ok());
  EXPECT_NE(self.text().find("Name:"), std::string::npos);
  EXPECT_EQ(ReadWholeFile("/proc/self/status", 10).status, FileReadStatus::TooLarge);
}

TEST_F(FileReadTest, NoPermissionIsCannotRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  std::string p = Write("locked.json", "{}");
  fs::permissions(p, fs::perms::none);
  FileRead r = ReadWholeFile(p, 100);
  EXPECT_EQ(r.status, FileReadStatus::Unreadable);
  EXPECT_TRUE(r.damaged());
}

}  // namespace

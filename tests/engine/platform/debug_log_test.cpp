#include "engine/platform/debug_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(DebugLogTest, TheLogFileIsRotatedAtItsLimitKeepingOneOlderCopy) {
  fs::path dir = fs::temp_directory_path() / ("debug_log_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string log = (dir / "log.txt").string();
  {
    std::ofstream big(log);
    big << std::string(Debug::kLogFileMaxBytes, 'o') << "\n";
  }
  std::ofstream(log + ".1") << "oldest\n";
  Debug::SetEcho(false);
  // a start on a log over the limit begins a new file; the one before becomes the older copy
  Debug::SetLogFile(log);
  Debug::Log("first line of this run");
  EXPECT_EQ(fs::file_size(log + ".1"), static_cast<std::uintmax_t>(Debug::kLogFileMaxBytes) + 1);
  EXPECT_LT(fs::file_size(log), 100u);
  // a run that writes past the limit rotates as it goes
  const std::string line(999, 'x');
  for (int i = 0; i < 3000; ++i) Debug::Log(line);  // 3 MB
  Debug::Log("last line");
  Debug::SetLogFile("");
  Debug::SetEcho(true);
  EXPECT_LE(fs::file_size(log), static_cast<std::uintmax_t>(Debug::kLogFileMaxBytes));
  EXPECT_LE(fs::file_size(log + ".1"), static_cast<std::uintmax_t>(Debug::kLogFileMaxBytes) + 1000);
  EXPECT_GE(fs::file_size(log + ".1"), static_cast<std::uintmax_t>(Debug::kLogFileMaxBytes));
  std::ifstream in(log);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("last line"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);  // no third copy
  fs::remove_all(dir);
}

}  // namespace

/*
 * Points the resource root at a temporary folder and checks that a small text asset loads while an
 * oversized file, a named pipe and a link to a device are refused. Each refusal is judged by the
 * last captured log line, so capture starts before the loads. Root, echo, cache and folder are
 * shared with the rest of the process or the disk, so they are dealt with at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/debug_log.h"
#include "engine/resources/resource_cache.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/storage/file_read.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(TextAssetLimitsTest, OnlyRegularFilesUnderTheCapAreLoaded) {
  fs::path dir = fs::temp_directory_path() / ("text_asset_limits_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Json");
  std::ofstream(dir / "Json" / "Small.json") << "[1]";
  std::ofstream(dir / "Json" / "Huge.json") << "[";
  // One byte past the cap is the smallest size that must be refused.
  fs::resize_file(dir / "Json" / "Huge.json", kAssetJsonMaxBytes + 1);
  ::mkfifo((dir / "Json" / "Pipe.json").c_str(), 0644);
  // A blocking open of the pipe would wait for a writer that never comes, and /dev/zero has no
  // end.
  fs::create_symlink("/dev/zero", dir / "Json" / "Zero.json");
  const std::string saved = Resources::root();
  Resources::SetRoot(dir.string());
  Debug::SetEcho(false);
  Debug::BeginCapture();
  ASSERT_TRUE(Resources::Load<TextAsset>("Json/Small"));
  EXPECT_EQ(Resources::Load<TextAsset>("Json/Small")->text, "[1]");
  struct Case {
    const char* path;
    const char* why;
  };
  for (Case c :
       {Case{"Json/Huge", "is larger than 4194304 bytes"}, Case{"Json/Pipe", "Resource not found: Json/Pipe"},
        Case{"Json/Zero", "Resource not found: Json/Zero"}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Resources::Load<TextAsset>(c.path), nullptr);
    auto lines = Debug::CapturedTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(c.why), std::string::npos) << lines.back();
  }
  Debug::EndCapture();
  Debug::SetEcho(true);
  Resources::SetRoot(saved);
  ResourceCache::ClearAll();
  fs::remove_all(dir);
}

}  // namespace

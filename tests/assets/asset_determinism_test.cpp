// The asset generator must be deterministic: two runs write the same files,
// byte for byte, so a rebuild never changes the game's assets by itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder that goes away with the test, also when an assertion ends it early.
struct ScratchDir {
  fs::path path = fs::temp_directory_path() / ("salon-assetgen-" + std::to_string(::getpid()));
  ScratchDir() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Relative paths of every regular file under root, sorted; the build's stamp is not the generator's.
std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.insert(fs::relative(e.path(), root).generic_string());
  files.erase(".stamp");
  return files;
}

// Runs the generator into dir the way the build does; returns its exit code and keeps its output in log.
int RunGenerator(const fs::path& dir, const fs::path& log) {
  std::string cmd = std::string("\"") + SALON_ASSETGEN + "\" --out \"" + dir.string() + "\" --font \"" +
                    SALON_FONT_FILE + "\" > \"" + log.string() + "\" 2>&1";
  return std::system(cmd.c_str());
}

// The build's run of the same generator binary is the first of the two.
TEST(AssetDeterminism, TwoRunsWriteTheSameBytes) {
  ScratchDir scratch;
  const fs::path a = SALON_ASSET_DIR, b = scratch.path / "b";
  ASSERT_EQ(RunGenerator(b, scratch.path / "b.log"), 0) << ReadAll(scratch.path / "b.log");

  std::set<std::string> filesA = FilesUnder(a), filesB = FilesUnder(b);
  ASSERT_FALSE(filesA.empty());
  for (const std::string& f : filesA) ASSERT_TRUE(filesB.count(f)) << f << " written by the build's run only";
  for (const std::string& f : filesB) ASSERT_TRUE(filesA.count(f)) << f << " written by the second run only";
  for (const std::string& f : filesA) {
    std::string bytesA = ReadAll(a / f), bytesB = ReadAll(b / f);
    if (bytesA == bytesB) continue;
    std::size_t at = 0;
    while (at < bytesA.size() && at < bytesB.size() && bytesA[at] == bytesB[at]) ++at;
    FAIL() << "first differing file: " << f << " (sizes " << bytesA.size() << " and " << bytesB.size()
           << ", first difference at byte " << at << ")";
  }
}

}  // namespace

// Game code reaches the platform only through the engine: no file outside
// src/engine includes SDL or the JSON library itself, and no engine header
// the game includes (directly or through other engine headers) pulls in
// SDL. No engine header outside an internal/ folder includes the JSON
// library or an internal header, and no game file includes an internal
// header: those are the engine's own. The drawing device and the start-up
// code in main.cpp are the exceptions that open the platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Includes {
  std::vector<std::string> quoted, angled;
};

Includes Read(const fs::path& file) {
  static const std::regex inc(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  Includes out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, inc)) continue;
    (m[1] == "<" ? out.angled : out.quoted).push_back(m[2]);
  }
  return out;
}

bool IsPlatform(const std::string& angled) {
  return angled.starts_with("SDL") || angled.starts_with("SDL2/");
}

bool IsJson(const std::string& angled) {
  return angled.starts_with("nlohmann/");
}

bool IsInternal(const std::string& header) {
  return header.starts_with("engine/") && header.find("/internal/") != std::string::npos;
}

// What a public engine header must not include.
void HeaderLeaks(const std::string& rel, const Includes& inc, std::vector<std::string>& found) {
  for (const std::string& a : inc.angled)
    if (IsJson(a)) found.push_back(rel + " includes <" + a + ">");
  for (const std::string& q : inc.quoted)
    if (IsInternal(q)) found.push_back(rel + " includes the engine-internal " + q);
}

// Each finding: "<game file> sees <header> through <engine header>" or "<file> includes <header>".
std::vector<std::string> PlatformLeaks(const fs::path& src) {
  std::map<std::string, Includes> cache;
  auto includes = [&](const std::string& rel) -> const Includes& {
    auto it = cache.find(rel);
    if (it == cache.end()) it = cache.emplace(rel, Read(src / rel)).first;
    return it->second;
  };
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string rel = fs::relative(entry.path(), src).generic_string();
    if (rel.starts_with("engine/")) {
      if (ext == ".h" && !IsInternal(rel)) HeaderLeaks(rel, includes(rel), found);
      continue;
    }
    for (const std::string& a : includes(rel).angled)
      if (IsPlatform(a) || IsJson(a)) found.push_back(rel + " includes <" + a + ">");
    for (const std::string& q : includes(rel).quoted)
      if (IsInternal(q)) found.push_back(rel + " includes the engine-internal " + q);
    if (rel == "main.cpp") continue;  // start-up opens the device itself
    std::set<std::string> seen;
    std::vector<std::string> todo;
    for (const std::string& q : includes(rel).quoted)
      if (q.starts_with("engine/")) todo.push_back(q);
    while (!todo.empty()) {
      const std::string h = todo.back();
      todo.pop_back();
      if (!seen.insert(h).second || !fs::exists(src / h)) continue;
      for (const std::string& a : includes(h).angled)
        if (IsPlatform(a)) found.push_back(rel + " sees <" + a + "> through " + h);
      for (const std::string& q : includes(h).quoted)
        if (q.starts_with("engine/")) todo.push_back(q);
    }
  }
  return found;
}

std::string Report(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(EngineHeadersTest, GameCodeSeesNeitherSdlNorJsonThroughTheEngine) {
  const std::vector<std::string> leaks = PlatformLeaks(fs::path(SALON_SOURCE_DIR) / "src");
  EXPECT_TRUE(leaks.empty()) << Report(leaks);
}

class EngineHeadersFixtureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("engine_headers_" + std::to_string(::getpid()));
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  fs::path root;
};

TEST_F(EngineHeadersFixtureTest, LeaksAreFoundThroughChainsAndDirectIncludes) {
  Write("engine/render/device.h", "#pragma once\n#include <SDL.h>\n");
  Write("engine/render/sprite.h", "#pragma once\n#include \"engine/render/device.h\"\n");
  Write("engine/storage/internal/json_read.h", "#pragma once\n#include <nlohmann/json.hpp>\n");
  Write("engine/storage/json_read.cpp", "#include \"engine/storage/internal/json_read.h\"\n");
  Write("engine/storage/prefs.h", "#pragma once\n#include <nlohmann/json_fwd.hpp>\n");
  Write("engine/storage/reader.h", "#pragma once\n#include \"engine/storage/internal/json_read.h\"\n");
  Write("engine/scene/node.h", "#pragma once\n#include <vector>\n");
  Write("styling/hair.cpp", "#include \"engine/render/sprite.h\"\n#include \"engine/scene/node.h\"\n");
  Write("core/data.cpp", "#include \"engine/storage/internal/json_read.h\"\n");
  Write("photo/shot.cpp", "#include <SDL_image.h>\n#include \"engine/scene/node.h\"\n");
  Write("home/parse.cpp", "#include <nlohmann/json.hpp>\n#include \"engine/scene/node.h\"\n");
  Write("main.cpp", "#include \"engine/render/device.h\"\n");
  const std::vector<std::string> leaks = PlatformLeaks(root);
  const std::set<std::string> got(leaks.begin(), leaks.end());
  const std::set<std::string> want = {
      "styling/hair.cpp sees <SDL.h> through engine/render/device.h",
      "engine/storage/prefs.h includes <nlohmann/json_fwd.hpp>",
      "engine/storage/reader.h includes the engine-internal engine/storage/internal/json_read.h",
      "core/data.cpp includes the engine-internal engine/storage/internal/json_read.h",
      "photo/shot.cpp includes <SDL_image.h>",
      "home/parse.cpp includes <nlohmann/json.hpp>",
  };
  EXPECT_EQ(got, want) << Report(leaks);
}

}  // namespace

// Game code reaches the platform only through the engine. No file outside
// src/engine includes SDL or the JSON library itself, and no engine header
// outside an internal/ folder includes them or an internal header, so no
// game file can reach them through the engine either. Internal headers are
// the engine's own: no game file includes one, except the start-up code in
// main.cpp, which opens the drawing device. Nor does a public header name a
// platform or JSON type by a forward declaration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// The first platform or JSON type named in code (comments and includes left out), or "".
std::string NamedType(const fs::path& file) {
  static const std::regex named(R"(\b(SDL_[A-Za-z0-9_]+|nlohmann::[A-Za-z0-9_]+))");
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.find("#include") != std::string::npos) continue;  // includes are checked above
    const std::string code = line.substr(0, line.find("//"));
    std::smatch m;
    if (std::regex_search(code, m, named)) return m[1];
  }
  return "";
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

// Each finding: "<file> includes <header>".
std::vector<std::string> PlatformLeaks(const fs::path& src) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string rel = fs::relative(entry.path(), src).generic_string();
    const bool engine = rel.starts_with("engine/");
    if (engine && (ext == ".cpp" || IsInternal(rel))) continue;  // the engine's own files open the platform
    const Includes inc = Read(entry.path());
    for (const std::string& a : inc.angled)
      if (IsPlatform(a) || IsJson(a)) found.push_back(rel + " includes <" + a + ">");
    if (const std::string type = NamedType(entry.path()); !type.empty() && rel != "main.cpp")
      found.push_back(rel + " names " + type);
    if (rel == "main.cpp") continue;  // start-up opens the device itself
    for (const std::string& q : inc.quoted)
      if (IsInternal(q)) found.push_back(rel + " includes the engine-internal " + q);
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

TEST_F(EngineHeadersFixtureTest, LeaksAreFoundInPublicHeadersAndGameFiles) {
  Write("engine/render/internal/device.h", "#pragma once\n#include <SDL.h>\n");
  Write("engine/render/device.cpp", "#include <SDL.h>\n#include \"engine/render/internal/device.h\"\n");
  Write("engine/render/sprite.h", "#pragma once\n#include \"engine/render/internal/device.h\"\n");
  Write("engine/render/window.h", "#pragma once\n#include <SDL2/SDL_video.h>\n");
  Write("engine/storage/prefs.h", "#pragma once\n#include <nlohmann/json_fwd.hpp>\n");
  Write("engine/scene/node.h", "#pragma once\n#include <vector>\n");
  Write("styling/hair.cpp", "#include \"engine/render/sprite.h\"\n#include \"engine/scene/node.h\"\n");
  Write("core/data.cpp", "#include \"engine/render/internal/device.h\"\n");
  Write("photo/shot.cpp", "#include <SDL_image.h>\n#include \"engine/scene/node.h\"\n");
  Write("home/parse.cpp", "#include <nlohmann/json.hpp>\n");
  Write("engine/render/texture.h", "#pragma once\n// drawn through an SDL_Texture\nstruct SDL_Texture;\n");
  Write("engine/render/image.h", "#pragma once\n// uploaded as an SDL_Texture, named only here\n");
  Write("main.cpp", "#include \"engine/render/internal/device.h\"\n");
  const std::vector<std::string> leaks = PlatformLeaks(root);
  const std::set<std::string> got(leaks.begin(), leaks.end());
  const std::set<std::string> want = {
      "engine/render/sprite.h includes the engine-internal engine/render/internal/device.h",
      "engine/render/window.h includes <SDL2/SDL_video.h>",
      "engine/storage/prefs.h includes <nlohmann/json_fwd.hpp>",
      "core/data.cpp includes the engine-internal engine/render/internal/device.h",
      "photo/shot.cpp includes <SDL_image.h>",
      "home/parse.cpp includes <nlohmann/json.hpp>",
      "engine/render/texture.h names SDL_Texture",
  };
  EXPECT_EQ(got, want) << Report(leaks);
}

}  // namespace

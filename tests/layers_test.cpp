// The include layers of src/: every #include is checked against the table in
// src/layers.txt (which the build also turns into one target per folder),
// and no header may end up including itself through others.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The parsed table. Every unit has a row in allow, even an empty one, which lets ForbiddenIncludes
// use at() without a check.
struct Layers {
  std::vector<std::string> units;                      // longest first
  std::map<std::string, std::set<std::string>> allow;  // unit -> folders it may include
};

Layers ParseLayers(const std::string& text) {
  Layers layers;
  std::map<std::string, std::vector<std::string>> raw;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string unit = line.substr(0, colon);
    layers.units.push_back(unit);
    layers.allow[unit];  // a folder that may include nothing else still has a row
    std::istringstream deps(line.substr(colon + 1));
    for (std::string d; deps >> d;) raw[unit].push_back(d);
  }
  for (const auto& [unit, deps] : raw)
    for (const std::string& d : deps) {
      if (d.size() > 3 && d.ends_with("/**")) {
        const std::string base = d.substr(0, d.size() - 3);
        for (const std::string& u : layers.units)
          if (u == base || u.starts_with(base + "/")) layers.allow[unit].insert(u);
      } else {
        layers.allow[unit].insert(d);
      }
    }
  // UnitOf returns the first match, so engine/platform/services must come before engine/platform,
  // and that before engine; otherwise a nested file would be judged by its parent's row.
  std::sort(layers.units.begin(), layers.units.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return layers;
}

// The unit holding `path` (relative to the source root); empty for files outside every unit (the program).
std::string UnitOf(const Layers& layers, const std::string& path) {
  for (const std::string& u : layers.units)
    if (path.starts_with(u + "/")) return u;
  return "";
}

struct Tree {
  std::map<std::string, std::vector<std::string>> includes;  // file -> project files it includes
};

// Collects the quoted includes of each .h and .cpp file as text, without preprocessing. Include
// paths are looked up from the root, not from the including file's folder, and one that does not
// exist there is left out, which drops outside libraries.
Tree ReadTree(const fs::path& root) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    // Creates the entry even when the file includes nothing.
    auto& list = tree.includes[rel];
    std::ifstream in(entry.path());
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, kInclude) && fs::exists(root / m[1].str())) list.push_back(m[1].str());
  }
  return tree;
}

std::vector<std::string> ForbiddenIncludes(const Layers& layers, const Tree& tree) {
  std::vector<std::string> found;
  for (const auto& [file, incs] : tree.includes) {
    const std::string from = UnitOf(layers, file);
    if (from.empty()) continue;
    for (const std::string& inc : incs) {
      const std::string to = UnitOf(layers, inc);
      // An include of a file outside every unit gives an empty `to`, which no row contains, so it
      // is reported. The other direction is free: files outside the units were skipped above.
      if (to == from || layers.allow.at(from).count(to)) continue;
      found.push_back(file + " includes " + inc + " (" + from + " may not include " +
                      (to.empty() ? std::string("files outside the folders") : to) + ")");
    }
  }
  return found;
}

// One include loop, as "a -> b -> a", or empty.
std::string FindLoop(const std::map<std::string, std::vector<std::string>>& graph) {
  // A depth-first walk. Meeting a node that is still on the path closes a loop; a node marked done
  // leads to none and is not walked again, so shared headers cost nothing extra. Reading a missing
  // key yields 0, meaning not visited.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::string loop;
  std::function<bool(const std::string&)> visit = [&](const std::string& n) {
    state[n] = 1;
    path.push_back(n);
    auto it = graph.find(n);
    if (it != graph.end())
      for (const std::string& next : it->second) {
        if (state[next] == 1) {
          // Only the part of the path from the repeated node belongs to the loop: with path x, a,
          // b and next a, the result is "a -> b -> a", without x.
          for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p) loop += *p + " -> ";
          loop += next;
          return true;
        }
        if (state[next] == 0 && visit(next)) return true;
      }
    path.pop_back();
    state[n] = 2;
    return false;
  };
  // Runs over graph rather than state, since visit adds keys to state. Starting from every node
  // also reaches parts that are not connected.
  for (const auto& [n, _] : graph)
    if (state[n] == 0 && visit(n)) break;
  return loop;
}

// Lifts file includes to unit level. Includes inside one unit are dropped, as they would show up
// as a folder looping to itself; repeated edges do no harm to FindLoop.
std::map<std::string, std::vector<std::string>> FolderGraph(const Layers& layers, const Tree& tree) {
  std::map<std::string, std::vector<std::string>> g;
  for (const auto& [file, incs] : tree.includes)
    for (const std::string& inc : incs) {
      const std::string a = UnitOf(layers, file), b = UnitOf(layers, inc);
      if (!a.empty() && !b.empty() && a != b) g[a].push_back(b);
    }
  return g;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const fs::path kSource = fs::path(SALON_SOURCE_DIR) / "src";

}  // namespace

TEST(LayersTest, EveryIncludeOfTheTreeIsAllowed) {
  const Layers layers = ParseLayers(ReadFile(kSource / "layers.txt"));
  // ReadFile returns an empty string for a file it cannot open. With no units every source file
  // would be skipped and the check below would pass on nothing.
  ASSERT_FALSE(layers.units.empty());
  std::vector<std::string> bad = ForbiddenIncludes(layers, ReadTree(kSource));
  std::ostringstream report;
  for (const std::string& b : bad) report << b << "\n";
  EXPECT_TRUE(bad.empty()) << report.str();
}

TEST(LayersTest, NoIncludeLoopBetweenFilesOrFolders) {
  const Layers layers = ParseLayers(ReadFile(kSource / "layers.txt"));
  const Tree tree = ReadTree(kSource);
  EXPECT_EQ(FindLoop(tree.includes), "");
  EXPECT_EQ(FindLoop(FolderGraph(layers, tree)), "");
  std::map<std::string, std::vector<std::string>> table;
  for (const auto& [unit, deps] : layers.allow) table[unit].assign(deps.begin(), deps.end());
  EXPECT_EQ(FindLoop(table), "") << "the table itself lets two folders include each other";
}

// A small tree under the real table: each case adds one include to it and names what the check must say.
class LayersFixtureTest : public ::testing::Test {
 protected:
  // The folder name holds the test's name, so the fixture's tests do not share a tree, and
  // leftovers of an earlier run are removed first. The files are empty but must exist, because
  // ReadTree ignores includes of missing files.
  void SetUp() override {
    _root = fs::temp_directory_path() /
            ("layers_fixture_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_root);
    for (const char* f :
         {"engine/scene/node.h", "engine/platform/debug_log.h", "engine/platform/services/ads.h",
          "core/user_data.h", "services/rewarded.h", "kit/popup.h", "styling/hair.h", "picker/page_swiper.h",
          "gameplay/game_controller.h", "home/home_ui.h", "app/game_manager.h", "main.cpp"})
      Write(f, "");
    _layers = ParseLayers(ReadFile(kSource / "layers.txt"));
  }
  void TearDown() override { fs::remove_all(_root); }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((_root / file).parent_path());
    // The temporary stream replaces the old content and closes at the end of the statement, so
    // ReadTree sees the new text.
    std::ofstream(_root / file) << text;
  }
  fs::path _root;
  Layers _layers;
};

TEST_F(LayersFixtureTest, ForbiddenIncludesAreReportedAndAllowedOnesPass) {
  struct Case {
    const char* file;
    const char* include;
    const char* report;  // empty when the include is allowed
  };
  const Case cases[] = {
      {"engine/scene/node.h", "core/user_data.h", "engine may not include core"},
      {"engine/scene/node.h", "engine/platform/services/ads.h",
       "engine may not include engine/platform/services"},
      {"engine/platform/debug_log.h", "engine/scene/node.h", "engine/platform may not include engine"},
      {"services/rewarded.h", "core/user_data.h", "services may not include core"},
      {"kit/popup.h", "app/game_manager.h", "kit may not include app"},
      {"styling/hair.h", "gameplay/game_controller.h", "styling may not include gameplay"},
      {"home/home_ui.h", "app/game_manager.h", "home may not include app"},
      {"home/home_ui.h", "styling/hair.h", "home may not include styling"},
      {"gameplay/game_controller.h", "home/home_ui.h", "gameplay may not include home"},
      {"core/user_data.h", "services/rewarded.h", ""},
      {"gameplay/game_controller.h", "picker/page_swiper.h", ""},
      {"engine/platform/services/ads.h", "engine/platform/debug_log.h", ""},
      {"main.cpp", "app/game_manager.h", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.include);
    Write(c.file, std::string("#include \"") + c.include + "\"\n");
    const std::vector<std::string> bad = ForbiddenIncludes(_layers, ReadTree(_root));
    if (*c.report) {
      // Must stop the test on failure, since the next line reads bad[0].
      ASSERT_EQ(bad.size(), 1u);
      EXPECT_NE(bad[0].find(c.report), std::string::npos) << bad[0];
    } else {
      // The message is evaluated only when the check fails, and then bad has a first element.
      EXPECT_TRUE(bad.empty()) << bad[0];
    }
    // Emptied again so that this include does not count in the next case.
    Write(c.file, "");
  }
}

TEST_F(LayersFixtureTest, AnIncludeLoopIsFoundWithinAFolder) {
  Write("kit/popup.h", "#include \"kit/toast.h\"\n");
  Write("kit/toast.h", "#pragma once\n#include \"kit/popup.h\"\n");
  EXPECT_EQ(FindLoop(ReadTree(_root).includes), "kit/popup.h -> kit/toast.h -> kit/popup.h");
}

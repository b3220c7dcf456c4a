#include "engine/resources/resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/debug_log.h"
#include "engine/resources/text_asset.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("res_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Json");
    std::ofstream(dir / "Json" / "Table.json") << "[1,2]";
    Resources::SetRoot(dir.string());
  }
  void TearDown() override {
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
};

TEST_F(ResourcesTest, LoadsByPathAndMissingPathsGiveNothingWithOneLogLine) {
  auto t = Resources::Load<TextAsset>("Json/Table");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->text, "[1,2]");
  Debug::BeginCapture();
  for (const char* bad : {"Json/Nope", "../etc/passwd", "/etc/passwd", ""}) {
    EXPECT_EQ(Resources::Load<TextAsset>(bad), nullptr) << bad;
  }
  EXPECT_EQ(Resources::Load<TextAsset>("Json/Nope"), nullptr);  // cached miss: no second line
  auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Resource not found: Json/Nope", "Resource not found: ../etc/passwd",
                                      "Resource not found: /etc/passwd", "Resource not found: "}));
}

}  // namespace

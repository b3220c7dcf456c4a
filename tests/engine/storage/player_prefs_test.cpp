#include "engine/storage/player_prefs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/platform/debug_log.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("prefs_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.json").string();
  }
  void TearDown() override {
    PlayerPrefs::Close();
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
  std::string file;
};

TEST_F(PlayerPrefsTest, ValuesAndDefaultsSurviveARestart) {
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart", 7), 7);
  PlayerPrefs::SetInt("TotalHeart", 57);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  PlayerPrefs::SetString("Theme", "snow \"quoted\"");
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart"), 57);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("Theme"), "snow \"quoted\"");
  EXPECT_EQ(PlayerPrefs::GetInt("Theme", -1), -1);  // another type reads as the default
  PlayerPrefs::DeleteKey("TotalHeart");
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalHeart"));
  EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAndDefaultsAreRead) {
  { std::ofstream(file) << "{\"TotalHeart\": {\"int\": 5"; }
  Debug::BeginCapture();
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart", 3), 3);
  EXPECT_TRUE(fs::exists(file + ".damaged"));
  ASSERT_EQ(Debug::Captured().size(), 1u);
  EXPECT_EQ(Debug::Captured()[0].level, LogLevel::Error);
  Debug::EndCapture();
  PlayerPrefs::SetInt("TotalHeart", 9);  // the store keeps working
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart"), 9);
}

TEST_F(PlayerPrefsTest, KillDuringWritesNeverLeavesAnUnreadableFile) {
  for (int round = 0; round < 12; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Debug::SetEcho(false);
      PlayerPrefs::Open(file);
      for (int i = 0;; ++i) {
        PlayerPrefs::SetInt("Counter", i);
        PlayerPrefs::SetString("Padding" + std::to_string(i % 50), std::string(200, 'x'));
      }
    }
    ::usleep(3000 + round * 1500);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Debug::BeginCapture();
    PlayerPrefs::Open(file);
    EXPECT_TRUE(Debug::Captured().empty()) << "round " << round << ": " << Debug::Captured()[0].text;
    Debug::EndCapture();
    EXPECT_FALSE(fs::exists(file + ".damaged"));
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsTest, NonFiniteFloatNeverCostsTheOtherValues) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("TotalHeart", 57);
  PlayerPrefs::SetFloat("Volume", 0.5f);
  Debug::BeginCapture();
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
    PlayerPrefs::SetFloat("Volume", bad);
  EXPECT_EQ(Debug::Captured().size(), 3u);
  Debug::EndCapture();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  EXPECT_FALSE(fs::exists(file + ".damaged"));
  EXPECT_EQ(PlayerPrefs::GetInt("TotalHeart"), 57);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
}

}  // namespace

// A document nested 100,000 levels deep, through every parser of JSON that
// comes from outside or from disk: each refuses it with a log line and
// gives its neutral value, and nothing overflows the stack on the way.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/platform/services/desktop_consent_service.h"
#include "engine/platform/services/desktop_remote_config_service.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"
#include "home/portrait_builder.h"
#include "kit/audio_manager.h"
#include "services/cv_remote_config.h"
#include "styling/customer_builder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Far above the 64 levels the parsers name in their messages, and deep enough that a parser
// calling itself once per level could run out of stack.
constexpr int kLevels = 100000;

// Gives each test an empty folder of its own for the parsers that read from disk, named by process
// id so that parallel runs stay apart.
class DeepJsonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("deep_json_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Debug::SetEcho(false);
  }
  void TearDown() override {
    // Preferences are closed while their folder still exists, so nothing holds or writes the file
    // once it is removed.
    PlayerPrefs::Close();
    Debug::EndCapture();
    Debug::SetEcho(true);
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  // The stream is a temporary that closes at the end of its statement, so the text is fully on
  // disk before the path is handed to a parser.
  std::string File(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  bool Logged(const std::string& text) {
    for (const auto& l : Debug::CapturedTexts())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  fs::path dir;
};

// Two things are asked of each parser: the neutral value and a log line with the reason. Checking
// the value alone would not show that the refusal was reported.
TEST_F(DeepJsonTest, EveryParserRefusesADocumentNestedTooDeep) {
  // Both documents are well formed, so depth is the only ground for refusing them. With two levels
  // they would read [[]] and {"a":{"a":1}}.
  const std::string arrays = std::string(kLevels, '[') + std::string(kLevels, ']');
  std::string objects;
  for (int i = 0; i < kLevels; ++i) objects += "{\"a\":";
  objects += "1" + std::string(kLevels, '}');

  // each parser: feeds the text, says whether the neutral value came back
  struct Parser {
    const char* what;
    std::function<bool(const std::string&)> refuses;
    const char* logged;  // the log line shows this
  };
  const Parser parsers[] = {
      {"remote configuration answer",
       [](const std::string& t) {
         std::string why;
         bool refused = !DesktopRemoteConfigService::ParseServed(t, &why);
         Debug::LogWarning("answer " + why);  // the fetch logs the reason
         return refused;
       },
       "nests deeper than 64 levels"},
      {"remote configuration kept values",
       [&](const std::string& t) {
         RemoteConfigServiceConfig c;
         c.storePath = File("active.json", t);
         DesktopRemoteConfigService s(c);
         // "a" is the outermost key of the object document, so an empty value shows that none of
         // it was kept.
         return s.GetValue("a").StringValue().empty();
       },
       "nests deeper than 64 levels"},
      {"remote configuration declarations",
       [](const std::string& t) { return CorvaneSDK::CV_RemoteConfig::Parse(t, "deep") == nullptr; },
       "nests deeper than 64 levels"},
      {"consent answer",
       [&](const std::string& t) {
         DesktopConsentConfig c;
         c.storePath = File("consent.json", t);
         DesktopConsentService s(c);
         // The service reads its stored answer while it is being built. No value is compared here,
         // so the log line checked below is what proves the refusal.
         return true;
       },
       "nests deeper than 64 levels"},
      {"preference file",
       [&](const std::string& t) {
         PlayerPrefs::Open(File("prefs.json", t));
         // The fallback -1 comes back only if the file supplied no number for "a".
         return PlayerPrefs::GetInt("a", -1) == -1;
       },
       "is damaged"},
      {"build settings",
       [&](const std::string& t) {
         // Build settings are shared by the whole program, so the neutral outcome is that nothing
         // changed: they are captured as JSON before the load and compared after it.
         nlohmann::json saved = BuildSettingsJson();
         BuildSettings::Load(File("settings.json", t));
         bool unchanged = BuildSettingsJson() == saved;
         return unchanged;
       },
       "nests deeper than 64 levels"},
      {"sound table",
       [](const std::string& t) { return AudioManager::ParseSoundTable(t, "Sounds/SoundTable").empty(); },
       "nests deeper than 64 levels"},
      {"customer card",
       [](const std::string& t) { return ParseCustomerLook(t, 0, "Character/Character 1").name.empty(); },
       "nests deeper than 64 levels"},
      {"customer builder",
       [](const std::string& t) { return BuildCustomerFromText(t, "deep", nullptr) == nullptr; },
       "nests deeper than 64 levels"},
  };
  // The cast gives both list entries the same pointer type, which the braces need because `arrays`
  // is const and `objects` is not.
  for (const std::string* doc : {&arrays, static_cast<const std::string*>(&objects)}) {
    for (const auto& p : parsers) {
      SCOPED_TRACE(std::string(p.what) + (doc == &arrays ? " (arrays)" : " (objects)"));
      // A fresh capture for each parser, so a line logged by one cannot satisfy the check for the
      // next.
      Debug::BeginCapture();
      EXPECT_TRUE(p.refuses(*doc));
      EXPECT_TRUE(Logged(p.logged)) << ::testing::PrintToString(Debug::CapturedTexts());
      Debug::EndCapture();
    }
  }
}

}  // namespace

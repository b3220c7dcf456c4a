/*
 * Takes the desktop consent service through its two steps, the info update and then the form, with
 * a scripted form that keeps the answer callback for the test to call. The region, or a debug
 * geography for listed devices, decides whether a form is needed. Answers are stored in a file in
 * a temporary directory, which is how a second service with the same config learns what the first
 * was told.
 */
#include "engine/platform/services/desktop_consent_service.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/debug_log.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct ScriptedForm : IConsentFormPresenter {
  int shown = 0;
  // The answer has three outcomes: true for consent, false for a refusal, and an empty optional
  // for a form that went away unanswered.
  std::function<void(std::optional<bool>)> answer;
  bool Present(std::function<void(std::optional<bool>)> a) override {
    ++shown;
    answer = std::move(a);
    return true;
  }
};

class PlatformConsentTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test runs that go on side by side from sharing an answer file.
    dir = fs::temp_directory_path() / ("consent_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    config.storePath = (dir / "consent.json").string();
    config.deviceId = "dev1";
    Debug::SetEcho(false);
  }
  void TearDown() override {
    Debug::SetEcho(true);
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  /// Runs the info update and the form step; the form's answer, when one is given, before the next frame.
  std::vector<std::string> Flow(DesktopConsentService& s, std::optional<std::optional<bool>> answer,
                                ConsentRequestParameters p = {}) {
    // The outer optional says whether the form is answered at all, the inner one is the answer.
    // std::nullopt leaves the form alone, while std::optional<bool>() answers it with nothing, as
    // a form that goes away does.
    std::vector<std::string> out;
    auto note = [&out](const char* step) {
      // `step` is copied because it is a parameter of `note`, gone once `note` returns. `out` is a
      // local held by reference, so the callbacks have to arrive before Flow ends; the two Frames
      // calls give them the chance.
      return [&out, step](std::optional<ConsentError> e) {
        out.push_back(std::string(step) + (e ? " error" : ""));
      };
    };
    s.RequestConsentInfoUpdate(p, note("info"));
    Frames(1);
    s.LoadAndShowConsentFormIfRequired(note("form"));
    if (answer && form->answer) form->answer(*answer);
    Frames(1);
    return out;
  }
  fs::path dir;
  DesktopConsentConfig config;
  std::shared_ptr<ScriptedForm> form = std::make_shared<ScriptedForm>();
};

TEST_F(PlatformConsentTest, OutsideTheEeaNoFormIsShownAndAdsMayBeRequested) {
  DesktopConsentService s(config, form);
  EXPECT_EQ(Flow(s, std::nullopt), (std::vector<std::string>{"info", "form"}));
  EXPECT_EQ(form->shown, 0);
  EXPECT_EQ(s.status(), ConsentStatus::NotRequired);
  EXPECT_TRUE(s.CanRequestAds());
  EXPECT_TRUE(s.HasUserConsent());
}

TEST_F(PlatformConsentTest, InTheEeaTheFormAsksOnceAndTheAnswerIsKept) {
  config.region = "EEA";
  {
    // The block ends this service before the next one is built, so the later one can know the
    // answer only from the store file.
    DesktopConsentService s(config, form);
    EXPECT_EQ(Flow(s, std::optional<bool>(false)), (std::vector<std::string>{"info", "form"}));
    EXPECT_EQ(form->shown, 1);
    EXPECT_EQ(s.status(), ConsentStatus::Obtained);
    // A refusal is an answer as well: ads may be requested, only without the player's consent.
    EXPECT_TRUE(s.CanRequestAds());
    EXPECT_FALSE(s.HasUserConsent());  // declined
  }
  DesktopConsentService later(config, form);
  Flow(later, std::nullopt);
  EXPECT_EQ(form->shown, 1);  // not asked again
  EXPECT_EQ(later.status(), ConsentStatus::Obtained);
  EXPECT_FALSE(later.HasUserConsent());
}

TEST_F(PlatformConsentTest, AFormThatGoesAwayUnansweredIsAnErrorAndAsksAgainLater) {
  // Lower case here and upper case in the test before: the region is accepted either way.
  config.region = "eea";
  DesktopConsentService s(config, form);
  EXPECT_EQ(Flow(s, std::optional<bool>()), (std::vector<std::string>{"info", "form error"}));
  EXPECT_EQ(s.status(), ConsentStatus::Required);
  EXPECT_FALSE(s.CanRequestAds());
  EXPECT_FALSE(fs::exists(config.storePath));
}

TEST_F(PlatformConsentTest, BadSettingsAndMissingScreensAreErrors) {
  config.region = "mars";
  DesktopConsentService bad(config, form);
  // An unknown region fails the info update, and the form step after it fails too. The service
  // without a presenter below gets through the update and fails only when a form has to be shown.
  EXPECT_EQ(Flow(bad, std::nullopt), (std::vector<std::string>{"info error", "form error"}));
  config.region = "eea";
  DesktopConsentService headless(config, nullptr);
  EXPECT_EQ(Flow(headless, std::nullopt), (std::vector<std::string>{"info", "form error"}));
}

TEST_F(PlatformConsentTest, TestModeMakesAListedDeviceCountAsInTheEea) {
  ConsentRequestParameters p;
  p.debugGeography = ConsentDebugGeography::EEA;
  // The device is "dev1", so this list does not cover it and the debug geography has no effect.
  p.testDeviceHashedIds = {"other"};
  DesktopConsentService unlisted(config, form);
  Flow(unlisted, std::nullopt, p);
  EXPECT_EQ(unlisted.status(), ConsentStatus::NotRequired);
  p.testDeviceHashedIds = {"dev1"};
  DesktopConsentService listed(config, form);
  Flow(listed, std::optional<bool>(true), p);
  // Both services share one form, so a count of 1 also shows that the unlisted device was never
  // asked.
  EXPECT_EQ(form->shown, 1);
  EXPECT_TRUE(listed.HasUserConsent());
}

TEST_F(PlatformConsentTest, ADamagedAnswerFileIsKeptAsideAndThePlayerAskedAgain) {
  // This is valid JSON, but not an object, and that is enough for the file to count as damaged.
  std::ofstream(config.storePath) << "[1]";
  config.region = "eea";
  DesktopConsentService s(config, form);
  // The file has been moved before any request is made, so the store is read while the service is
  // constructed.
  EXPECT_TRUE(fs::exists(config.storePath + ".damaged"));
  Flow(s, std::optional<bool>(true));
  EXPECT_EQ(form->shown, 1);
  EXPECT_EQ(DesktopConsentService::LocalDeviceId().size(), 16u);
  EXPECT_EQ(DesktopConsentService::LocalDeviceId(), DesktopConsentService::LocalDeviceId());
}

}  // namespace

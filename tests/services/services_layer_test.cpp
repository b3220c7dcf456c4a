/*
 * Runs the whole services layer from boot to shutdown, over real files and a local HTTP server,
 * and checks what the managers report and what is left on disk. A test boots the layer, pumps
 * frames while background work finishes, then reads values through CV_Data or the managers. EndRun
 * closes a run without deleting its data folder, so a test can inspect the finished files or boot
 * again as a later run of the same installation. The folder goes away only in TearDown.
 */
#include "services/services_layer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/platform/services/loopback_server.h"
#include "engine/platform/services/platform_services.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "overlay_fixture.h"
#include "services/consent_manager.h"
#include "services/cv_data.h"
#include "services/mediation_manager.h"
#include "services/remote_services_manager.h"
#include "services/sdk_manager.h"

using namespace CorvaneSDK;
namespace fs = std::filesystem;

namespace {

// The real desktop services, the generated assets and the shipped settings, as the game boots them.
class ServicesLayerTest : public ServicesOverlayTest {
 protected:
  void SetUp() override {
    ServicesOverlayTest::SetUp();
    ServicesLayer::ResetForTests();
    data = fs::temp_directory_path() / ("services_layer_test_" + std::to_string(::getpid()));
    // The path depends on the process id alone, so tests in one process share it; clearing it
    // keeps kept values and logs from a previous test out of this one.
    fs::remove_all(data);
    engine::Application::SetDataDir(data.string());
    _savedRoot = engine::Resources::root();
    engine::Resources::SetRoot(SALON_ASSET_DIR);
    _savedSettings = engine::BuildSettingsJson();
    // The settings in force were saved just above, because this load replaces them for the whole
    // process and TearDown has to put them back.
    engine::BuildSettings::Load(std::string(SALON_SOURCE_DIR) + "/settings/build_settings.json");
    engine::Debug::SetEcho(false);
    OpenRun();
  }
  void TearDown() override {
    // Goes first so that the services and preferences are closed before their folder is removed.
    // Some tests have already called EndRun themselves, so it must tolerate running twice.
    EndRun();
    engine::Debug::SetEcho(true);
    engine::SetBuildSettingsJson(_savedSettings);
    engine::Resources::SetRoot(_savedRoot);
    engine::Application::Reset();
    fs::remove_all(data);
    ServicesOverlayTest::TearDown();
  }
  void OpenRun() { engine::PlayerPrefs::Open((data / "prefs.json").string()); }
  /// Ends a run the way the program does: scenes gone, then the services.
  void EndRun() {
    engine::FrameLoop::Get().ResetAll();
    ServicesLayer::Shutdown();
    // A second boot waits on flags such as IsDoneRemote; one left over from the previous run would
    // end that wait before anything was loaded.
    ServicesLayer::ResetForTests();
    engine::PlayerPrefs::Close();
  }
  /// Runs frames, letting real time pass for the workers, until `done` or 10 s.
  bool FramesUntil(const std::function<bool()>& done) {
    // Each round runs a frame before it asks, so the condition is never judged without at least
    // one frame. The result is false on timeout, which is why callers assert on it.
    return WaitFor([&] {
      Frames(1);
      return done();
    });
  }

  fs::path data;

 private:
  std::string _savedRoot;
  nlohmann::json _savedSettings;
};

TEST_F(ServicesLayerTest, ABootedLayerServesRemoteValuesAndPlaysAHouseVideo) {
  EXPECT_EQ(CV_Data::GetIntData("home_new"), 0);  // the declared default before any fetch
  ServicesLayer::Boot({});
  ASSERT_TRUE(FramesUntil([] { return RemoteServicesManager::IsDoneRemote; }));
  EXPECT_EQ(CV_Data::GetIntData("home_new"), 1);  // the served value
  EXPECT_TRUE(CV_Data::GetBoolData("change_logic_button_take_picture"));
  EXPECT_EQ(CV_Data::GetStringData("list_num_capture_show_rate"), "2,5,10");

  std::vector<std::string> order;
  double paid = 0;
  // Hooked up before mediation is initialised below, so no payment can be reported before the
  // listener exists.
  MediationManager::Instance()->onRevenuePaid = [&](double revenue) { paid += revenue; };
  ConsentManager::Instance->InitConsent(
      [&] {
        order.push_back("done");
        // Ads are initialised inside the done callback, so none can load before the consent flow
        // has finished. The callback then sets the flag that the wait below watches.
        MediationManager::Instance()->Init();
        ConsentManager::IsDoneConsent = true;
      },
      [&] { order.push_back("pause"); }, [&] { order.push_back("resume"); });
  ASSERT_TRUE(FramesUntil([] { return ConsentManager::IsDoneConsent; }));
  EXPECT_EQ(order, (std::vector<std::string>{"pause", "resume", "done"}));  // region "other": no form
  ASSERT_TRUE(FramesUntil([] { return MediationManager::Instance()->IsRewardedVideoReady(); }));

  std::vector<bool> outcomes;
  MediationManager::ShowRewarded([&](bool ok) { outcomes.push_back(ok); });
  EXPECT_TRUE(MediationManager::IsShowingAds());
  Frames(6 * 60);  // the 5 s house video
  // The reward is reported after the video has run its time and the player closes it; the single
  // `true` in `outcomes` also shows that the callback ran once.
  TapNode("HouseVideo/Backdrop/btnClose");
  Frames(2);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_FALSE(MediationManager::IsShowingAds());
  EXPECT_GT(paid, 0.0);

  SDKManager::AddTrackingEvent("ev_start_session");
  EndRun();  // the files are complete once the services are gone
  std::ifstream analytics(data / "analytics.jsonl");
  std::string all((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
  // A plain text search, so it relies on the file having no space after the colon.
  EXPECT_NE(all.find("\"name\":\"ev_start_session\""), std::string::npos);
  // The test never sends this event itself; it results from the video shown above.
  EXPECT_NE(all.find("\"name\":\"ad_impression\""), std::string::npos);
  EXPECT_TRUE(fs::exists(data / "attribution.jsonl"));
  EXPECT_TRUE(fs::exists(data / "analytics_second.jsonl"));
}

TEST_F(ServicesLayerTest, RemoteConfigFromAnAddressIsKeptForALaterOfflineRun) {
  {
    // The server lives only in this inner block, so it is gone before the second run and cannot be
    // the source of the values read there.
    LoopbackServer http;
    http.server.Get("/rc", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"home_new": 0, "gameplay_new": 3, "use_decor_system": false})", "application/json");
    });
    ServicesOptions options;
    options.remoteConfigUrl = http.Url("/rc");
    ServicesLayer::Boot(options);
    ASSERT_TRUE(FramesUntil([] { return RemoteServicesManager::IsDoneRemote; }));
    EXPECT_EQ(CV_Data::GetIntData("gameplay_new"), 3);
    EXPECT_FALSE(CV_Data::GetBoolData("use_decor_system"));
    EXPECT_EQ(CV_Data::GetIntData("option_ui_select_item"),
              0);  // not served: the empty value hides the default
  }
  EndRun();

  // Set between the runs, so the second boot is offline from its first frame.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  OpenRun();
  engine::PlayerPrefs::DeleteAll();  // only the service remembers now
  // No address is given this time. The 3 and the false expected below are what the first run
  // received, kept in the data folder that EndRun left in place.
  ServicesLayer::Boot({});
  ASSERT_TRUE(FramesUntil([] { return RemoteServicesManager::IsDoneRemote; }));
  EXPECT_EQ(CV_Data::GetIntData("gameplay_new"), 3);
  EXPECT_FALSE(CV_Data::GetBoolData("use_decor_system"));
}

}  // namespace

namespace {

TEST_F(ServicesLayerTest, TheDeviceServicesAreInstalledAndARunWithItsOwnDataFolderKeepsPicturesThere) {
  // Installs the services without booting the layer, so no remote values, consent or ads are
  // involved.
  ServicesLayer::InstallDesktopServices({});
  ASSERT_NE(engine::PlatformServices::Camera(), nullptr);
  ASSERT_NE(engine::PlatformServices::Share(), nullptr);
  ASSERT_NE(engine::PlatformServices::StoreReview(), nullptr);
  engine::IGalleryService* gallery = engine::PlatformServices::Gallery();
  ASSERT_NE(gallery, nullptr);
  const std::string album = engine::BuildSettings::GetString("galleryAlbum");
  EXPECT_EQ(album, "Glossmere");
  // Three arbitrary bytes are enough, since the check concerns where the file goes: Pictures, then
  // the album, then the file name, all under the run's data folder.
  engine::GallerySaveResult r = gallery->SaveImageToGallery({1, 2, 3}, album, "Photo25122026143005.jpg");
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.path, (data / "Pictures" / "Glossmere" / "Photo25122026143005.jpg").string());
  // Shutdown withdraws the installed services, so the `gallery` pointer fetched earlier must not
  // be used beyond this point.
  ServicesLayer::Shutdown();
  EXPECT_EQ(engine::PlatformServices::Gallery(), nullptr);
}

}  // namespace

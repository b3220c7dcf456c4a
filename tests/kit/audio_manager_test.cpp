/*
 * Drives the audio manager against a backend that records its calls, so the tests judge playback
 * by the order, volume and voice of those calls. The theme comes from the player prefs and the
 * switches from the profile, so both are set before the call that should notice them. Make()
 * builds a manager with a small sound list, and Played() reduces the record to the clips started.
 * Clearing the record mid-test separates the calls under test from earlier ones.
 */
#include "kit/audio_manager.h"

#include "core/user_data.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class AudioManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend = std::make_shared<NullAudioBackend>();
    Audio::SetBackend(backend);
    PlayerPrefs::Close();
    profile.initDataStart();
  }
  AudioManager* Make() {
    Node* n = Node::Create("AudioManager");
    // The node stays inactive while the list is filled, so the component wakes with all its
    // records in place.
    n->SetActive(false);
    auto* am = n->AddComponent<AudioManager>();
    for (const char* m : {"BGM", "BGMChristmas", "BGMHalloween"})
      am->soundList.push_back({m, m, 0.6f, 1, true});
    am->soundList.push_back({"Button", "Button", 1, 1, false});
    am->soundList.push_back({"Camera", "Camera", 1, 1, false});
    am->soundList.push_back({"Shower", "Shower", 0.8f, 1, true});
    n->SetActive(true);
    return am;
  }
  // Clip names in the order they were started; stops and other calls are left out.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (auto& c : backend->calls)
      if (c.op == "play") out.push_back(c.clip);
    return out;
  }
  std::shared_ptr<NullAudioBackend> backend;
  UserData profile;
};

TEST_F(AudioManagerTest, ThemeTracksAndTheMusicSwitch) {
  AudioManager* am = Make();
  struct Case {
    int theme;
    const char* track;
  };
  // Theme 3 has no track of its own and falls back to "BGM".
  for (Case c : {Case{0, "BGM"}, Case{1, "BGMChristmas"}, Case{2, "BGMHalloween"}, Case{3, "BGM"}}) {
    PlayerPrefs::SetInt("themeType", c.theme);
    am->ChangeBGM();
    EXPECT_EQ(am->_bgmDefault, c.track);
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().back(), c.track);
  }
  // Here -1 turns the music off and 1 turns it on. A theme change made while it is off starts
  // nothing but is remembered: turning it on plays the track of theme 2.
  am->stopMusic(-1, false);  // music off
  PlayerPrefs::SetInt("themeType", 2);
  backend->calls.clear();
  am->ChangeBGM();
  EXPECT_TRUE(Played().empty());
  am->stopMusic(1, false);
  EXPECT_EQ(Played(), std::vector<std::string>{"BGMHalloween"});
}

TEST_F(AudioManagerTest, SwitchesAreReadBeforeTheFirstMusicAndSoundOffMutesEffectsOnly) {
  profile.onMusic = false;
  profile.onSound = false;
  AudioManager* am = Make();
  backend->calls.clear();
  am->ChangeBGM();  // the first theme change may come before Start
  EXPECT_TRUE(Played().empty());
  am->Play("Button");
  EXPECT_EQ(Played(), std::vector<std::string>{"Button"});  // started, but muted
  EXPECT_FLOAT_EQ(backend->calls.back().volume, 0.f);
  // Unknown names are ignored by both calls; "Camera" then shows that the manager still works, and
  // the final list that "Nope" started nothing.
  am->Play("Nope");
  am->Stop("Nope");
  am->Play("Camera");
  EXPECT_EQ(Played(), (std::vector<std::string>{"Button", "Camera"}));
}

TEST_F(AudioManagerTest, SoundOffLeavesTheMusicAudibleAndANewOneShotCutsTheLastOff) {
  profile.onSound = false;
  AudioManager* am = Make();
  PlayerPrefs::SetInt("themeType", 1);  // a track that the start muted with the other records
  backend->calls.clear();
  am->ChangeBGM();
  ASSERT_EQ(Played(), std::vector<std::string>{"BGMChristmas"});
  // The music plays at its record's own volume, 0.6, although sound is off.
  EXPECT_FLOAT_EQ(backend->calls.back().volume, 0.6f);
  am->Play("Button");
  int first = backend->calls.back().voice;
  backend->calls.clear();
  am->Play("Button");
  // The second press gives exactly two calls, in this order: the voice of the first press is
  // stopped, then the clip starts again, so presses never overlap.
  ASSERT_EQ(backend->calls.size(), 2u);
  EXPECT_EQ(backend->calls[0].op, "stop");
  EXPECT_EQ(backend->calls[0].voice, first);
  EXPECT_EQ(backend->calls[1].op, "play");
}

}  // namespace

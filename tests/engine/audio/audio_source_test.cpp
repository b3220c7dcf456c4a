/*
 * Drives an AudioSource against a NullAudioBackend that records what it is asked to do, so the
 * tests check the backend calls as well as what the source reports. A new backend is installed
 * before each test; frames are then stepped by hand to run clip time down, and node activation
 * starts or stops the source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend = std::make_shared<NullAudioBackend>();
    Audio::SetBackend(backend);
  }
  std::shared_ptr<NullAudioBackend> backend;
};

TEST_F(AudioSourceTest, PlaysStopsAndReportsPlayingForTheClipLength) {
  auto* src = Node::Create("music")->AddComponent<AudioSource>();
  src->clip = AudioClip::MakeSilent("Pop", 0.5f);
  src->volume = 0.8f;
  src->pitch = 1.2f;
  src->Play();
  ASSERT_EQ(backend->calls.size(), 1u);
  EXPECT_EQ(backend->calls[0].op, "play");
  EXPECT_EQ(backend->calls[0].clip, "Pop");
  EXPECT_FLOAT_EQ(backend->calls[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(backend->calls[0].pitch, 1.2f);
  EXPECT_TRUE(src->isPlaying());
  Frames(30);  // 0.5 s of clip at pitch 1.2 lasts 0.42 s
  EXPECT_FALSE(src->isPlaying());
  src->loop = true;
  src->Play();
  // Sixty frames is twice the wait that ended the one-shot play above, so a source still playing
  // here shows that loop took effect.
  Frames(60);
  EXPECT_TRUE(src->isPlaying());
  src->SetMute(true);
  EXPECT_EQ(backend->calls.back().op, "volume");
  EXPECT_FLOAT_EQ(backend->calls.back().volume, 0.f);
  src->node()->SetActive(false);  // a disabled source stops
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsEachTimeTheSourceBecomesActive) {
  Node* n = Node::Create("ambience");
  // The node is off before the component is added, so clip and playOnAwake are already set when
  // the first activation happens.
  n->SetActive(false);
  auto* src = n->AddComponent<AudioSource>();
  src->clip = AudioClip::MakeSilent("Wind", 5);
  src->playOnAwake = true;
  n->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  n->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  n->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  int plays = 0;
  // Each comparison adds 1 for a play call and 0 for other ops, so two activations give 2 whatever
  // else was recorded.
  for (auto& c : backend->calls) plays += c.op == "play";
  EXPECT_EQ(plays, 2);
}

}  // namespace

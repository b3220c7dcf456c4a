/*
 * Sends sound calls to one current backend, held in g_backend and replaced by InitDevice, Shutdown
 * and SetBackend. The null backend keeps an entry per Play and ends it by game time, while the
 * mixer backend uses 32 channels for decoded clips and one music stream for streamed ones. Both
 * return voice numbers that Stop, IsPlaying and SetVolume take later, and a number has meaning
 * only to the backend that issued it.
 */
#include "engine/audio/audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/internal/audio_clip_chunks.h"
#include "engine/platform/debug_log.h"
#include "engine/time/game_clock.h"

namespace engine {

int NullAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
  // The id is the index in _voices, whose entries are never erased, so old ids keep pointing at
  // their own voice.
  int id = static_cast<int>(_voices.size());
  // A 2-second clip at pitch 2 ends after 1 second; the floor of 0.05 avoids dividing by zero and
  // caps the stretch at 20 times.
  double len = clip.length() / std::max(pitch, 0.05f);
  _voices.push_back({Time::time() + len, loop, false});
  calls.push_back({"play", clip.name(), volume, pitch, loop, id});
  return id;
}

void NullAudioBackend::Stop(int voice) {
  if (voice < 0 || voice >= static_cast<int>(_voices.size())) return;
  _voices[static_cast<size_t>(voice)].stopped = true;
  calls.push_back({"stop", "", 0, 1, false, voice});
}

bool NullAudioBackend::IsPlaying(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(_voices.size())) return false;
  const Voice& v = _voices[static_cast<size_t>(voice)];
  return !v.stopped && (v.loop || Time::time() < v.endsAt);
}

void NullAudioBackend::SetVolume(int voice, float volume) {
  calls.push_back({"volume", "", volume, 1, false, voice});
}

namespace {

constexpr int kChannels = 32;
// voices are slot + kSlots * generation; the last slot is the one music stream
constexpr int kMusicSlot = kChannels;
constexpr int kSlots = kChannels + 1;

int MixerVolume(float volume) {
  // Half volume gives 64 of the mixer's 128 steps; values outside 0 to 1 are clamped first.
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

class MixerBackend : public IAudioBackend {
 public:
  int Play(const AudioClip& clip, float volume, float pitch, bool loop) override {
    if (clip.streamed()) return PlayMusic(clip, volume, loop);
    Mix_Chunk* chunk = AudioClipChunks::Chunk(clip, pitch);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return -1;
    Mix_Volume(ch, MixerVolume(volume));
    // The generation rises before use, so the first sound on channel 3 gets 3 + 33 * 1 = 36 and
    // the next 69. Then 36 / 33 = 1 no longer matches generation 2, and a late Stop(36) cannot
    // halt the newer sound.
    return ch + kSlots * ++_gen[ch];
  }
  void Stop(int voice) override {
    if (!Valid(voice)) return;
    if (voice % kSlots == kMusicSlot)
      Mix_HaltMusic();
    else
      Mix_HaltChannel(voice % kSlots);
  }
  bool IsPlaying(int voice) const override {
    if (!Valid(voice)) return false;
    return voice % kSlots == kMusicSlot ? Mix_PlayingMusic() != 0 : Mix_Playing(voice % kSlots) != 0;
  }
  void SetVolume(int voice, float volume) override {
    if (!Valid(voice)) return;
    if (voice % kSlots == kMusicSlot)
      Mix_VolumeMusic(MixerVolume(volume));
    else
      Mix_Volume(voice % kSlots, MixerVolume(volume));
  }
  std::string name() const override { return "sdl_mixer"; }

 private:
  // A newer stream takes the place of the one playing (its voice then reads as stopped).
  int PlayMusic(const AudioClip& clip, float volume, bool loop) {
    Mix_Music* music = AudioClipChunks::Music(clip);
    // The two mixer calls count differently: here 1 plays once, while for a channel 0 does, being
    // the number of repeats.
    if (!music || Mix_PlayMusic(music, loop ? -1 : 1) != 0) return -1;
    Mix_VolumeMusic(MixerVolume(volume));
    return kMusicSlot + kSlots * ++_gen[kMusicSlot];
  }
  // a voice id stays valid only while its slot has not been reused
  bool Valid(int voice) const { return voice >= 0 && _gen[voice % kSlots] == voice / kSlots; }
  int _gen[kSlots] = {};
};

std::shared_ptr<IAudioBackend> g_backend = std::make_shared<NullAudioBackend>();
bool g_deviceOpen = false;

}  // namespace

void Audio::InitDevice() {
  if (g_deviceOpen) return;
  // The mixer is opened only if SDL's audio subsystem started, and failure of either leads to the
  // null backend.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Debug::LogWarning(std::string("No sound device, playing silently: ") + SDL_GetError());
    g_backend = std::make_shared<NullAudioBackend>();
    return;
  }
  Mix_AllocateChannels(kChannels);
  g_deviceOpen = true;
  g_backend = std::make_shared<MixerBackend>();
}

void Audio::Shutdown() {
  // Replaced before the device closes, so later calls no longer reach the mixer.
  g_backend = std::make_shared<NullAudioBackend>();
  if (g_deviceOpen) {
    Mix_CloseAudio();
    g_deviceOpen = false;
  }
}

IAudioBackend& Audio::backend() {
  return *g_backend;
}
void Audio::SetBackend(std::shared_ptr<IAudioBackend> b) {
  // A null argument selects a fresh null backend, so backend() can dereference without a check.
  g_backend = b ? std::move(b) : std::make_shared<NullAudioBackend>();
}
NullAudioBackend* Audio::null() {
  return dynamic_cast<NullAudioBackend*>(g_backend.get());
}
bool Audio::deviceOpen() {
  return g_deviceOpen;
}

}  // namespace engine

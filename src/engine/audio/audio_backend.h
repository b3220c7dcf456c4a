// Where sound goes: SDL_mixer on a real device, or a null backend that
// records every call (headless runs and tests).
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  /// Starts the clip; returns a voice id (>= 0) or -1 when nothing could play.
  virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual std::string name() const = 0;
};

/// One recorded call of the null backend.
struct AudioCall {
  std::string op;  // "play", "stop", "volume"
  std::string clip;
  float volume = 0, pitch = 1;
  bool loop = false;
  int voice = -1;
};

/// Plays nothing, remembers everything. A non-looping voice counts as playing
/// until its clip's length of game time has passed.
class NullAudioBackend : public IAudioBackend {
 public:
  int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  std::string name() const override { return "null"; }
  std::vector<AudioCall> calls;

 private:
  struct Voice {
    double endsAt;
    bool loop;
    bool stopped;
  };
  std::vector<Voice> _voices;
};

class Audio {
 public:
  /// Opens the sound device through SDL_mixer; falls back to the null backend with a log line.
  static void InitDevice();
  static void Shutdown();
  static IAudioBackend& backend();
  static void SetBackend(std::shared_ptr<IAudioBackend> b);
  /// The null backend when it is the current one (tests read its calls), else null.
  static NullAudioBackend* null();
  /// True when SDL_mixer's device is open (clips then decode into mixer chunks).
  static bool deviceOpen();
};

}  // namespace engine

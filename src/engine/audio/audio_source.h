// A component that plays one clip at a time with its own volume, pitch,
// loop and mute settings.
#pragma once
#include <memory>

#include "engine/scene/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  /// 0 to 1.
  float volume = 1;
  /// Playback speed; 1 is natural.
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;

  bool mute() const { return _mute; }
  /// Muting keeps the voice running silently, so unmuting resumes in step.
  void SetMute(bool m);
  void SetVolume(float v);
  void Play();
  /// Plays a one-shot clip beside the current one.
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _mute = false;
  int _voice = -1;
};

}  // namespace engine

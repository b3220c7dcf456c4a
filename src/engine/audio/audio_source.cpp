/*
 * Keeps the voice number of the source's current clip in _voice, -1 for none, and passes playback
 * and volume changes for it to the current audio backend.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine {

// plays each time the source becomes active
void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::SetMute(bool m) {
  if (_mute == m) return;
  _mute = m;
  if (_voice >= 0) Audio::backend().SetVolume(_voice, _mute ? 0.f : volume);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (_voice >= 0) Audio::backend().SetVolume(_voice, _mute ? 0.f : volume);
}

void AudioSource::Play() {
  if (_voice >= 0) Audio::backend().Stop(_voice);
  // Without a clip the voice becomes -1, and the calls guarded by _voice >= 0 then do nothing.
  _voice = clip ? Audio::backend().Play(*clip, _mute ? 0.f : volume, pitch, loop) : -1;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  // The voice number is not kept, so a later Stop or SetMute does not reach a one-shot.
  if (c && !_mute) Audio::backend().Play(*c, volume * volumeScale, pitch, false);
}

void AudioSource::Stop() {
  if (_voice >= 0) Audio::backend().Stop(_voice);
  _voice = -1;
}

bool AudioSource::isPlaying() const {
  return _voice >= 0 && Audio::backend().IsPlaying(_voice);
}

void AudioSource::OnDisable() {
  Stop();
}
void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine

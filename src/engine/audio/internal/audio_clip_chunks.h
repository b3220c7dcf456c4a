// A clip's mixer chunks, for the engine's sound backend only.
#pragma once
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"

namespace engine {

struct AudioClipChunks {
  /// Mixer chunk of `clip` at a given pitch (resampled once per pitch and cached), decoded at the first
  /// call; null without a device, for a streamed clip, or (with a log line once) when it cannot be decoded.
  static Mix_Chunk* Chunk(const AudioClip& clip, float pitch = 1.0f);
  /// The stream of a streamed clip, opened at the first call; null without a device or on a bad file.
  static Mix_Music* Music(const AudioClip& clip);
};

}  // namespace engine

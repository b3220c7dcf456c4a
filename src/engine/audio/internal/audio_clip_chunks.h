// A clip's mixer chunks, for the engine's sound backend only.
#pragma once
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"

namespace engine {

struct AudioClipChunks {
  /// Mixer chunk of `clip` at a given pitch (resampled once per pitch and cached); null without a device.
  static Mix_Chunk* Chunk(const AudioClip& clip, float pitch = 1.0f);
};

}  // namespace engine

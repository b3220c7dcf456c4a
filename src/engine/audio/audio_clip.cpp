#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/internal/audio_clip_chunks.h"
#include "engine/platform/debug_log.h"

namespace engine {

struct AudioClip::Impl {
  Mix_Chunk* base = nullptr;
  mutable std::map<int, std::pair<Mix_Chunk*, std::vector<Uint8>>> pitched;  // key: pitch * 1000
  ~Impl() {
    for (auto& [k, v] : pitched) Mix_FreeChunk(v.first);
    if (base) Mix_FreeChunk(base);
  }
};

AudioClip::AudioClip() : _impl(std::make_unique<Impl>()) {}
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& file, const std::string& name) {
  std::shared_ptr<AudioClip> c(new AudioClip());
  c->_name = name;
  if (Audio::deviceOpen()) {
    c->_impl->base = Mix_LoadWAV(file.c_str());
    if (!c->_impl->base) {
      Debug::LogWarning("Cannot load sound " + file + ": " + Mix_GetError());
      return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 fmt = 0;
    Mix_QuerySpec(&freq, &fmt, &channels);
    int frameBytes = channels * (SDL_AUDIO_BITSIZE(fmt) / 8);
    c->_length = static_cast<float>(c->_impl->base->alen) / static_cast<float>(frameBytes * freq);
    return c;
  }
  // No device: only the length is needed, read from the WAV header.
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) {
    Debug::LogWarning("Cannot load sound " + file + ": " + SDL_GetError());
    return nullptr;
  }
  int frameBytes = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  c->_length = frameBytes > 0 ? static_cast<float>(len) / static_cast<float>(frameBytes * spec.freq) : 0;
  SDL_FreeWAV(buf);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::MakeSilent(const std::string& name, float seconds) {
  std::shared_ptr<AudioClip> c(new AudioClip());
  c->_name = name;
  c->_length = seconds;
  return c;
}

// Linear interpolation between neighbouring frames: reading the source `pitch` frames per output frame
// raises every frequency by `pitch` and shortens the sound by the same factor.
std::vector<std::int16_t> AudioClip::ResamplePcm16(const std::vector<std::int16_t>& in, int channels,
                                                   float pitch) {
  if (channels <= 0 || pitch <= 0) return {};
  const size_t ch = static_cast<size_t>(channels);
  const size_t frames = in.size() / ch;
  const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
  if (frames < 2 || outFrames < 1) return {};
  std::vector<std::int16_t> out(outFrames * ch);
  for (size_t i = 0; i < outFrames; ++i) {
    const double pos = static_cast<double>(i) * pitch;
    const size_t a = std::min(static_cast<size_t>(pos), frames - 1);
    const size_t b = std::min(a + 1, frames - 1);
    const double t = pos - static_cast<double>(a);
    for (size_t c = 0; c < ch; ++c)
      out[i * ch + c] = static_cast<std::int16_t>(std::lround(in[a * ch + c] * (1 - t) + in[b * ch + c] * t));
  }
  return out;
}

Mix_Chunk* AudioClipChunks::Chunk(const AudioClip& clip, float pitch) {
  AudioClip::Impl* impl = clip._impl.get();
  Mix_Chunk* base = impl->base;
  if (!base || std::fabs(pitch - 1.0f) < 0.001f || pitch <= 0.05f) return base;
  int key = static_cast<int>(std::lround(pitch * 1000));
  auto it = impl->pitched.find(key);
  if (it != impl->pitched.end()) return it->second.first;
  // SDL_mixer has no pitch: resample the decoded 16-bit frames once.
  int freq = 0, channels = 0;
  Uint16 fmt = 0;
  Mix_QuerySpec(&freq, &fmt, &channels);
  if (SDL_AUDIO_BITSIZE(fmt) != 16 || channels <= 0) return base;
  const auto* src = reinterpret_cast<const Sint16*>(base->abuf);
  const size_t samples = base->alen / 2u;
  if (samples / static_cast<unsigned>(channels) < 2) return base;  // nothing to resample
  std::vector<std::int16_t> out =
      AudioClip::ResamplePcm16(std::vector<std::int16_t>(src, src + samples), channels, pitch);
  if (out.empty()) return base;
  std::vector<Uint8> bytes(out.size() * 2u);
  std::memcpy(bytes.data(), out.data(), bytes.size());
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size()));
  if (!chunk) return base;
  auto& slot = impl->pitched[key];
  slot.second = std::move(bytes);
  slot.first = chunk;
  chunk->abuf = slot.second.data();
  return chunk;
}

}  // namespace engine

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
  std::string file;  // decoded at the first play; empty once decoded or when decoded at load
  bool decodeFailed = false;
  Mix_Chunk* base = nullptr;
  Mix_Music* music = nullptr;
  mutable std::map<int, std::pair<Mix_Chunk*, std::vector<Uint8>>> pitched;  // key: pitch * 1000
  ~Impl() {
    for (auto& [k, v] : pitched) Mix_FreeChunk(v.first);
    if (base) Mix_FreeChunk(base);
    if (music) Mix_FreeMusic(music);  // halts it when it is the one playing
  }
};

namespace {

std::uint32_t Le32(const Uint8* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Seconds of a RIFF WAVE file from its "fmt " and "data" chunks, without reading the samples. False when
// the file is not a WAV file or its header is incomplete.
bool WavSeconds(const std::string& file, float* seconds) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  Uint8 head[12];
  bool ok = SDL_RWread(rw, head, 1, 12) == 12 && std::memcmp(head, "RIFF", 4) == 0 &&
            std::memcmp(head + 8, "WAVE", 4) == 0;
  std::uint32_t bytesPerSecond = 0, dataBytes = 0;
  bool haveData = false;
  while (ok && !haveData) {
    Uint8 ch[8];
    if (SDL_RWread(rw, ch, 1, 8) != 8) break;
    const std::uint32_t size = Le32(ch + 4);
    if (std::memcmp(ch, "fmt ", 4) == 0 && size >= 16) {
      Uint8 fmt[16];
      if (SDL_RWread(rw, fmt, 1, 16) != 16) break;
      bytesPerSecond = Le32(fmt + 8);
      if (SDL_RWseek(rw, size - 16 + (size & 1), RW_SEEK_CUR) < 0) break;
    } else if (std::memcmp(ch, "data", 4) == 0) {
      dataBytes = size;
      haveData = true;
    } else if (SDL_RWseek(rw, size + (size & 1), RW_SEEK_CUR) < 0) {
      break;
    }
  }
  SDL_RWclose(rw);
  if (!ok || !haveData || bytesPerSecond == 0) return false;
  *seconds = static_cast<float>(dataBytes) / static_cast<float>(bytesPerSecond);
  return true;
}

// The mixer's loader keeps a conversion buffer several times the sound's size; give the rest back.
Mix_Chunk* LoadChunk(const std::string& file) {
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (c && c->allocated && c->alen > 0) {
    if (void* fit = SDL_realloc(c->abuf, c->alen)) c->abuf = static_cast<Uint8*>(fit);
  }
  return c;
}

}  // namespace

AudioClip::AudioClip() : _impl(std::make_unique<Impl>()) {}
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& file, const std::string& name) {
  std::shared_ptr<AudioClip> c(new AudioClip());
  c->_name = name;
  if (WavSeconds(file, &c->_length)) {
    c->_impl->file = file;
    return c;
  }
  if (Audio::deviceOpen()) {  // not a WAV file: the mixer may still read it (OGG)
    c->_impl->base = LoadChunk(file);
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
  // No device: only the length is needed; SDL says why the file is no sound.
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

const std::string& AudioClip::file() const {
  return _impl->file;
}

bool AudioClip::decoded() const {
  return _impl->base != nullptr;
}

void AudioClip::ReleaseSamples() {
  if (_impl->file.empty()) return;  // decoded at load: nothing to decode it from again
  for (auto& [k, v] : _impl->pitched) Mix_FreeChunk(v.first);  // the mixer halts channels playing it
  _impl->pitched.clear();
  if (_impl->base) Mix_FreeChunk(_impl->base);
  _impl->base = nullptr;
  if (_impl->music) Mix_FreeMusic(_impl->music);
  _impl->music = nullptr;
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

Mix_Music* AudioClipChunks::Music(const AudioClip& clip) {
  AudioClip::Impl* impl = clip._impl.get();
  if (!clip.streamed() || impl->music || impl->decodeFailed || !Audio::deviceOpen()) return impl->music;
  impl->music = Mix_LoadMUS(impl->file.c_str());
  if (!impl->music) {
    impl->decodeFailed = true;
    Debug::LogWarning("Cannot stream sound " + impl->file + ": " + Mix_GetError());
  }
  return impl->music;
}

Mix_Chunk* AudioClipChunks::Chunk(const AudioClip& clip, float pitch) {
  AudioClip::Impl* impl = clip._impl.get();
  if (clip.streamed()) return nullptr;
  if (!impl->base && !impl->file.empty() && !impl->decodeFailed && Audio::deviceOpen()) {
    impl->base = LoadChunk(impl->file);
    if (!impl->base) {
      impl->decodeFailed = true;
      Debug::LogWarning("Cannot load sound " + impl->file + ": " + Mix_GetError());
    }
  }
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

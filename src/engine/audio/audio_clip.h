// A sound loaded from a WAV or OGG file. The decoded chunk is shared by every
// source that plays it; a WAV file is decoded at its first play, so sounds
// never played (other themes' music) take no memory, and a long one streams.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// Loads the file; null and a log line when missing or unreadable. A WAV file is only checked and
  /// measured here; its samples are decoded at its first play (a log line then if they cannot be).
  static std::shared_ptr<AudioClip> Load(const std::string& file, const std::string& name);
  ~AudioClip();
  const std::string& name() const { return _name; }
  /// Seconds at pitch 1.
  float length() const { return _length; }
  /// WAV sounds at least this long are streamed from their file while they play instead of decoded whole
  /// (music: a decoded minute is about 10 MB). Only one streamed sound plays at a time.
  static constexpr float kStreamSeconds = 20;
  /// True for a clip streamed from its file.
  bool streamed() const { return _length >= kStreamSeconds && !file().empty(); }
  /// True once the samples are decoded for the mixer.
  bool decoded() const;
  /// Lets go of the decoded samples (or the stream) of a clip read from a WAV file, stopping it where it
  /// plays; the next play decodes them again. Other clips keep theirs.
  void ReleaseSamples();
  /// Interleaved 16-bit frames played `pitch` times faster: frames / pitch frames long, every frequency times
  /// `pitch`. Empty when there is nothing to resample (under two frames, a bad channel count or pitch).
  static std::vector<std::int16_t> ResamplePcm16(const std::vector<std::int16_t>& interleaved, int channels,
                                                 float pitch);
  /// A clip with a name and length but no samples (tests of the null backend).
  static std::shared_ptr<AudioClip> MakeSilent(const std::string& name, float seconds);

 private:
  friend struct AudioClipChunks;
  const std::string& file() const;
  std::string _name;
  float _length = 0;
  struct Impl;
  std::unique_ptr<Impl> _impl;
  AudioClip();
};

}  // namespace engine

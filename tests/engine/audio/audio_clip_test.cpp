/*
 * Checks how sound clips are resampled, loaded, decoded and streamed, using sounds generated in
 * memory so that lengths and frequencies are known in advance. The resampling test works on plain
 * sample vectors and needs no device. The clip test writes small WAV files to a temporary folder,
 * first loads one with the device closed, then opens the device and follows clips through
 * decoding, release, streaming and failure. The order matters there: samples can be had only once
 * the device is open, and the clips played must be gone before it is shut down.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/internal/audio_clip_chunks.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

// One second of stereo: a 441 Hz sine on the left, silence on the right.
std::vector<std::int16_t> Tone() {
  std::vector<std::int16_t> v(kRate * 2);
  // Samples are interleaved, so the left channel takes the even places and the odd ones keep their
  // zeros. At this rate one cycle of the sine is exactly 100 frames.
  for (int i = 0; i < kRate; ++i)
    v[static_cast<size_t>(i) * 2] =
        static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * M_PI * 441 * i / kRate)));
  return v;
}

// Upward zero crossings of one channel per second of `frames` at kRate: the tone's frequency.
double Frequency(const std::vector<std::int16_t>& v, int channel) {
  const size_t frames = v.size() / 2;
  int crossings = 0;
  // A cycle counts once, at the step from below zero to zero or above. The tone starts at zero
  // with nothing before it, so that first rise is not counted and one second gives about 440,
  // which is why the test allows a difference of 2.
  for (size_t i = 1; i < frames; ++i)
    if (v[(i - 1) * 2 + channel] < 0 && v[i * 2 + channel] >= 0) ++crossings;
  return crossings / (static_cast<double>(frames) / kRate);
}

TEST(AudioClipTest, PitchResamplingChangesLengthAndPitchTogether) {
  const std::vector<std::int16_t> tone = Tone();
  ASSERT_NEAR(Frequency(tone, 0), 441, 2);
  // Pitch 2 should give 22050 frames at 882 Hz, and pitch 0.5 should give 88200 frames at 220.5
  // Hz.
  for (float pitch : {2.f, 1.5f, 1.2f, 0.8f, 0.5f}) {
    std::vector<std::int16_t> out = AudioClip::ResamplePcm16(tone, 2, pitch);
    const double frames = static_cast<double>(out.size()) / 2;
    EXPECT_NEAR(frames, kRate / pitch, 1) << "pitch " << pitch << ": length / pitch";
    EXPECT_NEAR(Frequency(out, 0), 441 * pitch, 441 * pitch * 0.01) << "pitch " << pitch;
    bool rightSilent = true;
    // The odd places are the right channel; blending a frame with the wrong neighbour would bring
    // the left tone into it.
    for (size_t i = 1; i < out.size(); i += 2) rightSilent = rightSilent && out[i] == 0;
    EXPECT_TRUE(rightSilent) << "channels stay apart";
  }
  // a ramp is resampled between its neighbours, not by dropping frames
  std::vector<std::int16_t> ramp{0, 100, 200, 300};
  // Half pitch moves 0.5 frames per output, so position 0.5 gives 50 and 2.5 gives 250. The eighth
  // output, at 3.5, has no right neighbour and repeats the last sample, 300.
  EXPECT_EQ(AudioClip::ResamplePcm16(ramp, 1, 0.5f),
            (std::vector<std::int16_t>{0, 50, 100, 150, 200, 250, 300, 300}));
  // Here the step is two frames, so only positions 0 and 2 are read.
  EXPECT_EQ(AudioClip::ResamplePcm16(ramp, 1, 2), (std::vector<std::int16_t>{0, 200}));
  // No channels, a zero pitch and a negative pitch each give an empty result.
  for (auto [channels, pitch] : {std::pair{0, 1.5f}, std::pair{1, 0.f}, std::pair{1, -1.f}})
    EXPECT_TRUE(AudioClip::ResamplePcm16(ramp, channels, pitch).empty()) << channels << " " << pitch;
  EXPECT_TRUE(AudioClip::ResamplePcm16({7}, 1, 0.5f).empty()) << "one frame has nothing to blend";
}

void Put32(std::string* s, std::uint32_t v) {
  // WAV numbers are little-endian, so the lowest byte goes first whatever the byte order of the
  // machine.
  for (int i = 0; i < 4; ++i) s->push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string* s, std::uint16_t v) {
  s->push_back(static_cast<char>(v & 0xff));
  s->push_back(static_cast<char>(v >> 8));
}

// A mono 16-bit WAV file of `frames` frames at `rate`, with a tag chunk before the samples. `formatTag` 1
// is plain PCM.
std::string Wav(int rate, std::uint32_t frames, std::uint16_t formatTag = 1) {
  // The format fields are collected apart because their size must be written ahead of them.
  std::string fmt, body = "WAVE";
  Put16(&fmt, formatTag);
  Put16(&fmt, 1);
  Put32(&fmt, static_cast<std::uint32_t>(rate));
  Put32(&fmt, static_cast<std::uint32_t>(rate) * 2);
  Put16(&fmt, 2);
  Put16(&fmt, 16);
  body += "fmt ";
  Put32(&body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt;
  // This chunk forces a reader to step over unknown chunks by their size; one expecting samples
  // right after the format would fail.
  body += "LIST";
  Put32(&body, 4);
  body += "abcd";
  body += "data";
  Put32(&body, frames * 2);
  // The mask keeps the values within 15 bits, so they stay non-negative as signed samples. They
  // vary, which makes the later comparison of decoded bytes meaningful.
  for (std::uint32_t i = 0; i < frames; ++i) Put16(&body, static_cast<std::uint16_t>((i * 37) & 0x7fff));
  std::string file = "RIFF";
  // The RIFF size leaves out its own eight bytes of tag and size but includes the WAVE mark that
  // body starts with.
  Put32(&file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

// Owns a folder named after the process id, so runs side by side do not share files. It must be
// declared before the clips that use its files, since its destructor deletes them.
struct SoundFiles {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("audio_clip_test_" + std::to_string(::getpid()));
  SoundFiles() { std::filesystem::create_directories(dir); }
  ~SoundFiles() { std::filesystem::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (dir / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }
};

TEST(AudioClipTest, AWavClipIsMeasuredAtLoadAndDecodedAtItsFirstPlay) {
  SoundFiles files;
  // 11025 frames at 22050 per second last half a second.
  const std::string half = files.Write("half.wav", Wav(22050, 11025));
  const std::string unknownFormat = files.Write("odd.wav", Wav(22050, 11025, 0x1234));
  const std::string notSound = files.Write("text.wav", "not a sound at all");

  EXPECT_EQ(AudioClip::Load(notSound, "text"), nullptr);
  auto silent = AudioClip::Load(half, "half");  // no device yet
  ASSERT_NE(silent, nullptr);
  EXPECT_NEAR(silent->length(), 0.5f, 1e-4);
  // The length comes from the header alone, but samples cannot be made without an open device.
  EXPECT_EQ(AudioClipChunks::Chunk(*silent), nullptr);

  Audio::InitDevice();
  if (!Audio::deviceOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
  {
    // The inner block ends the lives of these clips before Audio::Shutdown is called.
    auto clip = AudioClip::Load(half, "half");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4);
    EXPECT_FALSE(clip->decoded()) << "loading only reads the header";
    Mix_Chunk* chunk = AudioClipChunks::Chunk(*clip);
    ASSERT_NE(chunk, nullptr);
    EXPECT_TRUE(clip->decoded());
    EXPECT_EQ(AudioClipChunks::Chunk(*clip), chunk) << "decoded once";
    // converted to the device's 44.1 kHz 16-bit stereo: twice the frames, four bytes each
    EXPECT_EQ(chunk->alen, 11025u * 2 * 4);
    Mix_Chunk* faster = AudioClipChunks::Chunk(*clip, 1.5f);
    ASSERT_NE(faster, nullptr);
    EXPECT_NE(faster, chunk);
    // The bytes are copied because the chunk must not be read after the samples are released.
    const std::vector<Uint8> samples(chunk->abuf, chunk->abuf + chunk->alen);

    // released, it is decoded again at the next play, to the same samples
    clip->ReleaseSamples();
    EXPECT_FALSE(clip->decoded());
    Mix_Chunk* again = AudioClipChunks::Chunk(*clip);
    ASSERT_NE(again, nullptr);
    // Contents are compared rather than pointers, as a new chunk may land at the old address.
    EXPECT_EQ(std::vector<Uint8>(again->abuf, again->abuf + again->alen), samples);
    EXPECT_NE(AudioClipChunks::Chunk(*clip, 1.5f), nullptr);

    // a long sound streams while it plays: nothing decoded, one stream at a time
    const std::string longer = files.Write("music.wav", Wav(8000, 8000 * 21));
    const std::string other = files.Write("music2.wav", Wav(8000, 8000 * 21));
    auto music = AudioClip::Load(longer, "music"), music2 = AudioClip::Load(other, "music2");
    ASSERT_TRUE(music && music2);
    EXPECT_NEAR(music->length(), 21, 1e-3);
    EXPECT_TRUE(music->streamed());
    EXPECT_FALSE(clip->streamed());
    IAudioBackend& mixer = Audio::backend();
    // The sounds loop, so a voice that no longer plays was replaced or stopped and did not simply
    // run out.
    const int a = mixer.Play(*music, 0.5f, 1, true);
    ASSERT_GE(a, 0);
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_FALSE(music->decoded());
    const int effect = mixer.Play(*clip, 1, 1, true);
    const int b = mixer.Play(*music2, 0.5f, 1, true);
    ASSERT_GE(b, 0);
    EXPECT_FALSE(mixer.IsPlaying(a)) << "the second stream took the first one's place";
    EXPECT_TRUE(mixer.IsPlaying(b));
    EXPECT_TRUE(mixer.IsPlaying(effect)) << "a stream leaves the channels alone";
    mixer.Stop(a);  // an old voice stops nothing
    EXPECT_TRUE(mixer.IsPlaying(b));
    mixer.Stop(b);
    EXPECT_FALSE(mixer.IsPlaying(b));
    mixer.Stop(effect);

    // a header SDL cannot decode loads (its length is known) and fails at the play, with a log line
    auto odd = AudioClip::Load(unknownFormat, "odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(AudioClipChunks::Chunk(*odd), nullptr);
    // Asking again gives the same null, so a failed decode leaves no half-made chunk behind.
    EXPECT_EQ(AudioClipChunks::Chunk(*odd), nullptr);
    EXPECT_FALSE(odd->decoded());
  }
  Audio::Shutdown();
}

}  // namespace

// Small sound synthesis kit for the generated clips: a seeded noise source,
// filters, envelopes, instruments and a WAV writer. Everything works on mono
// float buffers at kRate; clips are written as 16-bit PCM.
//
// Loops are rendered "circularly": events are added with wrap-around and
// filters run two laps over a periodic input, so the last sample flows into
// the first exactly as any sample flows into the next. That is what keeps a
// looping clip free of clicks at its seam.
#pragma once
#include <cstdint>
#include <vector>

namespace assetgen::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Buffer = std::vector<float>;

/// Number of samples in a duration given in seconds.
inline int Samples(double seconds) {
  return static_cast<int>(seconds * kRate + 0.5);
}

/// Frequency in Hz of a note number (69 = A4 = 440 Hz).
double NoteHz(double midiNote);

/// Deterministic generator (xorshift64*): the same seed gives the same sounds on every run.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : _s(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  /// Next raw 64-bit value.
  std::uint64_t Next();
  /// Uniform in [0, 1).
  double Uniform();
  /// Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  /// Uniform in [-1, 1).
  double Bipolar() { return Range(-1, 1); }

 private:
  std::uint64_t _s;
};

/// Second-order filter from the usual cookbook formulas; coefficients may change per sample.
class Biquad {
 public:
  /// Low pass at hz (Hz) with resonance q.
  void LowPass(double hz, double q = 0.7071);
  /// High pass at hz (Hz) with resonance q.
  void HighPass(double hz, double q = 0.7071);
  /// Band pass with 0 dB gain at the centre.
  void BandPass(double hz, double q);
  /// Filters one sample.
  float Process(float x);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// All-pole formant resonator with unity gain at 0 Hz (cascade vowel synthesis).
class Resonator {
 public:
  /// Centre and bandwidth in Hz; may change between samples.
  void Set(double hz, double bandwidthHz);
  /// Filters one sample.
  float Process(float x);

 private:
  double _a = 1, _b = 0, _c = 0, _y1 = 0, _y2 = 0;
};

/// One-pole low pass, cheap smoothing of noise and control signals.
class OnePole {
 public:
  /// Corner frequency in Hz.
  void Set(double hz);
  /// Filters one sample.
  float Process(float x);

 private:
  double _k = 1, _y = 0;
};

// --- buffers -----------------------------------------------------------------

/// Adds src into dst starting at offset, wrapping past the end (loop rendering).
void AddWrapped(Buffer& dst, const Buffer& src, long offset, float gain = 1);
/// Adds src into dst starting at offset, dropping what falls past the end.
void AddAt(Buffer& dst, const Buffer& src, long offset, float gain = 1);
/// White noise in [-1, 1).
Buffer WhiteNoise(int n, Rng& rng);
/// Runs a per-sample filter over a loop twice and keeps the second lap, so its output is periodic.
template <class F>
void FilterLoop(Buffer& b, F&& filter) {
  for (float x : b) filter(x);
  for (float& x : b) x = filter(x);
}
/// Nearest frequency that fits a whole number of periods (at least one) into the loop.
double LoopHz(double hz, int loopSamples);
/// Largest magnitude of any sample.
float Peak(const Buffer& b);
/// Root mean square over the whole buffer.
float Rms(const Buffer& b);
/// Multiplies every sample by gain.
void Scale(Buffer& b, float gain);
/// Scales so the loudest sample has magnitude peak.
void NormalizePeak(Buffer& b, float peak);
/// Linear fades at the start and the end of a one-shot, so it starts and stops at silence.
void FadeEdges(Buffer& b, double inSeconds, double outSeconds);
/// Turns a periodic loop so it starts at its quietest smooth point within its first `window` seconds
/// (the seam moves with it), so a loop started from silence does not click either.
void RotateToQuietStart(Buffer& b, double window);
/// Gentle saturation, keeps sums of many voices under full scale.
void SoftClip(Buffer& b, float drive);
/// Small room reverb; mix is the wet share. A circular pass lets the tail of a loop ring into its start,
/// otherwise the tail is cut at the end of the buffer (pad one-shots with silence first).
void Reverb(Buffer& b, float mix, float roomSize, bool circular);

// --- instruments (each returns a one-shot note that starts and ends at silence) -------------

/// Two-operator FM bell: modulator at ratio x carrier, index decaying with the amplitude.
Buffer FmBell(double hz, double seconds, double ratio, double index, double decaySeconds);
/// Plucked string (Karplus-Strong); brightness 0..1, decay controls the loss per period.
Buffer Pluck(double hz, double seconds, double brightness, double decay, Rng& rng);
/// Soft lead: triangle and sine with an attack, a sustain and a release; gentle vibrato.
Buffer SoftLead(double hz, double seconds, double vibratoDepth);
/// Round bass: sine with a little second harmonic and a percussive start.
Buffer RoundBass(double hz, double seconds);
/// Warm pad: detuned triangles with a slow attack and release.
Buffer Pad(double hz, double seconds);
/// Drawbar organ (harmonics 1, 2, 3, 4) with short attack and release.
Buffer Organ(double hz, double seconds);
/// Wooden mallet (xylophone / marimba) from inharmonic partials with fast decay.
Buffer Mallet(double hz, double seconds, bool hard);
/// A legato line with glides between notes and vibrato, eerie and breathy (hz, seconds) pairs.
Buffer GlideLine(const std::vector<std::pair<double, double>>& notes, double glideSeconds);
/// Bass drum; punch is the level of the beater click.
Buffer Kick(double punch);
/// Snare drum; tone is the level of the drum body under the rattle.
Buffer Snare(Rng& rng, double tone);
/// Closed hi-hat with the given decay time.
Buffer HiHat(Rng& rng, double decaySeconds);
/// Hand clap (three quick bursts and a short room tail).
Buffer Clap(Rng& rng);
/// One shake of a shaker (also a soft brush).
Buffer Shaker(Rng& rng);
/// One shake of a string of sleigh bells (each call sounds a little different).
Buffer SleighBells(Rng& rng);
/// Wood block at hz.
Buffer WoodBlock(double hz);

// --- voice --------------------------------------------------------------------

/// One control point of a sung or spoken sound: values are linearly interpolated between points.
struct VoicePoint {
  double t;           // seconds from the start
  double f0;          // pitch, Hz
  double amp;         // 0..1
  double f1, f2, f3;  // formant frequencies, Hz
  double breath;      // 0 voiced .. 1 whispered ("h")
  double open;        // 1 open mouth .. 0 closed lips (hums are darker)
};

/// Formant voice: a glottal pulse train through three resonators, following the points.
Buffer FormantVoice(const std::vector<VoicePoint>& points, Rng& rng, double vibratoHz, double vibratoDepth);

// --- file -----------------------------------------------------------------------

/// 16-bit PCM mono WAV file; samples are clamped to [-1, 1] and rounded.
std::vector<std::uint8_t> EncodeWav(const Buffer& samples, int rate = kRate);

}  // namespace assetgen::synth

/*
 * Computes sounds sample by sample: filters, buffer tools, a reverb, instruments, a voice and a
 * WAV encoder. Instruments return a new buffer, which callers place in a longer one with AddAt or
 * AddWrapped, then level and encode. Filters and the random generator keep state between calls, so
 * samples must pass in time order, and the noisy instruments depend on what was drawn from the
 * generator before them. Tones with a moving pitch sum their phase, while steady ones compute it
 * from the time.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace assetgen::synth {

namespace {

double Clamp(double x, double lo, double hi) {
  return std::min(std::max(x, lo), hi);
}
// Eases between 0 and 1 with zero slope at both ends, so glides start and stop gently: 0.25 gives
// 0.156. Expects u within 0 to 1.
double Smooth(double u) {
  return u * u * (3 - 2 * u);
}
double Lerp(double a, double b, double u) {
  return a + (b - a) * u;
}
// Expects a phase within 0 to 1, so callers strip the whole turns first. The wave starts at its
// top: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
double Triangle(double phase01) {
  return 4 * std::fabs(phase01 - 0.5) - 1;
}
double Decay(double t, double tau) {
  return std::exp(-t / tau);
}

// Attack-decay-sustain-release level at time t of a note held for `hold` seconds.
double Adsr(double t, double hold, double a, double d, double s, double r) {
  double level;
  if (t < a)
    level = t / a;
  else
    level = s + (1 - s) * Decay(t - a, d);
  // The release scales whatever level the earlier stages give, so there is no jump even when the
  // note is let go during its attack. It reaches zero at hold + r, which is why the instruments
  // add the release to their buffer length.
  if (t > hold) level *= std::max(0.0, 1 - (t - hold) / r);
  return level;
}

}  // namespace

// Note 69 is 440 Hz and twelve steps double it, so 84 gives about 1046.5 Hz. Fractions of a note
// work too.
double NoteHz(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::uint64_t Rng::Next() {
  // The state must not be zero: shifts and exclusive-ors would keep it there and the output would
  // be zero for good. The multiplication shapes only the result, not the stored state.
  _s ^= _s >> 12;
  _s ^= _s << 25;
  _s ^= _s >> 27;
  return _s * 2685821657736338717ull;
}

double Rng::Uniform() {
  // The top 53 bits fill the precision of a double, giving values from 0 up to but not including
  // 1.
  return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

// --- filters -------------------------------------------------------------------------

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  // Dividing by a0 here saves a division per sample in Process. The history is left alone, so a
  // filter can be retuned in the middle of a sound.
  _b0 = b0 / a0;
  _b1 = b1 / a0;
  _b2 = b2 / a0;
  _a1 = a1 / a0;
  _a2 = a2 / a0;
}

void Biquad::LowPass(double hz, double q) {
  // The clamp keeps w below half a turn, so sin(w) and al stay positive for a positive q and the
  // filter stays stable, whatever frequency a sweep asks for.
  double w = kTwoPi * Clamp(hz, 10, 0.45 * kRate) / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
}

void Biquad::HighPass(double hz, double q) {
  double w = kTwoPi * Clamp(hz, 10, 0.45 * kRate) / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
}

void Biquad::BandPass(double hz, double q) {
  double w = kTwoPi * Clamp(hz, 10, 0.45 * kRate) / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
  // The gain is 1 at the centre frequency for any q. A higher q therefore only narrows the band,
  // and noise comes out weaker.
  Set(al, 0, -al, 1 + al, -2 * c, 1 - al);
}

float Biquad::Process(float x) {
  double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  // The older value must be moved before the newer one is overwritten. The history is kept in
  // double, so the feedback does not pile up float rounding.
  _x2 = _x1;
  _x1 = x;
  _y2 = _y1;
  _y1 = y;
  return static_cast<float>(y);
}

void Resonator::Set(double hz, double bandwidthHz) {
  double t = 1.0 / kRate;
  _c = -std::exp(-kTwoPi * bandwidthHz * t);
  _b = 2 * std::exp(-kPi * bandwidthHz * t) * std::cos(kTwoPi * hz * t);
  // Sets the gain at 0 Hz to 1. Several resonators can then run in series, as in FormantVoice,
  // without changing the level of the lowest frequencies.
  _a = 1 - _b - _c;
}

float Resonator::Process(float x) {
  double y = _a * x + _b * _y1 + _c * _y2;
  _y2 = _y1;
  _y1 = y;
  return static_cast<float>(y);
}

void OnePole::Set(double hz) {
  _k = 1 - std::exp(-kTwoPi * hz / kRate);
}

float OnePole::Process(float x) {
  _y += _k * (x - _y);
  return static_cast<float>(_y);
}

// --- buffers ---------------------------------------------------------------------------

void AddWrapped(Buffer& dst, const Buffer& src, long offset, float gain) {
  long n = static_cast<long>(dst.size());
  if (n == 0) return;
  // The second modulo step brings negative offsets into range: with n = 1000, -30 becomes 970. A
  // source longer than the target keeps going round and adds onto itself.
  long at = ((offset % n) + n) % n;
  for (float s : src) {
    dst[at] += s * gain;
    if (++at == n) at = 0;
  }
}

void AddAt(Buffer& dst, const Buffer& src, long offset, float gain) {
  for (long i = 0; i < static_cast<long>(src.size()); ++i) {
    long at = offset + i;
    // Samples before the start or past the end are dropped, and the target keeps its length.
    if (at >= 0 && at < static_cast<long>(dst.size())) dst[at] += src[i] * gain;
  }
}

Buffer WhiteNoise(int n, Rng& rng) {
  Buffer b(n);
  for (float& x : b) x = static_cast<float>(rng.Bipolar());
  return b;
}

double LoopHz(double hz, int loopSamples) {
  // Rounds to whole periods, at least one. For a 2 s loop, 118.3 Hz makes 236.6 periods, so 237
  // are used and the result is 118.5 Hz.
  double periods = std::max(1.0, std::round(hz * loopSamples / kRate));
  return periods * kRate / loopSamples;
}

float Peak(const Buffer& b) {
  float p = 0;
  for (float x : b) p = std::max(p, std::fabs(x));
  return p;
}

float Rms(const Buffer& b) {
  double s = 0;
  for (float x : b) s += static_cast<double>(x) * x;
  // An empty buffer counts as silence instead of dividing by zero.
  return b.empty() ? 0.f : static_cast<float>(std::sqrt(s / b.size()));
}

void Scale(Buffer& b, float gain) {
  for (float& x : b) x *= gain;
}

void NormalizePeak(Buffer& b, float peak) {
  float p = Peak(b);
  if (p > 0) Scale(b, peak / p);
}

void FadeEdges(Buffer& b, double inSeconds, double outSeconds) {
  int n = static_cast<int>(b.size());
  // Fades are cut to the buffer length. With a length above zero the outermost sample becomes
  // exactly 0; with a length of zero the loop does not run, so nothing is divided by zero.
  int fin = std::min(n, Samples(inSeconds)), fout = std::min(n, Samples(outSeconds));
  for (int i = 0; i < fin; ++i) b[i] *= static_cast<float>(i) / fin;
  for (int i = 0; i < fout; ++i) b[n - 1 - i] *= static_cast<float>(i) / fout;
}

void RotateToQuietStart(Buffer& b, double window) {
  int n = static_cast<int>(b.size());
  int span = std::min(n, std::max(1, Samples(window)));
  if (n < 4) return;
  // Local loudness over about 3 ms around each sample (circular), plus the sample and its step.
  int half = Samples(0.0015);
  double run = 0;
  // Indexes wrap because the buffer is treated as a ring; n must be at least as large as half.
  for (int k = -half; k <= half; ++k) run += std::fabs(b[(k + n) % n]);
  int best = 0;
  double bestScore = 1e30;
  for (int i = 0; i < span; ++i) {
    // The step from the sample before i is exactly the jump at the seam if i becomes the new
    // start, so it counts in the score next to the loudness around it.
    double step = std::fabs(b[i] - b[(i + n - 1) % n]);
    double score = run / (2 * half + 1) + std::fabs(b[i]) + step;
    if (score < bestScore) bestScore = score, best = i;
    // Slides the window by one sample, adding the one that enters and removing the one that
    // leaves, instead of summing it again for each candidate.
    run += std::fabs(b[(i + half + 1) % n]) - std::fabs(b[(i - half + n) % n]);
  }
  std::rotate(b.begin(), b.begin() + best, b.end());
}

void SoftClip(Buffer& b, float drive) {
  // Quiet samples pass almost unchanged, while the output can never go beyond 1 / drive: a drive
  // of 2 limits it to 0.5. The drive must not be zero.
  for (float& x : b) x = std::tanh(x * drive) / drive;
}

void Reverb(Buffer& b, float mix, float roomSize, bool circular) {
  // Four damped feedback combs into two allpasses; a first warm-up lap makes the tail wrap into the start.
  const double combMs[4] = {29.7, 37.1, 41.1, 43.7};
  const double allMs[2] = {5.0, 1.7};
  struct Line {
    std::vector<double> d;
    std::size_t i = 0;
    double lp = 0;
  };
  Line comb[4], all[2];
  // roomSize stretches only the combs. It must be large enough to leave at least one sample in a
  // line, since the index is taken modulo the line's size.
  for (int k = 0; k < 4; ++k) comb[k].d.assign(Samples(combMs[k] * roomSize / 1000), 0);
  for (int k = 0; k < 2; ++k) all[k].d.assign(Samples(allMs[k] / 1000), 0);
  // About 31 passes at 0.8 bring an echo down by 60 dB, roughly 0.9 s for the shortest comb at
  // room size 1. The damping makes the highs go sooner.
  const double feedback = 0.80, damp = 0.35;
  Buffer wet(b.size());
  for (int lap = circular ? 0 : 1; lap < 2; ++lap) {
    for (std::size_t n = 0; n < b.size(); ++n) {
      double in = b[n] * 0.25, sum = 0;
      for (auto& c : comb) {
        double out = c.d[c.i];
        c.lp = out * (1 - damp) + c.lp * damp;
        c.d[c.i] = in + c.lp * feedback;
        c.i = (c.i + 1) % c.d.size();
        sum += out;
      }
      for (auto& a : all) {
        double buf = a.d[a.i], out = -sum + buf;
        a.d[a.i] = sum + buf * 0.5;
        a.i = (a.i + 1) % a.d.size();
        sum = out;
      }
      // On the warm-up lap the output is thrown away and only the delay lines are filled.
      if (lap == 1) wet[n] = static_cast<float>(sum);
    }
  }
  // The buffer keeps its length, so a tail that runs past the end is lost unless the caller left
  // silence there.
  for (std::size_t n = 0; n < b.size(); ++n) b[n] = b[n] * (1 - mix) + wet[n] * mix * 2;
}

// --- instruments --------------------------------------------------------------------------

Buffer FmBell(double hz, double seconds, double ratio, double index, double decaySeconds) {
  Buffer b(Samples(seconds));
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = std::min(1.0, t / 0.002) * Decay(t, decaySeconds);
    // The modulation fades about three times as fast as the loudness, so the strike is bright and
    // the ring becomes nearly pure. A ratio of 3.5 gives clangy partials, while 1.0 keeps them on
    // the harmonics.
    double idx = index * Decay(t, decaySeconds * 0.35);
    double mod = idx * std::sin(kTwoPi * hz * ratio * t);
    b[i] = static_cast<float>(env * (std::sin(kTwoPi * hz * t + mod) + 0.2 * std::sin(kTwoPi * 2 * hz * t)));
  }
  FadeEdges(b, 0, std::min(0.05, seconds / 4));
  return b;
}

Buffer Pluck(double hz, double seconds, double brightness, double decay, Rng& rng) {
  int n = Samples(seconds);
  Buffer b(n);
  double delay = kRate / hz - 0.5;  // the two-point average adds half a sample of delay
  // The excitation fills about one period of the string; after that the sound only feeds on
  // itself.
  int burst = std::max(2, static_cast<int>(delay));
  OnePole tone;
  tone.Set(400 + brightness * 9000);
  std::vector<double> exc(burst);
  double mean = 0;
  for (double& e : exc) mean += (e = tone.Process(static_cast<float>(rng.Bipolar())));
  // The average is subtracted because a constant offset would pass through the smoothing loop and
  // linger as a slow thump.
  mean /= burst;
  // Reads between samples by linear interpolation, so the pitch is not tied to whole-sample
  // delays. Positions before the start are silent.
  auto at = [&](double pos) -> double {
    if (pos < 0) return 0;
    int k = static_cast<int>(pos);
    double f = pos - k;
    return b[k] * (1 - f) + (k + 1 < n ? b[k + 1] : 0) * f;
  };
  for (int i = 0; i < n; ++i) {
    // Averaging two neighbours takes some of the highs away on each round, so the tone mellows as
    // it dies. With a period of 100 samples the reads lie 99.5 and 100.5 back, which averages 100.
    // The decay must stay below 1 for the string to fall silent.
    double fb = decay * 0.5 * (at(i - delay) + at(i - delay - 1));
    double in = i < burst ? exc[i] - mean : 0;
    b[i] = static_cast<float>(in + fb);
  }
  FadeEdges(b, 0.001, std::min(0.04, seconds / 3));
  return b;
}

Buffer SoftLead(double hz, double seconds, double vibratoDepth) {
  const double release = 0.09;
  Buffer b(Samples(seconds + release));
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The vibrato grows over the first quarter second, so short notes stay nearly straight.
    double vib = 1 + vibratoDepth * std::min(1.0, t / 0.25) * std::sin(kTwoPi * 5.5 * t);
    phase += hz * vib / kRate;
    phase -= std::floor(phase);
    double w = 0.55 * Triangle(phase) + 0.45 * std::sin(kTwoPi * phase) + 0.08 * std::sin(2 * kTwoPi * phase);
    b[i] = static_cast<float>(w * Adsr(t, seconds, 0.008, 0.15, 0.7, release));
  }
  return b;
}

Buffer RoundBass(double hz, double seconds) {
  const double release = 0.06;
  Buffer b(Samples(seconds + release));
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate, p = hz * t;
    double w = std::sin(kTwoPi * p) + 0.3 * std::sin(2 * kTwoPi * p) * Decay(t, 0.12) +
               0.12 * Triangle(p - std::floor(p));
    b[i] = static_cast<float>(w * Adsr(t, seconds, 0.004, 0.3, 0.55, release));
  }
  return b;
}

Buffer Pad(double hz, double seconds) {
  const double release = 0.4;
  Buffer b(Samples(seconds + release));
  // Three copies 0.4% apart beat slowly against each other; at 440 Hz the outer two lie about 1.8
  // Hz from the middle.
  const double detune[3] = {-0.004, 0, 0.004};
  OnePole lp;
  lp.Set(2600);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate, w = 0;
    for (double d : detune) {
      double p = hz * (1 + d) * t;
      w += Triangle(p - std::floor(p)) / 3;
    }
    w += 0.15 * std::sin(kTwoPi * 2 * hz * t);
    b[i] = lp.Process(static_cast<float>(w * Adsr(t, seconds, 0.25, 1.0, 1.0, release)));
  }
  return b;
}

Buffer Organ(double hz, double seconds) {
  const double release = 0.06;
  // These add up to 1.89, so the division by 1.9 below keeps the sum within 1 before the tremolo,
  // which adds up to 12%.
  const double amp[4] = {1, 0.45, 0.28, 0.16};
  Buffer b(Samples(seconds + release));
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate, w = 0;
    for (int k = 0; k < 4; ++k) w += amp[k] * std::sin(kTwoPi * hz * (k + 1) * t);
    double trem = 1 + 0.12 * std::sin(kTwoPi * 6.2 * t);
    b[i] = static_cast<float>(w * trem * Adsr(t, seconds, 0.012, 0.4, 0.8, release) / 1.9);
  }
  return b;
}

Buffer Mallet(double hz, double seconds, bool hard) {
  // Wooden bars ring at inharmonic partials that die away much faster than the fundamental.
  const double ratios[3] = {1.0, hard ? 3.0 : 3.98, hard ? 6.0 : 9.2};
  const double gains[3] = {1.0, hard ? 0.5 : 0.35, hard ? 0.25 : 0.12};
  const double taus[3] = {hard ? 0.22 : 0.5, hard ? 0.06 : 0.09, 0.025};
  Buffer b(Samples(seconds));
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate, w = 0;
    for (int k = 0; k < 3; ++k) w += gains[k] * std::sin(kTwoPi * hz * ratios[k] * t) * Decay(t, taus[k]);
    b[i] = static_cast<float>(w * std::min(1.0, t / 0.0015));
  }
  FadeEdges(b, 0, std::min(0.03, seconds / 4));
  return b;
}

Buffer GlideLine(const std::vector<std::pair<double, double>>& notes, double glideSeconds) {
  double total = 0;
  for (auto& n : notes) total += n.second;
  const double release = 0.22;
  Buffer b(Samples(total + release));
  double phase = 0, start = 0;
  std::size_t k = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    while (k + 1 < notes.size() && t >= start + notes[k].second) start += notes[k++].second;
    // Pitch moves in logarithms so that glides are even to the ear: halfway from 440 to 880 Hz it
    // is at 622. The list must hold at least one note, and frequencies must be above zero.
    double lf = std::log(notes[k].first);
    if (k > 0 && t - start < glideSeconds)
      lf = Lerp(std::log(notes[k - 1].first), lf, Smooth((t - start) / glideSeconds));
    double vib = 0.011 * std::min(1.0, (t - start) / 0.35) * std::sin(kTwoPi * 5.8 * t);
    // One phase runs through the whole line, so notes join without a click or a new attack.
    phase += std::exp(lf) * (1 + vib) / kRate;
    phase -= std::floor(phase);
    double w =
        std::sin(kTwoPi * phase) + 0.1 * std::sin(2 * kTwoPi * phase) + 0.04 * std::sin(3 * kTwoPi * phase);
    double env = std::min(1.0, t / 0.07);
    if (t > total) env *= std::max(0.0, 1 - (t - total) / release);
    b[i] = static_cast<float>(w * env);
  }
  return b;
}

Buffer Kick(double punch) {
  Buffer b(Samples(0.35));
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch drops from 158 Hz towards 48 with a 30 ms time constant, which gives the thump.
    phase += (48 + 110 * Decay(t, 0.03)) / kRate;
    double body = std::sin(kTwoPi * phase) * Decay(t, 0.16);
    double click = punch * std::sin(kTwoPi * 1800 * t) * Decay(t, 0.003);
    b[i] = static_cast<float>((body + click) * std::min(1.0, t / 0.001));
  }
  FadeEdges(b, 0, 0.03);
  return b;
}

Buffer Snare(Rng& rng, double tone) {
  Buffer b(Samples(0.28));
  Biquad hp, lp;
  hp.HighPass(1400);
  lp.LowPass(8500);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double noise = lp.Process(hp.Process(static_cast<float>(rng.Bipolar()))) * Decay(t, 0.09);
    double body = (std::sin(kTwoPi * 185 * t) + 0.5 * std::sin(kTwoPi * 330 * t)) * Decay(t, 0.05);
    b[i] = static_cast<float>((noise * 1.2 + tone * body) * std::min(1.0, t / 0.001));
  }
  FadeEdges(b, 0, 0.03);
  return b;
}

Buffer HiHat(Rng& rng, double decaySeconds) {
  // Five time constants bring the noise below 1%, so the clip length follows the decay: 0.05 s
  // gives 0.26 s.
  Buffer b(Samples(decaySeconds * 5 + 0.01));
  Biquad hp, bp;
  hp.HighPass(7000);
  bp.BandPass(10000, 0.8);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double x = bp.Process(hp.Process(static_cast<float>(rng.Bipolar())));
    b[i] = static_cast<float>(x * Decay(t, decaySeconds) * std::min(1.0, t / 0.0005) * 2);
  }
  FadeEdges(b, 0, 0.005);
  return b;
}

Buffer Clap(Rng& rng) {
  Buffer b(Samples(0.25));
  Biquad bp;
  bp.BandPass(1300, 1.1);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = 0;
    // Three short bursts at 0, 9 and 18 ms, the last one weaker, sound like several hands; the
    // longer tail starts with the third.
    for (int k = 0; k < 3; ++k) {
      double tk = t - k * 0.009;
      if (tk >= 0) env += Decay(tk, 0.004) * (k == 2 ? 0.6 : 1);
    }
    if (t > 0.018) env += 0.55 * Decay(t - 0.018, 0.07);
    b[i] = static_cast<float>(bp.Process(static_cast<float>(rng.Bipolar())) * env * 2.5);
  }
  FadeEdges(b, 0, 0.02);
  return b;
}

Buffer Shaker(Rng& rng) {
  Buffer b(Samples(0.12));
  Biquad hp;
  hp.HighPass(5500);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = std::min(1.0, t / 0.012) * Decay(std::max(0.0, t - 0.012), 0.03);
    b[i] = static_cast<float>(hp.Process(static_cast<float>(rng.Bipolar())) * env);
  }
  FadeEdges(b, 0, 0.01);
  return b;
}

Buffer SleighBells(Rng& rng) {
  // A handful of tiny bells struck a few milliseconds apart, over a bright shimmer.
  Buffer b(Samples(0.22));
  for (int bell = 0; bell < 6; ++bell) {
    double f = rng.Range(4200, 8200), off = rng.Range(0, 0.022), tau = rng.Range(0.03, 0.08);
    double g = rng.Range(0.5, 1.0);
    // Starts at the bell's own offset, so t counts from its strike.
    for (std::size_t i = Samples(off); i < b.size(); ++i) {
      double t = static_cast<double>(i) / kRate - off;
      double w = std::sin(kTwoPi * f * t) + 0.5 * std::sin(kTwoPi * f * 1.47 * t);
      b[i] += static_cast<float>(g * w * Decay(t, tau) * 0.3);
    }
  }
  Biquad hp;
  hp.HighPass(6000);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] += static_cast<float>(hp.Process(static_cast<float>(rng.Bipolar())) * Decay(t, 0.05) * 0.5);
  }
  FadeEdges(b, 0.0005, 0.02);
  return b;
}

Buffer WoodBlock(double hz) {
  Buffer b(Samples(0.12));
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double w = std::sin(kTwoPi * hz * t) * Decay(t, 0.035) +
               0.4 * std::sin(kTwoPi * 2.76 * hz * t) * Decay(t, 0.015);
    b[i] = static_cast<float>(w * std::min(1.0, t / 0.0008));
  }
  FadeEdges(b, 0, 0.01);
  return b;
}

// --- voice ----------------------------------------------------------------------------------

Buffer FormantVoice(const std::vector<VoicePoint>& points, Rng& rng, double vibratoHz, double vibratoDepth) {
  // The loop below works between a point and its successor, so two are needed. The time of the
  // last point sets the length, and times must not run backwards.
  if (points.size() < 2) throw std::invalid_argument("a voice needs at least two points");
  Buffer b(Samples(points.back().t));
  Resonator r1, r2, r3, r4, r5;  // F4 and F5 follow F3: they keep the highs a cascade would lose
  OnePole lips, wobble;
  wobble.Set(6);
  Biquad aspiration;
  aspiration.HighPass(500);
  double phase = 0, jitter = 0, last = 0;
  std::size_t seg = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    while (seg + 2 < points.size() && points[seg + 1].t <= t) ++seg;
    const VoicePoint& p = points[seg];
    const VoicePoint& q = points[seg + 1];
    // The lower bound avoids a division by zero when two points share a time.
    double u = Smooth(Clamp((t - p.t) / std::max(1e-6, q.t - p.t), 0, 1));
    double f0 = Lerp(p.f0, q.f0, u), amp = Lerp(p.amp, q.amp, u), breath = Lerp(p.breath, q.breath, u);
    // Filters are retuned only every 32 samples, which saves much work and is too fine to hear as
    // steps. Sample 0 counts, so they are set before their first use.
    if (i % 32 == 0) {
      jitter = wobble.Process(static_cast<float>(rng.Bipolar()));
      double open = Lerp(p.open, q.open, u);
      r1.Set(Lerp(p.f1, q.f1, u), 70 + 0.06 * Lerp(p.f1, q.f1, u));
      r2.Set(Lerp(p.f2, q.f2, u), 90 + 0.05 * Lerp(p.f2, q.f2, u));
      double f3 = Lerp(p.f3, q.f3, u);
      r3.Set(f3, 150 + 0.04 * f3);
      r4.Set(f3 * 1.25, 250);
      r5.Set(f3 * 1.5, 350);
      lips.Set(350 + open * open * 9000);
    }
    f0 *= 1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t) + 0.02 * jitter;
    phase += f0 / kRate;
    phase -= std::floor(phase);
    // Glottal source: harmonics falling as 1/k, faded out smoothly between 5 and 9 kHz.
    double x = kTwoPi * phase, c2 = 2 * std::cos(x), s1 = std::sin(x), s0 = 0, src = 0;
    // Stopping at 9 kHz keeps the harmonics from folding back as false tones; at 440 Hz that
    // leaves 20. The pitch must be above zero, or this loop would not end properly.
    for (int k = 1; k * f0 < 9000; ++k) {
      double hk = k * f0, w = hk < 5000 ? 1.0 : 0.5 + 0.5 * std::cos(kPi * (hk - 5000) / 4000);
      src += w * s1 / k;
      // Gets the next harmonic from the last two, sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x),
      // instead of calling sin for each.
      double s2 = c2 * s1 - s0;
      s0 = s1;
      s1 = s2;
    }
    double noise = aspiration.Process(static_cast<float>(rng.Bipolar()));
    double excite = src * (1 - breath) * 0.5 + noise * (breath * 0.9 + 0.03);
    double y =
        lips.Process(r5.Process(r4.Process(r3.Process(r2.Process(r1.Process(static_cast<float>(excite)))))));
    // Radiation from the lips lifts the highs by about 6 dB an octave: the voice gets its presence.
    b[i] = static_cast<float>((y - 0.9 * last) * amp);
    // Stored before the level is applied, so changes in loudness do not enter the difference
    // between samples.
    last = y;
  }
  FadeEdges(b, 0.002, 0.02);
  return b;
}

// --- file -------------------------------------------------------------------------------------

std::vector<std::uint8_t> EncodeWav(const Buffer& samples, int rate) {
  std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out(44 + dataBytes);
  std::size_t at = 0;
  auto put = [&](std::uint32_t v, int bytes) {
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    for (int k = 0; k < bytes; ++k) out[at++] = static_cast<std::uint8_t>(v >> (8 * k));
  };
  auto tag = [&](const char* t) {
    for (int k = 0; k < 4; ++k) out[at++] = static_cast<std::uint8_t>(t[k]);
  };
  tag("RIFF");
  // The size counts what follows the first 8 bytes: the other 36 header bytes and the samples.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);  // bytes per frame
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (float s : samples) {
    // The clamp comes before the conversion, so overshoots flatten at 32767 or -32767 instead of
    // wrapping to the opposite sign.
    long v = std::lround(Clamp(s, -1, 1) * 32767.0);
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
  }
  return out;
}

}  // namespace assetgen::synth

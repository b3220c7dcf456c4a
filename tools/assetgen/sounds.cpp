// Every sound the game plays: interface pops and chimes, camera sounds, the
// looping tool sounds, the customers' little vocal reactions and the three
// music tracks, plus the sound table the audio manager reads.
//
// One-shots share one player in the game and looping effects share another,
// and a shared player keeps the volume of the last record assigned to it. So
// the records of one kind carry the same volume and the balance between
// sounds lives in the clips themselves (each is levelled to a loudness).
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "generators.h"
#include "music.h"
#include "synth.h"

namespace assetgen {

namespace {

using namespace synth;

// Calls f(t, i) for every sample of a clip of the given length and keeps what it returns; the end is
// faded over a few milliseconds so a piece cut short does not click.
template <class F>
Buffer Render(double seconds, F&& f) {
  // Samples are produced strictly in time order, one call of f for each. Callers rely on this:
  // their lambdas carry phases, filters and random generators from one sample to the next.
  Buffer b(Samples(seconds));
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(f(static_cast<double>(i) / kRate, i));
  // The fade takes at most a quarter of the clip, so very short pieces keep their body. A 9 ms
  // click fades over 2.25 ms instead of 4.
  FadeEdges(b, 0, std::min(0.004, seconds / 4));
  return b;
}

// Linear attack times an exponential decay. The decay runs from t = 0, not from the end of the
// attack, so the peak stays a little under 1: with attack 0.002 and tau 0.1 it reaches about 0.98.
double Env(double t, double attack, double tau) {
  return std::min(1.0, t / attack) * std::exp(-t / tau);
}

// Sine whose frequency glides exponentially from f0 to f1 over `glide` seconds.
Buffer Chirp(double f0, double f1, double glide, double seconds, double attack, double tau) {
  // The phase is summed step by step because the frequency keeps changing; multiplying the current
  // frequency by t would bend the pitch wrongly. The glide is even in musical steps: halfway from
  // 420 to 980 Hz it passes 642 Hz, the geometric mean. Both frequencies must be above zero.
  double phase = 0;
  return Render(seconds, [&](double t, std::size_t) {
    phase += f0 * std::pow(f1 / f0, std::min(1.0, t / glide)) / kRate;
    return std::sin(kTwoPi * phase) * Env(t, attack, tau);
  });
}

// A short burst of filtered noise: the click of plastic or metal parts.
Buffer Click(Rng& rng, double hz, double q, double tau) {
  // The narrow band lets little of the noise through, hence the factor 3 below. Six time constants
  // are enough length, as the envelope is then down to about 0.25%. The noise comes from the
  // caller's generator, so adding a click shifts the later draws of that sound.
  Biquad bp;
  bp.BandPass(hz, q);
  return Render(tau * 6,
                [&](double t, std::size_t) { return bp.Process(rng.Bipolar()) * Env(t, 0.0003, tau) * 3; });
}

// Gives the mixing helpers a canvas of the full length. AddAt drops what falls outside its target
// and never lengthens it, so the room must exist beforehand.
Buffer Silence(double seconds) {
  return Buffer(Samples(seconds), 0.f);
}

// --- interface -------------------------------------------------------------------------------

Buffer Button() {
  // The generator is local and has a fixed seed, as in the other noisy sounds here, so editing one
  // sound leaves the random draws of the others alone.
  Rng rng(101);
  Buffer b = Chirp(1150, 480, 0.03, 0.12, 0.0008, 0.032);
  AddAt(b, Click(rng, 3200, 2.5, 0.0015), 0, 0.25f);
  return b;
}

Buffer Acc1() {
  Buffer b = Chirp(420, 980, 0.09, 0.24, 0.002, 0.08);
  // The bell starts at 50 ms and lasts 200, so its last 10 ms fall off the 240 ms clip. By then
  // its own fade has brought it below a fifth of its level.
  AddAt(b, FmBell(2637, 0.2, 3.5, 0.6, 0.06), Samples(0.05), 0.25f);
  return b;
}

Buffer Acc2() {
  Buffer b = Chirp(900, 520, 0.03, 0.3, 0.001, 0.03);
  AddAt(b, Chirp(1318, 1330, 0.05, 0.2, 0.002, 0.06), Samples(0.03), 0.7f);
  AddAt(b, Chirp(1760, 1780, 0.05, 0.22, 0.002, 0.08), Samples(0.085), 0.7f);
  return b;
}

Buffer LeftRight() {
  Rng rng(103);
  // These filters keep their history while the lambda retunes them for each sample, so the sweep
  // is continuous. Making them inside the lambda would lose that history.
  Biquad a, c;
  OnePole body;
  body.Set(500);
  const double len = 0.34;
  return Render(len, [&](double t, std::size_t) {
    double u = t / len;
    // The exponent 0.8 moves the top of this sweep forward: the centre reaches 2750 Hz at 42% of
    // the clip, while the second band peaks at the middle.
    a.BandPass(450 + 2300 * std::sin(kPi * std::pow(u, 0.8)), 1.3);
    c.BandPass(900 + 3200 * std::sin(kPi * u), 2.0);
    double n = rng.Bipolar();
    double env = std::pow(std::sin(kPi * u), 2);
    return env * (a.Process(n) + 0.4 * c.Process(n) + 0.6 * body.Process(n));
  });
}

Buffer ToolClick() {
  Rng rng(104);
  Buffer b = Click(rng, 2200, 6, 0.006);
  AddAt(b, Click(rng, 3400, 8, 0.004), 0, 0.6f);
  // The two clicks last only 36 ms, so the clip is lengthened before the chirp, which runs from 12
  // to 142 ms, is mixed in. Without this AddAt would cut it off.
  b.resize(Samples(0.16), 0.f);
  AddAt(b, Chirp(760, 360, 0.025, 0.13, 0.001, 0.035), Samples(0.012), 0.8f);
  return b;
}

Buffer SprayClick() {
  Rng rng(105);
  Buffer b = Click(rng, 2800, 5, 0.004);
  b.resize(Samples(0.22), 0.f);
  Biquad hp, lp;
  hp.HighPass(3500);
  lp.LowPass(10000);
  // The hiss starts at 25 ms, just after the 24 ms click has ended, and is over by 195 ms, within
  // the 220 ms set above.
  Buffer psst = Render(0.17, [&](double t, std::size_t) {
    return lp.Process(hp.Process(rng.Bipolar())) * std::min(1.0, t / 0.012) * std::exp(-t / 0.05);
  });
  AddAt(b, psst, Samples(0.025), 0.8f);
  return b;
}

// --- rewards and camera ---------------------------------------------------------------------

Buffer GetHeart() {
  Buffer b = Render(0.32, [&](double t, std::size_t) {
    // The note starts 4% flat, at about 1505 Hz, and settles on 1568 within a few hundredths of a
    // second. Using f * t is acceptable here because the correction dies out so fast.
    double f = 1568 * (1 - 0.04 * std::exp(-t / 0.012));
    return (std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2 * f * t)) * Env(t, 0.002, 0.1);
  });
  AddAt(b, FmBell(3136, 0.25, 3.5, 0.5, 0.05), Samples(0.02), 0.2f);
  return b;
}

// Rising bells (a chord spelt upwards), then a glitter of tiny bells.
Buffer Arpeggio(const std::vector<double>& notes, double step, double ring, Buffer b) {
  // A bell rings longer than one step, so the notes overlap into a chord. The buffer passed in
  // must already be long enough for the last note: (notes - 1) * step + ring.
  for (std::size_t k = 0; k < notes.size(); ++k)
    AddAt(b, FmBell(NoteHz(notes[k]), ring, 1.0, 1.3, ring / 3), Samples(k * step), 0.5f);
  return b;
}

Buffer Glitter(Rng& rng, double start, double length, int count, Buffer b) {
  const int pentatonic[5] = {0, 2, 4, 7, 9};
  for (int k = 0; k < count; ++k) {
    // The integer division gives octave 0 to the first half of the bells and octave 1 to the
    // second. The factor 3 shuffles the scale: with count 10 the first five notes are 96, 103, 98,
    // 105 and 100, and the next five repeat them twelve higher.
    double note = 96 + 12 * (k * 2 / count) + pentatonic[(k * 3) % 5];
    double at = start + length * k / count + rng.Range(0, 0.01);
    AddAt(b, FmBell(NoteHz(note), 0.3, 3.5, 0.7, 0.07), Samples(at), 0.22f * (1 - 0.5f * k / count));
  }
  return b;
}

Buffer LoginReward() {
  Rng rng(108);
  // The chord added below ends at 1.63 s. The rest of the 1.8 s is left for the reverb, which does
  // not lengthen the buffer.
  Buffer b = Arpeggio({84, 88, 91, 96}, 0.075, 1.1, Silence(1.8));
  for (double n : {84.0, 88.0, 91.0}) AddAt(b, FmBell(NoteHz(n), 1.3, 1.0, 1.0, 0.45), Samples(0.33), 0.3f);
  b = Glitter(rng, 0.32, 0.4, 10, std::move(b));
  Reverb(b, 0.2f, 1.0f, false);
  return b;
}

Buffer CameraFocus() {
  Buffer b = Silence(0.3);
  double phase = 0;
  Buffer motor = Render(0.07, [&](double t, std::size_t) {
    // A square wave made from the fractional part of the phase. The one-pole filter further down
    // rounds its hard edges before it is mixed in.
    phase += 180.0 / kRate;
    return (phase - std::floor(phase) < 0.5 ? 1.0 : -1.0) * Env(t, 0.005, 0.03) * 0.15;
  });
  OnePole lp;
  lp.Set(1500);
  for (float& x : motor) x = lp.Process(x);
  AddAt(b, motor, 0);
  for (double at : {0.06, 0.16})
    AddAt(
        b,
        Render(0.06, [](double t, std::size_t) { return std::sin(kTwoPi * 2093 * t) * Env(t, 0.003, 0.02); }),
        Samples(at), 0.7f);
  return b;
}

// Two mechanical clacks, the first at time 0 with a fixed gain and the other at `second` with the
// given gain, joined by a soft whir. `second` must be above zero, since it is both the length of
// the whir and the divisor of its swell.
Buffer Shutter(Rng& rng, double second, float gain) {
  Buffer b = Silence(0.28);
  for (double at : {0.0, second}) {
    float g = at > 0 ? gain : 0.8f;
    AddAt(b, Click(rng, 1800, 3, 0.007), Samples(at), g);
    AddAt(b, Click(rng, 4200, 5, 0.004), Samples(at), g * 0.7f);
    AddAt(b, Chirp(140, 90, 0.02, 0.06, 0.001, 0.015), Samples(at), g * 0.5f);
  }
  Biquad bp;
  bp.BandPass(900, 1.5);
  Buffer whir = Render(
      second, [&](double t, std::size_t) { return bp.Process(rng.Bipolar()) * std::sin(kPi * t / second); });
  AddAt(b, whir, 0, 0.15f);
  return b;
}

Buffer Camera() {
  Rng rng(110);
  return Shutter(rng, 0.075, 1.0f);
}

Buffer CameraCheers() {
  Rng rng(111);
  Buffer b = Arpeggio({79, 84, 88, 91}, 0.06, 0.9, Silence(1.4));
  b = Glitter(rng, 0.25, 0.45, 9, std::move(b));
  // A small round of applause that thins out.
  for (int k = 0; k < 34; ++k) {
    // The power crowds the claps towards the start: a middle draw of 0.5 lands at about 0.35 s,
    // while the range runs to 0.95 s. Later claps are also quieter, through the factor 1 - 0.7 *
    // at.
    double at = 0.05 + 0.9 * std::pow(rng.Uniform(), 1.6);
    AddAt(b, Clap(rng), Samples(at), static_cast<float>(0.18 * rng.Range(0.5, 1.0) * (1 - at * 0.7)));
  }
  Reverb(b, 0.15f, 0.8f, false);
  return b;
}

Buffer Selfie() {
  Rng rng(112);
  Buffer b = Shutter(rng, 0.05, 0.8f);
  // Shutter returns 0.28 s. The last bell starts at 0.15 s and rings for 0.3 s, so it needs
  // exactly this length.
  b.resize(Samples(0.45), 0.f);
  AddAt(b, Chirp(700, 1100, 0.03, 0.1, 0.001, 0.03), 0, 0.5f);
  AddAt(b, FmBell(NoteHz(100), 0.35, 3.5, 0.6, 0.08), Samples(0.09), 0.35f);
  AddAt(b, FmBell(NoteHz(104), 0.3, 3.5, 0.6, 0.07), Samples(0.15), 0.3f);
  return b;
}

// --- tool loops ---------------------------------------------------------------------------------
// Built from periodic parts only: wrapped events, filters run over two laps, and tones
// and modulations with whole periods in the loop.

constexpr double kToolLoop = 2.0;

// Both arguments are copies. The caller's noise stays unchanged, so HairSpray can filter one noise
// in two ways, and the filter state is not shared between calls.
Buffer Filtered(Buffer b, Biquad f) {
  FilterLoop(b, [&](float x) { return f.Process(x); });
  return b;
}

Biquad BandPassOf(double hz, double q) {
  Biquad f;
  f.BandPass(hz, q);
  return f;
}
Biquad HighPassOf(double hz) {
  Biquad f;
  f.HighPass(hz);
  return f;
}
Biquad LowPassOf(double hz) {
  Biquad f;
  f.LowPass(hz);
  return f;
}

// Periodic modulation 1 + depth * sin at the nearest frequency that fits the loop.
double Wobble(double t, double hz, double depth, int n, double phase = 0) {
  // In a 2 s loop the usable frequencies are multiples of 0.5 Hz, and a request below that is
  // raised to one full period. A depth under 1 keeps the gain positive; the phase offset does not
  // disturb the fit.
  return 1 + depth * std::sin(kTwoPi * LoopHz(hz, n) * t + phase);
}

Buffer Shampoo() {
  Rng rng(201);
  int n = Samples(kToolLoop);
  Buffer lather = Filtered(Filtered(WhiteNoise(n, rng), LowPassOf(1400)), BandPassOf(650, 0.8));
  Buffer b(n);
  for (int i = 0; i < n; ++i) b[i] = lather[i] * 0.6f * Wobble(i / double(kRate), 2.0, 0.45, n);
  for (int k = 0; k < 90; ++k) {
    // A bubble is a blip that rises to 1.7 times its pitch during its life. It is mixed with
    // wrapping: one that starts at 1.99 s and lasts 87 ms continues over the first 77 ms of the
    // loop instead of being cut at the seam.
    double f0 = rng.Range(500, 1700), life = rng.Range(0.012, 0.035);
    AddWrapped(b, Chirp(f0, f0 * 1.7, life, life * 2.5, 0.001, life * 0.5), Samples(rng.Range(0, kToolLoop)),
               static_cast<float>(rng.Range(0.08, 0.3)));
  }
  return b;
}

Buffer Shower() {
  Rng rng(202);
  int n = Samples(kToolLoop);
  Buffer hiss = Filtered(Filtered(WhiteNoise(n, rng), HighPassOf(1500)), LowPassOf(9000));
  // The low body uses its own noise rather than a filtered copy of the hiss, so the two layers
  // move independently.
  Buffer body = Filtered(WhiteNoise(n, rng), BandPassOf(450, 0.7));
  Buffer b(n);
  for (int i = 0; i < n; ++i)
    b[i] = (hiss[i] * 0.5f + body[i] * 0.45f) * Wobble(i / double(kRate), 0.5, 0.1, n);
  for (int k = 0; k < 260; ++k) {
    double f0 = rng.Range(1800, 5000), life = rng.Range(0.003, 0.008);
    AddWrapped(b, Chirp(f0, f0 * 1.4, life, life * 3, 0.0005, life * 0.6), Samples(rng.Range(0, kToolLoop)),
               static_cast<float>(rng.Range(0.04, 0.16)));
  }
  return b;
}

Buffer HairDryer() {
  Rng rng(203);
  int n = Samples(kToolLoop);
  Buffer air = Filtered(Filtered(WhiteNoise(n, rng), LowPassOf(3200)), BandPassOf(800, 0.5));
  // Only the base frequency is fitted to the loop. Its whole multiples in the hum then fit too,
  // from 118 up to 944 Hz.
  double motor = LoopHz(118, n), whine = LoopHz(1180, n);
  Buffer b(n);
  for (int i = 0; i < n; ++i) {
    double t = i / double(kRate), hum = 0;
    // The offset k * 0.7 staggers the harmonics, so they do not all cross zero together at the
    // start of a period.
    for (int k = 1; k <= 8; ++k) hum += std::sin(kTwoPi * motor * k * t + k * 0.7) / std::pow(k, 1.2);
    double fan = std::sin(kTwoPi * whine * t) * Wobble(t, 7, 0.3, n);
    b[i] = static_cast<float>(air[i] * 1.1 + hum * 0.05 + fan * 0.025);
  }
  return b;
}

Buffer Towel() {
  Rng rng(204);
  int n = Samples(kToolLoop);
  Buffer noise = WhiteNoise(n, rng);
  // Four strokes, back and forth: each one a swell of cloth noise, the back stroke a little darker.
  const double strokes = 4;
  Biquad low, high;
  // FilterLoop calls the lambda for more than one lap, so this counter wraps at n to keep the
  // strokes aligned with the samples. At 0.3 of the loop the product is 1.2: stroke 1, a back
  // stroke, one fifth done.
  std::size_t i = 0;
  FilterLoop(noise, [&](float x) {
    double u = std::fmod(i / double(n) * strokes, 1.0);
    bool back = static_cast<int>(i / double(n) * strokes) % 2 == 1;
    i = (i + 1) % n;
    low.BandPass(back ? 1100 : 1500, 0.9);
    high.BandPass(back ? 3000 : 3800, 1.2);
    // The envelope is zero where one stroke ends and the next begins, which hides the jump of the
    // filter settings between the two directions.
    double env = std::pow(std::sin(kPi * u), 1.5) * (back ? 0.8 : 1.0);
    return static_cast<float>(env * (low.Process(x) + 0.35 * high.Process(x)));
  });
  return noise;
}

Buffer Comb() {
  Rng rng(205);
  int n = Samples(kToolLoop);
  Buffer swish = Filtered(WhiteNoise(n, rng), BandPassOf(2600, 0.8));
  Buffer b(n);
  const double strokeLen = 0.7;
  for (double start : {0.15, 1.15}) {
    for (int i = 0; i < Samples(strokeLen); ++i) {
      double u = i / double(Samples(strokeLen));
      // The swish is read and written at the same loop position, so both strokes use different
      // stretches of the noise. They cover 0.15 to 0.85 s and 1.15 to 1.85 s, with quiet between.
      int at = (Samples(start) + i) % n;
      b[at] += static_cast<float>(swish[at] * 0.3 * std::sin(kPi * u));
    }
    for (int k = 0; k < 18; ++k) {
      // The ticks spread out as the stroke goes on: the slope of 0.7u + 0.3u² grows from 0.7 to
      // 1.3, so the last gaps are nearly twice the first.
      double u = (k + 0.5) / 18, at = start + strokeLen * (u * 0.7 + 0.3 * u * u);
      double f = rng.Range(3000, 4800);
      Buffer tick = Render(0.012, [&](double t, std::size_t) {
        // The comparison counts as 1 or 0, so noise sounds only in the first 0.6 ms. The generator
        // is still advanced for the whole tick.
        return (std::sin(kTwoPi * f * t) + 0.5 * rng.Bipolar() * (t < 0.0006)) * Env(t, 0.0002, 0.0022);
      });
      AddWrapped(b, tick, Samples(at), static_cast<float>(0.5 * std::sin(kPi * u) + 0.1));
    }
  }
  return b;
}

Buffer Scissors() {
  Rng rng(206);
  // This loop has its own length. Two snips start at 0.1 and 0.45 s, the second rings until 0.66
  // s, and the remainder is the pause before the next pair.
  const double loop = 1.2;
  int n = Samples(loop);
  Buffer b(n);
  const double rings[3] = {3200, 4870, 6900};
  for (double at : {0.1, 0.45}) {
    Biquad bp;
    bp.BandPass(5200, 2);
    // The blades' slide swells with the square of time and is loudest just as the ring and the
    // click set in, 70 ms later.
    Buffer slide = Render(
        0.07, [&](double t, std::size_t) { return bp.Process(rng.Bipolar()) * std::pow(t / 0.07, 2); });
    AddWrapped(b, slide, Samples(at), 0.5f);
    Buffer shink = Render(0.14, [&](double t, std::size_t) {
      double w = 0;
      // Higher partials die sooner: the time constants are 50, 38 and 26 ms.
      for (int k = 0; k < 3; ++k) w += std::sin(kTwoPi * rings[k] * t) * std::exp(-t / (0.05 - 0.012 * k));
      return w * std::min(1.0, t / 0.0004) * 0.3;
    });
    AddWrapped(b, shink, Samples(at + 0.07), 1.0f);
    AddWrapped(b, Click(rng, 2500, 3, 0.002), Samples(at + 0.07), 0.6f);
  }
  return b;
}

Buffer Curl() {
  Rng rng(207);
  int n = Samples(kToolLoop);
  // Sizzle: sparse crackles over a steam hiss, with a faint electric hum.
  Buffer crackle(n, 0.f);
  for (int k = 0; k < 520; ++k) {
    int at = static_cast<int>(rng.Uniform() * n);
    // An exponential spread of loudness: many faint crackles and a few strong ones. The median is
    // about 0.24, and the factor 0.999 holds the largest at about 2.4.
    double amp = -std::log(1 - rng.Uniform() * 0.999) * 0.35;
    int len = 1 + static_cast<int>(rng.Range(0, 40));
    for (int j = 0; j < len; ++j)
      crackle[(at + j) % n] += static_cast<float>(amp * rng.Bipolar() * (1 - j / double(len)));
  }
  crackle = Filtered(std::move(crackle), HighPassOf(2500));
  Buffer hiss = Filtered(WhiteNoise(n, rng), HighPassOf(4000));
  double hum = LoopHz(100, n);
  Buffer b(n);
  for (int i = 0; i < n; ++i) {
    double t = i / double(kRate);
    b[i] = static_cast<float>(crackle[i] * 0.8 + hiss[i] * 0.16 * Wobble(t, 0.5, 0.25, n) +
                              0.03 * (std::sin(kTwoPi * hum * t) + 0.5 * std::sin(kTwoPi * 2 * hum * t)));
  }
  return b;
}

Buffer Braid() {
  Rng rng(208);
  int n = Samples(kToolLoop);
  // A small motor (buzzy, with a slow wobble of speed), the whine of the spinning head, gear clicks.
  double f0 = LoopHz(92, n), wob = LoopHz(3, n), spin = LoopHz(460, n), depth = 0.015;
  // The speed wobble makes whole swings in the loop, so its pushes cancel and the phase advances
  // by a whole number of turns, 92 Hz * 2 s = 184. That is why the summed phase still meets itself
  // at the seam.
  double phase = 0;
  Buffer motor(n);
  for (int i = 0; i < n; ++i) {
    double t = i / double(kRate), x = kTwoPi * phase, w = 0;
    for (int k = 1; k <= 24; ++k) w += std::sin(k * x) / std::pow(k, 0.8);
    // The whine is bent by shifting its phase with the same wobble frequency, so it also repeats
    // exactly once the loop is over.
    double whine = std::sin(kTwoPi * spin * t + 2 * std::sin(kTwoPi * wob * t)) * Wobble(t, 6, 0.3, n);
    motor[i] = static_cast<float>(w * 0.3 + whine * 0.25);
    phase += f0 * (1 + depth * std::sin(kTwoPi * wob * t)) / kRate;
  }
  motor = Filtered(Filtered(std::move(motor), LowPassOf(2800)), HighPassOf(150));
  Buffer swish = Filtered(WhiteNoise(n, rng), BandPassOf(1500, 0.9));
  Buffer b(n);
  for (int i = 0; i < n; ++i)
    b[i] = static_cast<float>(motor[i] * 0.5 + swish[i] * 0.25 * Wobble(i / double(kRate), 1.5, 0.6, n));
  const int clicks = 24;  // twelve gear clicks a second
  for (int k = 0; k < clicks; ++k)
    AddWrapped(b, Click(rng, 2400, 5, 0.004), static_cast<long>(k) * n / clicks, k % 2 ? 0.5f : 0.8f);
  return b;
}

Buffer HairSpray() {
  Rng rng(209);
  int n = Samples(kToolLoop);
  Buffer noise = WhiteNoise(n, rng);
  Buffer jet = Filtered(Filtered(noise, HighPassOf(3000)), BandPassOf(7000, 0.6));
  Buffer body = Filtered(noise, BandPassOf(1800, 0.7));
  Buffer b(n);
  for (int i = 0; i < n; ++i) {
    double t = i / double(kRate);
    // Both flutters fit the 2 s loop, with 22 and 7 periods, so their product repeats too.
    b[i] =
        static_cast<float>((jet[i] + body[i] * 0.3) * Wobble(t, 11, 0.08, n) * Wobble(t, 3.5, 0.05, n, 1.0));
  }
  return b;
}

// --- voices -------------------------------------------------------------------------------------
// Formant frequencies of the vowels for a woman's voice; the men's forms scale them down.

struct Vowel {
  double f1, f2, f3;
};
constexpr Vowel kI{310, 2790, 3310}, kA{850, 1220, 2810}, kU{370, 950, 2670}, kO{500, 900, 2750},
    kE{560, 2300, 2950}, kAe{860, 2050, 2850}, kM{280, 1150, 2400}, kY{280, 2900, 3400}, kW{300, 650, 2500};

// Shorthand for one row of a voice table: seconds, pitch in Hz, level, vowel, then breath and lip
// opening where they differ from a clear, open voice. FormantVoice glides between neighbouring
// rows.
VoicePoint P(double t, double f0, double amp, Vowel v, double breath = 0.05, double open = 1) {
  return {t, f0, amp, v.f1, v.f2, v.f3, breath, open};
}

// One "hee", "ha" or "heh": breathy onset, a voiced vowel falling a little, a breathy end.
void Syllable(std::vector<VoicePoint>& pts, double start, double len, double f0, Vowel v) {
  // The times must rise, so len has to be over 0.06 s for the 75% point to come after the one at
  // 0.045 s. The callers use 0.13 and 0.18.
  pts.push_back(P(start, f0, 0.0, v, 1.0));
  pts.push_back(P(start + 0.02, f0, 0.5, v, 0.8));
  pts.push_back(P(start + 0.045, f0, 1.0, v, 0.1));
  pts.push_back(P(start + len * 0.75, f0 * 0.93, 0.8, v, 0.15));
  pts.push_back(P(start + len, f0 * 0.9, 0.0, v, 0.5));
}

// The small lip opening makes the hum: at 0.15 the lip filter of FormantVoice closes to about 550
// Hz, against 9350 Hz when fully open.
std::vector<VoicePoint> HummPoints(double f) {  // a thoughtful "hmm?" with a rise at the end
  return {P(0.0, f * 0.96, 0.0, kM, 0.9, 0.3),    P(0.05, f * 0.98, 0.5, kM, 0.5, 0.2),
          P(0.12, f, 1.0, kM, 0.05, 0.15),        P(0.36, f * 0.9, 0.95, kM, 0.05, 0.15),
          P(0.58, f * 1.1, 0.85, kM, 0.05, 0.15), P(0.75, f * 1.15, 0.0, kM, 0.1, 0.15)};
}

std::vector<VoicePoint> MmHmmPoints(double f) {  // a contented "mm-hmm"
  // The level dips to 0.1 at 0.30 s while the breath rises to 0.6. This splits one unbroken line
  // into two hums.
  return {P(0.0, f, 0.0, kM, 0.3, 0.15),          P(0.04, f * 1.02, 0.9, kM, 0.05, 0.15),
          P(0.22, f * 1.07, 0.9, kM, 0.05, 0.15), P(0.30, f * 1.07, 0.1, kM, 0.6, 0.3),
          P(0.36, f * 1.14, 0.9, kM, 0.05, 0.15), P(0.62, f * 0.87, 0.85, kM, 0.05, 0.15),
          P(0.80, f * 0.84, 0.0, kM, 0.1, 0.15)};
}

std::vector<VoicePoint> GigglePoints(double f, Vowel v, int count, double spacing) {
  std::vector<VoicePoint> pts;
  // The syllables fall by 5% of the first pitch, for instance 440, 418, 396, 374 Hz, and the last
  // is held longer. The spacing must not be under 0.13 s, or the points would run backwards in
  // time.
  for (int k = 0; k < count; ++k)
    Syllable(pts, k * spacing, k + 1 == count ? 0.18 : 0.13, f * (1 - 0.05 * k), v);
  return pts;
}

std::vector<VoicePoint> YayPoints(double f) {
  return {P(0.0, f * 0.75, 0.0, kY, 0.2), P(0.04, f * 0.8, 0.7, kY),      P(0.12, f * 0.95, 1.0, kE),
          P(0.16, f * 1.05, 1.0, kAe),    P(0.34, f * 1.1, 0.95, kAe),    P(0.48, f, 0.8, kE),
          P(0.56, f * 0.92, 0.5, kI),     P(0.62, f * 0.88, 0.0, kI, 0.3)};
}

std::vector<VoicePoint> OohPoints(double f) {
  return {P(0.0, f, 0.0, kO, 0.9),        P(0.04, f * 1.03, 0.6, kO, 0.4), P(0.09, f * 1.15, 1.0, kO),
          P(0.22, f * 1.64, 1.0, kU),     P(0.45, f * 1.3, 0.85, kU),      P(0.62, f * 1.03, 0.5, kU, 0.1),
          P(0.70, f * 0.97, 0.0, kU, 0.3)};
}

// The final vowel is a parameter: ending on kW closes the mouth sound again, while kO leaves it
// rounder.
std::vector<VoicePoint> WowPoints(double f, Vowel end) {
  return {P(0.0, f, 0.0, kW, 0.1, 0.5),    P(0.05, f * 1.06, 0.7, kW, 0.05, 0.6),
          P(0.16, f * 1.32, 1.0, kA),      P(0.30, f * 1.53, 1.0, kA),
          P(0.46, f * 1.26, 0.9, kO),      P(0.58, f * 1.06, 0.6, end),
          P(0.70, f * 0.97, 0.0, end, 0.2)};
}

// A man's voice: an octave lower, formants about a fifth of the way down.
std::vector<VoicePoint> Male(std::vector<VoicePoint> pts) {
  for (VoicePoint& p : pts) p.f0 *= 0.5, p.f1 *= 0.82, p.f2 *= 0.82, p.f3 *= 0.82;
  return pts;
}

Buffer Sing(const std::vector<VoicePoint>& pts, std::uint64_t seed, bool male) {
  Rng rng(seed);
  // The male voice gets a slower and shallower vibrato: 5 Hz and 1.2% of the pitch instead of 5.6
  // Hz and 1.6%.
  return FormantVoice(pts, rng, male ? 5.0 : 5.6, male ? 0.012 : 0.016);
}

Buffer Hmm1() {
  return Sing(HummPoints(262), 301, false);
}
Buffer Hmm2() {
  return Sing(MmHmmPoints(280), 302, false);
}
Buffer HmmMale() {
  return Sing(Male(HummPoints(262)), 303, true);
}
Buffer Happy1() {
  return Sing(GigglePoints(440, kI, 4, 0.16), 304, false);
}
Buffer Happy2() {
  return Sing(YayPoints(400), 305, false);
}
Buffer HappyMale() {
  return Sing(Male(GigglePoints(330, kA, 3, 0.2)), 306, true);
}
Buffer Surprise1() {
  return Sing(OohPoints(330), 307, false);
}
Buffer Surprise2() {
  return Sing(WowPoints(340, kW), 308, false);
}
Buffer SurpriseMale() {
  return Sing(Male(WowPoints(300, kO)), 309, true);
}

// These wrappers exist because the table holds functions without arguments, so the theme has to be
// fixed here.
Buffer Bgm() {
  return RenderMusic(MusicTheme::Default);
}
Buffer BgmChristmas() {
  return RenderMusic(MusicTheme::Christmas);
}
Buffer BgmHalloween() {
  return RenderMusic(MusicTheme::Halloween);
}

// --- the table ------------------------------------------------------------------------------------

enum class Kind { Music, OneShot, ToolLoop };

// One row of the table. The name serves as file name, resource path and table entry, so it must be
// unique.
struct SoundDef {
  const char* name;
  Buffer (*render)();
  Kind kind;
  float loudness;  // target RMS of the clip (peaks are capped below full scale)
};

// Volume given to the player of each kind (shared players: one value per kind).
double VolumeOf(Kind k) {
  return k == Kind::Music ? 0.6 : k == Kind::ToolLoop ? 0.8 : 1.0;
}

// The order of the rows is the order in SoundTable.json. A new sound needs a function without
// arguments and a row here; its kind decides the fading, the rotation, the seam check, the loop
// flag and the volume.
const SoundDef kSounds[] = {
    {"BGM", Bgm, Kind::Music, 0.16f},
    {"BGMChristmas", BgmChristmas, Kind::Music, 0.16f},
    {"BGMHalloween", BgmHalloween, Kind::Music, 0.16f},
    {"Button", Button, Kind::OneShot, 0.12f},
    {"Acc1", Acc1, Kind::OneShot, 0.14f},
    {"Acc2", Acc2, Kind::OneShot, 0.14f},
    {"LeftRight", LeftRight, Kind::OneShot, 0.12f},
    {"ToolClick", ToolClick, Kind::OneShot, 0.12f},
    {"SprayClick", SprayClick, Kind::OneShot, 0.12f},
    {"Hmm1", Hmm1, Kind::OneShot, 0.15f},
    {"Hmm2", Hmm2, Kind::OneShot, 0.15f},
    {"HmmMale", HmmMale, Kind::OneShot, 0.15f},
    {"Happy1", Happy1, Kind::OneShot, 0.15f},
    {"Happy2", Happy2, Kind::OneShot, 0.15f},
    {"HappyMale", HappyMale, Kind::OneShot, 0.15f},
    {"Surprise1", Surprise1, Kind::OneShot, 0.15f},
    {"Surprise2", Surprise2, Kind::OneShot, 0.15f},
    {"SurpriseMale", SurpriseMale, Kind::OneShot, 0.15f},
    {"GetHeart", GetHeart, Kind::OneShot, 0.12f},
    {"LoginReward", LoginReward, Kind::OneShot, 0.12f},
    {"CameraFocus", CameraFocus, Kind::OneShot, 0.1f},
    {"Camera", Camera, Kind::OneShot, 0.14f},
    {"CameraCheers", CameraCheers, Kind::OneShot, 0.13f},
    {"Selfie", Selfie, Kind::OneShot, 0.14f},
    {"Shampoo", Shampoo, Kind::ToolLoop, 0.1f},
    {"Shower", Shower, Kind::ToolLoop, 0.11f},
    {"HairDryer", HairDryer, Kind::ToolLoop, 0.12f},
    {"Towel", Towel, Kind::ToolLoop, 0.1f},
    {"Comb", Comb, Kind::ToolLoop, 0.09f},
    {"Scissors", Scissors, Kind::ToolLoop, 0.1f},
    {"Curl", Curl, Kind::ToolLoop, 0.1f},
    {"Braid", Braid, Kind::ToolLoop, 0.11f},
    {"HairSpray", HairSpray, Kind::ToolLoop, 0.1f},
};

constexpr float kPeakCap = 0.9f;

// Levels a clip to its loudness without letting any peak past the cap.
void Level(Buffer& b, float loudness) {
  float rms = Rms(b), peak = Peak(b);
  if (rms <= 0 || peak <= 0) throw std::runtime_error("sounds: silent clip");
  // The smaller gain wins, so a spiky clip may end below its target. With RMS 0.05, peak 0.5 and
  // loudness 0.15 the target asks for 3, the cap allows 1.8, and the clip ends at RMS 0.09.
  Scale(b, std::min(loudness / rms, kPeakCap / peak));
}

// The seam of a loop must be no rougher than the clip itself: the jump from the last sample to the
// first may not exceed the 99.9th percentile of the steps inside the clip.
void CheckSeam(const std::string& name, const Buffer& b) {
  std::vector<float> steps;
  steps.reserve(b.size());
  for (std::size_t i = 1; i < b.size(); ++i) steps.push_back(std::fabs(b[i] - b[i - 1]));
  // With 1000 steps this is index 999, the largest; longer clips ignore their roughest thousandth.
  // nth_element puts that value in place without sorting everything. The clip needs at least two
  // samples.
  std::size_t k = steps.size() * 999 / 1000;
  std::nth_element(steps.begin(), steps.begin() + k, steps.end());
  float seam = std::fabs(b.front() - b.back());
  // The small allowance keeps rounding noise in very quiet clips from failing the check.
  if (seam > steps[k] + 1e-4f)
    throw std::runtime_error("sounds: loop " + name + " clicks at its seam (" + std::to_string(seam) + " > " +
                             std::to_string(steps[k]) + ")");
}

}  // namespace

// Renders, trims, levels, checks and writes the sounds one after another. An exception from a clip
// stops the run before the table is written, though the earlier WAV files have already been handed
// to out.
void GenerateSounds(AssetOut& out) {
  nlohmann::ordered_json table = nlohmann::ordered_json::array();
  for (const SoundDef& s : kSounds) {
    Buffer b = s.render();
    if (s.kind == Kind::OneShot) FadeEdges(b, 0.0005, 0.01);
    // Only the tool loops are rotated, which moves their seam to a quiet spot in the first 50 ms.
    // It is valid because they are periodic; a one-shot would have its attack moved to its end.
    if (s.kind == Kind::ToolLoop) RotateToQuietStart(b, 0.05);
    Level(b, s.loudness);
    // The check follows the levelling because its fixed allowance is meant for samples at their
    // final scale.
    if (s.kind != Kind::OneShot) CheckSeam(s.name, b);
    out.WriteBytes(std::string("Sounds/") + s.name + ".wav", EncodeWav(b));
    table.push_back({{"name", s.name},
                     {"clip", std::string("Sounds/") + s.name},
                     {"volume", VolumeOf(s.kind)},
                     {"pitch", 1.0},
                     {"loop", s.kind != Kind::OneShot}});
  }
  out.WriteText("Sounds/SoundTable.json", table.dump(2) + "\n");
}

}  // namespace assetgen

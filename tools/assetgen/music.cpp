// Music: each track is a little song written as text (melodies note by note,
// bass and chord parts as one-bar patterns over a chord chart, drums on a
// sixteen-step grid) in an A and a B section played in a form such as
// A B A, long enough (over a minute and a half) that a player does not hear
// the loop come round every half minute, and rendered into a loop of whole bars. Every note is
// added with wrap-around, so what rings past the last bar line sounds over
// the first bar and the loop has no seam.
#include "music.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using synth::Buffer;
using synth::Rng;

enum class Voice { Lead, Flute, Bell, Celesta, Pluck, PluckBass, Bass, Pad, Organ, Xylo, Theremin };
enum class PartKind { Melody, Bass, Comp };
enum class Drum { Kick, Snare, Brush, Hat, Shaker, Sleigh, BlockHigh, BlockLow, Clap };

struct Part {
  PartKind kind;
  Voice voice;
  const char* text;  // bass and comp: a one-bar pattern; melody parts play the sections' tunes (null)
  float gain;
  int octave;                     // melody transposition in octaves
  double gate;                    // share of the written length that is held
  const char* playsIn = nullptr;  // melody parts: the places in the form ('0' first ...) it plays; null: all
};

struct DrumLane {
  Drum drum;
  const char* main;  // 16 steps: '.' none, 'o' soft, 'x' hit, 'X' accent
  const char* fill;  // used on every eighth bar
  float gain;
};

// A section of a song: its chord chart and the tune sung over it (the melody parts with no text of their
// own play it).
struct Section {
  const char* chords;
  const char* melody;
};

struct Song {
  int bpm;
  int beatsPerBar;
  double swing;  // delay of off-beat eighths, in beats
  std::vector<Section> sections;
  const char* form;  // section letters in playing order, "A" is sections[0]
  std::vector<Part> parts;
  std::vector<DrumLane> drums;
  float reverb;
  std::uint64_t seed;
};

struct Event {
  double beat, beats;
  std::string token;  // a note name, a chord degree or "c" (the whole chord)
};

// --- the three songs -----------------------------------------------------------------------

// Cheerful pop in C major: a bouncy lead, a glockenspiel doubling in the second half,
// off-beat plucked chords, a round bass and a light kit.
const Song kPop = {
    120,
    4,
    0.0,
    {{"C G Am F  C G F G  Am F C G  F G C G",
      "E5/8 G5/8 C6/4 B5/8 G5/8 E5/4 | D5/8 G5/8 B5/4 A5/8 G5/8 D5/4 | C5/8 E5/8 A5/4 G5/8 E5/8 C5/8 E5/8 |"
      "F5/4. E5/8 D5/8 C5/8 A4/4 | E5/8 G5/8 C6/4 D6/8 C6/8 G5/4 | B5/8 A5/8 G5/4 D5/8 E5/8 G5/4 |"
      "A5/4 F5/8 A5/8 C6/4 A5/4 | G5/4. A5/8 B5/4 D6/4 | C6/4 B5/8 A5/8 E5/2 | F5/8 G5/8 A5/4 C6/4 A5/4 |"
      "G5/4 E5/8 G5/8 C6/2 | B5/4 A5/8 G5/8 D5/2 | A5/8 A5/8 C6/4 A5/8 G5/8 F5/4 | G5/8 G5/8 B5/4 D6/4 B5/4 |"
      "C6/4 G5/8 E5/8 C5/4 E5/4 | D5/4. E5/8 F5/4 G5/4"},
     // B: the minor side, longer notes, climbing back to the dominant
     {"Am Em F C  Dm G C Am  F G Em Am  Dm F G G",
      "A4/4 C5/4 E5/4 A5/4 | G5/4. E5/8 B4/2 | C5/4 F5/4 A5/4 G5/8 F5/8 | E5/2 r/4 G4/4 |"
      "F5/4 A5/4 D5/4 F5/4 | D5/4. B4/8 G4/2 | E5/8 F5/8 G5/4 C6/4 G5/4 | A5/2. r/4 |"
      "A5/4 G5/8 F5/8 C5/4 F5/4 | B5/4 A5/8 G5/8 D5/2 | G5/4 E5/4 B4/4 E5/4 | C6/4. B5/8 A5/2 |"
      "F5/8 E5/8 D5/4 A5/4 D6/4 | C6/4 A5/4 F5/4 A5/4 | B5/4 D6/4 G5/4 B5/4 | D6/4 B5/8 A5/8 G5/4 r/4"}},
    "ABA",
    {
        {PartKind::Melody, Voice::Lead, nullptr, 0.42f, -1, 0.85},
        {PartKind::Melody, Voice::Bell, nullptr, 0.16f, 0, 1.0, "2"},
        {PartKind::Bass, Voice::Bass, "1/4 r/8 1/8 5/4 8/8 5/8", 0.55f, 0, 0.8},
        {PartKind::Comp, Voice::Pluck, "r/8 c/8 r/8 c/8 r/8 c/8 r/8 c/8", 0.16f, 0, 0.5},
        {PartKind::Comp, Voice::Pad, "c/1", 0.07f, 0, 1.0},
    },
    {
        {Drum::Kick, "x.......x.x.....", "x.......x...x.x.", 0.55f},
        {Drum::Clap, "....x.......x...", "....x.......x.xx", 0.22f},
        {Drum::Hat, "o.x.o.x.o.x.o.x.", "o.x.o.x.o.xxo.xx", 0.09f},
    },
    0.16f,
    11};

// Christmas in G major: a celesta tune over a soft flute, sleigh bells on every eighth,
// an oom-pah plucked bass and warm chords.
const Song kChristmas = {
    126,
    4,
    0.0,
    {{"G Em C D7  G Em Am D7  C G Am D7  Em C Am D7",
      "B5/8 B5/8 B5/4 D6/8 B5/8 G5/4 | E5/8 G5/8 B5/4 A5/4 G5/4 | C6/8 C6/8 C6/4 E6/8 C6/8 G5/4 |"
      "F#5/8 A5/8 D6/4 C6/4 A5/4 | B5/8 B5/8 B5/4 D6/8 B5/8 G5/4 | G5/8 F#5/8 E5/4 B5/4 G5/4 |"
      "A5/8 B5/8 C6/4 E6/8 D6/8 C6/4 | D6/4 C6/8 A5/8 F#5/4 D5/4 | E5/8 G5/8 C6/4 C6/8 D6/8 E6/4 |"
      "D6/8 B5/8 G5/4 G5/8 A5/8 B5/4 | C6/8 A5/8 E5/4 A5/8 B5/8 C6/4 | D6/4 F#5/8 A5/8 C6/2 |"
      "B5/8 B5/8 B5/4 G5/8 E5/8 G5/4 | C6/8 C6/8 C6/4 E6/8 D6/8 C6/4 | A5/8 C6/8 E6/4 D6/8 C6/8 A5/4 |"
      "F#5/4 A5/8 C6/8 D6/4 r/4"},
     // B: from the subdominant, a broad carol line
     {"C D G Em  Am D G G  C D Bm Em  Am D7 G D7",
      "E5/4 G5/4 C6/4 E6/4 | D6/4. C6/8 A5/2 | B5/4 D6/4 G5/4 B5/4 | G5/2 E5/2 |"
      "A5/8 B5/8 C6/4 E6/4 C6/4 | F#5/4 A5/4 D6/2 | B5/8 A5/8 G5/4 D5/4 G5/4 | G5/2. r/4 |"
      "C6/4 E6/8 D6/8 C6/4 G5/4 | A5/4 F#5/8 A5/8 D6/2 | D6/4 B5/4 F#5/4 B5/4 | E6/4. D6/8 B5/2 |"
      "C6/8 B5/8 A5/4 E5/4 A5/4 | F#5/4 A5/4 C6/4 D6/4 | B5/4 G5/8 B5/8 D6/4 B5/4 | A5/4 F#5/8 A5/8 C6/4 "
      "r/4"}},
    "ABA",
    {
        {PartKind::Melody, Voice::Celesta, nullptr, 0.34f, 0, 1.0},
        {PartKind::Melody, Voice::Flute, nullptr, 0.2f, -1, 0.9, "12"},
        {PartKind::Melody, Voice::Bell, nullptr, 0.12f, 0, 1.0, "2"},
        {PartKind::Bass, Voice::PluckBass, "1/4 5-/4 1/4 5-/4", 0.6f, 0, 0.7},
        {PartKind::Comp, Voice::Pluck, "r/4 c/4 r/4 c/4", 0.14f, 0, 0.6},
        {PartKind::Comp, Voice::Pad, "c/1", 0.08f, 0, 1.0},
    },
    {
        {Drum::Sleigh, "X.x.X.x.X.x.X.x.", "X.x.X.x.XxxxXxxx", 0.12f},
        {Drum::Kick, "x.......x.......", "x.......x...x...", 0.45f},
        {Drum::Brush, "....o.......o...", "....o.......o.oo", 0.25f},
    },
    0.22f,
    23};

// Halloween in D minor, swung: a xylophone of bones, an eerie gliding voice in the
// second half, a pizzicato bass, staccato organ chords and a tick-tock of wood blocks.
const Song kHalloween = {
    105,
    4,
    0.16,
    {{"Dm Gm Dm A7  Dm Gm Bb A7  Gm Dm Gm A7  Bb Gm Dm A7",
      "D5/8 r/8 F5/8 r/8 A5/4 G#5/8 A5/8 | Bb5/4 A5/8 G5/8 D5/2 | D5/8 r/8 F5/8 r/8 A5/4 D6/8 C#6/8 |"
      "C#6/4 A5/8 E5/8 G5/2 | F5/8 E5/8 F5/8 A5/8 D6/4 A5/4 | G5/8 F#5/8 G5/8 Bb5/8 D6/4 Bb5/4 |"
      "D6/8 C6/8 Bb5/8 A5/8 F5/4 D5/4 | E5/8 F5/8 E5/8 C#5/8 A4/2 | G5/4 Bb5/8 G5/8 D6/4 Bb5/4 |"
      "A5/4 F5/8 A5/8 D6/2 | Bb5/8 A5/8 G5/8 F5/8 E5/4 G5/4 | A5/4 G5/8 F5/8 E5/4 C#5/4 |"
      "D5/8 F5/8 Bb5/4 A5/8 Bb5/8 D6/4 | D6/8 Bb5/8 G5/4 F#5/8 G5/8 Bb5/4 | A5/4 F5/4 D5/4 F5/4 |"
      "E5/4 G5/8 Bb5/8 C#6/4 r/4"},
     // B: the haunted house opens, over the relative major
     {"Bb F Gm Dm  Bb C A7 Dm  Gm Bb A7 Dm  Gm A7 Dm A7",
      "F5/4 Bb5/4 D6/4 Bb5/4 | C6/4. A5/8 F5/2 | G5/8 r/8 Bb5/8 r/8 D6/4 Bb5/4 | A5/2 F5/4 D5/4 |"
      "D5/8 F5/8 Bb5/4 D6/4 F6/4 | E6/4 C6/8 G5/8 E5/2 | C#6/4 A5/4 E5/4 G5/4 | F5/2. r/4 |"
      "Bb5/8 A5/8 G5/4 D6/4 Bb5/4 | F5/4 D5/8 F5/8 Bb5/2 | A5/8 r/8 C#6/8 r/8 E6/4 C#6/4 | D6/2 A5/4 F5/4 |"
      "G5/4 Bb5/8 D6/8 G6/4 D6/4 | E6/4 C#6/4 A5/4 G5/4 | F5/8 E5/8 D5/4 A5/4 F5/4 | E5/4 G5/8 Bb5/8 C#6/4 "
      "r/4"}},
    "ABA",
    {
        {PartKind::Melody, Voice::Xylo, nullptr, 0.4f, 0, 1.0},
        {PartKind::Melody, Voice::Theremin, nullptr, 0.22f, -1, 1.0, "12"},
        {PartKind::Bass, Voice::PluckBass, "1/4 5-/4 1/4 5-/4", 0.6f, 0, 0.45},
        {PartKind::Comp, Voice::Organ, "r/8 c/8 r/8 c/8 r/8 c/8 r/8 c/8", 0.1f, 0, 0.45},
    },
    {
        {Drum::Kick, "x.......x.......", "x.......x...x.x.", 0.5f},
        {Drum::BlockHigh, "x.......x.......", "x.......x.......", 0.2f},
        {Drum::BlockLow, "....x.......x...", "....x.......x.xx", 0.2f},
        {Drum::Hat, "..o...o...o...o.", "..o...o...o.o.o.", 0.08f},
    },
    0.24f,
    37};

// --- text ------------------------------------------------------------------------------------

// Length of "/4", "/8.", "/1" in beats (a quarter note is one beat).
double ParseLength(const std::string& tok, const std::string& where) {
  auto slash = tok.find('/');
  if (slash == std::string::npos)
    throw std::runtime_error("music: no length in '" + tok + "' (" + where + ")");
  std::string den = tok.substr(slash + 1);
  bool dotted = !den.empty() && den.back() == '.';
  if (dotted) den.pop_back();
  int d = std::atoi(den.c_str());
  if (d <= 0) throw std::runtime_error("music: bad length in '" + tok + "' (" + where + ")");
  return 4.0 / d * (dotted ? 1.5 : 1.0);
}

// A line of tokens; bar lines '|' must fall on whole bars.
std::vector<Event> ParseLine(const char* text, int beatsPerBar, const std::string& where) {
  std::vector<Event> out;
  std::string spaced;
  for (const char* c = text; *c; ++c) *c == '|' ? spaced += " | " : spaced += *c;
  std::istringstream in(spaced);
  std::string tok;
  double beat = 0;
  while (in >> tok) {
    if (tok == "|") {
      if (std::fmod(beat, beatsPerBar) > 1e-9)
        throw std::runtime_error("music: bar line off the bar at beat " + std::to_string(beat) + " (" +
                                 where + ")");
      continue;
    }
    double len = ParseLength(tok, where);
    std::string name = tok.substr(0, tok.find('/'));
    if (name != "r") out.push_back({beat, len, name});
    beat += len;
  }
  if (std::fmod(beat, beatsPerBar) > 1e-9)
    throw std::runtime_error("music: line ends mid-bar (" + where + ")");
  return out;
}

int ParseNote(const std::string& name) {
  static const int kPc[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("music: bad note " + name);
  int pc = kPc[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    pc++, i++;
  else if (name[i] == 'b')
    pc--, i++;
  int octave = std::atoi(name.c_str() + i);
  return 12 * (octave + 1) + pc;
}

struct Chord {
  int root;                    // pitch class
  std::vector<int> intervals;  // semitones above the root
};

Chord ParseChord(const std::string& sym) {
  Chord c{ParseNote(sym.substr(0, sym[1] == '#' || sym[1] == 'b' ? 2 : 1) + "0") % 12, {}};
  std::string q = sym.substr(sym.size() > 1 && (sym[1] == '#' || sym[1] == 'b') ? 2 : 1);
  if (q == "")
    c.intervals = {0, 4, 7};
  else if (q == "m")
    c.intervals = {0, 3, 7};
  else if (q == "7")
    c.intervals = {0, 4, 7, 10};
  else if (q == "m7")
    c.intervals = {0, 3, 7, 10};
  else if (q == "maj7")
    c.intervals = {0, 4, 7, 11};
  else if (q == "dim")
    c.intervals = {0, 3, 6};
  else
    throw std::runtime_error("music: unknown chord " + sym);
  return c;
}

std::vector<Chord> ParseChart(const char* chart) {
  std::vector<Chord> out;
  std::istringstream in(chart);
  std::string sym;
  while (in >> sym) out.push_back(ParseChord(sym));
  return out;
}

// Bass note of a chord degree: roots sit between E2 and D#3, "5-" is the fifth below.
int BassNote(const Chord& c, const std::string& degree) {
  int root = 40 + ((c.root - 4 + 12) % 12);
  auto iv = [&](std::size_t k, int fallback) { return k < c.intervals.size() ? c.intervals[k] : fallback; };
  if (degree == "1") return root;
  if (degree == "3") return root + iv(1, 4);
  if (degree == "5") return root + iv(2, 7);
  if (degree == "7") return root + iv(3, 10);
  if (degree == "8") return root + 12;
  if (degree == "5-") return root + iv(2, 7) - 12;
  throw std::runtime_error("music: unknown bass degree " + degree);
}

// Close voicing of the chord between G3 and F#4.
std::vector<int> ChordNotes(const Chord& c) {
  std::vector<int> notes;
  for (int i : c.intervals) notes.push_back(55 + ((c.root + i - 7 + 24) % 12));
  return notes;
}

// --- rendering -----------------------------------------------------------------------------------

Buffer RenderNote(Voice v, double hz, double seconds, Rng& rng) {
  switch (v) {
    case Voice::Lead:
      return synth::SoftLead(hz, seconds, 0.004);
    case Voice::Flute:
      return synth::SoftLead(hz, seconds, 0.007);
    case Voice::Bell:
      return synth::FmBell(hz, 1.4, 3.5, 1.0, 0.45);
    case Voice::Celesta:
      return synth::FmBell(hz, 1.2, 1.0, 1.6, 0.42);
    case Voice::Pluck:
      return synth::Pluck(hz, seconds + 0.3, 0.5, 0.996, rng);
    case Voice::PluckBass:
      return synth::Pluck(hz, seconds + 0.12, 0.22, 0.993, rng);
    case Voice::Bass:
      return synth::RoundBass(hz, seconds);
    case Voice::Pad:
      return synth::Pad(hz, seconds);
    case Voice::Organ:
      return synth::Organ(hz, seconds);
    case Voice::Xylo:
      return synth::Mallet(hz, 0.7, true);
    case Voice::Theremin:
      break;  // phrases, see RenderGlide
  }
  throw std::logic_error("music: voice without a note renderer");
}

Buffer RenderHit(Drum d, Rng& rng) {
  switch (d) {
    case Drum::Kick:
      return synth::Kick(0.3);
    case Drum::Snare:
      return synth::Snare(rng, 0.6);
    case Drum::Brush:
      return synth::Shaker(rng);
    case Drum::Hat:
      return synth::HiHat(rng, 0.025);
    case Drum::Shaker:
      return synth::Shaker(rng);
    case Drum::Sleigh:
      return synth::SleighBells(rng);
    case Drum::BlockHigh:
      return synth::WoodBlock(1250);
    case Drum::BlockLow:
      return synth::WoodBlock(880);
    case Drum::Clap:
      return synth::Clap(rng);
  }
  return {};
}

class SongRenderer {
 public:
  SongRenderer(const Song& song, Rng& rng) : _song(song), _rng(rng) {
    double spb = synth::kRate * 60.0 / song.bpm;
    if (std::fabs(spb - std::round(spb)) > 1e-9)
      throw std::runtime_error("music: tempo without a whole number of samples per beat");
    _samplesPerBeat = std::round(spb);
    for (const char* f = song.form; *f; ++f) {
      const std::size_t k = static_cast<std::size_t>(*f - 'A');
      if (k >= song.sections.size()) throw std::runtime_error("music: the form names a missing section");
      std::vector<Chord> chart = ParseChart(song.sections[k].chords);
      std::vector<Event> tune = ParseLine(song.sections[k].melody, song.beatsPerBar, "melody");
      const double start = static_cast<double>(_chords.size() * song.beatsPerBar);
      for (Event& e : tune) {
        if (e.beat + e.beats > chart.size() * song.beatsPerBar + 1e-9)
          throw std::runtime_error("music: a melody runs past its section's chart");
        e.beat += start;
      }
      _melody.push_back(std::move(tune));
      _chords.insert(_chords.end(), chart.begin(), chart.end());
    }
    _loop.assign(static_cast<std::size_t>(_chords.size() * song.beatsPerBar * _samplesPerBeat), 0.f);
  }

  Buffer Render() {
    for (const Part& p : _song.parts) {
      if (p.kind != PartKind::Melody) {
        AddPart(p);
        continue;
      }
      for (std::size_t i = 0; i < _melody.size(); ++i)
        if (!p.playsIn || std::string(p.playsIn).find(static_cast<char>('0' + i)) != std::string::npos)
          AddMelody(p, _melody[i]);
    }
    for (const DrumLane& lane : _song.drums) AddDrums(lane);
    return std::move(_loop);
  }

 private:
  // Off-beat eighths are pushed late by the song's swing.
  long Onset(double beat) const {
    double frac = beat - std::floor(beat);
    if (std::fabs(frac - 0.5) < 1e-6) beat += _song.swing;
    return std::lround(beat * _samplesPerBeat);
  }
  double Seconds(double beats) const { return beats * 60.0 / _song.bpm; }
  float Humanise() { return static_cast<float>(_rng.Range(0.88, 1.0)); }

  // Bass and chord parts: one bar's pattern over every bar of the chart.
  void AddPart(const Part& p) {
    if (!p.text) throw std::logic_error("music: a bass or chord part without a pattern");
    std::vector<Event> events = ParseLine(p.text, _song.beatsPerBar, "pattern");
    for (std::size_t bar = 0; bar < _chords.size(); ++bar)
      for (const Event& e : events) AddChordEvent(p, _chords[bar], e, bar * _song.beatsPerBar);
  }

  void AddMelody(const Part& p, const std::vector<Event>& events) {
    if (p.voice == Voice::Theremin) return AddGlide(p, events);
    for (const Event& e : events) {
      double hz = synth::NoteHz(ParseNote(e.token) + 12 * p.octave);
      synth::AddWrapped(_loop, RenderNote(p.voice, hz, Seconds(e.beats * p.gate), _rng), Onset(e.beat),
                        p.gain * Humanise());
    }
  }

  void AddChordEvent(const Part& p, const Chord& c, const Event& e, double barBeat) {
    double beat = barBeat + e.beat;
    double held = Seconds(e.beats * p.gate);
    if (e.token != "c") {
      synth::AddWrapped(_loop, RenderNote(p.voice, synth::NoteHz(BassNote(c, e.token)), held, _rng),
                        Onset(beat), p.gain * Humanise());
      return;
    }
    std::vector<int> notes = ChordNotes(c);
    float g = p.gain * Humanise() / std::sqrt(static_cast<float>(notes.size()));
    long strum = p.voice == Voice::Pluck ? synth::Samples(0.009) : 0;
    for (std::size_t k = 0; k < notes.size(); ++k)
      synth::AddWrapped(_loop, RenderNote(p.voice, synth::NoteHz(notes[k]), held, _rng),
                        Onset(beat) + static_cast<long>(k) * strum, g);
  }

  // The gliding voice sings each run of notes without rests as one phrase.
  void AddGlide(const Part& p, const std::vector<Event>& events) {
    std::vector<std::pair<double, double>> phrase;
    double start = 0, end = -1;
    auto flush = [&]() {
      if (phrase.empty()) return;
      synth::AddWrapped(_loop, synth::GlideLine(phrase, 0.06), Onset(start), p.gain);
      phrase.clear();
    };
    for (const Event& e : events) {
      if (std::fabs(e.beat - end) > 1e-9) flush(), start = e.beat;
      phrase.push_back({synth::NoteHz(ParseNote(e.token) + 12 * p.octave), Seconds(e.beats)});
      end = e.beat + e.beats;
    }
    flush();
  }

  void AddDrums(const DrumLane& lane) {
    for (std::size_t bar = 0; bar < _chords.size(); ++bar) {
      const char* steps = (bar % 8 == 7) ? lane.fill : lane.main;
      for (int s = 0; s < 16 && steps[s]; ++s) {
        float g = steps[s] == 'X' ? 1.3f : steps[s] == 'x' ? 1.0f : steps[s] == 'o' ? 0.55f : 0.f;
        if (g == 0) continue;
        double beat = bar * _song.beatsPerBar + s * _song.beatsPerBar / 16.0;
        synth::AddWrapped(_loop, RenderHit(lane.drum, _rng), Onset(beat), lane.gain * g * Humanise());
      }
    }
  }

  const Song& _song;
  Rng& _rng;
  double _samplesPerBeat = 0;
  std::vector<Chord> _chords;
  std::vector<std::vector<Event>> _melody;  // the tune of each place in the form, in song beats
  Buffer _loop;
};

const Song& SongFor(MusicTheme theme) {
  switch (theme) {
    case MusicTheme::Christmas:
      return kChristmas;
    case MusicTheme::Halloween:
      return kHalloween;
    case MusicTheme::Default:
      break;
  }
  return kPop;
}

}  // namespace

Buffer RenderMusic(MusicTheme theme) {
  const Song& song = SongFor(theme);
  Rng rng(song.seed);
  Buffer loop = SongRenderer(song, rng).Render();
  // Master: take away rumble, add the room, tame the peaks (all circular, so the loop stays whole).
  synth::Biquad rumble;
  rumble.HighPass(40);
  synth::FilterLoop(loop, [&](float x) { return rumble.Process(x); });
  synth::Reverb(loop, song.reverb, 1.0f, true);
  synth::NormalizePeak(loop, 1.0f);
  synth::SoftClip(loop, 1.3f);
  synth::NormalizePeak(loop, 0.85f);
  return loop;
}

}  // namespace assetgen

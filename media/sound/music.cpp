// The music: three compositions written out as notes, played by small synthesised instruments.
#include "media/sound/music.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "media/sound/synth.h"

namespace snd {
namespace {

// Turns note strings and chord tables into finished stereo loops. Each piece sets up a Score for
// its timing and a LoopMix of exactly that length, then has the instruments render single notes
// into buffers of their own, which AddVoice mixes in at the sample positions the Score gives.
// Positions past the end wrap to the start, so tails need no special care. Master runs last,
// because it measures the complete mix and then moves the channels out of it. The noise seeds are
// constants, so a piece comes out the same on each run.
constexpr double R = kMusicRate;

// The loop: both channels, with writes that wrap at the end.
class LoopMix {
 public:
  explicit LoopMix(size_t n) : left(n), right(n) {}
  void Add(size_t at, double value, double pan) {  // pan -1 left .. 1 right
    // The wrap needs a loop of at least one sample. The two gains below have squares that add up
    // to 1, so a voice keeps its power wherever it is panned; in the centre each side gets about
    // 0.707. A pan outside -1..1 would take the root of a negative number.
    size_t i = at % left.size();
    left[i] += value * std::sqrt(0.5 * (1 - pan));
    right[i] += value * std::sqrt(0.5 * (1 + pan));
  }
  // Adds a rendered note; its last few milliseconds are ramped to zero so that a tail cut by the
  // buffer's end leaves no step.
  void AddVoice(size_t at, const std::vector<double>& v, double pan) {
    size_t ramp = std::min<size_t>(v.size(), 128);
    for (size_t i = 0; i < v.size(); ++i) {
      // In a buffer of 1000 samples the gain is still 128/128 at index 872 and falls to 1/128 at
      // index 999. A buffer shorter than 128 samples is ramped over its whole length.
      double g = i + ramp >= v.size() ? static_cast<double>(v.size() - i) / ramp : 1.0;
      Add(at + i, v[i] * g, pan);
    }
  }
  std::vector<double> left, right;
};

struct Note {
  double beat;    // start, in beats from the loop start
  double length;  // in beats
  int midi;       // -1 for a rest
};

// "A4:1 C#5:0.5 r:1": note name and octave (or r for a rest), then the length in beats.
std::vector<Note> ParseLine(const std::string& text, double startBeat = 0) {
  // Semitones above C within one octave. A letter missing here makes at() throw, so a typing error
  // in a melody stops the generator.
  static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  double beat = startBeat;
  while (in >> token) {
    size_t colon = token.find(':');
    std::string pitch = token.substr(0, colon);
    double length = std::atof(token.substr(colon + 1).c_str());
    int midi = -1;
    if (pitch != "r") {
      int step = kSteps.at(pitch[0]);
      size_t k = 1;
      // The accidental is a small b, so it can't be confused with the note B: "Bb4" is step 11 - 1
      // = 10.
      if (pitch[k] == '#') { ++step; ++k; }
      else if (pitch[k] == 'b') { --step; ++k; }
      int octave = std::atoi(pitch.c_str() + k);
      // MIDI counts C-1 as 0, hence the extra octave: A4 gives 12 * 5 + 9 = 69, the 440 Hz note of
      // MidiToHz.
      midi = 12 * (octave + 1) + step;
    }
    notes.push_back({beat, length, midi});
    // Rests move the beat on as well, so the notes after them keep their place.
    beat += length;
  }
  return notes;
}

// Chord tones (MIDI) by symbol, voiced around middle C.
std::vector<int> Chord(const std::string& symbol) {
  // The first entry is the bass note and the rest are the upper voices. The pieces rely on this:
  // they give c[0] to the bass and start their chord loops at index 1.
  static const std::map<std::string, std::vector<int>> kChords = {
      {"C", {48, 60, 64, 67}},      {"Cmaj7", {48, 60, 64, 67, 71}}, {"C7", {48, 60, 64, 67, 70}},
      {"Dm", {50, 62, 65, 69}},     {"Dm7", {50, 60, 62, 65, 69}},   {"D7", {50, 62, 66, 69, 72}},
      {"Em7", {52, 62, 64, 67, 71}}, {"F", {41, 60, 65, 69}},        {"Fmaj7", {41, 60, 64, 65, 69}},
      {"G", {43, 59, 62, 67}},      {"G7", {43, 59, 62, 65, 67}},    {"G6", {43, 59, 62, 64, 67}},
      {"Gm", {43, 58, 62, 67}},     {"Am", {45, 60, 64, 69}},        {"Am7", {45, 60, 64, 67, 69}},
      {"Bb", {46, 58, 62, 65}},
  };
  return kChords.at(symbol);
}

// ---- Instruments: each renders one note into its own buffer. ----

std::vector<double> Bass(double seconds, int midi, double velocity) {
  double f = MidiToHz(midi);
  // The buffer is longer than the note by the release time, as in the other pitched instruments;
  // without the extra samples the release would be cut off.
  std::vector<double> v(static_cast<size_t>((seconds + 0.08) * R));
  Phase ph;
  Biquad lp;
  for (size_t i = 0; i < v.size(); ++i) {
    double t = i / R;
    // The cutoff falls from 1450 Hz towards 250 Hz, which gives a bright pluck and a dull body.
    // Only the coefficients change for each sample; the filter keeps its history, so the sweep is
    // smooth.
    lp.LowPass(R, 250 + 1200 * std::exp(-t / 0.08), 1.0);
    double p = ph.Advance(f, R);
    double s = 0.6 * Saw(p) + 0.8 * Sine(p);
    // AttackDecay shapes the pluck, while Adsr with no attack only adds the 80 ms release.
    v[i] = velocity * lp.Process(s) * AttackDecay(t, 0.004, 0.6) * Adsr(t, seconds, 0.0, 0.08);
  }
  return v;
}

// Two saws, the second 0.3% sharp and at half level, beat slowly against each other. The low pass
// opens over the first 60 ms from 1.5 times the pitch to 1.5 + brightness times: A4 with
// brightness 5 goes from 660 to 2860 Hz.
std::vector<double> Brass(double seconds, int midi, double velocity, double brightness) {
  double f = MidiToHz(midi);
  std::vector<double> v(static_cast<size_t>((seconds + 0.12) * R));
  Phase a, b;
  Biquad lp;
  for (size_t i = 0; i < v.size(); ++i) {
    double t = i / R;
    // The vibrato's own sine starts from zero at 0.18 s, so the pitch doesn't jump when it sets
    // in.
    double vib = t > 0.18 ? 0.006 * Sine(5.5 * (t - 0.18)) : 0.0;
    double s = Saw(a.Advance(f * (1 + vib), R)) + 0.5 * Saw(b.Advance(f * 1.003 * (1 + vib), R));
    lp.LowPass(R, f * (1.5 + brightness * std::min(1.0, t / 0.06)), 0.9);
    v[i] = velocity * lp.Process(s) * Adsr(t, seconds, 0.03, 0.12) * (0.85 + 0.15 * std::exp(-t / 0.1));
  }
  return v;
}

std::vector<double> EPiano(double seconds, int midi, double velocity) {
  double f = MidiToHz(midi);
  std::vector<double> v(static_cast<size_t>((seconds + 0.4) * R));
  for (size_t i = 0; i < v.size(); ++i) {
    double t = i / R;
    double index = 1.6 * std::exp(-t / 0.25);
    double s = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t)) +
               0.15 * std::sin(kTwoPi * 7 * f * t) * std::exp(-t / 0.03);
    v[i] = velocity * s * AttackDecay(t, 0.002, 0.9) * Adsr(t, seconds, 0.0, 0.4);
  }
  return v;
}

// Two saws detuned in opposite directions over a triangle an octave lower. The 0.9 s attack and
// 1.2 s release are long enough for neighbouring chords to melt together: a 3.6-beat chord at 80
// beats a minute lasts 2.7 + 1.2 = 3.9 s, and the bar only 3 s.
std::vector<double> Pad(double seconds, int midi, double velocity) {
  double f = MidiToHz(midi);
  std::vector<double> v(static_cast<size_t>((seconds + 1.2) * R));
  Phase a, b, c;
  Biquad lp;
  lp.LowPass(R, 1300, 0.7);
  for (size_t i = 0; i < v.size(); ++i) {
    double t = i / R;
    double s = Saw(a.Advance(f * 0.997, R)) + Saw(b.Advance(f * 1.004, R)) + 0.5 * Triangle(c.Advance(f * 0.5, R));
    v[i] = velocity * lp.Process(s) * Adsr(t, seconds, 0.9, 1.2);
  }
  return v;
}

// Each partial is a pair of frequency ratio and level. The upper ratios are not whole numbers,
// which makes the sound metallic, and higher partials die faster: the decay rate is 2.2 per second
// for the first and 5.4 for the last.
std::vector<double> Bell(double seconds, int midi, double velocity) {
  double f = MidiToHz(midi);
  std::vector<double> v(static_cast<size_t>((seconds + 1.5) * R));
  const double partials[][2] = {{1.0, 1.0}, {2.0, 0.4}, {3.01, 0.2}, {4.2, 0.12}};
  for (size_t i = 0; i < v.size(); ++i) {
    double t = i / R;
    double s = 0;
    for (const auto& p : partials) s += p[1] * Sine(f * p[0] * t) * std::exp(-t * (1.2 + p[0]));
    v[i] = velocity * s * std::min(1.0, t / 0.002) * Adsr(t, seconds + 1.0, 0.0, 0.5);
  }
  return v;
}

// The pitch drops from 158 Hz towards 48 Hz. It has to be summed up in a Phase, because
// multiplying a changing frequency by t would bend the sweep.
std::vector<double> Kick(double velocity) {
  std::vector<double> v(static_cast<size_t>(0.35 * R));
  Phase ph;
  for (size_t i = 0; i < v.size(); ++i) {
    double t = i / R;
    double f = 48 + 110 * std::exp(-t / 0.03);
    v[i] = velocity * Sine(ph.Advance(f, R)) * AttackDecay(t, 0.001, 0.12);
  }
  return v;
}

// The noise source belongs to the caller and moves on by one value per sample, so successive hits
// differ. Changing the order of hits or their length changes the noise of the later ones.
std::vector<double> Snare(double velocity, Noise& noise) {
  std::vector<double> v(static_cast<size_t>(0.25 * R));
  Biquad bp;
  bp.BandPass(R, 2500, 0.6);
  for (size_t i = 0; i < v.size(); ++i) {
    double t = i / R;
    double tone = Sine(185 * t) * std::exp(-t / 0.03);
    v[i] = velocity * (0.5 * tone + 1.4 * bp.Process(noise.White()) * std::exp(-t / 0.07)) * std::min(1.0, t / 0.001);
  }
  return v;
}

// The buffer lasts six decay times plus 10 ms, by when the level is down to about 0.25%.
std::vector<double> Hat(double velocity, double decay, Noise& noise) {
  std::vector<double> v(static_cast<size_t>((decay * 6 + 0.01) * R));
  Biquad hp;
  hp.HighPass(R, 7000, 0.7);
  for (size_t i = 0; i < v.size(); ++i) {
    double t = i / R;
    v[i] = velocity * hp.Process(noise.White()) * AttackDecay(t, 0.0005, decay);
  }
  return v;
}

// ---- The pieces ----

struct Score {
  double bpm;
  int bars;
  int beatsPerBar = 4;
  // Whole samples per beat: 22050 at 120 beats a minute, 33075 at 80 and 23625 at 112. These come
  // out exact, so Length and At agree on where the loop ends; at another tempo the rounding here
  // would be multiplied by the number of beats.
  size_t BeatSamples() const { return static_cast<size_t>(std::lround(R * 60.0 / bpm)); }
  size_t Length() const { return BeatSamples() * beatsPerBar * bars; }
  // Rounds from the absolute beat, not from the previous note, so rounding errors don't add up
  // along the piece.
  size_t At(double beat) const { return static_cast<size_t>(std::lround(beat * R * 60.0 / bpm)); }
  double Seconds(double beats) const { return beats * 60.0 / bpm; }
};

// A light feedback echo computed round the loop: a few laps settle it into a periodic tail.
void LoopEcho(std::vector<double>& x, size_t delay, double feedback) {
  // Each lap starts again from this untouched copy; adding to x itself would pile the input up lap
  // after lap.
  std::vector<double> dry = x;
  size_t n = x.size();
  for (int lap = 0; lap < 4; ++lap) {
    // Works in place, so echoes feed further echoes within a lap, and the start of the loop hears
    // the tail left by the lap before. Reducing the delay modulo n and adding n first keeps the
    // unsigned index from going below zero.
    for (size_t i = 0; i < n; ++i) x[i] = dry[i] + feedback * x[(i + n - delay % n) % n];
  }
}

// Soft-clips with tanh, then scales both channels by one common factor so that the louder one
// peaks at 0.85 and the stereo balance is kept. A silent mix is left at factor 1 to avoid dividing
// by zero. The mix has given up its channels afterwards.
void Master(LoopMix& mix, MusicPiece& piece) {
  for (auto* ch : {&mix.left, &mix.right}) {
    for (double& s : *ch) s = std::tanh(1.2 * s);
  }
  double peak = 0;
  for (auto* ch : {&mix.left, &mix.right}) {
    for (double s : *ch) peak = std::max(peak, std::fabs(s));
  }
  double k = peak > 0 ? 0.85 / peak : 1.0;
  for (auto* ch : {&mix.left, &mix.right}) {
    for (double& s : *ch) s *= k;
  }
  piece.left = std::move(mix.left);
  piece.right = std::move(mix.right);
}

// Snare on the second and fourth beats; kick on the first and third, or on each beat of a march,
// at full strength only on the first. A hatVel of 0 skips the hats altogether, so they draw
// nothing from the noise. With swing the second hat falls 0.66 of the way through the beat instead
// of halfway.
void Drums(LoopMix& mix, const Score& s, uint32_t seed, double kickVel, double snareVel, double hatVel,
           bool swing, bool march) {
  Noise noise(seed);
  int beats = s.bars * s.beatsPerBar;
  for (int b = 0; b < beats; ++b) {
    int inBar = b % s.beatsPerBar;
    if (march || inBar == 0 || inBar == 2) mix.AddVoice(s.At(b), Kick(kickVel * (inBar == 0 ? 1.0 : 0.8)), 0);
    if (inBar == 1 || inBar == 3) mix.AddVoice(s.At(b), Snare(snareVel, noise), 0.1);
    if (hatVel > 0) {
      mix.AddVoice(s.At(b), Hat(hatVel, 0.03, noise), 0.35);
      mix.AddVoice(s.At(b + (swing ? 0.66 : 0.5)), Hat(hatVel * 0.6, 0.02, noise), 0.35);
    }
  }
}

// Bright and brassy, for the main menu: F major, 120 beats a minute, 16 bars (32 s).
MusicPiece Opening() {
  Score s{120, 16};
  LoopMix mix(s.Length());
  // One chord per bar, so the table needs as many entries as the Score has bars. Each line of the
  // melody below fills two bars, 8 beats, for 64 in all.
  const char* chords[] = {"F", "F", "Dm", "Dm", "Gm", "C7", "F", "C7", "Bb", "Bb", "F", "Dm", "Gm", "C7", "F", "C7"};
  const std::string melody =
      "A4:1 C5:1 F5:1.5 E5:0.5 D5:0.5 C5:0.5 A4:1 C5:2 "
      "D5:1 F5:1 A5:1.5 G5:0.5 F5:0.5 E5:0.5 D5:1 A4:2 "
      "Bb4:1 D5:1 G5:1.5 F5:0.5 E5:0.5 D5:0.5 C5:1 Bb4:1 G4:1 "
      "A4:1 C5:0.5 F5:0.5 A5:1 G5:1 E5:1 C5:1 G4:1 r:1 "
      "D5:1.5 F5:0.5 Bb5:2 A5:0.5 G5:0.5 F5:0.5 D5:0.5 F5:2 "
      "C5:1.5 F5:0.5 A5:2 G5:0.5 F5:0.5 E5:0.5 D5:0.5 A5:2 "
      "G5:1 F5:0.5 D5:0.5 Bb4:1 D5:1 C5:1 E5:1 G5:1 Bb5:1 "
      "A5:1.5 G5:0.5 F5:1 C5:1 E5:0.5 F5:0.5 G5:1 E5:1 C5:1";
  for (const Note& n : ParseLine(melody)) {
    if (n.midi < 0) continue;
    // The release begins at 92% of the written length, so the next note gets a clear attack.
    mix.AddVoice(s.At(n.beat), Brass(s.Seconds(n.length) * 0.92, n.midi, 0.30, 5.0), -0.15);
  }
  for (int bar = 0; bar < s.bars; ++bar) {
    std::vector<int> c = Chord(chords[bar]);
    int root = c[0];
    // Root, fifth, octave, fifth: 41, 48, 53, 48 for F.
    const int walk[] = {root, root + 7, root + 12, root + 7};
    for (int q = 0; q < 4; ++q) {
      mix.AddVoice(s.At(bar * 4 + q), Bass(s.Seconds(0.9), walk[q], 0.45), 0.0);
    }
    // Off-beat stabs of the chord on the electric piano.
    for (int q = 0; q < 4; ++q) {
      for (size_t k = 1; k < c.size(); ++k) {
        mix.AddVoice(s.At(bar * 4 + q + 0.5), EPiano(s.Seconds(0.3), c[k], 0.06), 0.4);
      }
    }
  }
  Drums(mix, s, 301, 0.38, 0.24, 0.08, true, false);
  MusicPiece piece{"RV_opening.mp3", {}, {}};
  Master(mix, piece);
  return piece;
}

// Calm and spacious, for the naming screen and the return from the newsstand: A minor, 80 beats a
// minute, 12 bars (36 s).
MusicPiece AmbientCues() {
  Score s{80, 12};
  LoopMix mix(s.Length());
  const char* chords[] = {"Am7", "Fmaj7", "Cmaj7", "G6", "Am7", "Fmaj7", "Cmaj7", "G6", "Dm7", "Em7", "Fmaj7", "G6"};
  for (int bar = 0; bar < s.bars; ++bar) {
    std::vector<int> c = Chord(chords[bar]);
    for (size_t k = 1; k < c.size(); ++k) {
      mix.AddVoice(s.At(bar * 4), Pad(s.Seconds(3.6), c[k], 0.05), k % 2 ? -0.5 : 0.5);
    }
    mix.AddVoice(s.At(bar * 4), Bass(s.Seconds(3.0), c[0], 0.35), 0);
    // A rolling arpeggio in eighths.
    for (int e = 0; e < 8; ++e) {
      // Steps through the upper voices two at a time, an octave up. With four of them, even bars
      // alternate c[1] and c[3], and odd bars c[2] and c[4]: the first bar, Am7, plays 72, 79, 72,
      // 79 and so on.
      int note = c[1 + (e * 2 + bar) % (c.size() - 1)] + 12;
      mix.AddVoice(s.At(bar * 4 + e * 0.5), EPiano(s.Seconds(0.45), note, 0.09), e % 2 ? 0.45 : -0.3);
    }
  }
  const std::string bells =
      "E6:3 r:1 C6:2 D6:2 G5:4 r:4 A5:2 C6:2 E6:3 D6:1 B5:4 r:4 F6:2 E6:2 D6:4 C6:2 B5:2 r:4";
  for (const Note& n : ParseLine(bells)) {
    if (n.midi >= 0) mix.AddVoice(s.At(n.beat), Bell(s.Seconds(n.length), n.midi, 0.10), 0.2);
  }
  Noise noise(302);
  for (int b = 0; b < s.bars * 4; ++b) {
    mix.AddVoice(s.At(b + 0.5), Hat(0.035, 0.05, noise), -0.2);
  }
  // The echo needs the complete mix, so it runs after the last voice and before Master. The delays
  // differ, three quarters of a beat on the left and a full beat on the right, which spreads the
  // repeats across the stereo field.
  LoopEcho(mix.left, s.BeatSamples() * 3 / 4, 0.3);
  LoopEcho(mix.right, s.BeatSamples(), 0.3);
  MusicPiece piece{"RV_ambientcues.mp3", {}, {}};
  Master(mix, piece);
  return piece;
}

// A newsreel march for the paper assembly: C major, 112 beats a minute, 18 bars (about 38.6 s).
MusicPiece Newsreel() {
  Score s{112, 18};
  LoopMix mix(s.Length());
  const char* chords[] = {"C", "C", "G7", "G7", "C", "C", "D7", "G7", "F", "F",
                          "C", "Am", "D7", "G7", "C", "G7", "C", "G7"};
  // The lengths add up to 68 of the loop's 72 beats, which leaves the last bar to the
  // accompaniment and the snare roll.
  const std::string trumpet =
      "G4:1 C5:1 E5:1 G5:1 G5:1.5 E5:0.5 C5:2 "
      "F5:1 D5:1 B4:1 G4:1 D5:3 r:1 "
      "G4:1 C5:1 E5:1 G5:1 A5:1.5 G5:0.5 E5:2 "
      "F#5:1 A5:1 F#5:1 D5:1 G5:3 r:1 "
      "A5:1 A5:0.5 G5:0.5 F5:1 A5:1 G5:2 E5:2 "
      "C5:1 E5:1 A5:1 G5:1 F#5:1 D5:1 E5:1 F#5:1 G5:3 r:1 "
      "E5:1 G5:1 C6:1 G5:1 F5:1 D5:1 B4:1 D5:1 "
      "C5:2 E5:1 G5:1 D5:2 B4:1 G4:1";
  for (const Note& n : ParseLine(trumpet)) {
    if (n.midi < 0) continue;
    double len = s.Seconds(n.length) * 0.85;
    mix.AddVoice(s.At(n.beat), Brass(len, n.midi, 0.26, 7.0), -0.25);
    mix.AddVoice(s.At(n.beat), Brass(len, n.midi - 4, 0.13, 5.0), 0.3);  // a second horn below
  }
  // Oom-pah: tuba on the strong beats, chord on the weak ones.
  for (int bar = 0; bar < s.bars; ++bar) {
    std::vector<int> c = Chord(chords[bar]);
    mix.AddVoice(s.At(bar * 4 + 0), Bass(s.Seconds(0.8), c[0], 0.5), 0);
    // The second tuba note is the fifth above the root: 43 and then 50 for G7.
    mix.AddVoice(s.At(bar * 4 + 2), Bass(s.Seconds(0.8), c[0] + 7, 0.45), 0);
    for (int q : {1, 3}) {
      for (size_t k = 1; k < c.size(); ++k) mix.AddVoice(s.At(bar * 4 + q), Brass(s.Seconds(0.4), c[k], 0.05, 3.0), 0.45);
    }
  }
  Drums(mix, s, 303, 0.5, 0.3, 0.0, false, true);
  // A snare roll in the last bar leads back to the top.
  Noise noise(304);
  for (int k = 0; k < 16; ++k) {
    // Sixteenth notes growing from 0.08 to 0.26. The last hit rings past the loop's end and wraps
    // into the first beat.
    mix.AddVoice(s.At((s.bars - 1) * 4 + k * 0.25), Snare(0.08 + 0.012 * k, noise), 0.1);
  }
  MusicPiece piece{"RV_newsreel.mp3", {}, {}};
  Master(mix, piece);
  return piece;
}

}  // namespace

const std::vector<std::string>& MusicFiles() {
  static const std::vector<std::string> files = {"RV_opening.mp3", "RV_ambientcues.mp3", "RV_newsreel.mp3"};
  return files;
}

// The names here, in MusicFiles and in the piece each function returns must stay the same.
MusicPiece ComposeMusic(const std::string& file) {
  if (file == "RV_opening.mp3") return Opening();
  if (file == "RV_ambientcues.mp3") return AmbientCues();
  if (file == "RV_newsreel.mp3") return Newsreel();
  return MusicPiece{file, {}, {}};
}

}  // namespace snd

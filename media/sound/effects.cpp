// The sound effects: each one a small recipe of noise, oscillators and filters that sounds like its name.
#include "media/sound/effects.h"

#include <algorithm>
#include <functional>
#include <map>

#include "media/sound/synth.h"

namespace snd {
namespace {

// Kept as a double so that i / R with a whole-number i is a floating division giving seconds.
constexpr double R = kEffectRate;

// Rounds down, so an offset plus a length never exceeds the samples of their summed time. Several
// recipes rely on this when they write without a bounds check.
int Samples(double seconds) { return static_cast<int>(seconds * R); }

// A short mechanical click: a burst of bright noise with a ringing body.
void AddClick(std::vector<double>& out, double at, double gain, double body, Noise& noise) {
  Biquad hp;
  hp.HighPass(R, 1800, 0.7);
  int start = Samples(at);
  // The second condition cuts the click short when it starts near the end of the buffer.
  for (int i = 0; i < Samples(0.03) && start + i < static_cast<int>(out.size()); ++i) {
    double t = i / R;
    double burst = noise.White() * std::exp(-t / 0.0015);
    double ring = Sine(body * t) * std::exp(-t / 0.006) * 0.6;
    // Just the noise burst goes through the high-pass; the ringing body, which may lie well below
    // 1800 Hz, is added unfiltered. The click is mixed into what is already there, so recipes can
    // layer it.
    out[start + i] += gain * (hp.Process(burst) + ring);
  }
}

// Two clicks 51 ms apart, the second quieter and higher. They share one noise source, so the
// second burst continues the noise instead of restarting it.
std::vector<double> Switch() {
  Noise noise(11);
  std::vector<double> out(Samples(0.12));
  AddClick(out, 0.004, 1.0, 1500, noise);
  AddClick(out, 0.055, 0.55, 1900, noise);
  return out;
}

std::vector<double> TurnPage() {
  Noise noise(12);
  std::vector<double> out(Samples(0.5));
  Biquad bp;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / R;
    // The band slides from 700 to 3900 Hz during the first 0.3 s and then stays there, which is
    // why the filter is retuned for every sample.
    double centre = 700 + 3200 * std::min(1.0, t / 0.3);
    bp.BandPass(R, centre, 1.2);
    // Both branches equal 1 at 0.28 s, so the swell passes into the decay without a jump.
    double env = t < 0.28 ? std::pow(t / 0.28, 1.5) : std::exp(-(t - 0.28) / 0.05);
    double crackle = 0.6 + 0.4 * (noise.White() > 0.7 ? 1.0 : 0.0);
    out[i] = bp.Process(noise.White()) * env * crackle;
  }
  // The flap of the page landing.
  Biquad lp;
  lp.LowPass(R, 400, 0.8);
  for (int i = 0; i < Samples(0.08); ++i) {
    size_t at = Samples(0.3) + i;
    if (at >= out.size()) break;
    out[at] += 1.6 * lp.Process(noise.White()) * std::exp(-(i / R) / 0.02);
  }
  return out;
}

// Layers three parts on one timeline: clicks up to 0.14 s, the drawer from 0.18 s and the bell
// from 0.22 s. The bell ends by 1.27 s, inside the 1.3 s buffer, so the loops carry no bounds
// checks. Lengthening a part means lengthening the buffer.
std::vector<double> Register() {
  Noise noise(13);
  std::vector<double> out(Samples(1.3));
  // Keys and the lever.
  AddClick(out, 0.004, 0.8, 900, noise);
  AddClick(out, 0.07, 0.7, 1100, noise);
  AddClick(out, 0.14, 0.9, 700, noise);
  // The drawer rolling out.
  Biquad lp;
  lp.LowPass(R, 900, 0.9);
  for (int i = 0; i < Samples(0.35); ++i) {
    double t = i / R;
    size_t at = Samples(0.18) + i;
    double rattle = 0.5 + 0.5 * Sine(38 * t);
    out[at] += 0.5 * lp.Process(noise.White()) * rattle * Adsr(t, 0.3, 0.02, 0.05);
  }
  // The bell.
  const double partials[][2] = {{1.0, 1.0}, {2.76, 0.5}, {5.40, 0.25}, {8.93, 0.12}};
  for (int i = 0; i < Samples(1.05); ++i) {
    double t = i / R;
    size_t at = Samples(0.22) + i;
    double v = 0;
    // Higher partials die sooner: the decay rate is 2.5 per second for the first and 10.43 for the
    // last, so the strike is bright and the tail mellow.
    for (const auto& p : partials) v += p[1] * Sine(2093.0 * p[0] * t) * std::exp(-t * (1.5 + p[0]));
    // The 2 ms ramp keeps the bell from starting with an abrupt step.
    out[at] += 0.55 * v * std::min(1.0, t / 0.002);
  }
  return out;
}

std::vector<double> PaperRustle() {
  Noise noise(14);
  std::vector<double> out(Samples(0.7));
  Biquad bp;
  bp.BandPass(R, 3500, 0.9);
  double grain = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / R;
    // Each sample has a 0.4 percent chance of starting a new crackle, which the next line halves
    // about every 460 samples. The 0.25 added further down keeps a quiet hiss between crackles.
    if (noise.Range(0, 1) < 0.004) grain = noise.Range(0.4, 1.0);
    grain *= 0.9985;
    double env = Adsr(t, 0.6, 0.05, 0.1);
    out[i] = bp.Process(noise.White()) * (0.25 + grain) * env;
  }
  return out;
}

// A crowd of voices: buzzing glottal sources through vowel formants, each with its own pitch,
// vibrato and swell.
std::vector<double> Voices(uint32_t seed, double seconds, int count, double lowHz, double highHz,
                           double f1, double f2, double syllableRate, double pitchFall,
                           const std::function<double(double)>& swell) {
  // One generator supplies the settings of all the voices in turn, so adding or reordering a Range
  // call changes every voice that follows.
  Noise noise(seed);
  std::vector<double> out(Samples(seconds));
  for (int v = 0; v < count; ++v) {
    double pitch = noise.Range(lowHz, highHz);
    double vibRate = noise.Range(4, 7), vibDepth = noise.Range(0.01, 0.03);
    // Entries are spread over the first fifth of the sound so the voices do not start in step.
    double start = noise.Range(0, seconds * 0.2);
    double syllablePhase = noise.Range(0, 1);
    double gain = noise.Range(0.5, 1.0);
    double formantShift = noise.Range(0.85, 1.2);
    Biquad a, b;
    a.BandPass(R, f1 * formantShift, 4);
    b.BandPass(R, f2 * formantShift, 5);
    Phase ph;
    for (size_t i = Samples(start); i < out.size(); ++i) {
      double t = i / R;
      // A positive pitchFall lowers the voice over the sound and a negative one raises it: 0.25
      // ends at 75 percent of the starting pitch, -0.15 at 115 percent.
      double f = pitch * (1 + vibDepth * Sine(vibRate * t)) * (1 - pitchFall * t / seconds);
      double src = Saw(ph.Advance(f, R));
      double syl = syllableRate > 0 ? 0.55 + 0.45 * Sine(syllableRate * t + syllablePhase) : 1.0;
      // swell receives the position in the whole sound, from 0 to 1, not the time since this voice
      // entered, so the crowd rises and fades together.
      out[i] += gain * (a.Process(src) + 0.6 * b.Process(src)) * syl * swell(t / seconds);
    }
  }
  return out;
}

// Applause: a dense rain of short hand claps.
void AddApplause(std::vector<double>& out, uint32_t seed, double claps, double gain,
                 const std::function<double(double)>& swell) {
  Noise noise(seed);
  Biquad bp;
  bp.BandPass(R, 1800, 0.8);
  double seconds = out.size() / R;
  std::vector<double> layer(out.size());
  // claps is a rate per second: 900 over the 2.6 s of Cheers makes about 2340 claps.
  int total = static_cast<int>(claps * seconds);
  for (int c = 0; c < total; ++c) {
    size_t at = static_cast<size_t>(noise.Range(0, static_cast<double>(out.size())));
    double g = noise.Range(0.3, 1.0) * swell(at / R / seconds);
    for (int i = 0; i < Samples(0.012) && at + i < out.size(); ++i) {
      // Claps are gathered in a separate layer so that one filter pass shapes their sum, and the
      // sound already in out is left unfiltered.
      layer[at + i] += g * noise.White() * std::exp(-(i / R) / 0.003);
    }
  }
  for (size_t i = 0; i < out.size(); ++i) out[i] += gain * bp.Process(layer[i]);
}

std::vector<double> Cheers() {
  // Rises over the first 15 percent, holds at 1, and falls to 0 over the last quarter.
  auto swell = [](double x) { return std::min(1.0, x / 0.15) * (x > 0.75 ? (1 - x) / 0.25 : 1.0); };
  std::vector<double> out = Voices(15, 2.6, 24, 220, 520, 800, 1300, 0, -0.15, swell);
  // The voices are levelled before the applause is mixed in; otherwise the balance would depend on
  // how 24 random voices happen to add up.
  Normalize(out, 0.6);
  AddApplause(out, 16, 900, 1.2, swell);
  for (double& v : out) v = std::tanh(v);  // a loud clap must not set the level of the whole crowd
  return out;
}

// Uses lower voices than Cheers, 95 to 190 Hz, with lower formants and a pitch that sinks by a
// quarter.
std::vector<double> Boos() {
  auto swell = [](double x) { return std::min(1.0, x / 0.2) * (x > 0.7 ? (1 - x) / 0.3 : 1.0); };
  return Voices(17, 2.6, 20, 95, 190, 320, 800, 0, 0.25, swell);
}

std::vector<double> Crowd() {
  auto swell = [](double x) { return std::min(1.0, x / 0.1) * (x > 0.85 ? (1 - x) / 0.15 : 1.0); };
  std::vector<double> out = Voices(18, 3.0, 28, 110, 260, 600, 1700, kTwoPi * 0.8, 0.0, swell);
  // The room: a low wash of noise under the voices.
  Noise noise(19);
  Biquad lp;
  lp.LowPass(R, 700, 0.7);
  Normalize(out, 0.8);
  // The 3.0 has to match the length passed to Voices. If it were smaller, the swell's argument
  // would pass 1 and its closing slope would turn negative.
  for (size_t i = 0; i < out.size(); ++i) out[i] += 0.15 * lp.Process(noise.White()) * swell(i / R / 3.0);
  return out;
}

std::vector<double> Shredder() {
  Noise noise(20);
  std::vector<double> out(Samples(1.9));
  Phase motor;
  Biquad lpMotor, bpTear;
  lpMotor.LowPass(R, 1200, 0.8);
  bpTear.BandPass(R, 2500, 0.7);
  double tear = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / R;
    // The pulse rate drops from 110 to 92 between 0.3 and 1.5 s, the same window in which tearing
    // bursts may start.
    double speed = 110 - (t > 0.3 && t < 1.5 ? 18 : 0);  // the motor labours while it cuts
    // Doubling the phase and keeping its fraction gives the square wave two cycles for each cycle
    // of the saw, an octave above it and locked to it.
    double m = Saw(motor.Advance(speed, R)) + 0.3 * Square(motor.Value() * 2 - std::floor(motor.Value() * 2));
    double env = Adsr(t, 1.75, 0.05, 0.15);
    if (t > 0.3 && t < 1.5 && noise.Range(0, 1) < 0.02) tear = noise.Range(0.5, 1.0);
    // The decay also runs outside the cutting window, so the last tear dies away instead of
    // stopping dead at 1.5 s.
    tear *= 0.995;
    out[i] = env * (0.45 * lpMotor.Process(m) + tear * bpTear.Process(noise.White()) * 1.4);
  }
  return out;
}

// An engine: firing pulses at a rate that follows the throttle curve, low-passed into a growl.
std::vector<double> Engine(uint32_t seed, double seconds, const std::function<double(double)>& rpm,
                           double cutoff, double buzz) {
  // Despite its name, rpm returns firing pulses per second, and it is called with the position
  // from 0 to 1. A value of 127 therefore means 127 pulses a second.
  Noise noise(seed);
  std::vector<double> out(Samples(seconds));
  Phase fire;
  Biquad lp, lp2;
  lp.LowPass(R, cutoff, 1.2);
  lp2.LowPass(R, cutoff * 1.6, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / R;
    double f = rpm(t / seconds);
    double p = fire.Advance(f, R);
    // The pulse leaps up at the start of a cycle and decays through it. The mean of exp(-6p) over
    // one cycle is about 0.166, so subracting 0.17 removes nearly all of the constant offset.
    double pulse = std::exp(-p * 6.0) - 0.17 + buzz * Saw(p);
    double rough = 0.15 * noise.White();
    out[i] = lp2.Process(lp.Process(pulse + rough)) * Adsr(t, seconds - 0.15, 0.05, 0.15);
  }
  return out;
}

// Idles at 32 pulses a second, climbs to 127 by 35 percent of the sound, holds until halfway and
// settles at 37 by 90 percent. The pieces meet at their joins, so the pitch does not jump.
std::vector<double> Rev() {
  auto rpm = [](double x) {
    if (x < 0.1) return 32.0;
    if (x < 0.35) return 32.0 + 95.0 * (x - 0.1) / 0.25;
    if (x < 0.5) return 127.0;
    return 127.0 - 90.0 * std::min(1.0, (x - 0.5) / 0.4);
  };
  return Engine(21, 2.2, rpm, 380, 0.2);
}

std::vector<double> Motorcycle() {
  auto rpm = [](double x) {
    // The rate climbs from 55 to 185 over the first 30 percent and eases to 157 by the end. The
    // next line adds a wobble of 5 percent, three times over the sound.
    double base = x < 0.3 ? 55 + 130 * x / 0.3 : 185 - 40 * (x - 0.3);
    return base * (1 + 0.05 * std::sin(kTwoPi * 3 * x));
  };
  std::vector<double> out = Engine(22, 2.6, rpm, 900, 0.6);
  // The bike passes: louder in the middle.
  for (size_t i = 0; i < out.size(); ++i) {
    double x = i / static_cast<double>(out.size());
    // Loudness peaks at 45 percent of the way through and never drops below 0.35 of the engine's
    // own level.
    out[i] *= 0.35 + 0.65 * std::exp(-std::pow((x - 0.45) / 0.25, 2));
  }
  return out;
}

std::vector<double> Beeps() {
  std::vector<double> out(Samples(0.75));
  for (int b = 0; b < 3; ++b) {
    // The beeps start at 0.05, 0.27 and 0.49 s and last 0.11 s, so the last ends at 0.60 s. That
    // fits the 0.75 s buffer without a check; more beeps would need a longer one.
    int start = Samples(0.05 + 0.22 * b);
    Phase ph;
    for (int i = 0; i < Samples(0.11); ++i) {
      double t = i / R;
      double tone = 0.7 * Square(ph.Advance(1250, R)) + 0.3 * Sine(ph.Value());
      out[start + i] += tone * Adsr(t, 0.1, 0.004, 0.008) * 0.6;
    }
  }
  return out;
}

std::vector<double> Copter() {
  Noise noise(23);
  std::vector<double> out(Samples(3.0));
  Biquad lp, hp;
  lp.LowPass(R, 260, 1.0);
  hp.BandPass(R, 1400, 3.0);
  Phase blade, turbine;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / R;
    // The blade passes 11.5 times a second, and p is the position within one pass.
    double p = blade.Advance(11.5, R);
    // The swell takes the first 4 percent of a pass. Without it, each thump would begin with a
    // hard step.
    double thump = std::min(1.0, p / 0.04) * std::exp(-p * 9.0);  // the blade swells in, then dies away
    double body = lp.Process(noise.White() * 2.5 + Sine(p * 5.0)) * thump;
    double whine = 0.08 * Sine(turbine.Advance(1150 + 20 * Sine(0.5 * t), R)) + 0.05 * hp.Process(noise.White());
    out[i] = (body + whine) * Adsr(t, 2.7, 0.3, 0.3);
  }
  return out;
}

std::vector<double> Airplane() {
  Noise noise(24);
  std::vector<double> out(Samples(4.0));
  Biquad lp, bp;
  Phase whine;
  for (size_t i = 0; i < out.size(); ++i) {
    double x = i / static_cast<double>(out.size());
    // A bell curve that is 1 at the midpoint and almost 0 at both ends. It drives loudness,
    // brightness and whine together, so the plane seems to approach and leave.
    double closeness = std::exp(-std::pow((x - 0.5) / 0.22, 2));
    // The cutoff opens from about 500 Hz far away to 4000 Hz at the closest point, so distance
    // also dulls the sound.
    lp.LowPass(R, 500 + 3500 * closeness, 0.7);
    // Doppler: the whine drops as the plane goes past.
    double f = 2600 - 900 / (1 + std::exp(-(x - 0.5) * 14));
    double w = Sine(whine.Advance(f, R)) * 0.12 * closeness;
    bp.BandPass(R, 180, 0.8);
    double rumble = bp.Process(noise.White()) * 0.8;
    out[i] = (lp.Process(noise.White()) + rumble + w) * (0.15 + 0.85 * closeness);
  }
  return out;
}

std::vector<double> Zipper() {
  Noise noise(25);
  std::vector<double> out(Samples(0.75));
  Biquad hp;
  hp.HighPass(R, 2200, 0.8);
  double t = 0.03;
  while (t < 0.68) {
    // The tick rate grows from about 91 a second at the start to nearly 340 at 0.68 s. It stays
    // positive, so t advances on every pass and the loop ends.
    double rate = 80 + 260 * (t / 0.68);  // the pull speeds up
    int at = Samples(t);
    double g = noise.Range(0.5, 1.0);
    for (int i = 0; i < Samples(0.004) && at + i < static_cast<int>(out.size()); ++i) {
      out[at + i] += g * noise.White() * std::exp(-(i / R) / 0.0008);
    }
    t += 1.0 / rate;
  }
  // The finished track is filtered in one pass, so the filter's response to one tick can run on
  // into the next.
  for (double& s : out) s = hp.Process(s);
  return out;
}

std::vector<double> MicFeedback() {
  Noise noise(26);
  std::vector<double> out(Samples(1.6));
  Phase ph, ph2;
  Biquad lp;
  lp.LowPass(R, 2500, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / R;
    // The howl grows exponentially from under 1 percent at the start to full level at 1.0 s, where
    // the cap holds it. The quiet room noise is left out of this growth.
    double grow = std::min(1.0, std::exp((t - 1.0) * 5.0));
    double f = 2150 + 40 * t + 8 * Sine(5.5 * t);
    double howl = Sine(ph.Advance(f, R)) + 0.3 * Sine(ph2.Advance(f * 2.0, R));
    double room = 0.05 * lp.Process(noise.White());
    out[i] = (howl * grow * 0.8 + room) * Adsr(t, 1.5, 0.01, 0.1);
  }
  return out;
}

// The parts follow one another: two clicks, the winder from 0.2 to 0.62 s, then a click at 0.64 s
// that marks its stop. A change to the winder's length must move that last click too.
std::vector<double> Camera() {
  Noise noise(27);
  std::vector<double> out(Samples(0.9));
  AddClick(out, 0.004, 1.0, 2400, noise);   // the mirror
  AddClick(out, 0.045, 0.8, 900, noise);  // the shutter slap
  // The winder motor.
  Phase motor;
  Biquad bp;
  bp.BandPass(R, 900, 1.5);
  for (int i = 0; i < Samples(0.42); ++i) {
    double t = i / R;
    size_t at = Samples(0.2) + i;
    // The motor speeds up from 260 to 420 Hz over its run.
    double f = 260 + 160 * (t / 0.42);
    out[at] += 0.45 * bp.Process(Saw(motor.Advance(f, R)) + 0.3 * noise.White()) * Adsr(t, 0.38, 0.02, 0.04);
  }
  AddClick(out, 0.64, 0.5, 1300, noise);  // the film stops
  return out;
}

std::vector<double> Security() {
  std::vector<double> out(Samples(2.4));
  Phase ph;
  Biquad lp;
  lp.LowPass(R, 3000, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / R;
    // Truncating t / 0.3 numbers the 0.3 s stretches, and even ones are high: 0.1 s gives 960 Hz,
    // 0.4 s gives 740 Hz. One phase runs through the whole sound, so the wave does not restart
    // when the pitch changes.
    bool high = static_cast<int>(t / 0.3) % 2 == 0;
    double f = high ? 960 : 740;
    double tone = 0.6 * Square(ph.Advance(f, R)) + 0.4 * Triangle(ph.Value());
    out[i] = lp.Process(tone) * Adsr(t, 2.35, 0.01, 0.05);
  }
  return out;
}

// The pairs hold a MIDI note number and the seconds until the next note starts, not how long a
// note sounds.
std::vector<double> IceCream() {
  // A music-box jingle: our own tune, in C major.
  const double notes[][2] = {{72, 0.25}, {76, 0.25}, {79, 0.25}, {76, 0.25}, {77, 0.25}, {81, 0.25},
                             {79, 0.5},  {76, 0.25}, {74, 0.25}, {72, 0.25}, {74, 0.25}, {76, 0.5},
                             {72, 0.75}};
  std::vector<double> out(Samples(4.0));
  double start = 0.02;
  for (const auto& n : notes) {
    double f = MidiToHz(n[0]);
    int at = Samples(start);
    // Notes ring for up to 1.2 s and so overlap their followers. The last starts at 3.52 s and
    // would outlast the 4 s buffer, so the bounds check cuts it off.
    for (int i = 0; i < Samples(1.2) && at + i < static_cast<int>(out.size()); ++i) {
      double t = i / R;
      double v = Sine(f * t) + 0.35 * Sine(4.0 * f * t) * std::exp(-t * 6) + 0.2 * Sine(2.0 * f * t);
      out[at + i] += 0.3 * v * AttackDecay(t, 0.003, 0.35);
    }
    start += n[1];
  }
  return out;
}

std::vector<double> Computer() {
  Noise noise(28);
  std::vector<double> out(Samples(1.6));
  const double scale[] = {523.25, 659.25, 783.99, 987.77, 1174.66, 1318.51, 1567.98};
  for (int k = 0; k < 20; ++k) {
    // The 7 must equal the number of entries in scale, or the index would miss notes or run past
    // the array.
    double f = scale[noise.Next() % 7];
    // Notes start every 70 ms and last 55 ms, leaving a 15 ms gap. The last one ends at about 1.42
    // s, inside the buffer.
    int at = Samples(0.03 + 0.07 * k);
    Phase ph;
    for (int i = 0; i < Samples(0.055); ++i) {
      double t = i / R;
      out[at + i] += 0.45 * Square(ph.Advance(f, R), 0.25) * Adsr(t, 0.05, 0.002, 0.004);
    }
  }
  // The drive seeking underneath.
  for (int k = 0; k < 9; ++k) AddClick(out, 0.1 + 0.15 * k + noise.Range(0, 0.05), 0.25, 600, noise);
  return out;
}

std::vector<double> Hum() {
  Noise noise(29);
  std::vector<double> out(Samples(2.0));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / R;
    // Whole multiples of 60 Hz with falling weights fuse into a single low tone, and a trace of
    // noise roughens it.
    double v = Sine(60 * t) + 0.6 * Sine(120 * t) + 0.35 * Sine(180 * t) + 0.2 * Sine(240 * t) +
               0.1 * Sine(300 * t) + 0.02 * noise.White();
    out[i] = v * Adsr(t, 1.7, 0.25, 0.3);
  }
  return out;
}

using Recipe = std::vector<double> (*)();

// The table is built on the first call and shared afterwards. The keys are the public effect
// names, which can differ from the function names, as "micfeed" does.
const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"switch", Switch},     {"turnpage", TurnPage}, {"register", Register}, {"paperru", PaperRustle},
      {"cheers", Cheers},     {"boos", Boos},         {"crowd", Crowd},       {"shredder", Shredder},
      {"rev", Rev},           {"beeps", Beeps},       {"copter", Copter},     {"airplane", Airplane},
      {"zipper", Zipper},     {"micfeed", MicFeedback}, {"camera", Camera},   {"security", Security},
      {"motorcy", Motorcycle}, {"icecream", IceCream}, {"computer", Computer}, {"hum", Hum},
  };
  return recipes;
}

}  // namespace

// Holds the same twenty names as Recipes in a fixed order of its own, whereas the map sorts its
// keys. A new effect needs an entry in both; a name listed just here would synthesize to nothing.
const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names = {
      "switch", "turnpage", "register", "paperru", "cheers",  "boos",    "crowd",
      "shredder", "rev",    "beeps",    "copter",  "airplane", "zipper", "micfeed",
      "camera", "security", "motorcy",  "icecream", "computer", "hum"};
  return names;
}

// Looks up the recipe, runs it and finishes the result the same way for every effect. An unknown
// name gives an empty vector, which callers can test for.
std::vector<double> SynthesizeEffect(const std::string& name) {
  auto it = Recipes().find(name);
  if (it == Recipes().end()) return {};
  std::vector<double> out = it->second();
  // Fading comes before levelling so that the level is set from the final shape. Recipes may sum
  // their layers above 1, because the last step rescales the result.
  FadeEnds(out, Samples(0.003));
  Normalize(out, 0.8);
  return out;
}

}  // namespace snd

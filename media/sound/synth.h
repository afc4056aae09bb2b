// Building blocks of the sound generator: a seeded noise source, oscillators, envelopes and filters.
// Everything is deterministic, so the generated files are the same on every build.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

namespace snd {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// A small xorshift generator: the same seed gives the same noise everywhere.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [-1, 1).
  double White() { return static_cast<double>(Next()) / 2147483648.0 - 1.0; }
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(Next()) / 4294967296.0); }

 private:
  uint32_t state_;
};

// RBJ biquad; the coefficients are set by the shape functions and may be changed between samples.
class Biquad {
 public:
  void LowPass(double rate, double freq, double q);
  void HighPass(double rate, double freq, double q);
  void BandPass(double rate, double freq, double q);  // 0 dB peak gain
  double Process(double x);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole smoothing low pass.
class OnePole {
 public:
  void Set(double rate, double freq) { k_ = 1.0 - std::exp(-kTwoPi * freq / rate); }
  double Process(double x) { y_ += k_ * (x - y_); return y_; }
 private:
  double k_ = 1.0, y_ = 0.0;
};

// A phase accumulator (0..1) for oscillators whose pitch changes over time.
class Phase {
 public:
  double Advance(double freq, double rate) {
    p_ += freq / rate;
    p_ -= std::floor(p_);
    return p_;
  }
  double Value() const { return p_; }
 private:
  double p_ = 0.0;
};

inline double Sine(double phase) { return std::sin(kTwoPi * phase); }
inline double Saw(double phase) { return 2.0 * phase - 1.0; }
inline double Square(double phase, double duty = 0.5) { return phase < duty ? 1.0 : -1.0; }
inline double Triangle(double phase) { return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; }

// Attack-decay envelope: linear rise over attack seconds, then exponential decay with the given
// time constant.
inline double AttackDecay(double t, double attack, double decay) {
  if (t < 0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Linear attack, hold and release over a note of the given length (seconds).
inline double Adsr(double t, double length, double attack, double release) {
  if (t < 0 || t > length + release) return 0.0;
  double a = attack > 0 && t < attack ? t / attack : 1.0;
  if (t > length) a *= 1.0 - (t - length) / release;
  return a;
}

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Scales a signal so its largest magnitude is peak.
void Normalize(std::vector<double>& samples, double peak);
// Short linear ramps at both ends, so a sound starts and stops without a click.
void FadeEnds(std::vector<double>& samples, int rampSamples);
// Double to 16-bit PCM with clipping.
std::vector<int16_t> ToPcm16(const std::vector<double>& samples);

}  // namespace snd

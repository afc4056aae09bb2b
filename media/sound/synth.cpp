// Filters and sample helpers of the sound generator.
#include "media/sound/synth.h"

#include <algorithm>

namespace snd {

// Holds the working parts of the biquad filter and the steps that finish a sample buffer. The
// three shape functions turn a frequency and q into raw coefficients, and Set divides them by a0
// so that Process needs no division. They leave the filter's history alone, which lets an
// instrument retune it in mid-note.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::LowPass(double rate, double freq, double q) {
  // Keeps the frequency clear of zero and of half the sample rate, where the filter degenerates;
  // at 44100 the ceiling is 19845 Hz.
  freq = std::clamp(freq, 10.0, rate * 0.45);
  double w = kTwoPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(double rate, double freq, double q) {
  freq = std::clamp(freq, 10.0, rate * 0.45);
  double w = kTwoPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(double rate, double freq, double q) {
  freq = std::clamp(freq, 10.0, rate * 0.45);
  double w = kTwoPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::Process(double x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value has to be moved before the newer one is overwritten.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void Normalize(std::vector<double>& samples, double peak) {
  double m = 0;
  for (double s : samples) m = std::max(m, std::fabs(s));
  // Silence can't be scaled to a peak and would divide by zero.
  if (m <= 0) return;
  double k = peak / m;
  for (double& s : samples) s *= k;
}

void FadeEnds(std::vector<double>& samples, int rampSamples) {
  int n = static_cast<int>(samples.size());
  // At most half the buffer, so the ramps never overlap; with fewer than two samples nothing is
  // changed.
  int r = std::min(rampSamples, n / 2);
  for (int i = 0; i < r; ++i) {
    double g = static_cast<double>(i) / r;
    samples[i] *= g;
    samples[n - 1 - i] *= g;
  }
}

std::vector<int16_t> ToPcm16(const std::vector<double>& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Full scale maps to 32767 on both sides, so -32768 does not occur.
    double v = std::clamp(samples[i], -1.0, 1.0) * 32767.0;
    out[i] = static_cast<int16_t>(std::lround(v));
  }
  return out;
}

}  // namespace snd

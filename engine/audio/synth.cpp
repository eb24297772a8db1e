/*
 * Supplies the waveforms, fades, filter and clip helpers that sounds are built from. Phases count
 * periods, not radians, and only their fraction matters, so a caller can let them grow. The filter
 * alone carries state from sample to sample, so it must be fed in order.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

double midi_hz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float sine(double phase) {
  // A polynomial on a quarter period: errors near 1e-6, far below hearing, and several
  // times cheaper than std::sin, which dominated the music's rendering.
  double x = 2 * kPi * (phase - std::floor(phase + 0.5));  // [-pi, pi)
  // Folds the outer quarters inward, where the polynomial is accurate: 3/4 pi becomes pi/4, which
  // has the same sine.
  if (x > kPi / 2) x = kPi - x;
  if (x < -kPi / 2) x = -kPi - x;
  const double x2 = x * x;
  return static_cast<float>(
      x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 / 362880)))));
}

float triangle(double phase) {
  const double p = phase - std::floor(phase);
  return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

float saw(double phase) {
  return static_cast<float>(2 * (phase - std::floor(phase)) - 1);
}

float square(double phase, float duty) {
  return phase - std::floor(phase) < duty ? 1.0f : -1.0f;
}

float decay(double t, double time) {
  return static_cast<float>(std::exp(-t / time));
}

float Envelope::at(double t, double held) const {
  if (t < 0) return 0;
  auto level = [&](double u) {
    if (u < attack) return static_cast<float>(u / attack);
    const double d = (u - attack) / decay;
    return static_cast<float>(sustain + (1 - sustain) * std::exp(-d * 3));
  };
  // The release below starts from the level reached at held, so a note let go during its attack
  // fades without a jump.
  if (t < held) return level(t);
  // Five time constants within the release: inaudible at its end.
  return level(held) * static_cast<float>(std::exp(-(t - held) * 5 / release));
}

void Filter::set(double cutoff, double q, int sample_rate) {
  // The tangent below grows without bound towards half the sample rate; at 48000 the cutoff stops
  // at 21600.
  const double limited = std::clamp(cutoff, 10.0, 0.45 * sample_rate);
  const double g = std::tan(kPi * limited / sample_rate);
  k_ = static_cast<float>(1 / q);
  a1_ = static_cast<float>(1 / (1 + g * (g + k_)));
  a2_ = static_cast<float>(g) * a1_;
  a3_ = static_cast<float>(g) * a2_;
}

Filter::Out Filter::process(float in) {
  const float v3 = in - s2_;
  const float v1 = a1_ * s1_ + a2_ * v3;
  const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
  // set() leaves s1_ and s2_ alone, so the cutoff can be swept while sound runs through.
  s1_ = 2 * v1 - s1_;
  s2_ = 2 * v2 - s2_;
  return {v2, v1, in - k_ * v1 - v2};
}

AudioClip silent_clip(std::string name, double seconds, int sample_rate) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sample_rate = sample_rate;
  clip.samples.assign(static_cast<std::size_t>(std::max(0.0, seconds) * sample_rate), 0.0f);
  return clip;
}

void normalize(AudioClip& clip, float peak) {
  float loudest = 0;
  for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
  // A silent or empty clip stays as it is, which avoids dividing by zero.
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : clip.samples) s *= scale;
}

}  // namespace engine::synth

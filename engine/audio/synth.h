#pragma once
// Building blocks of synthesized sound: oscillators, envelopes, seeded noise and a resonant
// filter. Every recipe seeds its own noise, so a clip sounds the same in every run.
// Oscillator phases are in cycles (1 = one period); times in seconds.

#include <cstdint>
#include <string>

#include "engine/audio/clip.h"
#include "engine/core/random.h"

namespace engine::synth {

inline constexpr double kPi = 3.14159265358979323846;

// [Units: Hz] The frequency of a MIDI note number (69 = A4 = 440 Hz; fractions bend).
double midi_hz(double note);

float sine(double phase);
float triangle(double phase);
float saw(double phase);
// [Limit: 0 to 1] duty: the high part of the period.
float square(double phase, float duty = 0.5f);

// White noise in [-1, 1].
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : random_(seed) {}
  float next() { return random_.value() * 2 - 1; }

 private:
  Random random_;
};

// exp(-t / time): 1 at t = 0, 1/e after `time` seconds. [Limit: time > 0]
float decay(double t, double time);

// Attack, decay to sustain, release after the note is let go at `held`.
struct Envelope {
  double attack = 0.005;  // [Units: s] [Limit: > 0]
  double decay = 0.1;     // [Units: s] [Limit: > 0]
  float sustain = 0.7f;   // [Limit: 0 to 1]
  double release = 0.1;   // [Units: s] [Limit: > 0]
  float at(double t, double held) const;
};

// A two-pole state-variable filter, stable while its cutoff moves (sweeps).
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  // [Units: Hz] cutoff below half the rate; [Limit: q > 0] resonance (0.7 = none).
  void set(double cutoff, double q, int sample_rate);
  Out process(float in);

 private:
  float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
  float s1_ = 0, s2_ = 0;
};

// A silent clip of `seconds` at `sample_rate`.
AudioClip silent_clip(std::string name, double seconds, int sample_rate);
// Scales the clip so that its loudest sample is `peak` (a silent clip stays silent).
void normalize(AudioClip& clip, float peak);

}  // namespace engine::synth

// Recipes of the short sound effects. Each seeds its own noise from its variant, so every run
// sounds the same, and is normalized to a peak that sits well with the others in the mix.

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_set.h"
#include "engine/audio/synth.h"

namespace engine {
namespace {

using namespace synth;

constexpr int kRate = 48000;

// A clip of `seconds` whose samples are f(t) in order.
template <class F>
AudioClip render(double seconds, float peak, F&& f) {
  AudioClip clip = silent_clip("", seconds, kRate);
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = f(static_cast<double>(i) / kRate);
  normalize(clip, peak);
  return clip;
}

// Rises to 1 at `peak_at` of the length and falls back to 0 at the end, smoothly.
float hump(double t, double length, double peak_at) {
  const double u = std::clamp(t / length, 0.0, 1.0);
  const double x = u < peak_at ? u / peak_at : 1 - (u - peak_at) / (1 - peak_at);
  return static_cast<float>(std::sin(kPi / 2 * x) * std::sin(kPi / 2 * x));
}

// A voiced shout: a gliding buzz through two vowel formants, with a breath at the start.
AudioClip voice(double base_hz, double length, double formant1, double formant2, double rough,
                std::uint64_t seed) {
  Noise noise(seed);
  Filter f1, f2, breath;
  f1.set(formant1, 3.0, kRate);
  f2.set(formant2, 4.0, kRate);
  breath.set(2200, 1.0, kRate);
  double phase = 0;
  return render(length, 0.7f, [&](double t) {
    const double glide =
        1 + 0.12 * hump(t, length * 0.5, 0.5) - 0.25 * std::max(0.0, t / length - 0.4);
    phase += base_hz * glide * (1 + rough * noise.next() * 0.02) / kRate;
    const float buzz = saw(phase);
    const float voiced = 1.2f * f1.process(buzz).band + 0.8f * f2.process(buzz).band;
    const float aspirate = breath.process(noise.next()).band * decay(t, 0.03);
    return (voiced + 0.5f * aspirate) * hump(t, length, 0.12);
  });
}

}  // namespace

AudioClip make_swish(int variant) {
  const double length = 0.24 + 0.04 * variant;
  const double top = 2600 + 500 * variant;
  Noise noise(100 + variant);
  Filter filter;
  return render(length, 0.55f, [&](double t) {
    // The band sweeps up and back down as the blade passes the ear.
    filter.set(500 + top * hump(t, length, 0.45), 1.6, kRate);
    return filter.process(noise.next()).band * hump(t, length, 0.35);
  });
}

AudioClip make_hit(int variant) {
  const double body = 150 * (0.85 + 0.15 * variant);
  Noise noise(200 + variant);
  Filter crack, thud;
  crack.set(1400 + 300 * variant, 0.8, kRate);
  thud.set(500, 0.7, kRate);
  double phase = 0;
  return render(0.3, 0.8f, [&](double t) {
    phase += (body * 0.35 + body * decay(t, 0.035)) / kRate;
    const float n = noise.next();
    return 0.9f * sine(phase) * decay(t, 0.09) + 0.6f * crack.process(n).band * decay(t, 0.02) +
           0.5f * thud.process(n).low * decay(t, 0.05);
  });
}

AudioClip make_step(int variant) {
  Noise noise(300 + variant);
  Filter filter;
  filter.set(700 + 140 * variant, 0.9, kRate);
  const double toe = 0.03 + 0.006 * variant;
  return render(0.13, 0.45f, [&](double t) {
    // Heel, then toe, softer.
    const float heel = decay(t, 0.014);
    const float toe_tap = t < toe ? 0.0f : 0.6f * decay(t - toe, 0.012);
    return filter.process(noise.next()).low * (heel + toe_tap) +
           0.25f * sine(85 * t) * decay(t, 0.02);
  });
}

AudioClip make_cry(int variant) {
  static constexpr double kPitch[] = {420, 470, 530};
  static constexpr double kVowel[][2] = {{850, 1250}, {650, 1700}, {900, 1400}};
  const int i = std::clamp(variant, 1, 3) - 1;
  return voice(kPitch[i], 0.3 + 0.03 * i, kVowel[i][0], kVowel[i][1], 0.3, 400 + variant);
}

AudioClip make_growl(int variant) {
  const double pitch = variant == 1 ? 95 : 120;
  return voice(pitch, 0.5, 600, 1000, 3.0, 500 + variant);
}

AudioClip make_click() {
  Noise noise(600);
  Filter filter;
  filter.set(5000, 0.8, kRate);
  return render(0.05, 0.5f, [&](double t) {
    return 0.8f * sine(1750 * t) * decay(t, 0.008) +
           filter.process(noise.next()).high * decay(t, 0.003);
  });
}

AudioClip make_coins() {
  // Two bright notes, the second ringing: B5 then E6.
  Filter filter;
  filter.set(6000, 0.7, kRate);
  return render(0.55, 0.55f, [&](double t) {
    const bool second = t >= 0.075;
    const double hz = second ? 1318.5 : 987.8;
    const double local = second ? t - 0.075 : t;
    const float tone = 0.5f * square(hz * t, 0.5f) + 0.5f * sine(2 * hz * t);
    return filter.process(tone).low * decay(local, second ? 0.16 : 0.05);
  });
}

AudioClip make_spell(int variant) {
  // A shimmer of detuned partials gliding up (the stab) or a low boom with sparkles (the leap),
  // over breath that sweeps with it.
  const bool leap = variant == 2;
  const double length = leap ? 0.7 : 0.55;
  Noise noise(700 + variant);
  Filter air;
  double phase[3] = {0, 0, 0};
  double boom = 0;
  return render(length, 0.6f, [&](double t) {
    const double u = t / length;
    const double glide = leap ? 1.6 - 0.6 * u : 0.6 + 1.4 * u;
    float shimmer = 0;
    for (int i = 0; i < 3; ++i) {
      phase[i] += 880 * glide * (1 + 0.5 * i) * (1 + 0.004 * i) / kRate;
      shimmer += sine(phase[i]) / float(i + 1);
    }
    air.set(600 + 2400 * glide / 2, 1.2, kRate);
    const float breath = air.process(noise.next()).band;
    boom += (leap ? 55 + 160 * decay(t, 0.08) : 0) / kRate;
    const float low = leap ? 0.9f * sine(boom) * decay(t, 0.25) * float(1 - u) : 0.0f;
    return (0.45f * shimmer * (leap ? decay(t, 0.3) : 1.0f) + 0.6f * breath) *
               hump(t, length, leap ? 0.15 : 0.6) +
           low;
  });
}

AudioClip make_window() {
  // A soft rising breath with a quiet bell on top, as a card slides in.
  Noise noise(800);
  Filter filter;
  return render(0.24, 0.35f, [&](double t) {
    filter.set(400 + 1600 * t / 0.24, 1.4, kRate);
    return 0.7f * filter.process(noise.next()).band * hump(t, 0.24, 0.7) +
           0.3f * sine(1320 * t) * decay(std::max(0.0, t - 0.12), 0.06) * float(t >= 0.12);
  });
}

}  // namespace engine

/*
 * Renders single notes by computing a waveform per sample, shaping it with a filter or a decay,
 * and adding it to the buffer. Each render function keeps its oscillator and filter state in local
 * variables, so a note must be rendered in one call from its onset. The constants at the end pair
 * each function with its tail, which is how other code reaches them.
 */
#include "engine/audio/instruments.h"

#include <cmath>

#include "engine/audio/synth.h"

namespace engine::synth {
namespace {

// Moving filters are retuned this often, in samples: cheap, and far below hearing.
constexpr std::size_t kRetune = 32;

// Derived from the index rather than summed up, so rounding errors do not build up over a long
// note.
double seconds_at(std::size_t i, const NoteShape& n) {
  return static_cast<double>(i) / n.sample_rate;
}

void pluck(float* out, std::size_t count, const NoteShape& n) {
  Filter filter;
  const Envelope env{0.002, 0.35, 0.0f, 0.12};
  for (std::size_t i = 0; i < count; ++i) {
    const double t = seconds_at(i, n);
    // Index 0 also passes this test, so the filter is tuned before its first sample. At 48000
    // samples/s it is retuned 1500 times a second.
    if (i % kRetune == 0) filter.set(n.hz * (1.5 + 6 * decay(t, 0.08)), 0.8, n.sample_rate);
    const double phase = n.hz * t;
    const float raw = 0.6f * saw(phase) + 0.4f * square(phase, 0.4f);
    out[i] += filter.process(raw).low * env.at(t, n.held) * n.velocity;
  }
}

void pad(float* out, std::size_t count, const NoteShape& n) {
  Filter filter;
  // The cutoff follows the pitch up to 280 Hz and then stays at 1400: a 220 Hz note gets 1100.
  filter.set(std::min(1400.0, n.hz * 5), 0.7, n.sample_rate);
  const Envelope env{0.35, 0.6, 0.75f, 0.9};
  // Seven cents, a factor of about 1.004: around 440 Hz the outer saws run near 441.8 and 438.2 Hz
  // and beat slowly against the middle one.
  const double detune = std::pow(2.0, 7.0 / 1200.0);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = seconds_at(i, n);
    const float raw =
        (saw(n.hz * t) + saw(n.hz * detune * t + 0.3) + saw(n.hz / detune * t + 0.7)) / 3;
    out[i] += filter.process(raw).low * env.at(t, n.held) * n.velocity;
  }
}

void bass(float* out, std::size_t count, const NoteShape& n) {
  Filter filter;
  filter.set(n.hz * 4, 0.9, n.sample_rate);
  const Envelope env{0.004, 0.18, 0.55f, 0.06};
  for (std::size_t i = 0; i < count; ++i) {
    const double t = seconds_at(i, n);
    const float raw = 0.7f * triangle(n.hz * t) + 0.3f * square(n.hz * t, 0.5f);
    out[i] += filter.process(raw).low * env.at(t, n.held) * n.velocity;
  }
}

void bell(float* out, std::size_t count, const NoteShape& n) {
  for (std::size_t i = 0; i < count; ++i) {
    const double t = seconds_at(i, n);
    const double index = 2.2 * decay(t, 0.25);
    // Phases are counted in turns, so the index in radians is divided by 2 pi. The modulator's
    // ratio of 3.5 is not whole, which gives the inharmonic partials of a bell.
    const double modulator = index * sine(n.hz * 3.5 * t) / (2 * kPi);
    const float body = sine(n.hz * t + modulator);
    const float fade = t < n.held ? 1.0f : decay(t - n.held, 0.12);
    // The ramp over the first 2 ms, 96 samples at 48000 samples/s, avoids a click at the onset.
    out[i] +=
        body * decay(t, 0.7) * std::min(1.0f, static_cast<float>(t / 0.002)) * fade * n.velocity;
  }
}

void lead(float* out, std::size_t count, const NoteShape& n) {
  Filter filter;
  filter.set(2600, 0.8, n.sample_rate);
  const Envelope env{0.012, 0.25, 0.6f, 0.15};
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = seconds_at(i, n);
    // No vibrato for 0.15 s, then it grows until 0.35 s to a quarter of a semitone, about 440 to
    // 446.4 Hz at its peak.
    const double depth = t > 0.15 ? std::min(1.0, (t - 0.15) / 0.2) * 0.25 : 0;
    // The phase is summed step by step because the frequency changes; multiplying the current
    // frequency by t would make the phase jump.
    phase += n.hz * std::exp2(depth * sine(5.5 * t) / 12) / n.sample_rate;
    out[i] += filter.process(square(phase, 0.3f)).low * env.at(t, n.held) * n.velocity;
  }
}

void kick(float* out, std::size_t count, const NoteShape& n) {
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = seconds_at(i, n);
    // The pitch drops towards 45 Hz as the decay dies away, so this phase is summed as well.
    phase += (45 + 110 * decay(t, 0.03)) / n.sample_rate;
    out[i] += sine(phase) * decay(t, 0.12) * n.velocity;
  }
}

void snare(float* out, std::size_t count, const NoteShape& n) {
  Noise noise(7);
  Filter filter;
  filter.set(1800, 0.9, n.sample_rate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = seconds_at(i, n);
    const float rattle = filter.process(noise.next()).band * decay(t, 0.07);
    const float tone = sine(190 * t) * decay(t, 0.04);
    out[i] += (1.6f * rattle + 0.6f * tone) * n.velocity;
  }
}

void hat(float* out, std::size_t count, const NoteShape& n) {
  Noise noise(11);
  Filter filter;
  filter.set(7500, 0.8, n.sample_rate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = seconds_at(i, n);
    out[i] += filter.process(noise.next()).high * decay(t, 0.018) * n.velocity;
  }
}

}  // namespace

// A tail must cover the fade of its function: if a fade is lengthened alone, a note rendered for
// held plus tail seconds is cut off while still sounding.
const Instrument kPluck{pluck, 0.5};
const Instrument kPad{pad, 0.9};
const Instrument kBass{bass, 0.1};
const Instrument kBell{bell, 0.6};
const Instrument kLead{lead, 0.2};
const Instrument kKick{kick, 0.45};
const Instrument kSnare{snare, 0.3};
const Instrument kHat{hat, 0.1};

}  // namespace engine::synth

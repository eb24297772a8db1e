#pragma once
// The sequencer's instruments: each renders one note into a buffer, adding to what is there.
// A note sounds for `held` seconds and then for the instrument's `tail` while it fades.

#include <cstddef>

namespace engine::synth {

struct NoteShape {
  double hz = 440;     // [Units: Hz] ignored by the drums
  double held = 0.25;  // [Units: s] from the onset to the release
  float velocity = 1;  // [Limit: 0 to 1]
  int sample_rate = 48000;
};

struct Instrument {
  // Adds `count` samples of the note, from its onset, into `out`.
  void (*render)(float* out, std::size_t count, const NoteShape& note);
  double tail;  // [Units: s] sound after the release
};

extern const Instrument kPluck;  // a soft plucked string
extern const Instrument kPad;    // detuned, slow, warm chords
extern const Instrument kBass;   // round and short
extern const Instrument kBell;   // a music box (two-operator FM)
extern const Instrument kLead;   // a hollow square with late vibrato
extern const Instrument kKick;
extern const Instrument kSnare;
extern const Instrument kHat;

}  // namespace engine::synth

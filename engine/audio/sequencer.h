#pragma once
// A small sequencer for the music: tracks of notes in beats, each played by an instrument,
// rendered once into a looping clip. Tails that run past the end wrap to the start, so the
// loop has no seam.
//
// Lines are written as text, one token per step: a note name ("C4", "F#5", "Bb3"), "-" to hold
// the previous note one more step, "." for a rest, "x" or "X" for a soft or accented drum hit;
// "|" marks a bar and is skipped.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/instruments.h"

namespace engine::synth {

struct Note {
  double beat = 0;   // onset [Units: beats]
  double beats = 1;  // length [Units: beats]
  double midi = 60;  // MIDI note number
  float velocity = 1;
};

struct Track {
  const Instrument* instrument = &kPluck;
  float gain = 0.3f;  // [Limit: 0 to 1]
  std::vector<Note> notes;
};

struct Song {
  std::string name;
  double bpm = 100;   // [Limit: > 0]
  double beats = 32;  // length [Limit: > 0]
  // A loop wraps the tails past the end to the start; a one-shot grows to hold them.
  bool loop = true;
  std::vector<Track> tracks;
};

// The MIDI number of a note name such as "C4" (60), "F#5" or "Bb3"; -1 when not a note.
int note_number(std::string_view name);
// Appends the notes of `line` to `track`, starting at `start` with `step` beats per token.
// Returns the beat after the last token. Throws std::invalid_argument on a bad token.
double add_line(Track& track, std::string_view line, double start, double step, float velocity = 1);
// Appends a chord: every note of `names` (blank-separated) at `beat` for `beats`.
void add_chord(Track& track, std::string_view names, double beat, double beats, float velocity = 1);
// [Units: s] The length of the clip the song renders to.
double song_seconds(const Song& song);
// Renders the song as a clip, normalized to `peak`.
AudioClip render_song(const Song& song, int sample_rate, float peak = 0.8f);

}  // namespace engine::synth

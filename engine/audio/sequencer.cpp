/*
 * Turns note text into timed notes, and songs into clips of samples. The text is split at blanks,
 * each name becomes a MIDI number, and the notes join a track with their times still in beats.
 * Rendering converts beats to seconds by the song's tempo, sizes the clip first, then adds every
 * note into it and scales the sum. Nothing is kept between calls; the store of rendered notes
 * lives for one rendering.
 */
#include "engine/audio/sequencer.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/audio/synth.h"

namespace engine::synth {
namespace {

constexpr int kDrumNote = 60;

template <class F>
void each_token(std::string_view text, F&& f) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    // After trailing blanks i is already at the end, so end equals i and no empty token is passed
    // on.
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    if (end > i) f(text.substr(i, end - i));
    i = end;
  }
}

// [Units: s] Where the last note of a one-shot has faded.
double longest_tail(const Song& song, double seconds_per_beat) {
  // Starting from the written length means tails can lengthen a one-shot but never shorten it.
  double end = song.beats * seconds_per_beat;
  for (const Track& track : song.tracks)
    for (const Note& note : track.notes)
      end = std::max(end, (note.beat + note.beats) * seconds_per_beat + track.instrument->tail);
  return end;
}

}  // namespace

// Takes a letter in either case, an optional "#" or "b", and exactly one octave digit. "F#5" is (5
// + 1) * 12 + 6 = 78.
int note_number(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return -1;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  return (name[i] - '0' + 1) * 12 + semitone;
}

double add_line(Track& track, std::string_view line, double start, double step, float velocity) {
  double beat = start;
  // Points into track.notes, which may move when it grows, so each push_back below is followed by
  // a new value for it.
  Note* open = nullptr;  // the note a "-" lengthens
  each_token(line, [&](std::string_view token) {
    // Returns before the beat moves on, so a bar mark takes no time.
    if (token == "|") return;
    if (token == "-") {
      if (open) open->beats += step;
    } else if (token == ".") {
      open = nullptr;
    } else if (token == "x" || token == "X") {
      track.notes.push_back({beat, step, kDrumNote, token == "X" ? velocity : velocity * 0.55f});
      open = nullptr;
    } else {
      const int midi = note_number(token);
      if (midi < 0) throw std::invalid_argument("not a note: " + std::string(token));
      track.notes.push_back({beat, step, static_cast<double>(midi), velocity});
      open = &track.notes.back();
    }
    beat += step;
  });
  return beat;
}

void add_chord(Track& track, std::string_view names, double beat, double beats, float velocity) {
  each_token(names, [&](std::string_view name) {
    const int midi = note_number(name);
    if (midi < 0) throw std::invalid_argument("not a note: " + std::string(name));
    track.notes.push_back({beat, beats, static_cast<double>(midi), velocity});
  });
}

double song_seconds(const Song& song) {
  const double seconds_per_beat = 60.0 / song.bpm;
  return song.loop ? song.beats * seconds_per_beat : longest_tail(song, seconds_per_beat);
}

AudioClip render_song(const Song& song, int sample_rate, float peak) {
  const double seconds_per_beat = 60.0 / song.bpm;
  AudioClip clip = silent_clip(song.name, song_seconds(song), sample_rate);
  const std::size_t total = clip.samples.size();
  // Also keeps the remainder by total below from dividing by zero.
  if (total == 0) return clip;
  // Music repeats itself: each distinct note is rendered once.
  std::map<std::tuple<const Instrument*, double, double, float>, std::vector<float>> rendered;
  for (const Track& track : song.tracks) {
    for (const Note& note : track.notes) {
      std::vector<float>& sound =
          rendered[{track.instrument, note.midi, note.beats, note.velocity}];
      // An empty entry is one the map has just created for a new combination of instrument, pitch,
      // length and velocity.
      if (sound.empty()) {
        const NoteShape shape{midi_hz(note.midi), note.beats * seconds_per_beat, note.velocity,
                              sample_rate};
        sound.assign(static_cast<std::size_t>((shape.held + track.instrument->tail) * sample_rate),
                     0.0f);
        track.instrument->render(sound.data(), sound.size(), shape);
      }
      const auto onset = static_cast<std::size_t>(note.beat * seconds_per_beat * sample_rate);
      // In the menu loop at 32 kHz, a note on beat 63.5 starts at sample 1270000 of 1280000, so
      // after 10000 samples it goes on from 0. A one-shot stops at the end instead.
      std::size_t at = onset % total;
      for (std::size_t i = 0; i < sound.size() && (song.loop || onset + i < total); ++i) {
        clip.samples[at] += sound[i] * track.gain;
        if (++at == total) at = 0;
      }
    }
  }
  // Overlapping notes can add up to well beyond 1, so the level is set only once the sum is
  // complete.
  normalize(clip, peak);
  return clip;
}

}  // namespace engine::synth

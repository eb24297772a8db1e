// The four music loops and the level-complete jingle, written for the sequencer: chords per
// bar drive the pads, the arpeggios and the bass; the melodies are written out.

#include <array>
#include <span>
#include <string>

#include "engine/audio/sequencer.h"
#include "engine/audio/sound_set.h"
#include "engine/audio/synth.h"

namespace engine {
namespace {

using namespace synth;

// The looping songs last their bar count times this, so 16 bars make 64 beats. At half a beat per
// token, a bar takes eight tokens.
constexpr double kBarBeats = 4;

struct Bar {
  std::string_view chord;  // the pad's voicing, e.g. "A3 C4 E4"
  std::string_view root;   // the bass note, e.g. "A2"
};

// Borrows add_chord's parser through a throwaway track, so a bad name throws here too. The timing
// passed in is dropped; "A3 C4 E4" gives 57, 60, 64.
std::vector<int> notes_of(std::string_view names) {
  Track scratch;
  add_chord(scratch, names, 0, 1);
  std::vector<int> midi;
  for (const Note& n : scratch.notes) midi.push_back(static_cast<int>(n.midi));
  return midi;
}

void add_pads(Track& track, std::span<const Bar> bars, float velocity) {
  for (std::size_t i = 0; i < bars.size(); ++i)
    add_chord(track, bars[i].chord, static_cast<double>(i) * kBarBeats, kBarBeats, velocity);
}

// Up and down through the chord an octave above the pad, one note per `step` beats.
void add_arpeggio(Track& track, std::span<const Bar> bars, double step, float velocity) {
  static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    std::vector<int> tones = notes_of(bars[i].chord);
    // Gives the figure its top note, the first tone an octave up, so a chord needs at least one
    // note. A3 C4 E4 becomes 57, 60, 64, 69 and, with the 12 added below, plays as 69, 72, 76, 81,
    // 76, 72.
    tones.push_back(tones.front() + 12);
    int k = 0;
    // k restarts with the bar, so each chord opens on its first tone even if the figure of six was
    // cut short. The small margin keeps rounding in b from adding a note at the bar's end.
    for (double b = 0; b < kBarBeats - 1e-9; b += step, ++k) {
      // The remainder keeps the index in range for chords of fewer than three notes.
      const int tone = tones[static_cast<std::size_t>(kOrder[k % 6]) % tones.size()] + 12;
      track.notes.push_back({static_cast<double>(i) * kBarBeats + b, step,
                             static_cast<double>(tone), k % 2 == 0 ? velocity : velocity * 0.7f});
    }
  }
}

// `pattern` is one bar of tokens: "R" the bar's root, "O" the root an octave up, "-" holds,
// "." rests.
void add_bass(Track& track, std::span<const Bar> bars, std::string_view pattern, double step) {
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int root = note_number(bars[i].root);
    for (std::size_t k = 0, token = 0; k < pattern.size(); ++k) {
      const char c = pattern[k];
      if (c == ' ') continue;
      // Blanks never get here, while holds and rests do advance the token count, so later notes
      // keep their place in the bar.
      const double beat = static_cast<double>(i) * kBarBeats + static_cast<double>(token++) * step;
      if (c == 'R' || c == 'O')
        track.notes.push_back(
            {beat, step * 0.9, static_cast<double>(root + (c == 'O' ? 12 : 0)), 1});
      else if (c == '-' && !track.notes.empty())
        track.notes.back().beats += step;
    }
  }
}

// Each bar is placed from its own number, so a pattern of the wrong length does not shift the bars
// after it.
void add_drums(Track& track, std::string_view bar, int bars, double step, float velocity = 1) {
  for (int i = 0; i < bars; ++i) add_line(track, bar, i * kBarBeats, step, velocity);
}

// Keeps the instrument's address, not a copy, so the instrument must outlive the track and any
// song built from it.
Track track(const Instrument& instrument, float gain) {
  return Track{&instrument, gain, {}};
}

}  // namespace

// Sixteen bars at 96 beats a minute loop after 40 s. The melody's 128 half-beat tokens end exactly
// on beat 64; one token too many would push the rest of the tune off its chords.
synth::Song menu_song() {
  static constexpr Bar kBars[] = {
      {"C4 E4 G4", "C2"}, {"A3 C4 E4", "A1"}, {"F3 A3 C4", "F1"}, {"G3 B3 D4", "G1"},
      {"C4 E4 G4", "C2"}, {"A3 C4 E4", "A1"}, {"F3 A3 C4", "F1"}, {"G3 B3 D4", "G1"},
      {"F3 A3 C4", "F1"}, {"G3 B3 D4", "G1"}, {"E3 G3 B3", "E2"}, {"A3 C4 E4", "A1"},
      {"F3 A3 C4", "F1"}, {"G3 B3 D4", "G1"}, {"C4 E4 G4", "C2"}, {"C4 E4 G4", "C2"},
  };
  Song song{"Music Menu", 96, 64, true, {}};
  Track pads = track(kPad, 0.22f), arp = track(kBell, 0.12f), bass = track(kBass, 0.4f);
  Track melody = track(kLead, 0.16f), hat = track(kHat, 0.08f), kick = track(kKick, 0.35f);
  add_pads(pads, kBars, 0.8f);
  add_arpeggio(arp, kBars, 0.5, 0.7f);
  add_bass(bass, kBars, "R . . R O . R .", 0.5);
  add_line(
      melody,
      "E5 - - G5 E5 - D5 C5 | C5 - - E5 A5 - G5 E5 | F5 - - A5 G5 - F5 E5 | D5 - - - G4 - . . | "
      "E5 - - G5 C6 - B5 A5 | A5 - G5 E5 C5 - D5 E5 | F5 - E5 D5 C5 - A4 C5 | D5 - - - - - . . | "
      "A5 - - G5 F5 - E5 F5 | G5 - - F5 D5 - B4 D5 | E5 - - D5 B4 - G4 B4 | C5 - - B4 A4 - - . | "
      "F5 - A5 - C6 - A5 F5 | G5 - B5 - D6 - B5 G5 | E5 - - D5 C5 - G4 - | C5 - - - - - . .",
      0, 0.5, 0.9f);
  add_drums(kick, "X . . . x . . .", 16, 0.5);
  add_drums(hat, ". x . x . x . X", 16, 0.5);
  // The tracks are copied here, so notes added to the locals afterwards would not reach the song.
  song.tracks = {pads, arp, bass, melody, hat, kick};
  return song;
}

synth::Song fight_song() {
  // The eight bars twice: the tune on the lead, then an octave up on the bell.
  static constexpr Bar kBars[] = {
      {"A3 C4 E4", "A1"}, {"F3 A3 C4", "F1"}, {"C4 E4 G4", "C2"}, {"G3 B3 D4", "G1"},
      {"A3 C4 E4", "A1"}, {"F3 A3 C4", "F1"}, {"G3 B3 D4", "G1"}, {"G#3 B3 E4", "E2"},
      {"A3 C4 E4", "A1"}, {"F3 A3 C4", "F1"}, {"C4 E4 G4", "C2"}, {"G3 B3 D4", "G1"},
      {"A3 C4 E4", "A1"}, {"F3 A3 C4", "F1"}, {"G3 B3 D4", "G1"}, {"G#3 B3 E4", "E2"},
  };
  // Eight bars of eight half-beat tokens fill 32 beats, so the bell enters at beat 32 just as the
  // lead ends.
  constexpr std::string_view kMelody =
      "A4 - C5 - E5 - D5 C5 | F5 - E5 - C5 - A4 - | G4 - C5 - E5 - G5 - | F5 E5 D5 - B4 - G4 - | "
      "A4 - C5 E5 A5 - G5 E5 | F5 - - E5 F5 - A5 - | G5 - F5 - D5 - B4 - | G#4 - B4 - E5 - - .";
  Song song{"Music Fight", 132, 64, true, {}};
  Track pads = track(kPad, 0.16f), arp = track(kPluck, 0.14f), bass = track(kBass, 0.45f);
  Track lead = track(kLead, 0.17f), bell = track(kBell, 0.12f);
  Track kick = track(kKick, 0.5f), snare = track(kSnare, 0.28f), hat = track(kHat, 0.1f);
  add_pads(pads, kBars, 0.8f);
  add_arpeggio(arp, kBars, 0.25, 0.8f);
  add_bass(bass, kBars, "R R O R R R O R", 0.5);
  add_line(lead, kMelody, 0, 0.5, 0.9f);
  add_line(bell, kMelody, 32, 0.5, 0.9f);
  // Shifts the whole track, so it must follow add_line and the bell may hold nothing but the tune.
  // A4 goes from 69 to 81.
  for (Note& n : bell.notes) n.midi += 12;
  add_drums(kick, "X . . x X . . .", 16, 0.5);
  add_drums(snare, ". . X . . . X .", 16, 0.5);
  add_drums(hat, "x x X x x x X x", 16, 0.5);
  song.tracks = {pads, arp, bass, lead, bell, kick, snare, hat};
  return song;
}

synth::Song story_song() {
  static constexpr Bar kBars[] = {
      {"F3 A3 C4", "F1"}, {"D3 F3 A3", "D2"}, {"Bb3 D4 F4", "Bb1"}, {"C4 E4 G4", "C2"},
      {"F3 A3 C4", "F1"}, {"D3 F3 A3", "D2"}, {"G3 Bb3 D4", "G1"},  {"C4 E4 G4", "C2"},
  };
  Song song{"Music Story", 84, 32, true, {}};
  Track pads = track(kPad, 0.2f), box = track(kBell, 0.16f), bass = track(kBass, 0.3f);
  add_pads(pads, kBars, 0.7f);
  add_arpeggio(box, kBars, 0.5, 0.75f);
  // The root fills the first half of the bar and its octave the second, each ending just short of
  // the next note.
  add_bass(bass, kBars, "R - - - O - - -", 0.5);
  song.tracks = {pads, box, bass};
  return song;
}

synth::Song search_song() {
  // Creeping through the corridors: minor chords, a plucked pulse and a tune that keeps asking.
  static constexpr Bar kBars[] = {
      {"D3 F3 A3", "D2"}, {"Bb2 D3 F3", "Bb1"}, {"C3 E3 G3", "C2"},   {"A2 C#3 E3", "A1"},
      {"D3 F3 A3", "D2"}, {"G2 Bb2 D3", "G1"},  {"Bb2 D3 F3", "Bb1"}, {"A2 C#3 E3", "A1"},
  };
  Song song{"Music Search", 104, 32, true, {}};
  Track pads = track(kPad, 0.18f), pulse = track(kPluck, 0.15f), bass = track(kBass, 0.38f);
  Track bell = track(kBell, 0.13f), kick = track(kKick, 0.3f), hat = track(kHat, 0.07f);
  add_pads(pads, kBars, 0.6f);
  add_arpeggio(pulse, kBars, 0.5, 0.75f);
  add_bass(bass, kBars, "R . R . O . R .", 0.5);
  add_line(bell,
           "A4 - - - F4 - D4 - | F4 - - - D4 - Bb3 - | G4 - - E4 - - C4 - | E4 - - - - - . . | "
           "A4 - - - D5 - A4 - | Bb4 - - - G4 - D4 - | F4 - - D4 - - Bb3 - | C#4 - - - E4 - - .",
           0, 0.5, 0.85f);
  add_drums(kick, "X . . . . . x .", 8, 0.5);
  add_drums(hat, ". . x . . . x x", 8, 0.5);
  song.tracks = {pads, pulse, bass, bell, kick, hat};
  return song;
}

// The parts meet on beat 3, where the run-up of six half-beat tokens ends and the chord enters.
// The longest notes stop at beat 6, 2.4 s in; the clip lasts 3.2 s, or more if a tail needs it.
synth::Song level_complete_song() {
  Song song{"Level Complete", 150, 8, false, {}};
  Track bell = track(kBell, 0.3f), lead = track(kLead, 0.16f), pads = track(kPad, 0.2f);
  Track bass = track(kBass, 0.3f);
  add_line(bell, "G4 C5 E5 G5 E5 G5 C6 -", 0, 0.5);
  add_line(lead, ". . . . . . C5 - - - - -", 0, 0.5, 0.8f);
  add_chord(pads, "C4 E4 G4 C5", 3, 3, 0.8f);
  add_line(bass, "C2 . G2 . C2 . C3 - - - - -", 0, 0.5);
  song.tracks = {bell, lead, pads, bass};
  return song;
}

AudioClip make_music(const synth::Song& song, Music music) {
  // render_song sizes its clip from the same length and rate, so both ways give equally many
  // samples.
  if (music == Music::kSilent) return silent_clip(song.name, song_seconds(song), kMusicRate);
  // The jingle is dense and short: a little lower, so that it sits with the effects.
  return render_song(song, kMusicRate, song.loop ? 0.8f : 0.7f);
}

}  // namespace engine

/*
 * Renders stock sounds by name and judges the samples by length, loudness, peak and repeatability
 * instead of comparing them with stored audio. The sequencer tests go through the steps of a song:
 * text lines become notes in a track, tracks make up a song, and the song is rendered to a clip.
 */
#include "engine/audio/sound_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/sequencer.h"

namespace {

float peak(const engine::AudioClip& clip) {
  float p = 0;
  for (float s : clip.samples) p = std::max(p, std::abs(s));
  return p;
}

// Sums in double so that a long music track does not lose its small squares. The clip must hold
// samples: with none, 0 / 0 gives NaN.
float rms(const engine::AudioClip& clip) {
  double sum = 0;
  for (float s : clip.samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
}

struct Expected {
  const char* name;
  double min_seconds, max_seconds;
};

// The short sounds: lengths as a player hears them, loud enough and never clipping.
TEST(StockSounds, EffectsHaveTheirLengthAndAreAudibleWithoutClipping) {
  const Expected cases[] = {
      {"Swish 1", 0.25, 0.35},  {"Hit 2", 0.25, 0.35},        {"Step 3", 0.1, 0.15},
      {"Cry 1", 0.25, 0.4},     {"Growl 2", 0.4, 0.6},        {"Click", 0.03, 0.06},
      {"Coins", 0.4, 0.7},      {"Level Complete", 2.0, 5.0}, {"Spell Stab", 0.45, 0.6},
      {"Spell Jump", 0.6, 0.8}, {"Window", 0.2, 0.3},
  };
  for (const Expected& e : cases) {
    const engine::AudioClip clip = engine::make_stock_sound(e.name);
    EXPECT_EQ(clip.name, e.name);
    EXPECT_GE(clip.seconds(), e.min_seconds) << e.name;
    EXPECT_LE(clip.seconds(), e.max_seconds) << e.name;
    EXPECT_GT(rms(clip), 0.02f) << e.name;
    EXPECT_LE(peak(clip), 1.0f) << e.name;
    EXPECT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) {
      return std::isfinite(s);
    })) << e.name;
  }
}

TEST(StockSounds, AMusicTrackLastsItsBarsAndLoopsWithoutASeam) {
  const engine::AudioClip music = engine::make_stock_sound("Music Story");
  // 32 beats at 84 beats a minute.
  EXPECT_NEAR(music.seconds(), 32 * 60.0 / 84, 1e-3);
  EXPECT_GT(rms(music), 0.05f);
  EXPECT_LE(peak(music), 1.0f);
  // The tails wrap to the start, so the last sample leads smoothly into the first.
  EXPECT_LT(std::abs(music.samples.back() - music.samples.front()), 0.1f);
}

// The silent clip has the same sample count but only zeros, so it ends at the same moment as the
// rendered one.
TEST(StockSounds, SilentMusicKeepsTheLengthOfTheRenderedTrack) {
  const engine::AudioClip rendered = engine::make_stock_sound("Level Complete");
  const engine::AudioClip silent =
      engine::make_stock_sound("Level Complete", engine::Music::kSilent);
  EXPECT_EQ(silent.name, "Level Complete");
  EXPECT_EQ(silent.samples.size(), rendered.samples.size());
  EXPECT_EQ(rms(silent), 0.0f);
}

TEST(StockSounds, AnUnknownNameIsRefused) {
  EXPECT_THROW(engine::make_stock_sound("Kazoo"), std::invalid_argument);
}

TEST(StockSounds, EveryRecipeIsNamedAndTheSameInEveryRun) {
  EXPECT_EQ(engine::stock_sound_names().size(), 25u);
  // Every sample is compared, so a recipe with noise has to draw the same noise each time.
  EXPECT_EQ(engine::make_stock_sound("Hit 1").samples, engine::make_stock_sound("Hit 1").samples);
  EXPECT_NE(engine::make_stock_sound("Hit 1").samples, engine::make_stock_sound("Hit 2").samples);
}

TEST(Sequencer, ReadsNoteNames) {
  struct Case {
    const char* name;
    int midi;
  };
  // C4 is 60 and an octave is 12, so F#5 is 60 + 12 + 6 = 78 and Bb3 is 60 - 12 + 10 = 58. A name
  // without an octave or with a letter past G gives -1.
  const Case cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58},
                        {"C-", -1}, {"H2", -1}, {"C", -1}};
  for (const Case& c : cases) EXPECT_EQ(engine::synth::note_number(c.name), c.midi) << c.name;
}

TEST(Sequencer, ALineHoldsNotesAndSkipsRests) {
  engine::synth::Track track;
  // Each step takes half a beat, from beat 2 on. C4 at 2 is held by the dash for 1 beat, the dot
  // rests at 3, E4 starts at 3.5, the bar takes no time and x is a note at 4, so the line ends at
  // 4.5.
  const double end = engine::synth::add_line(track, "C4 - . E4 | x", 2, 0.5);
  EXPECT_DOUBLE_EQ(end, 4.5);
  ASSERT_EQ(track.notes.size(), 3u);
  EXPECT_DOUBLE_EQ(track.notes[0].beat, 2);
  EXPECT_DOUBLE_EQ(track.notes[0].beats, 1);
  EXPECT_DOUBLE_EQ(track.notes[1].beat, 3.5);
  EXPECT_DOUBLE_EQ(track.notes[1].midi, 64);
  EXPECT_DOUBLE_EQ(track.notes[2].beat, 4);
  EXPECT_THROW(engine::synth::add_line(track, "C4 Q9", 0, 1), std::invalid_argument);
}

TEST(Sequencer, AOneShotSongGrowsToHoldItsLastTail) {
  engine::synth::Song song{"one", 120, 2, false, {}};
  engine::synth::Track bell{&engine::synth::kBell, 0.5f, {}};
  engine::synth::add_line(bell, ". . . C5", 0, 0.5);  // the note starts at the last half beat
  song.tracks = {bell};
  // The 2 beats at 120 a minute make 1 s. The note runs from 0.75 s to 1 s, so its tail lies past
  // the song's own end and lengthens the clip.
  const engine::AudioClip clip = engine::synth::render_song(song, 8000);
  EXPECT_NEAR(clip.seconds(), 1.0 + engine::synth::kBell.tail, 1e-3);
  // Nothing sounds before the note.
  EXPECT_EQ(clip.samples[100], 0.0f);
  EXPECT_GT(peak(clip), 0.5f);
}

}  // namespace

#pragma once
// The game's stock sounds, synthesized from small recipes when the game starts (we ship no
// sound files). Effects are made at 48 kHz, music at 32 kHz (soft synth music loses nothing).
// Costs: about 12 MB. Made side by side on threads, the set takes about as long as its longest
// music track: 0.14 s optimised, 0.35 s in a debug build; 4 ms with the music silent.
//
//   "Swish 1".."Swish 3"   sword swings          "Click"           a button
//   "Hit 1".."Hit 3"       blows landing         "Coins"           coins paid
//   "Step 1".."Step 4"     foot steps            "Level Complete"  a short jingle
//   "Cry 1".."Cry 3"       the heroine's shouts  "Music Menu", "Music Fight", "Music Story",
//   "Growl 1", "Growl 2"   the animals' shouts   "Music Search": looping music tracks
//   "Spell Stab", "Spell Jump"  the two spells     "Window"          a window opening

#include <span>
#include <string_view>

#include "engine/audio/clip.h"
#include "engine/audio/sequencer.h"

namespace engine {

// [Units: samples/s] the rate the music is made at.
inline constexpr int kMusicRate = 32000;

// How the music is made: played on a device it is rendered; where nothing listens (headless)
// silent clips of the same lengths cost nothing and play and end alike.
enum class Music { kRendered, kSilent };

// The names of every stock sound, in the order above.
std::span<const std::string_view> stock_sound_names();
// Synthesizes the stock sound `name`; throws std::invalid_argument for an unknown name.
AudioClip make_stock_sound(std::string_view name, Music music = Music::kRendered);
// Synthesizes every stock sound into `library` (on threads; returns when all are made).
void add_stock_sounds(ClipLibrary& library, Music music = Music::kRendered);

// The recipes, by kind (variant from 1).
AudioClip make_swish(int variant);
AudioClip make_hit(int variant);
AudioClip make_step(int variant);
AudioClip make_cry(int variant);
AudioClip make_growl(int variant);
AudioClip make_click();
AudioClip make_coins();
// 1: the stab, 2: the leap.
AudioClip make_spell(int variant);
AudioClip make_window();
// The music as songs for the sequencer, and the clip of one.
synth::Song level_complete_song();
synth::Song menu_song();
synth::Song fight_song();
synth::Song story_song();
synth::Song search_song();
AudioClip make_music(const synth::Song& song, Music music);

}  // namespace engine

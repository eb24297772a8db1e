/*
 * Polls the audio source at each tick and starts the next track once the last has stopped.
 */
#include "game/ui/music_controller.h"

#include "engine/scene/object.h"

void MusicController::on_create() {
  claim_instance(*this);
}

void MusicController::on_start() {
  musicSource = object().get<engine::AudioSource>();
}

void MusicController::on_tick() {
  engine::AudioSource* source = musicSource.get();
  if (!source || music.empty() || source->is_playing()) return;
  source->set_clip(Next());
  source->play();
}

const engine::AudioClip* MusicController::Next() {
  // Wraps before reading: with three tracks, index 3 becomes 0 here. The list must not be empty,
  // which on_tick checks first.
  if (counterMusic >= static_cast<int>(music.size())) counterMusic = 0;
  return music[counterMusic++];
}

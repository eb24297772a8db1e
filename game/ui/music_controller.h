#pragma once
// The music player of a scene: plays its playlist one track after another, starting over after
// the last, on the audio source of its own object. Each scene has its own player and list, so
// a scene load starts its list from the first track. The music goes on while the game is
// paused: the source follows real time, not the time scale. An empty list plays nothing.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"

class MusicController : public engine::Component, public engine::Singleton<MusicController> {
 public:
  // Scene data: the playlist in order; the clips outlive the player (library clips do).
  std::vector<const engine::AudioClip*> music;
  // The audio source on the same object, found at start.
  engine::Weak<engine::AudioSource> musicSource;
  // Index of the next track.
  int counterMusic = 0;

  // The next track of the list, starting over after the last.
  const engine::AudioClip* Next();

  void on_create() override;
  void on_start() override;
  void on_tick() override;
};

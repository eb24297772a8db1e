#pragma once
// A sound player on a scene object: one clip at a time with its volume, pitch and loop, on the
// effects or the music bus, plus one-shots that overlap it. It plays through the world's
// AudioSystem; without one it keeps its settings and plays nothing. The volume is kept in
// every way of running, so settings apply the same headless. Disabling or removing the
// component stops what it plays.

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  // [Limit: 0 to 1]
  float volume() const { return volume_; }
  void set_volume(float volume);
  // [Limit: Mixer::kMinPitch to Mixer::kMaxPitch] playback speed; 1 = as made.
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  Bus bus() const { return bus_; }
  // Takes effect at the next play.
  void set_bus(Bus bus) { bus_ = bus; }
  // Starts the clip by itself when the component starts (music).
  bool play_on_start = false;

  // The clip play() starts; it must outlive this component (library clips do). Null: none.
  const AudioClip* clip() const { return clip_; }
  void set_clip(const AudioClip* clip) { clip_ = clip; }

  // Starts the clip from its beginning, ending what this source played before.
  void play();
  void stop();
  // The clip started by play() is still sounding.
  bool is_playing() const;
  // Plays `clip` once beside the current one, at volume x volume_scale; not stopped by stop().
  void play_one_shot(const AudioClip& clip, float volume_scale = 1);

  void on_start() override;
  void on_disable() override;

 private:
  Mixer* mixer() const;

  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  Bus bus_ = Bus::kEffects;
  VoiceId voice_;
  // One-shots still sounding, so that disabling the source silences them too.
  static constexpr int kShots = 4;
  VoiceId shots_[kShots];
  int next_shot_ = 0;
};

}  // namespace engine

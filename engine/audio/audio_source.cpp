/*
 * Keeps the playback settings in the component and passes changes of volume, pitch and loop on to
 * the voice now playing. The mixer is looked up on each call, so without an AudioSystem the
 * settings still change and nothing sounds. Voice ids may outlive their voices, because the mixer
 * ignores stale ones.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

Mixer* AudioSource::mixer() const {
  auto* audio = world().system<AudioSystem>();
  return audio ? &audio->mixer() : nullptr;
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (Mixer* m = mixer(); m && voice_) m->set_volume(voice_, volume_);
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
  if (Mixer* m = mixer(); m && voice_) m->set_pitch(voice_, pitch_);
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  if (Mixer* m = mixer(); m && voice_) m->set_loop(voice_, loop_);
}

void AudioSource::play() {
  Mixer* m = mixer();
  if (!m) return;
  m->stop(voice_);
  // Without a clip the id is cleared, so later setters do not address the voice just stopped.
  voice_ = clip_ ? m->play(*clip_, {volume_, pitch_, loop_, bus_}) : VoiceId{};
}

void AudioSource::stop() {
  if (Mixer* m = mixer()) m->stop(voice_);
  voice_ = {};
}

bool AudioSource::is_playing() const {
  const Mixer* m = mixer();
  return m && voice_ && m->playing(voice_);
}

void AudioSource::play_one_shot(const AudioClip& clip, float volume_scale) {
  Mixer* m = mixer();
  if (!m) return;
  // Fixed when the shot starts: set_volume() later reaches only the main voice.
  const float volume = std::clamp(volume_ * volume_scale, 0.0f, 1.0f);
  // The oldest tracked shot gives way to the new one; it keeps sounding untracked.
  shots_[next_shot_] = m->play(clip, {volume, pitch_, false, bus_});
  next_shot_ = (next_shot_ + 1) % kShots;
}

void AudioSource::on_start() {
  if (play_on_start) play();
}

void AudioSource::on_disable() {
  Mixer* m = mixer();
  if (!m) return;
  m->stop(voice_);
  // Each id is cleared as it is stopped, leaving no shot tracked when the source is used again.
  for (VoiceId& shot : shots_) m->stop(std::exchange(shot, {}));
  voice_ = {};
}

}  // namespace engine

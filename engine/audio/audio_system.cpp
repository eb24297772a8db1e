#include "engine/audio/audio_system.h"

#include <cstdint>

namespace engine {

AudioSystem::AudioSystem(const Time& time, int sample_rate) : time_(time), mixer_(sample_rate) {}

void AudioSystem::set_bus_level(Bus bus, float decibels) {
  mixer_.set_bus_gain(bus, gain_from_decibels(decibels));
}

float AudioSystem::bus_level(Bus bus) const {
  return decibels_from_gain(mixer_.bus_gain(bus));
}

void AudioSystem::after_ticks(float) {
  // Real time, not scaled: sound goes on while the game is paused, as it does with a device.
  // Counted from the start, so that rounding never drifts; the tolerance absorbs float noise.
  const auto due = static_cast<std::int64_t>(time_.unscaled_time * mixer_.sample_rate() + 1e-6);
  const std::int64_t frames = due - frames_done_;
  frames_done_ = due;
  if (!device_attached_) mixer_.advance(static_cast<int>(frames));
}

}  // namespace engine

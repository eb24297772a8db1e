#pragma once
// Sound for the world: the mixer, the clips, and how time moves the voices on. With a device
// attached (the windowed way) the device's thread pulls the mixer; without one (headless,
// offscreen, tests) each frame moves the voices on by its real length without making sound, so
// a clip plays and ends alike in every way of running. Components reach it through
// world().system<AudioSystem>(); AudioSource is the component that plays through it.
//
// Costs: a frame without a device costs one pass over the voices; nothing allocates.

#include <cstdint>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/scene/frame_system.h"

namespace engine {

class AudioSystem : public FrameSystem {
 public:
  // `time` (the world's) must outlive the system. [Units: frames/s] [Limit: > 0] sample_rate
  explicit AudioSystem(const Time& time, int sample_rate = 48000);

  Mixer& mixer() { return mixer_; }
  ClipLibrary& clips() { return clips_; }
  const ClipLibrary& clips() const { return clips_; }

  // A device pulls the mixer from now on (true) or no longer (false).
  void set_device_attached(bool attached) { device_attached_ = attached; }
  bool device_attached() const { return device_attached_; }

  // [Units: dB] [Limit: kSilentDecibels to 0 and a little above] level of a bus; 0 dB = as is.
  void set_bus_level(Bus bus, float decibels);
  float bus_level(Bus bus) const;

  void after_ticks(float seconds) override;

 private:
  const Time& time_;
  Mixer mixer_;
  ClipLibrary clips_;
  std::int64_t frames_done_ = 0;  // frames of real time accounted for
  bool device_attached_ = false;
};

}  // namespace engine

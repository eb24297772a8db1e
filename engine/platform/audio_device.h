#pragma once
// The sound card for the windowed way: opens SDL's default output as stereo float at the
// mixer's rate (SDL converts to what the hardware takes) and lets SDL's audio thread pull the
// AudioSystem's mixer. Not used headless: there, no device is opened and the AudioSystem moves
// its voices on by time. SDL_AUDIODRIVER=dummy gives a device that plays into nothing.
//
// Costs: about kBlockFrames / rate of latency (11 ms at 48 kHz); the mixer's lock is held by
// the audio thread for one block at a time.

#include <memory>
#include <string>

namespace engine {

class AudioSystem;

class AudioDevice {
 public:
  // [Units: frames] one block of the audio thread.
  static constexpr int kBlockFrames = 512;

  // Opens the device and starts it; null when there is none, with the reason in `error`.
  // `audio` must outlive the device.
  static std::unique_ptr<AudioDevice> open(AudioSystem& audio, std::string* error = nullptr);
  // Stops the audio thread before the mixer can go.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The name of SDL's audio driver in use ("pulseaudio", "alsa", "dummy"...).
  std::string driver() const;

 private:
  AudioDevice(AudioSystem& audio, unsigned device);

  AudioSystem& audio_;
  unsigned device_;  // SDL_AudioDeviceID
};

}  // namespace engine

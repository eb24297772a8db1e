/*
 * Connects the mixer to SDL's audio thread: open() starts the device, pull() then fills each block
 * from the mixer, and the destructor stops it all in reverse.
 */
#include "engine/platform/audio_device.h"

#include <SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void pull(void* mixer, Uint8* stream, int bytes) {
  // SDL counts bytes: with two channels of 4-byte floats a frame takes 8, so 4096 bytes are 512
  // frames.
  const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kChannels);
  static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(AudioSystem& audio, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no sound: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = audio.mixer().sample_rate();
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = kBlockFrames;
  want.callback = pull;
  want.userdata = &audio.mixer();
  SDL_AudioSpec have{};
  // The last 0 allows no changes to the format, so SDL converts for the hardware and pull() can
  // rely on float samples.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    if (error) *error = std::string("no sound device: ") + SDL_GetError();
    // SDL counts the starts of a subsystem, so each successful one needs one quit, here or in the
    // destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<AudioDevice> result(new AudioDevice(audio, device));
  audio.set_device_attached(true);
  // A device opens paused, so the first pull() comes only after the audio system knows that it is
  // attached.
  SDL_PauseAudioDevice(device, 0);
  log_info("sound: ", have.freq, " Hz through ", result->driver());
  return result;
}

AudioDevice::AudioDevice(AudioSystem& audio, unsigned device) : audio_(audio), device_(device) {}

AudioDevice::~AudioDevice() {
  // Closing waits for a running callback to finish, so the mixer is no longer touched after this
  // line.
  SDL_CloseAudioDevice(device_);
  audio_.set_device_attached(false);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string AudioDevice::driver() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

}  // namespace engine

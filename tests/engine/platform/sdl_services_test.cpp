// SDL's dummy drivers stand in for a display and a sound card: the calls are SDL's real ones.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/keys.h"
#include "engine/platform/os_services.h"

namespace {

// Dummy video for as long as it lives.
struct DummyVideo {
  bool up;
  DummyVideo() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~DummyVideo() {
    if (up) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

TEST(KeyName, NamesAKeyWithOrWithoutAWindow) {
  EXPECT_EQ(engine::key_name(engine::Key::kC), "C");
  EXPECT_EQ(engine::key_name(engine::Key::kReturn), "Return");
  DummyVideo video;
  ASSERT_TRUE(video.up) << SDL_GetError();
  EXPECT_EQ(engine::key_name(engine::Key::kX), "X");
  EXPECT_EQ(engine::key_name(engine::Key::kF11), "F11");
  EXPECT_EQ(engine::key_name(engine::Key::kUnknown), "");
}

TEST(DesktopOsServices, SharesTextThroughTheClipboardOnceVideoIsUp) {
  engine::DesktopOsServices os;
  EXPECT_FALSE(os.share_text("before any window"));
  DummyVideo video;
  ASSERT_TRUE(video.up) << SDL_GetError();
  ASSERT_TRUE(os.share_text("School Rescue\n\nhttps://example.org"));
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "School Rescue\n\nhttps://example.org");
  SDL_free(text);
}

TEST(AudioDevice, PullsTheMixerFromItsOwnThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Time time;
  engine::AudioSystem audio(time);
  const engine::AudioClip& blip =
      audio.clips().add({"blip", 48000, std::vector<float>(2400, 0.1f)});
  std::string error;
  auto device = engine::AudioDevice::open(audio, &error);
  ASSERT_TRUE(device) << error;
  EXPECT_EQ(device->driver(), "dummy");
  EXPECT_TRUE(audio.device_attached());
  const engine::VoiceId voice = audio.mixer().play(blip, {});
  // Only the device moves the voice on; no frame runs here. A generous wait, not a timing.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (audio.mixer().playing(voice) && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(audio.mixer().playing(voice));
  device.reset();
  EXPECT_FALSE(audio.device_attached());
}

}  // namespace

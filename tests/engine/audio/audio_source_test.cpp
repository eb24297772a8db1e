/*
 * Runs audio sources in a small world whose audio system has no device, so that frames of
 * simulated time, 0.02 s each, move the voices on. A source starts its voice through the system,
 * and later settings reach that same voice in the mixer, which some tests call directly to read
 * samples or count voices. Attaching a device stops the frames from moving voices.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_system.h"
#include "tests/support/test_world.h"

namespace {

// A world with the audio system and no device: time moves the voices on.
struct AudioWorld : test::TestWorld {
  // Must stand before tone among the members: it is built first, and the constructor takes tone
  // from its clips.
  engine::AudioSystem audio{world.time(), 1000};
  const engine::AudioClip& tone;  // 0.1 s
  AudioWorld() : tone(audio.clips().add({"Tone", 1000, std::vector<float>(100, 0.5f)})) {
    world.add_system(audio);
  }
  // The world in the base class outlives audio, because members of the derived class are destroyed
  // first, so the system has to be taken out here.
  ~AudioWorld() { world.remove_system(audio); }
};

TEST(AudioSource, PlaysItsClipUntilItEndsInSimulatedTime) {
  AudioWorld w;
  auto& source = w.world.create("speaker").add<engine::AudioSource>();
  source.set_clip(w.audio.clips().find("Tone"));
  source.play();
  EXPECT_TRUE(source.is_playing());
  w.frames(4);  // 0.08 s
  EXPECT_TRUE(source.is_playing());
  w.frames(1);
  EXPECT_FALSE(source.is_playing());
}

TEST(AudioSystem, LeavesTheVoicesToADeviceWhileOneIsAttached) {
  AudioWorld w;
  auto& source = w.world.create("speaker").add<engine::AudioSource>();
  source.set_clip(&w.tone);
  source.play();
  w.audio.set_device_attached(true);
  w.frames(10);  // 0.2 s, twice the clip: only the device may move it on
  EXPECT_TRUE(source.is_playing());
  w.audio.set_device_attached(false);
  w.frames(5);
  EXPECT_FALSE(source.is_playing());
}

TEST(AudioSource, KeepsPlayingWhileTheGameIsPaused) {
  AudioWorld w;
  auto& source = w.world.create("speaker").add<engine::AudioSource>();
  source.set_clip(&w.tone);
  // The loop keeps the 0.1 s tone from ending by itself within 20 frames, so only a pause that
  // reached the audio could stop it.
  source.set_loop(true);
  source.play();
  w.world.time().time_scale = 0;
  w.frames(20);
  EXPECT_TRUE(source.is_playing());
  source.stop();
  EXPECT_FALSE(source.is_playing());
}

TEST(AudioSource, SettingsReachTheSoundThatIsPlaying) {
  AudioWorld w;
  auto& source = w.world.create("speaker").add<engine::AudioSource>();
  source.set_clip(&w.tone);
  source.play();
  source.set_volume(0.5f);
  source.set_pitch(2);
  std::vector<float> out(2 * 46);
  w.audio.mixer().mix(out.data(), 4);
  // The first sample is already 0.5 x 0.5 with no glide, since nothing was mixed before the volume
  // changed.
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  w.audio.mixer().mix(out.data(), 46);
  EXPECT_FALSE(source.is_playing());  // 50 frames read 100 samples at pitch 2
}

TEST(AudioSource, PlayOnStartStartsMusicAndDisablingSilencesEverything) {
  AudioWorld w;
  engine::Object& object = w.world.create("music");
  auto& source = object.add<engine::AudioSource>();
  source.set_clip(&w.tone);
  source.set_loop(true);
  source.set_bus(engine::Bus::kMusic);
  source.play_on_start = true;
  w.frames(1);
  EXPECT_TRUE(source.is_playing());
  source.play_one_shot(w.tone);
  // A one-shot gets a voice of its own beside the looping clip. Deactivating the object ends both
  // without a further frame.
  EXPECT_EQ(w.audio.mixer().playing_count(), 2);
  object.set_active(false);
  EXPECT_EQ(w.audio.mixer().playing_count(), 0);
}

TEST(AudioSource, WithoutAnAudioSystemKeepsItsVolumeAndPlaysNothing) {
  test::TestWorld t;
  const engine::AudioClip tone{"Tone", 1000, std::vector<float>(100, 0.5f)};
  auto& source = t.world.create("speaker").add<engine::AudioSource>();
  source.set_volume(1.5f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  source.set_clip(&tone);
  source.play();
  EXPECT_FALSE(source.is_playing());
}

TEST(AudioSystem, BusLevelsAreInDecibels) {
  AudioWorld w;
  w.audio.set_bus_level(engine::Bus::kMusic, -20);
  EXPECT_NEAR(w.audio.mixer().bus_gain(engine::Bus::kMusic), 0.1f, 1e-6f);
  EXPECT_NEAR(w.audio.bus_level(engine::Bus::kMusic), -20.0f, 1e-4f);
  w.audio.set_bus_level(engine::Bus::kEffects, engine::kSilentDecibels);
  EXPECT_FLOAT_EQ(w.audio.mixer().bus_gain(engine::Bus::kEffects), 0.0f);
}

}  // namespace

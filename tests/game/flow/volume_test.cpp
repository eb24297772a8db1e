// The two volumes measured where they end: at the mixer's output, over the scenes as the game
// builds them. Constant clips stand in for the music and a sound, so a level reads exactly.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "content/content.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "game/flow/game_controller.h"
#include "game/flow/mixer_level.h"
#include "game/flow/scene_index.h"
#include "game/ui/game_sounds.h"
#include "tests/support/test_world.h"

namespace {

constexpr float kClip = 0.5f;  // every sample of the stand-in clips

struct VolumeWorld : test::TestWorld {
  engine::AudioSystem audio{world.time(), 8000};
  const engine::AudioClip& sound;

  VolumeWorld() : sound(audio.clips().add({"Step", 8000, std::vector(80000, kClip)})) {
    for (const char* name : {"Music Menu", "Click", "Hit 1", "Hit 2", "Hit 3"})
      audio.clips().add({name, 8000, std::vector(80000, kClip)});
    world.add_system(audio);
    content::register_all(world);
    world.load_scene(SceneIndex::MENU);
    frames(1);
  }
  ~VolumeWorld() { world.remove_system(audio); }

  // The level at the output once the mixer has settled (a change glides over one block).
  float output() {
    std::array<float, 2 * 256> block{};
    audio.mixer().mix(block.data(), 256);
    audio.mixer().mix(block.data(), 256);
    return block.back();
  }
  GameController& controller() { return *GameController::Instance(); }
};

float gain_of(float position) {
  return engine::gain_from_decibels(MixerLevel::FromPosition(position));
}

TEST(Volumes, TheMusicVolumeSetsTheLevelOfTheMenuMusicAtTheOutput) {
  VolumeWorld w;
  EXPECT_NEAR(w.output(), kClip * gain_of(0.5f), 1e-6f);  // the default, -20 dB
  for (float position : {1.0f, 0.25f, 0.0f}) {
    w.controller().SetMusicVolume(position);
    EXPECT_NEAR(w.output(), kClip * gain_of(position), 1e-6f) << position;
  }
}

TEST(Volumes, TheSoundVolumeSetsTheLevelOfEverySoundAndLeavesTheMusicAlone) {
  VolumeWorld w;
  w.controller().SetMusicVolume(0);
  w.controller().SetSoundVolume(0.75f);
  // A click and a blow on the controller's sound player, a step on a source of its own.
  GameSounds::Play(w.world, "Click");
  EXPECT_NEAR(w.output(), kClip * gain_of(0.75f), 1e-6f);
  GameSounds::PlayNext(w.world, "Hit", 3);
  EXPECT_NEAR(w.output(), 2 * kClip * gain_of(0.75f), 1e-6f);
  w.world.create("Heroine").add<engine::AudioSource>().play_one_shot(w.sound);
  EXPECT_NEAR(w.output(), 3 * kClip * gain_of(0.75f), 1e-6f);
  w.controller().SetSoundVolume(0);
  EXPECT_EQ(w.output(), 0.0f);
  w.controller().SetMusicVolume(1);
  EXPECT_NEAR(w.output(), kClip, 1e-6f);
}

TEST(Volumes, AStoredVolumeIsAppliedAtTheNextStart) {
  VolumeWorld w;
  w.prefs.set_int("settingChanged", 1);
  w.prefs.set_float("volumeMusic", 0.75f);
  w.world.load_scene(SceneIndex::MENU);  // a start of the menu with a fresh controller
  w.frames(2);
  EXPECT_NEAR(w.output(), kClip * gain_of(0.75f), 1e-6f);
}

TEST(MixerLevel, MapsASliderPositionToDecibelsAndBack) {
  struct Case {
    float position, decibels;
  };
  for (const Case c : {Case{0, -80}, Case{0.25f, -30}, Case{0.5f, -20}, Case{1, 0}}) {
    EXPECT_FLOAT_EQ(MixerLevel::FromPosition(c.position), c.decibels) << c.position;
    EXPECT_FLOAT_EQ(MixerLevel::ToPosition(c.decibels), c.position) << c.decibels;
  }
}

}  // namespace

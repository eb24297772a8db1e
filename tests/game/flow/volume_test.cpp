// The two volumes measured where they end: at the mixer's output, over the scenes as the game
// builds them. Constant clips stand in for the music and the sounds, so a level reads exactly.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "content/content.h"
#include "content/dialog_panel/dialog_panel.h"
#include "content/heroine/heroine.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform_system.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/flow/mixer_level.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"
#include "game/missions/ui_dialog_controller.h"
#include "game/ui/game_sounds.h"
#include "game/ui/ui_window_settings.h"
#include "tests/support/injected_input.h"
#include "tests/support/test_world.h"

namespace {

constexpr float kClip = 0.5f;  // every sample of the stand-in clips

struct VolumeWorld : test::TestWorld {
  engine::AudioSystem audio{world.time(), 8000};
  engine::PhysicsWorld physics;
  engine::AnimationSystem animation;
  engine::PlatformSystem platform;
  test::InjectedInput hands{platform.input()};
  const engine::AudioClip& sound;

  VolumeWorld() : sound(audio.clips().add({"Step", 8000, std::vector(80000, kClip)})) {
    for (const char* name :
         {"Music Menu", "Click", "Hit 1", "Hit 2", "Hit 3", "Window", "Spell Stab", "Spell Jump",
          "Step 1", "Step 2", "Step 3", "Step 4"})
      audio.clips().add({name, 8000, std::vector(80000, kClip)});
    for (engine::FrameSystem* s : systems()) world.add_system(*s);
    prefs.set_int(PrefKeys::PRIVACY, 1);  // no notice opening at the start
    content::register_all(world);
    world.load_scene(SceneIndex::MENU);
    frames(1);
  }
  ~VolumeWorld() {
    for (engine::FrameSystem* s : systems()) world.remove_system(*s);
  }
  std::vector<engine::FrameSystem*> systems() {
    return {&audio, &physics, &animation, &platform, &hands};
  }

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

// What makes one sound, as the game makes it.
struct SoundCase {
  const char* name;
  std::function<void(VolumeWorld&)> make;
};

std::ostream& operator<<(std::ostream& out, const SoundCase& c) {
  return out << c.name;
}

const SoundCase kSounds[] = {
    {"AWindowOpening", [](VolumeWorld&) { UIWindowSettings::Instance()->Open(); }},
    {"TheFirstSpell",
     [](VolumeWorld& w) {
       content::heroine::build_heroine(w.world);
       w.frames(1);
       Player::Instance()->AttackSpellStab();
     }},
    {"TheSecondSpell",
     [](VolumeWorld& w) {
       content::heroine::build_heroine(w.world);
       w.frames(1);
       Player::Instance()->AttackSpellJump();
     }},
    {"HerFootstep",
     [](VolumeWorld& w) {
       content::heroine::build_heroine(w.world);
       w.frames(1);
       Player::Instance()->PlaySoundFootStep({.name = "PlaySoundFootStep", .weight = 1});
     }},
    {"TheDialogsConfirmKey",
     [](VolumeWorld& w) {
       content::build_dialog_panel(w.world, nullptr).Show(std::string("Hello."));
       w.frames(1);
       w.hands.Next([](engine::Input& in) { in.press(engine::Key::kReturn); });
       w.frames(1);
     }},
};

struct EverySound : ::testing::TestWithParam<SoundCase> {};

// With the music silent, what is heard is the sound alone, at the sound volume.
TEST_P(EverySound, PlaysAtTheSoundVolume) {
  VolumeWorld w;
  w.controller().SetMusicVolume(0);
  w.controller().SetSoundVolume(0.75f);
  ASSERT_EQ(w.output(), 0.0f);
  GetParam().make(w);
  EXPECT_NEAR(w.output(), kClip * gain_of(0.75f), 1e-6f);
  w.controller().SetSoundVolume(0.25f);
  EXPECT_NEAR(w.output(), kClip * gain_of(0.25f), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, EverySound, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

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

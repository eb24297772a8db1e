#include "game/ui/music_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_set.h"
#include "game/flow/scene_index.h"
#include "tests/support/test_world.h"

namespace {

// A world with sound and no device: time moves the voices on.
struct MusicWorld : test::TestWorld {
  engine::AudioSystem audio{world.time(), 1000};
  MusicWorld() { world.add_system(audio); }
  ~MusicWorld() { world.remove_system(audio); }

  // A player of `tracks` clips of 0.1 s each, named "1", "2"...
  MusicController& player(int tracks) {
    engine::Object& object = world.create("Music");
    object.add<engine::AudioSource>();
    auto& music = object.add<MusicController>();
    for (int i = 1; i <= tracks; ++i)
      music.music.push_back(&audio.clips().add({std::to_string(i), 1000, std::vector(100, 0.5f)}));
    return music;
  }
  std::string now_playing(const MusicController& music) const {
    const engine::AudioClip* clip = music.musicSource->clip();
    return music.musicSource->is_playing() && clip ? clip->name : "";
  }
};

TEST(MusicController, PlaysItsListInOrderAndStartsOverAfterTheLast) {
  MusicWorld w;
  MusicController& music = w.player(3);
  std::vector<std::string> heard;
  for (int frame = 0; frame < 60 && heard.size() < 7; ++frame) {
    w.frames(1);
    // Between two tracks one frame may pass in silence.
    const std::string track = w.now_playing(music);
    if (!track.empty() && (heard.empty() || heard.back() != track)) heard.push_back(track);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "1"}));
}

TEST(MusicController, GoesOnWhileTheGameIsPaused) {
  MusicWorld w;
  MusicController& music = w.player(2);
  w.world.time().time_scale = 0;
  w.frames(6);  // 0.12 s of real time
  EXPECT_EQ(w.now_playing(music), "2");
}

TEST(MusicController, AnEmptyListPlaysNothing) {
  MusicWorld w;
  MusicController& music = w.player(0);
  w.frames(3);
  EXPECT_FALSE(music.musicSource->is_playing());
}

// The scenes as the game builds them, over silent stock sounds.
struct SceneMusic : MusicWorld {
  SceneMusic() {
    engine::add_stock_sounds(audio.clips(), engine::Music::kSilent);
    content::register_all(world);
  }
  std::vector<std::string> playlist(int scene) {
    world.load_scene(scene);
    frames(2);
    std::vector<std::string> names;
    for (const engine::AudioClip* clip : MusicController::Instance()->music)
      names.push_back(clip->name);
    return names;
  }
};

TEST(MusicController, TheMenuPlaysCalmMusicAndTheGameTheStoryAndItsFights) {
  SceneMusic w;
  EXPECT_EQ(w.playlist(SceneIndex::MENU), (std::vector<std::string>{"Music Menu"}));
  EXPECT_EQ(w.now_playing(*MusicController::Instance()), "Music Menu");
  EXPECT_EQ(w.playlist(SceneIndex::GAME),
            (std::vector<std::string>{"Music Story", "Music Fight", "Music Search"}));
  // A new scene's player starts its own list from the first track.
  EXPECT_EQ(w.now_playing(*MusicController::Instance()), "Music Story");
}

}  // namespace

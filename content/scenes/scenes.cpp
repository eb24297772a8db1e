#include "content/scenes/scenes.h"

#include "content/school/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "game/ads/ads_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/scene_index.h"

namespace content {
namespace {

// The controller every scene has, with its music and sound players.
GameController& add_controller(engine::World& world, bool isMenu) {
  engine::Object& root = world.create("GameController");
  auto& music = world.create("Music", &root).add<engine::AudioSource>();
  auto& sound = world.create("Sound", &root).add<engine::AudioSource>();
  auto& controller = root.add<GameController>();
  controller.isMenu = isMenu;
  controller.lockFps = 60;
  controller.audioSourceMusic = &music;
  controller.audioSourceSound = &sound;
  // The first scene's ads controller is kept across loads; a later one steps aside.
  world.create("AdsController").add<AdsController>();
  return controller;
}

void build_menu(engine::World& world) { add_controller(world, true); }

void build_game(engine::World& world) {
  school::build_school_scene(world);
  add_controller(world, false);
}

}  // namespace

void register_scenes(engine::Scenes& scenes) {
  scenes.add(SceneIndex::MENU, build_menu);
  scenes.add(SceneIndex::GAME, build_game);
}

}  // namespace content

#include "content/scenes/scenes.h"

#include "content/dialog_panel/dialog_panel.h"
#include "content/heroine/follow_camera.h"
#include "content/heroine/heroine.h"
#include "content/heroine/hud_layout.h"
#include "content/menu/menu.h"
#include "content/school/scene.h"
#include "content/windows/windows.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "game/ads/ads_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/scene_index.h"
#include "game/characters/hud.h"
#include "game/characters/player.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_shop.h"
#include "engine/ui/widget.h"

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

// The heroine with her camera, and the interface over the school: the HUD, the coin keeper,
// the dialog panel and the windows above it.
void add_heroine_and_interface(engine::World& world) {
  Player& player = heroine::build_heroine(world);
  heroine::build_follow_camera(world, player);
  engine::Object& game = world.create("Game");
  HUD& hud = heroine::build_hud(world, game);
  player.joystick = hud.joystick;
  world.create("UIHelper", &game).add<UIHelper>();
  auto& canvas = world.create("Canvas", &game).add<engine::ui::Widget>();
  canvas.set_anchors(engine::ui::Anchors::stretch());
  canvas.set_size({0, 0});
  build_dialog_panel(world, &canvas.object());
  build_game_windows(world, &canvas.object());
  if (UIWindowShop* shop = UIWindowShop::Instance()) connect_shop(world, *shop, hud, player);
}

void build_menu(engine::World& world) {
  add_controller(world, true);
  // The shop joins the menu here once it has one.
  build_menu_interface(world, {});
}

void build_game(engine::World& world) {
  school::build_school_scene(world);
  add_heroine_and_interface(world);
  add_controller(world, false);
}

}  // namespace

void register_scenes(engine::Scenes& scenes) {
  scenes.add(SceneIndex::MENU, build_menu);
  scenes.add(SceneIndex::GAME, build_game);
}

}  // namespace content

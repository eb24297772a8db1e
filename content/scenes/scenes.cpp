#include "content/scenes/scenes.h"

#include <span>
#include <string_view>

#include "content/dialog_panel/dialog_panel.h"
#include "content/heroine/follow_camera.h"
#include "content/heroine/heroine.h"
#include "content/heroine/hud_layout.h"
#include "content/menu/menu.h"
#include "content/menu/menu_shop.h"
#include "content/school/scene.h"
#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "game/ads/ads_controller.h"
#include "game/characters/hud.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/flow/scene_index.h"
#include "game/ui/music_controller.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_menu_controller.h"
#include "game/ui/ui_window_shop.h"

namespace content {
namespace {

// Each scene's music, from the stock tracks: calm in the menu; in the game the story, a fight
// and the search through the corridors.
constexpr std::string_view kMenuPlaylist[] = {"Music Menu"};
constexpr std::string_view kGamePlaylist[] = {"Music Story", "Music Fight", "Music Search"};

// The music player, playing `playlist` (names of stock tracks the world's sound has).
engine::AudioSource& add_music(engine::World& world, engine::Object& parent,
                               std::span<const std::string_view> playlist) {
  engine::Object& player = world.create("Music", &parent);
  auto& source = player.add<engine::AudioSource>();
  source.set_bus(engine::Bus::kMusic);
  auto& music = player.add<MusicController>();
  if (const auto* audio = world.system<engine::AudioSystem>())
    for (std::string_view name : playlist)
      if (const engine::AudioClip* clip = audio->clips().find(name)) music.music.push_back(clip);
  return source;
}

// The controller every scene has, with its music and sound players.
GameController& add_controller(engine::World& world, bool isMenu,
                               std::span<const std::string_view> playlist) {
  engine::Object& root = world.create("GameController");
  auto& music = add_music(world, root, playlist);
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
  add_controller(world, true, kMenuPlaylist);
  UIMenuController& menu = build_menu_interface(world, menu_shop_opener());
  build_menu_shop(world, menu);
  windows::SoundOnOpening(*menu.object().parent(), menu.object().get<engine::ui::Window>());
}

void build_game(engine::World& world) {
  school::build_school_scene(world);
  add_heroine_and_interface(world);
  add_controller(world, false, kGamePlaylist);
}

}  // namespace

void register_scenes(engine::Scenes& scenes) {
  scenes.add(SceneIndex::MENU, build_menu);
  scenes.add(SceneIndex::GAME, build_game);
}

}  // namespace content

// A game pad unplugged and plugged in again while the game runs, as SDL reports a real one:
// SDL's virtual joystick stands in for the pad, read through SDL's own event queue (no display
// needed). The game scene's interface is real: the heroine, her HUD, the coin keeper, the game
// windows and the controller (no mission).

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/heroine/heroine.h"
#include "content/heroine/hud_layout.h"
#include "content/windows/windows.h"
#include "engine/anim/animation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform_system.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "engine/ui/platform_input.h"
#include "engine/ui/ui.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_pause.h"

namespace {

struct PadInGame : ::testing::Test {
  // Systems first: they outlive the world; the platform and its feed before the UI.
  engine::PlatformSystem platform{engine::InputFeed::kSdlEvents};
  engine::PhysicsWorld physics;
  engine::AnimationSystem animation;
  engine::ui::UiSystem ui;
  engine::ui::PlatformInputFeed feed{platform.input(), ui};
  engine::ui::FixedFont font;
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  engine::PrefStore prefs;
  engine::World world{prefs};
  Player* player = nullptr;
  int device = -1;  // SDL's index of the virtual pad while it is plugged in

  PadInGame() {
    for (engine::FrameSystem* s : Systems()) world.add_system(*s);
    ui.set_font(&font);
    ui.set_atlas(&atlas);
    player = &content::heroine::build_heroine(world);
    engine::Object& game = world.create("Game");
    content::heroine::build_hud(world, game);
    world.create("UIHelper", &game).add<UIHelper>();
    auto& canvas = world.create("Canvas", &game).add<engine::ui::Widget>();
    canvas.set_anchors(engine::ui::Anchors::stretch());
    canvas.set_size({0, 0});
    content::build_game_windows(world, &canvas.object());
    world.create("GameController").add<GameController>().isMenu = true;
    Frames(2);
  }
  ~PadInGame() override {
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    Frames(1);
    for (engine::FrameSystem* s : Systems()) world.remove_system(*s);
  }
  std::vector<engine::FrameSystem*> Systems() {
    return {&platform, &physics, &animation, &feed, &ui};
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(0.02);
  }
  // Plugs the pad in; SDL's id of it once the game has opened it, or -1.
  int Plug() {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(device, 0) << SDL_GetError();
    Frames(2);
    const auto pads = platform.input().pads();
    return pads.size() == 1 && pads[0].connected ? pads[0].id : -1;
  }
  void Unplug() {
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    device = -1;
    Frames(2);
  }
  void Hold(int id, SDL_GameControllerButton button, bool down) {
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, button, down ? SDL_PRESSED : SDL_RELEASED);
    Frames(2);
  }
  void Press(int id, SDL_GameControllerButton button) {
    Hold(id, button, true);
    Hold(id, button, false);
  }
  bool Paused() { return UIWindowPause::Instance()->IsOpen() && world.time().time_scale == 0; }
};

TEST_F(PadInGame, UnpluggedMidFightItPausesAndLetsGoOfTheSwordAndPluggedBackInItPlaysOn) {
  if (!platform.feeds_from_sdl()) GTEST_SKIP() << "SDL's events did not start here";
  const int first = Plug();
  ASSERT_GE(first, 0) << "SDL did not report the pad as a game controller";
  Hold(first, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(player->isAttackPressed);

  Unplug();
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(player->isAttackPressed);
  Frames(10);
  EXPECT_TRUE(platform.input().pads().empty());

  const int second = Plug();
  ASSERT_GE(second, 0);
  Press(second, SDL_CONTROLLER_BUTTON_START);
  Frames(15);
  EXPECT_FALSE(UIWindowPause::Instance()->IsOpen());
  EXPECT_EQ(world.time().time_scale, 1);
  Hold(second, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(player->isAttackPressed);
  Hold(second, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_FALSE(player->isAttackPressed);
}

}  // namespace

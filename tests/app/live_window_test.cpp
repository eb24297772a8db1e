// The game's real window on a display, assembled as the game does it (the window with its
// engine systems, the UI fed from SDL's events, drawing attached): resized, made fullscreen and
// back, losing its focus, and opening where it was. The window system applies such changes a
// few frames later, so each waits for them over a bounded number of frames.
// Needs a display (scripts/with-display); skips without, unless SR_WINDOW_TESTS=required.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/engine_systems.h"
#include "app/ui_run.h"
#include "app/window_memory.h"
#include "app/window_run.h"
#include "content/content.h"
#include "content/heroine/hud_icons.h"
#include "content/windows/windows.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/desktop_settings.h"
#include "game/flow/game_controller.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_pause.h"
#include "tests/support/keep_libraries_loaded.h"
#include "tests/support/no_window.h"

namespace {

using engine::PixelRect;
using engine::PixelSize;

// The game as main() puts it together, on `prefs`, until the fixture closes it.
struct LiveGame {
  engine::World world;
  std::unique_ptr<app::WindowView> view;
  std::unique_ptr<app::EngineSystems> systems;
  engine::ui::Atlas atlas = content::heroine::hud_atlas();
  std::unique_ptr<app::UiLayer> ui;

  LiveGame(engine::PrefStore& prefs, std::unique_ptr<app::WindowView> opened)
      : world(prefs), view(std::move(opened)) {
    content::register_all(world);
    systems = std::make_unique<app::EngineSystems>(world, &view->window());
    ui = std::make_unique<app::UiLayer>(world, input(), engine::Vec2(1280, 720));
    ui->textures().add_atlas(atlas);
    ui->ui().set_atlas(&atlas);
    view->attach(world);
  }
  ~LiveGame() {
    ui.reset();
    systems.reset();
    view.reset();
  }

  const engine::Input& input() { return systems->platform().input(); }
  engine::Window& window() { return view->window(); }
  SDL_Window* sdl() { return SDL_GetWindowFromID(window().id()); }

  void Frame() {
    view->before_frame();
    world.frame(view->frame_seconds());
    view->after_frame(input());
  }
  // Frames until `done` holds, at most a few seconds' worth; whether it held.
  bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 300; ++i) {
      if (done()) return true;
      Frame();
      SDL_Delay(5);
    }
    return done();
  }
  PixelRect Display() {
    SDL_Rect r{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl()), &r);
    return {r.x, r.y, r.w, r.h};
  }
  // A key pressed and let go on the window, through SDL's own queue.
  void Key(SDL_Scancode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = window().id();
      e.key.keysym.scancode = key;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
      Frame();
    }
  }
};

struct LiveWindow : ::testing::Test {
  engine::PrefStore prefs;
  std::unique_ptr<LiveGame> game;

  // Opens the game's window as the game would from `prefs`; without a display `game` stays
  // empty and the test is skipped (failed where windows are required).
  void Start() {
    std::string why;
    auto view = app::WindowView::open(app::remembered_window(prefs, false), &why);
    if (view) {
      test::keep_libraries_loaded();
      game = std::make_unique<LiveGame>(prefs, std::move(view));
      return;
    }
    SR_NO_WINDOW(why);
  }
  void StartMenu() {
    Start();
    if (!game) return;
    prefs.set_int(PrefKeys::PRIVACY, 1);
    game->world.load_scene(SceneIndex::MENU);
    game->FramesUntil([this] { return game->input().window().focused; });
  }
  // The game closed: its window remembered as main() does.
  void Close() {
    app::remember_window(prefs, game->window());
    game.reset();
  }
  engine::ui::Widget& Menu(std::string_view path = "") {
    engine::Object* menu = game->world.find("Canvas")->find("Menu");
    engine::Object* at = path.empty() ? menu : menu->find(path);
    return *engine::ui::Widget::of(*at);
  }
};

bool Inside(const engine::ui::Rect& inner, engine::Vec2 screen) {
  return inner.min.x >= 0 && inner.min.y >= 0 && inner.max.x <= screen.x && inner.max.y <= screen.y;
}

TEST_F(LiveWindow, AResizeReachesTheViewportAndTheMenuLaysItselfOutAnew) {
  StartMenu();
  if (!game) return;
  SDL_SetWindowSize(game->sdl(), 1000, 640);
  ASSERT_TRUE(game->FramesUntil([this] {
    return game->input().window().size == PixelSize{1000, 640};
  }));
  game->Frame();
  const PixelSize drawable = game->window().drawable_size();
  const engine::Surface& surface = game->world.system<engine::RenderSystem>()->surface();
  EXPECT_EQ(surface.width, drawable.width);
  EXPECT_EQ(surface.height, drawable.height);
  const engine::Vec2 screen(drawable.width, drawable.height);
  EXPECT_EQ(game->ui->ui().screen_size(), screen);
  EXPECT_EQ(Menu().rect().size(), screen);
  for (const char* button :
       {"Buttons/Start Button", "Buttons/Settings Button", "Buttons/Quit Button"})
    EXPECT_TRUE(Inside(Menu(button).rect(), screen)) << button;
}

TEST_F(LiveWindow, IsNeverMadeSmallerThanTheHudNeeds) {
  StartMenu();
  if (!game) return;
  SDL_SetWindowSize(game->sdl(), 300, 200);
  game->FramesUntil([this] { return game->input().window().resized; });
  game->Frame();
  EXPECT_GE(game->window().size().width, engine::kMinimumWindowSize.width);
  EXPECT_GE(game->window().size().height, engine::kMinimumWindowSize.height);
}

TEST_F(LiveWindow, F11FillsTheDisplayAndBringsTheWindowBackWhereItWas) {
  StartMenu();
  if (!game) return;
  const PixelRect before = game->window().place();
  game->Key(SDL_SCANCODE_F11);
  const PixelRect display = game->Display();
  ASSERT_TRUE(game->FramesUntil([&] {
    return game->input().window().size == PixelSize{display.width, display.height};
  }));
  EXPECT_TRUE(game->window().fullscreen());
  EXPECT_TRUE(DesktopSettings::Fullscreen(prefs));
  EXPECT_EQ(Menu().rect().size(), game->ui->ui().screen_size());
  game->Key(SDL_SCANCODE_F11);
  ASSERT_TRUE(game->FramesUntil([&] {
    return game->input().window().size == PixelSize{before.width, before.height};
  }));
  EXPECT_FALSE(game->window().fullscreen());
  EXPECT_FALSE(DesktopSettings::Fullscreen(prefs));
  EXPECT_TRUE(game->FramesUntil([&] { return game->window().place() == before; }))
      << "was at " << before.x << ", " << before.y << "; back at " << game->window().place().x
      << ", " << game->window().place().y;
}

TEST_F(LiveWindow, LeftFullscreenItOpensFullscreenAndStillKnowsItsWindow) {
  StartMenu();
  if (!game) return;
  const PixelRect windowed = game->window().place();
  game->Key(SDL_SCANCODE_F11);
  ASSERT_TRUE(game->window().fullscreen());
  Close();
  Start();
  ASSERT_TRUE(game);
  const PixelRect display = game->Display();
  EXPECT_TRUE(game->window().fullscreen());
  EXPECT_TRUE(game->FramesUntil([&] {
    return game->input().window().size == PixelSize{display.width, display.height};
  }));
  EXPECT_EQ(game->window().place(), windowed);
}

TEST_F(LiveWindow, AWindowRememberedOffEveryDisplayOpensOnTheFirstWithItsTitleBarInSight) {
  prefs.set_int(PrefKeys::WINDOW_X, -9000);
  prefs.set_int(PrefKeys::WINDOW_Y, -9000);
  prefs.set_int(PrefKeys::WINDOW_WIDTH, 1000);
  prefs.set_int(PrefKeys::WINDOW_HEIGHT, 600);
  Start();
  if (!game) return;
  game->Frame();
  const PixelRect place = game->window().place();
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(game->sdl(), &top, &left, &bottom, &right);
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  EXPECT_GE(place.x - left, usable.x);
  EXPECT_GE(place.y - top, usable.y);
  EXPECT_LE(place.x + place.width + right, usable.x + usable.w);
  EXPECT_LE(place.y + place.height + bottom, usable.y + usable.h);
}

TEST_F(LiveWindow, OpensWhereItWasAndAsLargeAsItWasWhenTheGameClosed) {
  StartMenu();
  if (!game) return;
  SDL_SetWindowPosition(game->sdl(), 240, 160);
  SDL_SetWindowSize(game->sdl(), 1100, 650);
  // Where the window manager put it (its frame may sit where the window was asked to be).
  ASSERT_TRUE(game->FramesUntil([&] {
    const PixelRect p = game->window().place();
    return p.width == 1100 && p.height == 650 && p.x >= 240 && p.y >= 160;
  }));
  for (int i = 0; i < 20; ++i) game->Frame();  // and any late word of the manager's
  const PixelRect moved = game->window().place();
  Close();
  Start();
  ASSERT_TRUE(game);
  game->Frame();
  EXPECT_TRUE(game->FramesUntil([&] { return game->window().place() == moved; }))
      << "asked for " << moved.x << ", " << moved.y << "; opened at " << game->window().place().x
      << ", " << game->window().place().y;
  EXPECT_FALSE(game->window().fullscreen());
}

// The game's windows over its interface (no school: the pause window is what is watched).
TEST_F(LiveWindow, LosingTheFocusToAnotherWindowPausesTheGame) {
  Start();
  if (!game) return;
  engine::World& world = game->world;
  engine::Object& root = world.create("Game");
  auto& canvas = world.create("Canvas", &root).add<engine::ui::Widget>();
  canvas.set_anchors(engine::ui::Anchors::stretch());
  canvas.set_size({0, 0});
  content::build_game_windows(world, &canvas.object());
  world.create("UIHelper", &root).add<UIHelper>().coinsLabelPath.clear();
  world.create("GameController").add<GameController>().isMenu = true;
  ASSERT_TRUE(game->FramesUntil([this] { return game->input().window().focused; }));
  EXPECT_FALSE(UIWindowPause::Instance()->IsOpen());

  SDL_Window* other = SDL_CreateWindow("Another program", 100, 100, 300, 200, SDL_WINDOW_SHOWN);
  ASSERT_NE(other, nullptr) << SDL_GetError();
  SDL_RaiseWindow(other);
  SDL_SetWindowInputFocus(other);
  EXPECT_TRUE(game->FramesUntil([] { return UIWindowPause::Instance()->IsOpen(); }));
  EXPECT_EQ(world.time().time_scale, 0);
  SDL_DestroyWindow(other);
}

}  // namespace

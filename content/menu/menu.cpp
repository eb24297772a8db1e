/*
 * Builds the menu scene's canvas and wires its buttons. build_menu_interface lays out the sky, the
 * start button and a lower row made from a table, then adds the social controls, the controller
 * and the settings and privacy windows. Start and Settings look up their target when clicked, so a
 * button can be made before the window it opens. The returned controller is the caller's way to
 * the rest: its object also carries the menu's Window, and its parent is the canvas.
 */
#include "content/menu/menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/menu/social_controls.h"
#include "content/windows/window_parts.h"
#include "content/windows/windows.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/game_controller.h"
#include "game/flow/pref_keys.h"
#include "game/flow/quit_game.h"
#include "game/ui/privacy_controller.h"
#include "game/ui/ui_menu_controller.h"
#include "game/ui/ui_window_settings.h"

namespace content {

using namespace engine::ui;
using namespace content::windows;
using engine::Vec2;

namespace {

// The start control's own caption: the mission the saved story goes on with.
Words ContinueCaption(engine::World& world, std::string& english, std::string& russian) {
  // A stored level below 1 is shown as mission 1: 0 gives "Continue: mission 1", 5 gives
  // "Continue: mission 5". The strings belong to the caller, which keeps them alive while the
  // button is made from the returned words.
  const int mission = std::max(1, world.prefs().get_int(PrefKeys::COUNTER_LEVEL));
  english = "Continue: mission " + std::to_string(mission);
  russian = "Продолжить: миссия " + std::to_string(mission);
  return {english, russian};
}

void Sky(engine::World& world, engine::Object& menu) {
  Backdrop(world, menu, "Background", colour::kNight);
  Sprite& glow = Place<Sprite>(world, menu, "Glow", anchor::kCenter, {0, -60}, {700, 700});
  glow.set_sprite("Circle");
  glow.set_color({0.16f, 0.27f, 0.52f, 1});
  // Small enough to leave the lower third to the buttons.
  Widget& stage = Place<Widget>(world, menu, "Stage", anchor::kCenter, {0, -95}, {1280, 720});
  // The scale shrinks everything placed in the stage together, 1280 by 720 to about 998 by 562, so
  // the sizes and font heights below are in units before the scale.
  stage.object().transform().set_local_scale({0.78f, 0.78f, 1});
  TitleArt(world, stage.object(), 220);
  Number(world, stage.object(), "Title", anchor::kCenter, {0, 10}, {1100, 150}, 124, colour::kGold)
      .set_text("School Rescue");
  Text(world, stage.object(), "Subtitle", anchor::kCenter, {0, 118}, {1000, 56}, 32, colour::kCard,
       {"A sword, two spells and a school to save",
        "Меч, два заклинания и школа, которую надо спасти"});
}

struct Entry {
  const char* name;
  Words words;
  engine::Vec4 colour;
  std::function<void()> click;
};

}  // namespace

UIMenuController& build_menu_interface(engine::World& world, const OpenShop& openShop) {
  auto& canvas = world.create("Canvas").add<Widget>();
  canvas.set_anchors(Anchors::stretch());
  canvas.set_size({0, 0});
  Panel& root = WindowRoot(world, &canvas.object(), "Menu", 0);
  engine::Object& menu = root.object();
  Window& window = menu.add<Window>();
  window.fade_seconds = 0;
  Sky(world, menu);

  Widget& buttons = Place<Widget>(world, menu, "Buttons", anchor::kBottom, {0, -40}, {1000, 230});
  std::string english, russian;
  Button& start = RoundButton(world, buttons.object(), "Start Button", anchor::kTop, {0, 0},
                              {520, 112}, colour::kCard, ContinueCaption(world, english, russian));
  // Relies on RoundButton giving the button a child named "Label" that carries a Label; renaming
  // it there breaks this line.
  Label& caption = *start.object().find("Label")->get<Label>();
  caption.set_color(colour::kInk);
  caption.set_font_size(44);
  start.on_click.add(&window, [] {
    if (GameController* game = GameController::Instance()) game->MoveToGame();
  });

  engine::World* w = &world;
  std::vector<Entry> entries{{"Settings Button", {"Settings", "Настройки"}, colour::kAd, [] {
                                if (UIWindowSettings* s = UIWindowSettings::Instance()) s->Open();
                              }}};
  if (openShop) entries.push_back({"Shop Button", {"Shop", "Магазин"}, colour::kDeepGold, openShop});
  entries.push_back({"Quit Button", {"Quit", "Выйти"}, colour::kSlate, [w] { QuitGame(*w); }});
  const float step = 260;
  // Centres the row on x = 0 whatever its length: three entries stand at -260, 0 and 260, two (no
  // shop) at -130 and 130. Buttons 240 wide at a step of 260 leave 20 between them.
  float x = -step * static_cast<float>(entries.size() - 1) / 2;
  for (const Entry& e : entries) {
    Button& b = RoundButton(world, buttons.object(), e.name, anchor::kBottom, {x, 0}, {240, 84},
                            e.colour, e.words);
    b.on_click.add(&window, e.click);
    x += step;
  }
  window.set_main_button(&start);
  build_social_controls(world, menu);

  auto& controller = menu.add<UIMenuController>();
  controller.continueLabel = &caption;
  build_settings_windows(world, &canvas.object());
  build_privacy_window(world, &canvas.object());
  world.create("PrivacyController").add<PrivacyController>();
  return controller;
}

}  // namespace content

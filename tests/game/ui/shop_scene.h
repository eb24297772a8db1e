#pragma once
// The shop as a player meets it in the game scene: the heroine as built, her HUD, the coin
// keeper, the windows (the shop among them) on a 1280 x 720 canvas and the game controller,
// whose start sets her up (level, then the shop lists' equipment) without running a mission.
// Keys, pad buttons, taps and clicks go in as the platform's own input. The store is the
// caller's, so that a second scene can read what the first saved.

#include <functional>
#include <string>
#include <string_view>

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
#include "game/characters/hud.h"
#include "game/characters/player.h"
#include "game/flow/game_controller.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_item.h"
#include "game/ui/ui_shop.h"
#include "game/ui/ui_window_shop.h"

namespace test {

// Feeds the input after the platform has begun its frame, as its own events would.
struct InputFeeder final : engine::FrameSystem {
  engine::Input* input = nullptr;
  std::function<void(engine::Input&)> next;
  void poll_input() override {
    if (next) next(*input);
    next = nullptr;
  }
};

struct ShopScene {
  static constexpr double kFrame = 0.02;  // [Units: s]
  static constexpr int kPad = 7;

  // Systems first: they must outlive the world; the platform and its feeds before the UI.
  engine::PhysicsWorld physics;
  engine::AnimationSystem animation;
  engine::PlatformSystem platform;
  InputFeeder feeder;
  engine::ui::UiSystem ui;
  engine::ui::PlatformInputFeed uiFeed{platform.input(), ui};
  engine::ui::FixedFont font;
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  engine::PrefStore& prefs;
  engine::World world{prefs};
  Player* player = nullptr;
  HUD* hud = nullptr;
  UIHelper* helper = nullptr;
  UIWindowShop* shop = nullptr;

  explicit ShopScene(engine::PrefStore& store, std::string_view lang = "English") : prefs(store) {
    world.add_system(physics);
    world.add_system(animation);
    world.add_system(platform);
    feeder.input = &platform.input();
    world.add_system(feeder);
    world.add_system(uiFeed);
    ui.set_screen_size({1280, 720});
    ui.set_font(&font);
    ui.set_atlas(&atlas);
    world.add_system(ui);
    platform.input().pad_added(kPad, "Pad");
    player = &content::heroine::build_heroine(world);
    engine::Object& game = world.create("Game");
    hud = &content::heroine::build_hud(world, game);
    helper = &world.create("UIHelper", &game).add<UIHelper>();
    auto& canvas = world.create("Canvas", &game).add<engine::ui::Widget>();
    canvas.set_anchors(engine::ui::Anchors::stretch());
    canvas.set_size({0, 0});
    content::build_game_windows(world, &canvas.object());
    shop = UIWindowShop::Instance();
    content::connect_shop(world, *shop, *hud, *player);
    auto& controller = world.create("GameController").add<GameController>();
    controller.isMenu = true;  // no mission: the shop alone
    controller.lang = std::string(lang);
    Frame();
  }
  ~ShopScene() {
    for (engine::FrameSystem* s : std::initializer_list<engine::FrameSystem*>{
             &ui, &uiFeed, &feeder, &platform, &animation, &physics})
      world.remove_system(*s);
  }

  void Frame(std::function<void(engine::Input&)> feed = {}) {
    feeder.next = std::move(feed);
    world.frame(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames until the shop has finished opening or closing.
  void Settle() {
    for (int i = 0; i < 100 && shop->object().get<engine::ui::Window>()->fading(); ++i) Frame();
  }
  void Key(engine::Key key) {
    Frame([key](engine::Input& in) { in.press(key); });
    Frame([key](engine::Input& in) { in.release(key); });
  }
  void Pad(engine::PadButton button) {
    Frame([button](engine::Input& in) { in.pad_button(kPad, button, true); });
    Frame([button](engine::Input& in) { in.pad_button(kPad, button, false); });
  }
  // A finger down and up on the middle of `button`.
  void Tap(const engine::ui::Button& button) {
    const engine::Vec2 at = engine::ui::Widget::of(button.object())->rect().center();
    Frame([at](engine::Input& in) { in.touch_down(1, at); });
    Frame([at](engine::Input& in) { in.touch_up(1, at); });
  }

  UIShop& List(int index) const { return *shop->Lists().at(index); }
  UIItem& Row(int list, int row) const { return *List(list).rows().at(row).get(); }
  engine::ui::Button& Buy(int list, int row) const {
    return *Row(list, row).object().find("Row/Buy")->get<engine::ui::Button>();
  }
  engine::ui::Button& Equip(int list, int row) const {
    return *Row(list, row).object().find("Row/Equip")->get<engine::ui::Button>();
  }
  std::string Caption(const engine::ui::Button& button) const {
    return button.object().find("Label")->get<engine::ui::Label>()->text();
  }
  float TimeScale() const { return world.time().time_scale; }
  // The live objects her sword holder holds.
  std::vector<std::string> Held() const {
    std::vector<std::string> names;
    for (const auto& child : player->rightHand.get()->children())
      if (child->alive()) names.push_back(child->name());
    return names;
  }
};

}  // namespace test

#pragma once
// A game scene's user interface on a 1280 x 720 screen: the game controller, the coin keeper
// under the HUD's coin label, the ads controller on a simulated network with short ads, and
// stand-ins for the heroine and the HUD (named as theirs) wired to the windows' links.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/ads/ads.h"
#include "engine/scene/object.h"
#include "engine/scene/singleton.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_controller.h"
#include "game/flow/game_controller.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_links.h"
#include "tests/support/test_world.h"

namespace test {

inline constexpr const char* kGoodKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

// The heroine as the windows see her.
struct Player : engine::Component, engine::Singleton<Player> {
  int level = 1;
  bool isAttackPressed = false;
  int stabs = 0, jumps = 0, respawns = 0;
  engine::Event<> OnDied;

  void on_create() override {
    if (!claim_instance(*this)) return;
    UILinks::PlayerLevel = [] { return Instance() ? Instance()->level : 1; };
    UILinks::SetAttackPressed = [](bool on) { Instance()->isAttackPressed = on; };
    UILinks::AttackSpellStab = [] { ++Instance()->stabs; };
    UILinks::AttackSpellJump = [] { ++Instance()->jumps; };
    UILinks::Respawn = [] { ++Instance()->respawns; };
    UILinks::AddDiedListener = [](std::function<void()> f) { Instance()->OnDied.add(nullptr, f); };
  }
};

// The HUD with its four button events.
struct HUD : engine::Component, engine::Singleton<HUD>, HUDButtonEvents {
  void on_create() override {
    if (claim_instance(*this)) UILinks::Hud = []() -> HUDButtonEvents* { return Instance(); };
  }
};

struct GameUiFixture : ::testing::Test {
  // Short ads, so that tests wait a few frames.
  static engine::ads::AdNetworkSettings ShortAds(engine::ads::Fill fill) {
    engine::ads::AdNetworkSettings s;
    s.fill = fill;
    s.load_seconds = 0.1f;
    s.rewarded_seconds = 1;
    s.interstitial_seconds = 1;
    s.skip_after_seconds = 0.4f;
    return s;
  }

  engine::ui::UiSystem ui;
  engine::ui::FixedFont font;
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  TestWorld tw;
  std::unique_ptr<engine::ads::AdNetwork> network;
  engine::Object& root = tw.world.create("Game");
  engine::Object& canvas = tw.world.create("Canvas", &root);
  GameController* game = nullptr;
  UIHelper* helper = nullptr;
  AdsController* ads = nullptr;
  Player* player = nullptr;
  HUD* hud = nullptr;
  engine::ui::Label* coinLabel = nullptr;
  int restarts = 0, menus = 0;

  explicit GameUiFixture(engine::ads::Fill fill = engine::ads::Fill::kAlways) {
    ::setenv("SR_ADS_APP_KEY", kGoodKey, 1);
    UILinks::Clear();
    tw.world.add_system(ui);
    ui.set_font(&font);
    ui.set_atlas(&atlas);
    network = std::make_unique<engine::ads::AdNetwork>(tw.world, ShortAds(fill));
    auto& screen = canvas.add<engine::ui::Widget>();
    screen.set_anchors(engine::ui::Anchors::stretch());
    screen.set_size({0, 0});
    engine::Object* at = &tw.world.create("Camera", &root);
    for (const char* name : {"HUD", "RightTop", "Coins", "LabelCoin"})
      at = &tw.world.create(name, at);
    coinLabel = &at->add<engine::ui::Label>();
    game = &tw.world.create("GameController").add<GameController>();
    player = &tw.world.create("Player").add<Player>();
    hud = &tw.world.create("HUD").add<HUD>();
    helper = &tw.world.create("UIHelper", &root).add<UIHelper>();
    ads = &tw.world.create("AdsController").add<AdsController>();
    UILinks::RestartMission = [this] { ++restarts; };
    UILinks::MoveToMenu = [this] { ++menus; };
  }
  ~GameUiFixture() override { UILinks::Clear(); }

  void frame(int count = 1) { tw.frames(count); }
  // [Units: s of real time]
  void seconds(double s) { frame(static_cast<int>(s / TestWorld::kFrame + 0.5)); }
  // Lets both kinds load.
  void LoadAds() { seconds(0.2); }
  // A rewarded video or interstitial runs out its countdown (and closes).
  void WatchToEnd() { seconds(1.1); }
  // The player closes the ad on screen now.
  void CloseEarly() {
    network->close();
    frame();
  }
  float TimeScale() const { return tw.world.time().time_scale; }
};

}  // namespace test

#pragma once
// The real menu scene on a store file, with the UI kit and injected input, so that what is
// saved can be read back from disk and a scene can be started again on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/platform/platform_system.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "engine/ui/platform_input.h"
#include "engine/ui/ui.h"
#include "game/flow/scene_index.h"
#include "tests/support/injected_input.h"

namespace test {

struct MenuScene : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("menu-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path file = dir / "prefs.sqlite";

  // Frame systems outlive the world that uses them.
  engine::PlatformSystem platform;
  InjectedInput hands{platform.input()};
  engine::ui::UiSystem ui;
  engine::ui::PlatformInputFeed feed{platform.input(), ui};
  engine::ui::FixedFont font;
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  std::unique_ptr<engine::PrefStore> prefs;
  std::unique_ptr<engine::World> world;

  ~MenuScene() override {
    Stop();
    std::filesystem::remove_all(dir);
  }

  // Stores `setup` in the file (nothing: a fresh store), then starts the menu and runs a few
  // frames, as a fresh start of the game does.
  void Start(const std::function<void(engine::PrefStore&)>& setup = {}) {
    if (setup) {
      engine::PrefStore seed(file);
      setup(seed);
      seed.save();
    }
    Restart();
  }
  // The game closed and started again on the same file.
  void Restart() {
    Stop();
    prefs = std::make_unique<engine::PrefStore>(file);
    world = std::make_unique<engine::World>(*prefs);
    world->add_system(platform);
    world->add_system(hands);
    world->add_system(feed);
    world->add_system(ui);
    ui.set_font(&font);
    ui.set_atlas(&atlas);
    content::register_all(*world);
    world->load_scene(SceneIndex::MENU);
    Frames(3);
  }
  void Stop() {
    if (!world) return;
    world.reset();
    prefs.reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(0.02);
  }
  // The player presses and lets go of `key` in one frame.
  void Tap(engine::Key key) {
    hands.Next([key](engine::Input& input) { input.press(key); });
    Frames(1);
    hands.Next([key](engine::Input& input) { input.release(key); });
    Frames(1);
  }
  template <class T>
  T& At(std::string_view path) {
    engine::Object* o = world->find("Canvas")->find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->get<T>();
  }
  void Click(std::string_view path) {
    At<engine::ui::Button>(path).click();
    Frames(15);
  }
  bool Open(std::string_view window) { return At<engine::ui::Window>(window).open(); }
  engine::PrefStore Reopened() const { return engine::PrefStore(file); }
};

}  // namespace test

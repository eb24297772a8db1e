#pragma once
// The real game scene for mission tests: the engine's systems and the UI kit, every template,
// the school with its walk mesh (cached between runs), the heroine, the HUD, the dialog panel,
// the windows and the controller, on an in-memory store the test fills before the scene loads.

#include <filesystem>
#include <functional>

#include "content/content.h"
#include "content/school/scene.h"
#include "engine/anim/animation_system.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui.h"
#include "game/flow/game_controller.h"
#include "game/flow/scene_index.h"
#include "tests/support/test_cache.h"
#include "tests/support/test_world.h"

namespace test {

struct GameScene {
  // Systems first: they must outlive the world.
  engine::PhysicsWorld physics;
  engine::NavigationSystem navigation;
  engine::AnimationSystem animation;
  engine::ui::UiSystem ui;
  TestWorld tw;
  engine::World& world = tw.world;

  explicit GameScene(const std::function<void(engine::PrefStore&)>& store = {}) {
    world.add_system(physics);
    world.add_system(navigation);
    world.add_system(animation);
    ui.set_screen_size({1280, 720});
    world.add_system(ui);
    if (store) store(tw.prefs);
    content::register_all(world);
    content::school::set_walk_mesh_cache(test::cache_folder("mission-tests"));
    world.load_scene(SceneIndex::GAME);
  }

  GameController& controller() const { return *GameController::Instance(); }
  void Frames(int count) { tw.frames(count); }
  void Seconds(double seconds) { tw.frames(static_cast<int>(seconds / TestWorld::kFrame + 0.5)); }
};

}  // namespace test

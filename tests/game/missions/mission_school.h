#pragma once
// The school for mission tests: physics, navigation with the school's walk mesh (every gate
// closed), animation, the whole cast, a game controller whose counters the test sets, and a
// mission bound to the world. One frame has run, so every door has started.

#include <filesystem>
#include <string>
#include <vector>

#include "content/cast/cast.h"
#include "content/school/scene.h"
#include "engine/anim/animation_system.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/flow/game_controller.h"
#include "game/missions/base_mission.h"
#include "tests/support/test_cache.h"
#include "tests/support/test_world.h"

namespace test {

// A mission with nothing of its own to run.
class BareMission final : public BaseMission {
 public:
  engine::Routine StartMission() override { co_return; }
};

struct MissionSchool {
  // Systems first: they must outlive the world.
  engine::PhysicsWorld physics;
  engine::NavigationSystem navigation;
  engine::AnimationSystem animation;
  TestWorld tw;
  engine::World& world = tw.world;
  GameController* controller = nullptr;
  BareMission mission;
  // Every humanoid template path built, in order.
  std::vector<std::string> built;

  MissionSchool() {
    world.add_system(physics);
    world.add_system(navigation);
    world.add_system(animation);
    content::cast::register_cast(world);
    RecordBuilds();
    content::school::build_school(world);
    navigation.set_walk_mesh(content::school::load_walk_mesh(
        test::cache_folder("mission-tests")));
    engine::Object& hub = world.create("GameController");
    controller = &hub.add<GameController>();
    controller->isMenu = true;  // no mission of its own
    mission.Bind(world);
    tw.frames(1);
  }

  void Level(int level, int pass) {
    controller->counterLevel = level;
    controller->counterHardcore = pass;
  }
  void Seconds(double seconds) { tw.frames(static_cast<int>(seconds / TestWorld::kFrame + 0.5)); }

 private:
  // Wraps every humanoid template so that the test sees which one a mission built.
  void RecordBuilds() {
    original = world.templates();
    for (const std::string& path : content::cast::humanoid_paths()) {
      world.templates().add(
          path, [this, path](engine::World& w, engine::Object* parent) -> engine::Object& {
            built.push_back(path);
            return original.build(w, path, parent);
          });
    }
  }
  engine::Templates original;
};

}  // namespace test

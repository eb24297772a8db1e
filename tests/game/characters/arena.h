#pragma once
// An arena for humanoid tests: a world with physics, navigation and animation, small character
// templates of both rig families, and a stand-in heroine.
//
// Templates: "Test/Mutant" and "Test/Student" (rig, animator with the humanoid controller,
// HumanoidSettings with the hit effect "Spark"), "Hit/Spark", "Props/boxing", "Props/weird",
// "Props/dagger".

#include <string>
#include <string_view>

#include "engine/anim/animation_system.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "game/characters/humanoids.h"
#include "tests/support/test_world.h"

namespace test {

// The heroine as the fighters see her: a humanoid on the layer "Player" that dies at 0 health
// and can be brought back.
class StandInHeroine final : public AbstractHumanoid {
 public:
  void ApplayDamage(float d) override {
    health -= d;
    if (health <= 0) OnDied.raise(this);
  }
  void Respawn() { health = maxHealth; }
};

// Where the arena stands: the test hall (a flat 40 x 40 m floor around the origin) or the
// school with every door open.
enum class Floor { kHall, kSchool };

struct Arena {
  // Systems first: they must outlive the world.
  engine::PhysicsWorld physics;
  engine::NavigationSystem navigation;
  engine::AnimationSystem animation;
  TestWorld tw;
  engine::World& world = tw.world;

  explicit Arena(Floor floor = Floor::kHall);

  // What the mission base does: the template, the role, strength, layers, pose.
  template <class Role>
  Role& Create(std::string_view path, engine::Vec3 position, float yaw, engine::LayerMask enemies,
               std::string_view selfLayer, bool destroy = true) {
    engine::Object& body = world.instantiate(path);
    body.set_name(std::to_string(++created));
    auto& humanoid = body.add<Role>();
    Strengthen(humanoid, enemies, selfLayer, destroy, position, yaw);
    return humanoid;
  }
  FighterHumanoid& Enemy(engine::Vec3 position, float yaw = 0);
  FighterHumanoid& AllyFighter(engine::Vec3 position, float yaw = 0);
  StandInHeroine& Heroine(engine::Vec3 position);
  // An empty object to run to.
  engine::Object& Point(engine::Vec3 position);

  // Frames of 0.02 s.
  void Frames(int count) { tw.frames(count); }
  void Seconds(double seconds) { tw.frames(static_cast<int>(seconds / TestWorld::kFrame + 0.5)); }

 private:
  int created = 0;
  void Strengthen(BaseHumanoid& humanoid, engine::LayerMask enemies, std::string_view selfLayer,
                  bool destroy, engine::Vec3 position, float yaw);
};

inline const engine::LayerMask kEnemyFoes = engine::LayerMask::of({"Player", "Ally"});
inline const engine::LayerMask kAllyFoes = engine::LayerMask::of({"Enemy"});

// Health 8 and damage 0.7, as the first mission makes them.
inline constexpr float kHealth = 8;
inline constexpr float kDamage = 0.7f;

}  // namespace test

#include "tests/game/characters/arena.h"

#include <filesystem>

#include "content/animation/humanoid_controller.h"
#include "content/animation/rigs.h"
#include "content/school/walk_input.h"
#include "tests/engine/nav/two_rooms.h"
#include "tests/support/test_cache.h"

namespace test {
namespace {

// The slab is 0.2 thick with its top at y = 0, so characters placed at height 0 stand on the
// floor.
engine::WalkMeshInput Hall() {
  engine::WalkMeshInput input;
  add_box(input.geometry, {-20, -0.2f, -20}, {20, 0, 20}, true);
  return input;
}

// Leaves the role out: a humanoid throws on creation when its object lacks the settings or the
// animator, so both must be in place before Create() adds it.
engine::Object& Character(engine::World& world, engine::Object* parent, content::RigFamily family) {
  engine::Object& character = world.create("Character", parent);
  content::build_rig(world, character, family);
  character.add<engine::Animator>().set_controller(content::humanoid_controller());
  auto& settings = character.add<HumanoidSettings>();
  settings.resourceHitName = "Spark";
  // The path is relative to the root bone, not to the character: for the mutant it leads to
  // Model/root/pelvis/spine_01.
  settings.pathHit = family == content::RigFamily::kMutant ? "pelvis/spine_01" : "RootPart1_M";
  return character;
}

void AddTemplates(engine::Templates& templates) {
  templates.add("Test/Mutant", [](engine::World& w, engine::Object* parent) -> engine::Object& {
    return Character(w, parent, content::RigFamily::kMutant);
  });
  templates.add("Test/Student", [](engine::World& w, engine::Object* parent) -> engine::Object& {
    return Character(w, parent, content::RigFamily::kStudent);
  });
  for (const char* path : {"Hit/Spark", "Props/boxing", "Props/weird", "Props/dagger"}) {
    // Capturing the bare pointer is fine after the loop ends because it points to a string
    // literal. The object is named after the part behind the slash, so "Props/boxing" creates
    // "boxing".
    templates.add(path, [path](engine::World& w, engine::Object* parent) -> engine::Object& {
      return w.create(std::string(path).substr(std::string(path).find('/') + 1), parent);
    });
  }
}

engine::WalkMeshInput School() {
  const content::school::WalkInput school = content::school::walk_input();
  engine::WalkMeshInput input;
  engine::WalkGeometry& g = input.geometry;
  g.vertices = school.vertices;
  // These assignments replace the whole arrays, so they come before the obstacle boxes are
  // appended; the other way round the boxes would be lost.
  g.indices.assign(school.walkable.begin(), school.walkable.end());
  // One flag per triangle, hence a third of the index count.
  g.walkable.assign(school.walkable.size() / 3, 1);
  for (const auto& box : school.obstacles) add_box(g, box.min, box.max, false);
  for (const auto& gate : school.gates)
    input.gates.push_back({std::string(gate.door), gate.box.min, gate.box.max, true});
  return input;
}

}  // namespace

Arena::Arena(Floor floor) {
  world.add_system(physics);
  const bool hall = floor == Floor::kHall;
  // The baked mesh is cached under a separate name for each floor, so the hall and the school do
  // not pick up each other's.
  navigation.set_walk_mesh(engine::WalkMesh::load_or_bake(
      hall ? Hall() : School(), test::cache_folder("humanoid-tests"),
      hall ? "hall" : "school"));
  world.add_system(navigation);
  world.add_system(animation);
  AddTemplates(world.templates());
}

// Needs a humanoid whose role has already created its death state, because die is dereferenced
// here. Health and maximum are set together so that the fighter starts at full strength. The yaw
// is in degrees.
void Arena::Strengthen(BaseHumanoid& humanoid, engine::LayerMask enemies,
                       std::string_view selfLayer, bool destroy, engine::Vec3 position, float yaw) {
  humanoid.enemyLayer = enemies;
  humanoid.health = humanoid.maxHealth = kHealth;
  humanoid.damage = kDamage;
  humanoid.object().set_layer(engine::layer_index(selfLayer));
  humanoid.die->destroy = destroy;
  humanoid.transform().set_pose(position, engine::from_euler({0, yaw, 0}));
}

FighterHumanoid& Arena::Enemy(engine::Vec3 position, float yaw) {
  return Create<FighterHumanoid>("Test/Mutant", position, yaw, kEnemyFoes, "Enemy");
}

FighterHumanoid& Arena::AllyFighter(engine::Vec3 position, float yaw) {
  return Create<FighterHumanoid>("Test/Student", position, yaw, kAllyFoes, "Ally");
}

StandInHeroine& Arena::Heroine(engine::Vec3 position) {
  engine::Object& body = world.create("Player");
  body.set_layer(engine::kLayerPlayer);
  body.transform().set_position(position);
  body.add<engine::Body>(engine::BodyKind::kKinematic).set_gravity(false);
  body.add<engine::CapsuleCollider>(0.3f, 1.6f, engine::Vec3(0, 0.8f, 0));
  auto& heroine = body.add<StandInHeroine>();
  heroine.health = heroine.maxHealth = 100;
  return heroine;
}

engine::Object& Arena::Point(engine::Vec3 position) {
  engine::Object& point = world.create("Point");
  point.transform().set_position(position);
  return point;
}

}  // namespace test

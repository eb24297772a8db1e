#pragma once
// A world with a physics world, stepped one physics step per frame, and small builders.

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "tests/support/test_world.h"

namespace test {

struct PhysicsFixture {
  engine::PhysicsWorld physics;  // declared first: outlives the world
  TestWorld t;
  engine::World& world = t.world;

  PhysicsFixture() { world.add_system(physics); }
  ~PhysicsFixture() { world.remove_system(physics); }

  void frames(int count) { t.frames(count); }

  engine::Object& object(const std::string& name, engine::Vec3 position, int layer = 0) {
    engine::Object& o = world.create(name);
    o.transform().set_position(position);
    o.set_layer(layer);
    return o;
  }
  // A solid static box, as a wall or a floor.
  engine::Object& box(const std::string& name, engine::Vec3 position, engine::Vec3 size,
                      int layer = engine::kLayerWalls) {
    engine::Object& o = object(name, position, layer);
    o.add<engine::BoxCollider>(size);
    return o;
  }
};

// Writes what its object's triggers report: "enter other" / "exit other", by object name.
struct TriggerLog final : engine::Component, engine::TriggerListener {
  std::vector<std::string>* lines;
  explicit TriggerLog(std::vector<std::string>& l) : lines(&l) {}
  void on_trigger_enter(engine::Collider& other) override {
    lines->push_back(object().name() + " enter " + other.object().name());
  }
  void on_trigger_exit(engine::Collider& other) override {
    lines->push_back(object().name() + " exit " + other.object().name());
  }
};

}  // namespace test

// One physics step of a fight: 60 bodies (59 kinematic humanoids moved by their transforms, as
// navigation agents move them, and the heroine as a walking dynamic body) and 40 triggers (the
// fighters' detection boxes, the heroine's damage sphere and a point marker) over level geometry.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"

namespace {

using engine::Object;
using engine::Vec3;

// Builds a flat square centred on the origin, with two triangles to a cell. 40 cells a side give
// 41 x 41 = 1,681 vertices and 3,200 triangles.
std::shared_ptr<engine::TriangleMesh> floor_grid(float side, int cells) {
  auto mesh = std::make_shared<engine::TriangleMesh>();
  const float cell = side / cells;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      mesh->vertices.push_back(Vec3(x * cell - side / 2, 0, z * cell - side / 2));
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Vertices lie in rows of cells + 1. With 40 cells, the cell at x 2, z 1 has a = 43, b = 44,
      // c = 84 and d = 85. The winding a, c, b and b, c, d makes both triangles face up.
      const std::uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
    }
  }
  return mesh;
}

// Builds the cast once; then place sets where everyone goes and step advances the simulation, in
// that order for each step. physics and prefs are declared before world so that they outlive it on
// destruction.
struct Fight {
  engine::PhysicsWorld physics;
  engine::PrefStore prefs;
  engine::World world{prefs};
  std::vector<Object*> humanoids;
  Object* heroine = nullptr;
  float time = 0;

  // `side`: the square the cast stands on, in metres.
  explicit Fight(float side) {
    world.add_system(physics);
    // The floor reaches 5 m past each wall. As the cell count is fixed, cells are 1 m wide for a
    // side of 30 and half a metre for a side of 10.
    world.create("floor").add<engine::MeshCollider>(floor_grid(side + 10, 40));
    for (int i = 0; i < 4; ++i) {
      Object& wall = world.create("wall");
      wall.set_layer(engine::kLayerWalls);
      // Walls 0 and 1 stand at minus and plus half the side along x, walls 2 and 3 likewise along
      // z; at 3 m high, their centres are at 1.5.
      wall.transform().set_position(Vec3(i < 2 ? (i ? 1 : -1) * side / 2 : 0, 1.5f,
                                         i >= 2 ? (i == 3 ? 1 : -1) * side / 2 : 0));
      wall.add<engine::BoxCollider>(i < 2 ? Vec3(0.2f, 3, side) : Vec3(side, 3, 0.2f));
    }
    for (int i = 0; i < 59; ++i) {
      Object& h = world.create("humanoid");
      // Every third humanoid is an ally: 20 of the 59, against 39 enemies.
      h.set_layer(i % 3 ? engine::kLayerEnemy : engine::kLayerAlly);
      h.add<engine::Body>(engine::BodyKind::kKinematic).set_gravity(false);
      h.add<engine::CapsuleCollider>(0.35f, 1.5f, Vec3(0, 1, 0));
      // 38 detectors, the damage area and the point marker make up the 40 triggers.
      if (i < 38) {
        Object& detector = world.create("Enemy Player Detect", &h);
        detector.add<engine::BoxCollider>(Vec3(6, 1, 6), Vec3(0, 1, 0)).set_trigger(true);
      }
      humanoids.push_back(&h);
    }
    heroine = &world.create("heroine");
    heroine->set_layer(engine::kLayerPlayer);
    heroine->add<engine::Body>().set_walking(0.45f);
    heroine->add<engine::CapsuleCollider>(0.3f, 1.6f, Vec3(0, 0.8f, 0));
    Object& area = world.create("damage area", heroine);
    area.transform().set_local_position(Vec3(0, 1, 0.6f));
    area.add<engine::SphereCollider>(1.0f).set_trigger(true);
    Object& marker = world.create("Point");
    marker.set_layer(engine::kLayerTrigger);
    marker.transform().set_position(Vec3(3, 0, 3));
    marker.add<engine::SphereCollider>(2.142f).set_trigger(true);
    // One step before timing, so that the first contacts are found outside the measured loop.
    place(side);
    step();
  }

  // Every humanoid walks its own circle; the heroine runs round the middle.
  void place(float side) {
    for (std::size_t i = 0; i < humanoids.size(); ++i) {
      const float row = static_cast<float>(i / 8), col = static_cast<float>(i % 8);
      const float phase = time * 3 + i;
      // Homes form a grid of eight to a row, kept 1.5 m from the walls so that circles of 1 m
      // radius fit inside. With a side of 30, humanoid 9 is in row 1, column 1, at x and z of
      // about -9.64.
      const Vec3 home((col / 7 - 0.5f) * (side - 3), 0, (row / 7 - 0.5f) * (side - 3));
      humanoids[i]->transform().set_position(home + Vec3(std::cos(phase), 0, std::sin(phase)));
    }
    engine::Body& body = *heroine->get<engine::Body>();
    body.move_rotation(engine::look_along(Vec3(std::cos(time), 0, std::sin(time))));
    Vec3 v = heroine->transform().forward() * 7.0f;
    // Keeps the vertical speed the simulation gave her; only the horizontal part is set, to 7 m/s.
    v.y = body.velocity().y;
    body.set_velocity(v);
  }

  void step() {
    physics.simulate(engine::Time::kFixedDelta);
    physics.report_contacts();
    // Time moves by the same fixed delta as the simulation, so the paths depend on the number of
    // steps and not on the machine's speed.
    time += engine::Time::kFixedDelta;
  }
};

void run(benchmark::State& state, float side) {
  Fight fight(side);
  for (auto _ : state) {
    // Placing is timed along with the step, so moving 59 transforms is part of the result.
    fight.place(side);
    fight.step();
  }
  // The scene holds 105: the floor, 4 walls, 60 capsules and 40 triggers.
  state.counters["colliders"] = fight.physics.collider_count();
}

// In a side of 30 m the homes are about 3.9 m apart along a row.
void BM_PhysicsStep60Bodies40TriggersInAHall(benchmark::State& state) {
  run(state, 30);
}
BENCHMARK(BM_PhysicsStep60Bodies40TriggersInAHall)->Unit(benchmark::kMicrosecond);

// The same cast in a side of 10 m has homes only 1 m apart, so the 6 m detection boxes overlap
// many more bodies.
void BM_PhysicsStep60Bodies40TriggersCrowdedInARoom(benchmark::State& state) {
  run(state, 10);
}
BENCHMARK(BM_PhysicsStep60Bodies40TriggersCrowdedInARoom)->Unit(benchmark::kMicrosecond);

}  // namespace

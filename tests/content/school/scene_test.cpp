/*
 * Checks the school's walk mesh and its built scene against the tables in the school data. The
 * first group of tests shares one mesh, baked before the first of them and dropped after the last,
 * so a test that opens a gate has to shut it again. The second group builds a new school in a
 * world of its own for each test, then looks its objects up by name and compares their places,
 * layers, colliders and materials with what the data asks for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "content/school/scene.h"
#include "content/school/school.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "tests/content/school/story_positions.h"
#include "tests/support/test_world.h"

namespace {

using namespace content::school;

// One bake for the whole suite, into a folder of this run's own.
struct SchoolWalkMesh : ::testing::Test {
  static std::filesystem::path folder;
  static std::unique_ptr<engine::WalkMesh> baked;

  static void SetUpTestSuite() {
    folder = std::filesystem::temp_directory_path() / ("sr-school-walk-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id could hold a cache, and the load below
    // would then not count as a bake.
    std::filesystem::remove_all(folder);
    baked = load_walk_mesh(folder);
  }
  static void TearDownTestSuite() {
    baked.reset();
    std::filesystem::remove_all(folder);
  }
};
std::filesystem::path SchoolWalkMesh::folder;
std::unique_ptr<engine::WalkMesh> SchoolWalkMesh::baked;

TEST_F(SchoolWalkMesh, IsBakedOnceAndThenLoadedFromTheCache) {
  EXPECT_EQ(baked->origin(), engine::WalkMesh::Origin::kBaked);
  // The suite's own load has filled the folder by now, so this second call has to find the cache
  // there.
  const auto loaded = load_walk_mesh(folder);
  EXPECT_EQ(loaded->origin(), engine::WalkMesh::Origin::kLoadedFromCache);
  EXPECT_EQ(loaded->polygon_count(), baked->polygon_count());
}

TEST_F(SchoolWalkMesh, EveryMissionPositionLiesOnIt) {
  for (const auto& p : school_test::kStoryPositions) {
    const auto on = baked->nearest_point(p.at, {0.5f, 1.0f, 0.5f});
    ASSERT_TRUE(on) << p.who;
    // This is a round limit, tighter than one per axis: a point 0.4 m off along both x and z is
    // 0.57 m away and fails.
    EXPECT_LE(glm::distance(glm::vec2(on->x, on->z), glm::vec2(p.at.x, p.at.z)), 0.5f) << p.who;
    EXPECT_LE(std::abs(on->y - p.at.y), 1.0f) << p.who;
  }
}

TEST_F(SchoolWalkMesh, AClosedDoorCutsItsRoomOff) {
  const glm::vec3 yard_spot{1, 0, -1};
  for (const Door& d : doors()) {
    if (d.name == "DoorKitchenInside" || d.name == "DoorAnchor") continue;  // inner doors
    // The minus sign picks the side away from the door's front.
    const glm::vec3 inside = beside(d.opening, -front_side(d), 1.2f);
    EXPECT_FALSE(baked->reachable(yard_spot, inside)) << d.name << " closed";
    baked->set_gate_open(d.name, true);
    EXPECT_TRUE(baked->reachable(yard_spot, inside)) << d.name << " open";
    // The mesh is shared, and a gate left open could let a later door's room be reached by another
    // way while that door is shut.
    baked->set_gate_open(d.name, false);
  }
}

// Counts the object itself and everything below it, so a duplicate shows up that a lookup by name,
// which gives one object, would hide.
int count_named(const engine::Object& o, std::string_view name) {
  int n = o.name() == name ? 1 : 0;
  for (const auto& child : o.children()) n += count_named(*child, name);
  return n;
}

struct BuiltSchool : ::testing::Test {
  test::TestWorld t;
  // Built from t.world, so it has to stay declared after t.
  engine::Object& root = build_school(t.world);
};

TEST_F(BuiltSchool, HoldsEveryNamedObjectOnceWhereTheDataPutsIt) {
  for (const Named& n : named_objects()) {
    EXPECT_EQ(count_named(root, n.name), 1) << n.name;
    engine::Object* found = t.world.find(n.name);
    ASSERT_NE(found, nullptr) << n.name;
    // A PropChild is checked for its name and count but not for its position.
    if (n.kind != NamedKind::PropChild) {
      EXPECT_LT(glm::distance(found->transform().position(), n.position), 1e-3f) << n.name;
    }
  }
}

TEST_F(BuiltSchool, DoorsAreSolidLeavesOnTheWallsLayer) {
  for (const Door& d : doors()) {
    engine::Object& door = *t.world.find(d.name);
    EXPECT_EQ(door.layer(), engine::kLayerWalls) << d.name;
    ASSERT_NE(door.get<engine::BoxCollider>(), nullptr) << d.name;
    EXPECT_FALSE(door.get<engine::BoxCollider>()->trigger());
  }
}

TEST_F(BuiltSchool, TheReactorsGlowInTheMaterialTheMissionsChange) {
  // In the colour it returns, x is red and y is green.
  auto emission = [](engine::Object* o) { return o->get<engine::MeshRenderer>()->material->get_color("_EmissionColor"); };
  EXPECT_GT(emission(t.world.find("M9Bio")).y, 0.5f);
  EXPECT_GT(emission(t.world.find("M11Bio1")->find("Material 1")).x, 0.5f);
}

TEST_F(BuiltSchool, TheLevelCollidesOnTheGroundAndWallsLayers) {
  // Each string serves twice, as the name of the holder object and as the name of its layer.
  for (const char* layer : {"Ground", "Walls"}) {
    engine::Object* holder = root.find(layer);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->layer(), engine::layer_index(layer));
    ASSERT_NE(holder->get<engine::MeshCollider>(), nullptr);
    EXPECT_GT(holder->get<engine::MeshCollider>()->mesh().indices.size(), 0u);
  }
}

TEST_F(BuiltSchool, EveryStaticPieceIsMarkedStatic) {
  std::vector<engine::MeshRenderer*> renderers;
  root.find("Ground Floor")->get_all_in_children(renderers);
  // Without this an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(renderers.empty());
  for (const engine::MeshRenderer* r : renderers) EXPECT_TRUE(r->is_static);
}

}  // namespace

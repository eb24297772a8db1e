/*
 * Checks the scene tree through a small test world: when destroyed objects and components stop
 * counting and when they are freed, how names and paths are looked up, how transforms pass from
 * parent to child, and how templates build trees. Each test makes its own world and runs frames
 * only where work done at the end of a frame matters.
 */
#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "tests/support/test_world.h"

namespace {

struct Marker : engine::Component {};

// Allows 1e-4 per component, since turning a vector by 90 degrees in floats need not land exactly
// on whole numbers.
void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Destroy, CountsAtOnceAndFreesAtTheEndOfTheFrame) {
  test::TestWorld t;
  engine::Object& parent = t.world.create("parent");
  engine::Object& child = t.world.create("child", &parent);
  Marker& marker = child.add<Marker>();
  engine::Weak<engine::Object> weak_child(child);
  engine::Weak<Marker> weak_marker(marker);

  // The weak references and the lookup by name must fail before any frame has run, though the root
  // list keeps its entry.
  parent.destroy();
  EXPECT_FALSE(weak_child);
  EXPECT_FALSE(weak_marker);
  EXPECT_EQ(t.world.find("child"), nullptr);
  EXPECT_EQ(t.world.roots().size(), 1u);  // still there until the frame ends
  t.frames(1);
  EXPECT_TRUE(t.world.roots().empty());
  EXPECT_EQ(weak_child.get(), nullptr);
}

TEST(Destroy, ADescendantThatOutlivesItsParentMovesToTheRootsWhereItStood) {
  test::TestWorld t;
  engine::Object& body = t.world.create("body");
  body.transform().set_position({3, 0, 0});
  engine::Object& anchor = t.world.create("anchor", &body);
  anchor.transform().set_position({3, 2, 0});
  engine::Object& camera = t.world.create("camera");
  camera.transform().set_position({3, 2, -1});
  // Passing true keeps the world pose, so below the anchor at (3, 2, 0) the camera's local
  // position becomes (0, 0, -1). Moving to the roots must turn that back into (3, 2, -1), not
  // leave the local numbers as they are.
  camera.set_parent(&anchor, true);
  camera.set_outlives_parent(true);
  engine::Object& lens = t.world.create("lens", &camera);

  body.destroy();
  t.frames(1);
  EXPECT_TRUE(camera.alive());
  EXPECT_TRUE(lens.alive());
  EXPECT_EQ(camera.parent(), nullptr);
  ExpectNear(camera.transform().position(), {3, 2, -1});
  EXPECT_EQ(t.world.find("anchor"), nullptr);
  camera.destroy();  // itself it goes as any object does
  EXPECT_FALSE(lens.alive());
}

TEST(Destroy, RemovingOneComponentKeepsTheObject) {
  test::TestWorld t;
  engine::Object& object = t.world.create("a");
  Marker& marker = object.add<Marker>();
  marker.remove();
  EXPECT_EQ(object.get<Marker>(), nullptr);
  t.frames(1);
  EXPECT_TRUE(object.alive());
  EXPECT_TRUE(object.components().empty());
}

TEST(Find, ByNameOverTheSceneAndBySlashPathBelowAnObject) {
  test::TestWorld t;
  engine::Object& hero = t.world.create("Hero");
  engine::Object& model = t.world.create("Model", &hero);
  engine::Object& root = t.world.create("Root_M", &model);
  engine::Object& spine = t.world.create("Spine1_M", &root);
  EXPECT_EQ(t.world.find("Spine1_M"), &spine);
  EXPECT_EQ(hero.find("Model/Root_M/Spine1_M"), &spine);
  EXPECT_EQ(hero.find("Model/Nope"), nullptr);
  EXPECT_EQ(spine.path(), "Hero/Model/Root_M/Spine1_M");
}

TEST(Transform, ParentsCarryTheirChildrenAndReparentingKeepsTheChosenPose) {
  test::TestWorld t;
  engine::Object& parent = t.world.create("parent");
  parent.transform().set_position({1, 0, 0});
  parent.transform().set_euler_angles({0, 90, 0});
  engine::Object& child = t.world.create("child", &parent);
  // The parent's turn about y carries (0, 0, 2) to (2, 0, 0), and its own position adds (1, 0, 0).
  child.transform().set_local_position({0, 0, 2});
  ExpectNear(child.transform().position(), {3, 0, 0});      // +z of the parent is world +x
  ExpectNear(child.transform().forward(), {1, 0, 0});

  engine::Object& other = t.world.create("other");
  other.transform().set_position({0, 5, 0});
  // Keeping the world pose under a parent at (0, 5, 0) makes the local position (3, -5, 0). The
  // later call with false keeps those local numbers instead and lets the world pose change.
  child.set_parent(&other, true);
  ExpectNear(child.transform().position(), {3, 0, 0});
  child.set_parent(&parent, false);
  ExpectNear(child.transform().local_position(), {3, -5, 0});
}

TEST(Templates, BuildTheirTreeAndAnUnknownPathIsADataError) {
  test::TestWorld t;
  t.world.templates().add("Props/Chair", [](engine::World& w, engine::Object* parent) -> engine::Object& {
    engine::Object& chair = w.create("Chair", parent);
    w.create("Seat", &chair);
    return chair;
  });
  engine::Object& chair = t.world.instantiate("Props/Chair");
  EXPECT_NE(chair.find("Seat"), nullptr);
  EXPECT_THROW(t.world.instantiate("Props/Sofa"), engine::DataError);
}

}  // namespace

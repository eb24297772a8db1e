/*
 * Checks that a trigger reports a visitor exactly when their shapes meet, with poses about 0.01 to
 * either side of contact. The helper reported builds a new world for one case, steps it once and
 * tells whether the zone's log got a line. The case table feeds it pairs of shapes, and its
 * distances follow from the sizes in add_shape, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Body;
using engine::BodyKind;
using engine::Object;
using engine::Vec3;

enum class Shape { kBox, kSphere, kCapsule };

// From its centre the box reaches 1 along x and z and 0.5 along y, the sphere 0.5, and the capsule
// 0.25 sideways and 0.5 + 0.25 = 0.75 along its axis. Two shapes side by side on an axis touch
// when their centres are as far apart as the two reaches added.
void add_shape(Object& o, Shape shape) {
  switch (shape) {
    case Shape::kBox:
      o.add<engine::BoxCollider>(Vec3(2, 1, 2));  // half extents 1, 0.5, 1
      break;
    case Shape::kSphere:
      o.add<engine::SphereCollider>(0.5f);
      break;
    case Shape::kCapsule:
      o.add<engine::CapsuleCollider>(0.25f, 1.5f);  // segment from -0.5 to 0.5
      break;
  }
}

// Whether a trigger at the origin reports a kinematic visitor at `at`, turned by `euler`.
bool reported(Shape trigger, Shape visitor, Vec3 at, Vec3 euler = Vec3(0)) {
  test::PhysicsFixture f;
  std::vector<std::string> log;
  Object& zone = f.object("zone", Vec3(0));
  add_shape(zone, trigger);
  // Looked up by the base type, so one line serves whichever shape was added.
  zone.get<engine::Collider>()->set_trigger(true);
  zone.add<test::TriggerLog>(log);
  Object& v = f.object("visitor", at);
  v.transform().set_euler_angles(euler);
  // The zone has no body, so the visitor needs a moving one for the pair to be reported at all.
  v.add<Body>(BodyKind::kKinematic);
  add_shape(v, visitor);
  f.frames(1);
  return !log.empty();
}

TEST(TriggerOverlap, IsExactAtTheEdgeForEveryPairOfShapes) {
  struct Case {
    const char* what;
    Shape trigger, visitor;
    Vec3 at, euler;
    bool inside;
  };
  // Box and upright capsule touch at 1 + 0.25 = 1.25 sideways and at 0.5 + 0.75 = 1.25 above. Off
  // a corner the gap is diagonal: 0.17 * sqrt(2) = 0.240 is within the radius of 0.25, while 0.19
  // * sqrt(2) = 0.269 is not, though a test of bounding boxes would still accept it. Lying down,
  // the capsule touches at 0.5 + 0.25 = 0.75.
  const Case cases[] = {
      {"box, capsule beside it, just touching",
       Shape::kBox,
       Shape::kCapsule,
       {1.24f, 0, 0},
       {},
       true},
      {"box, capsule beside it, just apart",
       Shape::kBox,
       Shape::kCapsule,
       {1.26f, 0, 0},
       {},
       false},
      {"box, capsule above it", Shape::kBox, Shape::kCapsule, {0, 1.24f, 0}, {}, true},
      {"box, capsule above it, apart", Shape::kBox, Shape::kCapsule, {0, 1.26f, 0}, {}, false},
      {"box, capsule off a corner", Shape::kBox, Shape::kCapsule, {1.17f, 0, 1.17f}, {}, true},
      {"box, capsule off a corner, apart",
       Shape::kBox,
       Shape::kCapsule,
       {1.19f, 0, 1.19f},
       {},
       false},
      {"box, capsule lying on it", Shape::kBox, Shape::kCapsule, {0, 0.74f, 0}, {0, 0, 90}, true},
      {"box, capsule lying over it",
       Shape::kBox,
       Shape::kCapsule,
       {0, 0.76f, 0},
       {0, 0, 90},
       false},
      {"box, sphere", Shape::kBox, Shape::kSphere, {1.49f, 0, 0}, {}, true},
      {"box, sphere apart", Shape::kBox, Shape::kSphere, {1.51f, 0, 0}, {}, false},
      {"box, box", Shape::kBox, Shape::kBox, {1.99f, 0, 0}, {}, true},
      {"box, box apart", Shape::kBox, Shape::kBox, {2.01f, 0, 0}, {}, false},
      {"sphere, capsule at its end", Shape::kSphere, Shape::kCapsule, {0, 1.24f, 0}, {}, true},
      {"sphere, capsule apart", Shape::kSphere, Shape::kCapsule, {0, 1.26f, 0}, {}, false},
      {"sphere, capsule at its side", Shape::kSphere, Shape::kCapsule, {0.74f, 0.3f, 0}, {}, true},
      {"sphere, sphere", Shape::kSphere, Shape::kSphere, {0.99f, 0, 0}, {}, true},
      {"sphere, sphere apart", Shape::kSphere, Shape::kSphere, {1.01f, 0, 0}, {}, false},
      {"capsule, capsule", Shape::kCapsule, Shape::kCapsule, {0.49f, 0, 0}, {}, true},
      {"capsule, capsule apart", Shape::kCapsule, Shape::kCapsule, {0.51f, 0, 0}, {}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reported(c.trigger, c.visitor, c.at, c.euler), c.inside) << c.what;
}

TEST(TriggerOverlap, ATurnedBoxIsTestedInItsOwnFrame) {
  // Turned 45 degrees about y, the box's corner reaches sqrt(2) along x.
  test::PhysicsFixture f;
  std::vector<std::string> log;
  Object& zone = f.object("zone", Vec3(0));
  zone.transform().set_euler_angles(Vec3(0, 45, 0));
  zone.add<engine::BoxCollider>(Vec3(2, 1, 2)).set_trigger(true);
  zone.add<test::TriggerLog>(log);
  // The sphere reaches in to x = 1.55 - 0.2 = 1.35. That is clear of an unturned box, which ends
  // at 1, but inside the turned corner at about 1.414.
  Object& v = f.object("visitor", Vec3(1.55f, 0, 0));
  v.add<Body>(BodyKind::kKinematic);
  v.add<engine::SphereCollider>(0.2f);
  f.frames(1);
  EXPECT_FALSE(log.empty());
}

}  // namespace

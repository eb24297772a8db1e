/*
 * Runs small scenes for a number of frames and checks how bodies move: falling, coasting,
 * teleporting, pushing, turning and switching kind. The BodyTest fixture lays a ground slab under
 * its scene, and its ball builder adds a body and then a sphere. A test builds objects, steps them
 * with frames and only then reads transforms, velocities, a cast or the trigger log. The tests
 * that loop over cases make a new PhysicsFixture per case, so no body or velocity carries over
 * into the next one.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Body;
using engine::BodyKind;
using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Object;
using engine::SphereCollider;
using engine::Vec3;

struct BodyTest : ::testing::Test, test::PhysicsFixture {
  // The slab is 1 thick and centred at y = -0.5, so its top lies at y = 0 and a ball of radius 0.5
  // rests with its centre at 0.5.
  BodyTest() { box("floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40), engine::kLayerGround); }

  Object& ball(Vec3 position, BodyKind kind = BodyKind::kDynamic) {
    Object& o = object("ball", position, engine::kLayerObjects);
    o.add<Body>(kind);
    o.add<SphereCollider>(0.5f);
    return o;
  }
};

TEST_F(BodyTest, ADynamicBodyFallsAndComesToRestOnTheGround) {
  Object& b = ball(Vec3(0, 3, 0));
  frames(5);
  EXPECT_LT(b.transform().position().y, 3.0f) << "it falls";
  frames(100);
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(glm::length(b.get<Body>()->velocity()), 0.0f, 0.05f);
}

TEST_F(BodyTest, WithoutGravityAVelocityCarriesItStraight) {
  Object& b = ball(Vec3(0, 2, 0));
  Body& body = *b.get<Body>();
  body.set_gravity(false);
  body.set_velocity(Vec3(1, 0, 0));
  frames(50);  // one second
  EXPECT_NEAR(b.transform().position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(b.transform().position().y, 2.0f, 1e-4f);
}

TEST_F(BodyTest, SettingTheTransformTeleportsADynamicBody) {
  Object& b = ball(Vec3(0, 0.5f, 0));
  frames(10);
  b.transform().set_position(Vec3(5, 0.5f, 5));
  frames(1);
  EXPECT_NEAR(b.transform().position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(b.transform().position().z, 5.0f, 1e-3f);
}

TEST_F(BodyTest, AKinematicBodyGoesWhereItsTransformSaysAndPushesDynamicOnesAside) {
  Object& pusher = object("pusher", Vec3(-3, 0.5f, 0));
  pusher.add<Body>(BodyKind::kKinematic);
  pusher.add<BoxCollider>(Vec3(1));
  Object& b = ball(Vec3(0, 0.5f, 0));
  // The pusher ends at x = -3 + 59 * 0.05 = -0.05. Its front face is half a unit ahead, so it
  // first touches the ball's near side at i = 40, where the face reaches -0.5.
  for (int i = 0; i < 60; ++i) {
    pusher.transform().set_position(Vec3(-3 + i * 0.05f, 0.5f, 0));
    frames(1);
  }
  EXPECT_EQ(pusher.transform().position(), Vec3(-3 + 59 * 0.05f, 0.5f, 0));
  EXPECT_EQ(pusher.get<Body>()->velocity(), Vec3(0));
  // Face and ball radius keep the centres 0.5 + 0.5 = 1 apart; 0.9 leaves some slack for the
  // solver.
  EXPECT_GT(b.transform().position().x, pusher.transform().position().x + 0.9f);
}

TEST_F(BodyTest, FrozenAxesStopTheSimulationFromTurningIt) {
  struct Case {
    glm::bvec3 frozen;
    bool turns;
  };
  for (const Case c :
       {Case{glm::bvec3(false), true}, Case{glm::bvec3(false, true, false), false}}) {
    test::PhysicsFixture f;
    Object& o = f.object("spinner", Vec3(0, 2, 0));
    Body& body = o.add<Body>();
    o.add<BoxCollider>(Vec3(1));
    body.set_gravity(false);
    // The second case freezes y alone, which is the axis the spin below is about.
    body.set_frozen_rotation(c.frozen);
    body.set_angular_velocity(Vec3(0, 3, 0));
    f.frames(10);
    // Ten frames are 0.2 s, so 3 rad/s turns the box by about 0.6 rad, or 34 degrees, far past the
    // threshold of 1.
    EXPECT_EQ(engine::angle_between(o.transform().rotation(), engine::Quat(1, 0, 0, 0)) > 1,
              c.turns);
  }
}

TEST_F(BodyTest, MoveRotationTurnsADynamicBodyAtTheNextStepAndKeepsItsVelocity) {
  Object& b = ball(Vec3(0, 2, 0));
  Body& body = *b.get<Body>();
  body.set_gravity(false);
  body.set_velocity(Vec3(0, 0, 2));
  frames(1);
  const engine::Quat facing = engine::look_along(Vec3(1, 0, 0));
  body.move_rotation(facing);
  frames(1);
  EXPECT_LT(engine::angle_between(b.transform().rotation(), facing), 0.01f);
  EXPECT_NEAR(body.velocity().z, 2.0f, 1e-4f);
}

TEST_F(BodyTest, TheBodyAndItsColliderMayBeAddedInEitherOrder) {
  for (const bool body_first : {true, false}) {
    test::PhysicsFixture f;
    Object& o = f.object("o", Vec3(0, 5, 0));
    if (body_first) o.add<Body>();
    o.add<SphereCollider>(0.5f);
    if (!body_first) o.add<Body>();
    f.frames(10);
    EXPECT_LT(o.transform().position().y, 4.9f) << (body_first ? "body first" : "collider first");
  }
}

TEST_F(BodyTest, SwitchingBetweenKinematicAndDynamicKeepsTriggerPairs) {
  std::vector<std::string> log;
  Object& zone = object("zone", Vec3(0, 1, 0), engine::kLayerTrigger);
  zone.add<SphereCollider>(2.0f).set_trigger(true);
  zone.add<test::TriggerLog>(log);
  Object& heroine = object("heroine", Vec3(0), engine::kLayerPlayer);
  Body& body = heroine.add<Body>(BodyKind::kKinematic);
  heroine.add<CapsuleCollider>(0.3f, 1.6f, Vec3(0, 0.8f, 0));
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone enter heroine"}));
  // The body starts kinematic and i = 0 makes it dynamic, so each pass really switches. A switch
  // that dropped the pair and found it again would add lines to the log.
  for (int i = 0; i < 6; ++i) {
    body.set_kinematic(i % 2 == 1);
    frames(1);
  }
  EXPECT_EQ(log.size(), 1u) << "no exit and no second entry";
}

TEST_F(BodyTest, ACollidersSizeFollowsItsObjectsScaleAndParent) {
  Object& parent = object("parent", Vec3(0, 1, 5));
  parent.transform().set_local_scale(Vec3(2));
  Object& child = world.create("crate", &parent);
  child.add<BoxCollider>(Vec3(1));
  frames(1);
  engine::CastHit hit;
  // At scale 2 the crate is 2 wide, so its near face is at z = 5 - 1 = 4; back at scale 1 it is at
  // 5 - 0.5 = 4.5.
  ASSERT_TRUE(
      physics.ray_cast(Vec3(0, 1, 0), engine::kForward, 10, engine::LayerMask::all(), &hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  parent.transform().set_local_scale(Vec3(1));
  frames(1);
  ASSERT_TRUE(
      physics.ray_cast(Vec3(0, 1, 0), engine::kForward, 10, engine::LayerMask::all(), &hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

}  // namespace

/*
 * Checks when trigger entries and exits are reported, and for which pairs. In TriggerTest, zone
 * and walker both write to one shared log, so a meeting gives two lines, the zone's first. A test
 * places or moves objects, steps the world, compares the log and clears it before the next phase.
 * The TriggerPairs tests build worlds of their own to check which combinations of body, trigger
 * and mesh count at all.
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
using Lines = std::vector<std::string>;

struct TriggerTest : ::testing::Test, test::PhysicsFixture {
  Lines log;

  // It has no body, so its entries depend on visitors that bring a moving one.
  Object& zone(Vec3 position = Vec3(0), Vec3 size = Vec3(2)) {
    Object& o = object("zone", position, engine::kLayerTrigger);
    o.add<BoxCollider>(size).set_trigger(true);
    o.add<test::TriggerLog>(log);
    return o;
  }
  // A humanoid-like visitor: kinematic body and a capsule, moved by its transform.
  Object& walker(Vec3 position, int layer = engine::kLayerEnemy) {
    Object& o = object("walker", position, layer);
    o.add<Body>(BodyKind::kKinematic);
    o.add<CapsuleCollider>(0.35f, 1.5f, Vec3(0, 0.75f, 0));
    // The walker's own collider is solid, yet its listener is told about the triggers it meets,
    // which is where the second line of a pair comes from.
    o.add<test::TriggerLog>(log);
    return o;
  }
};

TEST_F(TriggerTest, ReportsOneEntryUntilTheColliderLeavesThenOneExit) {
  zone();
  Object& w = walker(Vec3(-5, 0, 0));
  frames(2);
  EXPECT_TRUE(log.empty());

  w.transform().set_position(Vec3(0, 0, 0));
  frames(1);
  EXPECT_EQ(log, (Lines{"zone enter walker", "walker enter zone"}));
  log.clear();

  // The zone reaches x = 1, so the capsule's axis stays inside at all three places and the pair
  // never breaks.
  for (float x : {0.2f, 0.4f, 0.6f}) {
    w.transform().set_position(Vec3(x, 0, 0));
    frames(1);
  }
  EXPECT_TRUE(log.empty()) << "one entry per pair while it stays inside";

  w.transform().set_position(Vec3(5, 0, 0));
  // One step would do for the exit; the others would show a repeated one.
  frames(3);
  EXPECT_EQ(log, (Lines{"zone exit walker", "walker exit zone"}));
}

TEST_F(TriggerTest, ANewTriggerReportsAColliderAlreadyInsideAtTheNextStep) {
  walker(Vec3(0));
  frames(2);
  // The walker stands still from here on, so the entry has to come from the overlap itself and not
  // from a movement into the zone.
  zone();
  EXPECT_TRUE(log.empty()) << "nothing before a step";
  frames(1);
  EXPECT_EQ(log, (Lines{"zone enter walker", "walker enter zone"}));
}

TEST_F(TriggerTest, IgnoresLayersTheMatrixKeepsApart) {
  physics.set_layers_collide(engine::kLayerTrigger, engine::kLayerEnemy, false);
  zone();
  walker(Vec3(0), engine::kLayerEnemy);
  // Differs from the first walker in its layer and stands in the zone as well, which shows that
  // only the trigger and enemy pair is switched off.
  Object& ally = walker(Vec3(0.5f, 0, 0), engine::kLayerAlly);
  ally.set_name("ally");
  frames(2);
  EXPECT_EQ(log, (Lines{"zone enter ally", "ally enter zone"}));
}

TEST_F(TriggerTest, AMatrixChangeEndsAPairWithAnExit) {
  zone();
  walker(Vec3(0));
  frames(1);
  log.clear();
  // Both colliders stay where they are. The pair ends because its layers no longer meet, and
  // unlike a destroyed or disabled collider it gets its exit lines.
  physics.set_layers_collide(engine::kLayerTrigger, engine::kLayerEnemy, false);
  frames(1);
  EXPECT_EQ(log, (Lines{"zone exit walker", "walker exit zone"}));
}

TEST_F(TriggerTest, AColliderDestroyedInsideGivesNoLaterReport) {
  zone();
  Object& w = walker(Vec3(0));
  frames(1);
  log.clear();
  w.destroy();
  frames(3);
  EXPECT_TRUE(log.empty());
  // Only the zone's collider is left, as this fixture has no floor.
  EXPECT_EQ(physics.collider_count(), 1);
}

TEST_F(TriggerTest, ATriggerDestroyedAroundAColliderGivesNoLaterReport) {
  Object& z = zone();
  walker(Vec3(0));
  frames(1);
  log.clear();
  z.destroy();
  frames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, ADisabledColliderLeavesSilentlyAndEntersAgainWhenEnabled) {
  zone();
  Object& w = walker(Vec3(0));
  frames(1);
  log.clear();
  // Disabling gives no exit, but the pair must still be forgotten, or enabling the collider inside
  // the zone would bring no new entry.
  w.get<CapsuleCollider>()->set_enabled(false);
  frames(2);
  EXPECT_TRUE(log.empty());
  w.get<CapsuleCollider>()->set_enabled(true);
  frames(1);
  EXPECT_EQ(log, (Lines{"zone enter walker", "walker enter zone"}));
}

TEST_F(TriggerTest, AnInactiveObjectLeavesSilently) {
  zone();
  Object& w = walker(Vec3(0));
  frames(1);
  log.clear();
  w.set_active(false);
  frames(2);
  EXPECT_TRUE(log.empty());
}

// A point marker: it destroys itself when the heroine walks in.
struct Marker final : engine::Component, engine::TriggerListener {
  int* entries;
  explicit Marker(int& e) : entries(&e) {}
  // The destroy call comes while the step is still handing out reports, so the other side of this
  // same pair has yet to be told.
  void on_trigger_enter(engine::Collider&) override {
    ++*entries;
    object().destroy();
  }
};

TEST_F(TriggerTest, AListenerMayDestroyItsTriggerAndNothingNamesItAfterwards) {
  Object& marker = object("marker", Vec3(0), engine::kLayerTrigger);
  marker.add<SphereCollider>(2.142f).set_trigger(true);
  int entries = 0;  // outlives the marker
  marker.add<Marker>(entries);
  // The walker carries a TriggerLog, so a report to it after the marker's destroy call would show
  // up in log.
  walker(Vec3(0), engine::kLayerPlayer);
  frames(1);
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(log.empty()) << "the visitor is not told about a trigger destroyed meanwhile";
  frames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, ATriggerOnAChildFollowsItsMovingParent) {
  // A detector box on a child of a humanoid, as fighters carry one.
  Object& fighter = walker(Vec3(-10, 0, 0), engine::kLayerEnemy);
  fighter.set_name("fighter");
  Object& detector = world.create("detector", &fighter);
  // The box reaches 3 along x from the fighter and spans y = 0.5 to 1.5, so the fighter's own
  // capsule is inside it from the start.
  detector.add<BoxCollider>(Vec3(6, 1, 6), Vec3(0, 1, 0)).set_trigger(true);
  detector.add<test::TriggerLog>(log);
  Object& heroine = walker(Vec3(0), engine::kLayerPlayer);
  heroine.set_name("heroine");
  frames(2);
  EXPECT_TRUE(log.empty()) << "a detector does not report its own humanoid";

  // From x = -10 the detector covers -13 to -7; now it covers -5 to 1 and takes in the heroine at
  // 0. The child is never moved itself. Exactly two lines are expected, so the fighter's listener
  // hears nothing of what its child's trigger meets.
  fighter.transform().set_position(Vec3(-2, 0, 0));
  frames(1);
  EXPECT_EQ(log, (Lines{"detector enter heroine", "heroine enter detector"}));
}

TEST(TriggerPairs, MeetOnlyWhenOneSideHasAMovingBodyAndNeverTriggerWithTrigger) {
  struct Case {
    const char* what;
    bool visitor_trigger;
    int visitor_body;  // -1 none, else a BodyKind
    bool reported;
  };
  const Case cases[] = {
      {"solid without a body", false, -1, false},
      {"solid on a static body", false, static_cast<int>(BodyKind::kStatic), false},
      {"solid on a kinematic body", false, static_cast<int>(BodyKind::kKinematic), true},
      {"solid on a dynamic body", false, static_cast<int>(BodyKind::kDynamic), true},
      {"trigger on a kinematic body", true, static_cast<int>(BodyKind::kKinematic), false},
  };
  for (const Case& c : cases) {
    test::PhysicsFixture f;
    Lines log;
    Object& zone = f.object("zone", Vec3(0));
    zone.add<BoxCollider>(Vec3(2)).set_trigger(true);
    zone.add<test::TriggerLog>(log);
    Object& visitor = f.object("visitor", Vec3(0.5f, 0, 0));
    if (c.visitor_body >= 0) {
      Body& body = visitor.add<Body>(static_cast<BodyKind>(c.visitor_body));
      // Keeps the dynamic visitor from falling while the frames run.
      body.set_gravity(false);
    }
    visitor.add<SphereCollider>(0.3f).set_trigger(c.visitor_trigger);
    f.frames(2);
    EXPECT_EQ(!log.empty(), c.reported) << c.what;
  }
}

TEST(TriggerPairs, LevelGeometryNeverReportsToTriggers) {
  test::PhysicsFixture f;
  Lines log;
  auto mesh = std::make_shared<engine::TriangleMesh>();
  mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  f.object("floor", Vec3(0), engine::kLayerGround).add<engine::MeshCollider>(mesh);
  Object& zone = f.object("zone", Vec3(0));
  // With a moving body on the zone, a solid collider could be reported even without a body of its
  // own. The mesh cuts through the middle of the zone and still must not be.
  zone.add<Body>(BodyKind::kKinematic);
  zone.add<BoxCollider>(Vec3(2)).set_trigger(true);
  zone.add<test::TriggerLog>(log);
  f.frames(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace

/*
 * Drives navigation agents through baked two-room meshes and checks how they walk, stop, avoid
 * each other and follow their objects. A test typically builds a world with a navigation system,
 * spawns agents, sets destinations and steps frames. Paths are worked out during the frames, so a
 * new destination is pending at first, while adding, disabling and warping an agent take effect at
 * once. Several checks run after each frame, so that a brief slip on the way is caught and not
 * just a wrong end state.
 */
#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/nav/navigation_system.h"
#include "engine/scene/object.h"
#include "tests/engine/nav/two_rooms.h"
#include "tests/support/test_world.h"

namespace {

using engine::NavAgent;
using engine::NavAgentSettings;
using engine::Vec3;

// The system is declared first so that it outlives the world, as the world requires.
struct Scene {
  explicit Scene(bool door_open = true, int max_agents = 128) : nav(max_agents) {
    // The mesh is baked and the system added before a test spawns anything, so an agent can take
    // its place on the mesh as it is added. max_agents limits the crowd.
    nav.set_walk_mesh(engine::WalkMesh::bake(test::two_rooms(door_open)));
    tw.world.add_system(nav);
  }
  NavAgent& spawn(Vec3 at, NavAgentSettings settings = {}, bool enabled = true) {
    engine::Object& object = tw.world.create("agent");
    // The position comes first because adding the agent places it on the mesh from where its
    // object stands.
    object.transform().set_position(at);
    return object.add<NavAgent>(settings, enabled);
  }
  // Steps frames until `done` holds, at most `limit` of them; the frames run, or -1.
  int frames_until(const std::function<bool()>& done, int limit = 1000) {
    // done runs after each frame and not before the first, so checks inside it see every frame
    // that is run, and a condition that already holds still costs one frame.
    for (int i = 1; i <= limit; ++i) {
      tw.frames(1);
      if (done()) return i;
    }
    return -1;
  }

  engine::NavigationSystem nav;
  test::TestWorld tw;
};

// What the run state calls a complete path.
bool path_complete(const NavAgent& a) {
  // A pending path is ruled out first, so that the distance left is not judged for a route still
  // being worked out. The velocity is compared with zero exactly because an arrived agent has to
  // report exactly that.
  return !a.path_pending() && a.remaining_distance() <= a.settings.stopping_distance &&
         glm::length(a.velocity()) == 0.0f;
}

Vec3 position(const NavAgent& a) {
  return a.transform().position();
}

float flat_distance(Vec3 a, Vec3 b) {
  return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z));
}

TEST(NavAgent, ArrivesWithinItsStoppingDistanceAndThenReportsExactlyZeroVelocity) {
  struct Case {
    float stopping;
    bool braking;
  };
  for (const Case c : {Case{0, true}, Case{0, false}, Case{0.5f, true}, Case{1, false},
                       Case{1, true}, Case{2.5f, false}}) {
    SCOPED_TRACE(testing::Message() << "stopping " << c.stopping << " braking " << c.braking);
    Scene scene;
    NavAgentSettings settings;
    settings.speed = 3;
    settings.stopping_distance = c.stopping;
    settings.auto_braking = c.braking;
    NavAgent& agent = scene.spawn(test::kRoomA, settings);
    ASSERT_TRUE(agent.set_destination(test::kRoomB));
    EXPECT_TRUE(agent.path_pending());
    bool moved = false;
    const int frames = scene.frames_until([&] {
      // Passing 2.5 of the speed 3 proves that the agent walked and did not count as arrived from
      // the start.
      moved = moved || glm::length(agent.velocity()) > 2.5f;
      // Whenever the way left is within the stopping distance, the agent stands still.
      if (!agent.path_pending() && agent.remaining_distance() <= c.stopping) {
        EXPECT_EQ(agent.velocity(), Vec3(0));
      }
      return path_complete(agent);
    });
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(moved);
    EXPECT_LE(flat_distance(position(agent), agent.destination()), c.stopping + 0.01f);
    // With the check above this brackets the stand: for a stopping distance of 1 the agent rests
    // between 0.9 and 1.01 from its goal.
    EXPECT_GE(flat_distance(position(agent), agent.destination()), c.stopping - 0.1f);
    // It stays put and complete while its destination keeps being set, as the run state does.
    const Vec3 stood = position(agent);
    for (int i = 0; i < 30; ++i) {
      agent.set_destination(test::kRoomB);
      scene.tw.frames(1);
      EXPECT_TRUE(path_complete(agent));
      EXPECT_LT(glm::distance(position(agent), stood), 1e-4f);
    }
  }
}

TEST(NavAgent, WalksAtItsSpeedWithoutBrakingUntilItArrives) {
  Scene scene;
  NavAgentSettings settings;
  settings.speed = 3;
  settings.auto_braking = false;
  NavAgent& agent = scene.spawn({1, 0, 3}, settings);
  agent.set_destination({5, 0, 3});
  float slowest_on_the_way = 100;
  scene.frames_until([&] {
    // The way is 4 long, which leaves 1.5 to get up to speed before the last 2.5 is measured, the
    // stretch where braking would show. Zero distance is left out, since there the agent has
    // stopped.
    if (agent.remaining_distance() > 0 && agent.remaining_distance() < 2.5f)
      slowest_on_the_way = std::min(slowest_on_the_way, glm::length(agent.velocity()));
    return path_complete(agent);
  });
  EXPECT_GT(slowest_on_the_way, 2.9f);
}

TEST(NavAgent, DoesNotPassAClosedDoorAndGoesOnOnceItOpens) {
  Scene scene(false);
  NavAgent& agent = scene.spawn(test::kRoomA);
  agent.set_destination(test::kRoomB);
  for (int i = 0; i < 300; ++i) {
    scene.tw.frames(1);
    ASSERT_LT(position(agent).x, test::kWallMinX);
    ASSERT_FALSE(path_complete(agent));
  }
  // No destination is set after this: the agent must find the opened way from the goal it already
  // has.
  scene.nav.walk_mesh()->set_gate_open("door", true);
  EXPECT_GT(scene.frames_until([&] { return path_complete(agent); }), 0);
  EXPECT_LT(flat_distance(position(agent), test::kRoomB), 0.01f);
}

TEST(NavAgent, StopsWhenTheDoorClosesAheadOfIt) {
  Scene scene;
  NavAgent& agent = scene.spawn({1, 0, 3});
  agent.set_destination(test::kRoomB);
  // After 20 frames the agent is under way to the other room, so closing the door has to
  // invalidate a route already in use.
  scene.tw.frames(20);
  scene.nav.walk_mesh()->set_gate_open("door", false);
  for (int i = 0; i < 300; ++i) {
    scene.tw.frames(1);
    ASSERT_LT(position(agent).x, test::kWallMinX);
  }
}

TEST(NavAgent, TwoAgentsNeverOverlap) {
  struct Case {
    Vec3 a_from, a_to, b_from, b_to;
  };
  const Case cases[] = {
      {{1, 0, 3}, {5.5f, 0, 3}, {5.5f, 0, 3}, {1, 0, 3}},        // head on in one room
      {test::kRoomA, test::kRoomB, test::kRoomB, test::kRoomA},  // head on through the door
      {{1, 0, 3}, {5, 0, 3}, {5, 0, 3}, {5, 0, 3}},              // into one that stands on the goal
  };
  for (const Case& c : cases) {
    Scene scene;
    NavAgent& a = scene.spawn(c.a_from);
    NavAgent& b = scene.spawn(c.b_from);
    a.set_destination(c.a_to);
    b.set_destination(c.b_to);
    // The centres may come no nearer than the two radii together, with 0.02 of overlap allowed.
    // Arrival is not asked for, since in the last case the goal is taken.
    const float apart = a.settings.radius + b.settings.radius;
    float closest = 100;
    for (int i = 0; i < 600; ++i) {
      scene.tw.frames(1);
      closest = std::min(closest, flat_distance(position(a), position(b)));
    }
    EXPECT_GE(closest, apart - 0.02f) << "from " << c.a_from.x << " to " << c.a_to.x;
  }
}

TEST(NavAgent, ArrivedAgentPushedAsideReturnsToItsSpot) {
  Scene scene;
  NavAgent& standing = scene.spawn({3, 0, 3});
  standing.set_destination({3, 0, 3});
  scene.tw.frames(2);
  ASSERT_TRUE(path_complete(standing));
  // Another agent appears almost on top of it and shoves it aside; then it is taken away.
  NavAgent& other = scene.spawn({3.2f, 0, 3});
  float pushed = 0;
  for (int i = 0; i < 20; ++i) {
    scene.tw.frames(1);
    pushed = std::max(pushed, flat_distance(position(standing), {3, 0, 3}));
    // They spawn 0.2 apart, so the overlap must be resolved within the first frame for this to
    // hold.
    EXPECT_GE(flat_distance(position(standing), position(other)), 0.7f - 1e-3f);
  }
  EXPECT_GT(pushed, 0.1f);
  // No new destination is set: the standing agent keeps its goal and walks back once the other is
  // gone.
  other.warp({1, 0, 1});
  EXPECT_GT(scene.frames_until([&] { return path_complete(standing); }), 0);
  EXPECT_LE(flat_distance(position(standing), {3, 0, 3}), 1e-3f);
}

// Horizontal distance from a point to an axis-aligned wall box.
float distance_to_wall(Vec3 p, Vec3 lo, Vec3 hi) {
  // On each axis this is the gap to the box, or 0 between its faces. For p = (6.1, 0, 2.6) and the
  // wall x 6.4 to 6.6, z 0 to 2.2, dx is 0.3 and dz 0.4, so the distance is 0.5.
  const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
  const float dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
  return std::sqrt(dx * dx + dz * dz);
}

TEST(NavAgent, KeepsItsRadiusFromWallsAndTheFloorsEdge) {
  Scene scene;
  NavAgent& agent = scene.spawn({1, 0, 0.5f});
  agent.set_destination({12, 0, 0.5f});  // along the wall's foot and round the door jambs
  const float clear = agent.settings.radius - 0.02f;
  const int frames = scene.frames_until([&] {
    const Vec3 p = position(agent);
    EXPECT_GE(distance_to_wall(p, {test::kWallMinX, 0, 0}, {test::kWallMaxX, 3, 2.2f}), clear);
    EXPECT_GE(distance_to_wall(p, {test::kWallMinX, 0, 3.8f}, {test::kWallMaxX, 3, 6}), clear);
    EXPECT_GE(p.z, clear);
    return path_complete(agent);
  });
  EXPECT_GT(frames, 0);
}

TEST(NavAgent, DisabledAgentStopsAndHoldsItsPlace) {
  Scene scene;
  NavAgent& agent = scene.spawn({1, 0, 3});
  agent.set_destination({5, 0, 3});
  scene.tw.frames(20);
  agent.set_enabled(false);
  const Vec3 held = position(agent);
  EXPECT_EQ(agent.velocity(), Vec3(0));
  EXPECT_FALSE(agent.on_mesh());
  EXPECT_FALSE(agent.set_destination({5, 0, 1}));
  scene.tw.frames(50);
  // Exact equality asks that nothing writes the transform while the agent is disabled.
  EXPECT_EQ(position(agent), held);

  agent.set_enabled(true);
  EXPECT_TRUE(agent.on_mesh());
  EXPECT_LT(flat_distance(position(agent), held), 1e-3f);
  ASSERT_TRUE(agent.set_destination({5, 0, 3}));
  EXPECT_GT(scene.frames_until([&] { return path_complete(agent); }), 0);
}

TEST(NavAgent, IsPlacedOnTheNearestMeshPointRaisedByItsBaseOffset) {
  struct Case {
    float base_offset;
  };
  for (const Case c : {Case{0}, Case{0.5f}, Case{1}}) {
    Scene scene;
    NavAgentSettings settings;
    settings.base_offset = c.base_offset;
    NavAgent& agent = scene.spawn({3, 0.8f, 3}, settings);
    EXPECT_TRUE(agent.on_mesh());
    EXPECT_NEAR(position(agent).y, c.base_offset, 0.02f);
    EXPECT_NEAR(position(agent).x, 3, 1e-3f);
    // The offset must survive the frames without being lost or added again each time.
    scene.tw.frames(5);
    EXPECT_NEAR(position(agent).y, c.base_offset, 0.02f);
  }
}

TEST(NavAgent, AddedDisabledLeavesItsObjectWhereItIs) {
  Scene scene;
  NavAgent& agent = scene.spawn({3, 0.8f, 3}, {}, false);
  EXPECT_FALSE(agent.on_mesh());
  scene.tw.frames(3);
  EXPECT_EQ(position(agent), Vec3(3, 0.8f, 3));
}

TEST(NavAgent, TurnsItsFacingTowardsItsMotionAtItsAngularSpeed) {
  Scene scene;
  NavAgentSettings settings;
  settings.angular_speed = 90;
  NavAgent& agent = scene.spawn({1, 0, 3}, settings);  // faces +z
  agent.set_destination({5.5f, 0, 3});                 // walks along +x
  scene.tw.frames(10);
  const float turned =
      glm::degrees(std::acos(glm::dot(agent.transform().forward(), Vec3(0, 0, 1))));
  EXPECT_GT(turned, 5.0f);
  // With frames of 0.02 s, ten of them at 90 degrees a second allow 18 degrees; 0.5 is left for
  // rounding.
  EXPECT_LE(turned, 90.0f * 10 * test::TestWorld::kFrame + 0.5f);
  scene.tw.frames(60);
  EXPECT_GT(glm::dot(agent.transform().forward(), Vec3(1, 0, 0)), 0.99f);
}

TEST(NavAgent, ObjectMovedByHandTakesItsAgentAlong) {
  Scene scene;
  NavAgent& agent = scene.spawn(test::kRoomA);
  // The transform is written directly, without warp, so the next frame must take the new place
  // over and not put the agent back.
  agent.transform().set_position({4, 0, 1});
  scene.tw.frames(1);
  EXPECT_LT(flat_distance(position(agent), {4, 0, 1}), 0.01f);
  agent.set_destination({1, 0, 1});
  EXPECT_GT(scene.frames_until([&] { return path_complete(agent); }), 0);
  EXPECT_LT(flat_distance(position(agent), {1, 0, 1}), 0.01f);
}

TEST(NavAgent, WarpPutsItAtOnceOnTheNearestMeshPointAndDropsItsPath) {
  Scene scene;
  NavAgent& agent = scene.spawn(test::kRoomA);
  agent.set_destination({1, 0, 1});
  scene.tw.frames(5);
  ASSERT_TRUE(agent.warp(test::kRoomB + Vec3(0, 0.5f, 0)));
  EXPECT_LT(glm::distance(position(agent), test::kRoomB), 0.1f);
  // Had the old path survived, the agent would walk off towards (1, 0, 1) during these frames.
  scene.tw.frames(30);
  EXPECT_LT(flat_distance(position(agent), test::kRoomB), 1e-3f);
  EXPECT_EQ(agent.velocity(), Vec3(0));
  EXPECT_FALSE(agent.warp({40, 0, 3}));
}

TEST(NavAgent, PausedTimeMovesNothing) {
  Scene scene;
  NavAgent& agent = scene.spawn({1, 0, 3});
  agent.set_destination({5, 0, 3});
  scene.tw.frames(5);
  scene.tw.world.time().time_scale = 0;
  const Vec3 at = position(agent);
  scene.tw.frames(30);
  EXPECT_EQ(position(agent), at);
}

TEST(NavAgent, WithoutANavigationSystemItDoesNothing) {
  test::TestWorld tw;
  engine::Object& object = tw.world.create("agent");
  NavAgent& agent = object.add<NavAgent>();
  EXPECT_FALSE(agent.on_mesh());
  EXPECT_FALSE(agent.set_destination({1, 0, 1}));
  tw.frames(3);
}

TEST(NavAgent, OutlivesARemovedSystemSafely) {
  test::TestWorld tw;
  engine::Object& object = tw.world.create("agent");
  {
    engine::NavigationSystem nav;
    nav.set_walk_mesh(engine::WalkMesh::bake(test::two_rooms()));
    tw.world.add_system(nav);
    object.transform().set_position(test::kRoomA);
    NavAgent& agent = object.add<NavAgent>();
    agent.set_destination(test::kRoomB);
    tw.frames(5);
    // The system leaves the world before the closing brace destroys it; the agent stays behind and
    // has to let go of it here.
    tw.world.remove_system(nav);
  }
  EXPECT_FALSE(object.get<NavAgent>()->on_mesh());
  tw.frames(2);
  object.destroy();
  tw.frames(1);
}

TEST(NavAgent, AgentsBeyondTheCrowdsRoomStandStillWithOneWarning) {
  // The capture starts before the scene so that warnings raised while spawning are counted.
  engine::LogCapture log;
  Scene scene(true, 2);
  NavAgent& a = scene.spawn({1, 0, 1});
  NavAgent& b = scene.spawn({1, 0, 3});
  NavAgent& c = scene.spawn({1, 0, 5});
  NavAgent& d = scene.spawn({3, 0, 5});
  EXPECT_TRUE(a.on_mesh() && b.on_mesh());
  EXPECT_FALSE(c.on_mesh() || d.on_mesh());
  EXPECT_FALSE(c.set_destination({5, 0, 5}));
  scene.tw.frames(3);
  // Two agents were refused and one of them was given a destination, yet the warning comes once
  // and not per agent or frame.
  EXPECT_EQ(log.count(engine::LogLevel::kWarning), 1);
  a.set_enabled(false);
  scene.tw.frames(1);
  // The freed place goes to a waiting agent within a frame; which one is left open.
  EXPECT_TRUE(c.on_mesh() || d.on_mesh());
}

TEST(NavAgent, DestroyedAgentLeavesTheCrowd) {
  // The crowd has room for one, so the second agent gets on the mesh only if the destroyed one
  // gave up its place.
  Scene scene(true, 1);
  NavAgent& first = scene.spawn({1, 0, 1});
  first.set_destination({5, 0, 5});
  scene.tw.frames(3);
  first.object().destroy();
  scene.tw.frames(1);
  NavAgent& second = scene.spawn({1, 0, 3});
  EXPECT_TRUE(second.on_mesh());
}

}  // namespace

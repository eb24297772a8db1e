/*
 * Drives a capsule at running speed into walls, up and down stairs and over a ramp, and checks
 * that it stays upright and close to the surface. Runner sets the horizontal velocity anew in each
 * physics step, and the simulation decides what becomes of it. WalkingScene supplies the floor,
 * the heroine and the stairs. The loops step one frame at a time and keep the worst value seen,
 * since a short hop or a dip into a wall would be gone by the last frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Body;
using engine::Object;
using engine::Vec3;

// [Units: m/s] The heroine's running speed at full joystick deflection.
constexpr float kSpeed = 7;
constexpr float kRadius = 0.3f;

// Runs the way it faces at full speed, keeping the vertical velocity the simulation gives it,
// as the heroine's physics step does.
struct Runner final : engine::Component {
  // Needs a Body on the same object. The vertical part is copied from the body because writing
  // zero there would cancel gravity's pull at each step.
  void on_physics_step() override {
    Body& body = *object().get<Body>();
    Vec3 v = transform().forward() * kSpeed;
    v.y = body.velocity().y;
    body.set_velocity(v);
  }
};

struct WalkingScene : test::PhysicsFixture {
  WalkingScene() { box("floor", Vec3(0, -0.5f, 0), Vec3(60, 1, 60), engine::kLayerGround); }

  Object& heroine(Vec3 position, Vec3 facing) {
    Object& o = object("heroine", position, engine::kLayerPlayer);
    o.transform().look_along(facing);
    o.add<Body>().set_walking(0.45f);
    o.add<engine::CapsuleCollider>(kRadius, 1.6f, Vec3(0, 0.8f, 0));
    o.add<Runner>();
    return o;
  }

  // Solid steps of `rise` by `run` going up along +z from z = `start`, `count` of them, and the
  // upper floor beyond them.
  void stairs(float start, int count, float rise, float run) {
    // Each step is a solid block from the floor to its top, hence the centre at top / 2. With a
    // rise of 0.2 the first is 0.2 high and the second 0.4.
    for (int i = 0; i < count; ++i) {
      const float top = (i + 1) * rise;
      box("step", Vec3(0, top / 2, start + (i + 0.5f) * run), Vec3(4, top, run),
          engine::kLayerGround);
    }
    const float top = count * rise;
    // It is 1 thick and 20 long, so its top is flush with the last step and its near edge meets
    // the end of the stairs.
    box("upper floor", Vec3(0, top - 0.5f, start + count * run + 10), Vec3(4, 1, 20),
        engine::kLayerGround);
  }

  // Rounding can bring the dot product of two unit vectors slightly above 1, where acos gives NaN;
  // the clamp prevents that.
  float tilt(const Object& o) const {
    return glm::degrees(
        std::acos(std::clamp(glm::dot(o.transform().up(), engine::kUp), -1.0f, 1.0f)));
  }
};

TEST(Walking, RunsIntoAWallAtFullSpeedAndStaysOnItsSide) {
  auto plane = std::make_shared<engine::TriangleMesh>();
  plane->vertices = {{-30, 0, 0}, {30, 0, 0}, {30, 4, 0}, {-30, 4, 0}};
  plane->indices = {0, 1, 2, 0, 2, 3};
  struct Case {
    const char* what;
    bool mesh;
    float angle;  // degrees between the run and the wall's normal
  };
  for (const Case c : {Case{"a box wall head on", false, 0}, Case{"a mesh wall head on", true, 0},
                       Case{"a box wall at a slant", false, 60}}) {
    WalkingScene t;
    if (c.mesh) {
      t.object("wall", Vec3(0, 0, 3), engine::kLayerWalls).add<engine::MeshCollider>(plane);
    } else {
      t.box("wall", Vec3(0, 2, 3.1f), Vec3(60, 4, 0.2f));
    }
    const float a = glm::radians(c.angle);
    // The angle is measured from +z, the way into the wall. At 60 degrees the run has 3.5 m/s
    // towards the wall and about 6.1 m/s along it.
    Object& h = t.heroine(Vec3(0), Vec3(std::sin(a), 0, std::cos(a)));
    float deepest = 0;
    float most_tilt = 0;
    for (int i = 0; i < 150; ++i) {
      t.frames(1);
      deepest = std::max(deepest, h.transform().position().z);
      most_tilt = std::max(most_tilt, t.tilt(h));
    }
    // The wall's face is at z = 3 in all cases, so the capsule's axis can come no nearer than 3 -
    // 0.3 = 2.7, give or take the solver's slack.
    EXPECT_LE(deepest, 3 - kRadius + 0.02f) << c.what;
    EXPECT_GE(h.transform().position().z, 3 - kRadius - 0.05f) << c.what << ": pressed to the wall";
    EXPECT_LT(most_tilt, 0.01f) << c.what;
    if (c.angle > 0) {
      EXPECT_GT(h.transform().position().x, 5.0f) << c.what << ": slides along";
    }
  }
}

TEST(Walking, ClimbsStairsToTheUpperFloor) {
  struct Case {
    float rise, run;
  };
  for (const Case c : {Case{0.2f, 0.3f}, Case{0.15f, 0.3f}, Case{0.4f, 0.5f}}) {
    WalkingScene t;
    // Enough steps for about 4 m: 20 at 0.2, 10 at 0.4, but 27 at 0.15, which makes 4.05. The
    // checks therefore use count * rise and not 4.
    const int count = static_cast<int>(std::round(4 / c.rise));
    t.stairs(2, count, c.rise, c.run);
    Object& h = t.heroine(Vec3(0), engine::kForward);
    float most_tilt = 0;
    for (int i = 0; i < 100; ++i) {
      t.frames(1);
      most_tilt = std::max(most_tilt, t.tilt(h));
    }
    const Vec3 at = h.transform().position();
    EXPECT_NEAR(at.y, count * c.rise, 0.05f) << "rise " << c.rise;
    EXPECT_GT(at.z, 2 + count * c.run) << "rise " << c.rise;
    EXPECT_LT(most_tilt, 0.01f);
    EXPECT_TRUE(h.get<Body>()->grounded());
  }
}

TEST(Walking, KeepsToTheStairsOnTheWayDown) {
  WalkingScene t;
  t.stairs(2, 20, 0.2f, 0.3f);
  // The 20 steps end at z = 2 + 20 * 0.3 = 8, so she starts on the upper floor, 4 m up, and runs
  // back towards the stairs.
  Object& h = t.heroine(Vec3(0, 4, 12), -engine::kForward);
  t.frames(2);
  float highest_gap = 0;
  for (int i = 0; i < 100; ++i) {
    t.frames(1);
    const Vec3 at = h.transform().position();
    // Number of the step under her axis: at z = 5.1 it is floor(10.33) + 1 = 11, whose top is 2.2
    // m up. The clamp gives 0 on the ground and 20 on the upper floor.
    const float step = std::clamp(std::floor((at.z - 2) / 0.3f) + 1, 0.0f, 20.0f);
    highest_gap = std::max(highest_gap, at.y - step * 0.2f);
  }
  // Just past an edge she is a full rise of 0.2 above the next step, so the limit allows that drop
  // and little more.
  EXPECT_LT(highest_gap, 0.25f) << "never flies off a step";
  EXPECT_NEAR(h.transform().position().y, 0, 0.02f);
  EXPECT_LT(h.transform().position().z, 0);
}

TEST(Walking, RunsUpAndDownARamp) {
  WalkingScene t;
  // A 25 degree ramp from the floor to a landing 2 m up.
  const float slope = glm::radians(25.0f);
  // The ramp's length is the hypotenuse over a rise of 2 m, about 4.73; on the level it covers
  // about 4.29.
  const float length = 2 / std::sin(slope);
  // Half the thickness, measured straight down through the tilted slab, is 0.05 / cos(slope).
  // Lowering the centre by that much puts the middle of the top surface at y = 1, so the surface
  // runs from the floor at z = 2 to the landing's edge at y = 2.
  Object& ramp =
      t.box("ramp", Vec3(0, 1 - 0.05f / std::cos(slope), 2 + std::cos(slope) * length / 2),
            Vec3(4, 0.1f, length), engine::kLayerGround);
  ramp.transform().set_euler_angles(Vec3(-25, 0, 0));
  const float landing = 2 + std::cos(slope) * length;
  t.box("landing", Vec3(0, 1.5f, landing + 2), Vec3(4, 1, 4), engine::kLayerGround);
  t.frames(1);
  Object& h = t.heroine(Vec3(0), engine::kForward);
  // Stops 1 m past the edge at the latest, so she cannot run off the landing, which is 4 m long.
  for (int i = 0; i < 45 && h.transform().position().z < landing + 1; ++i) t.frames(1);
  EXPECT_NEAR(h.transform().position().y, 2, 0.05f) << "up on the landing";

  // Runner reads the facing at each step, so turning the transform is enough to send her back.
  h.transform().look_along(-engine::kForward);
  float highest_gap = 0;
  for (int i = 0; i < 60; ++i) {
    t.frames(1);
    const Vec3 at = h.transform().position();
    // Height of the surface under her axis: at z = 4 it is 2 * tan(25 degrees), about 0.93.
    const float surface = std::clamp((at.z - 2) * std::tan(slope), 0.0f, 2.0f);
    highest_gap = std::max(highest_gap, at.y - surface);
  }
  // On a slope the capsule's round end touches beside its axis, which leaves a gap of 0.3 * (1 /
  // cos(25 degrees) - 1), about 0.03, even in full contact.
  EXPECT_LT(highest_gap, 0.1f) << "keeps to the ramp";
  EXPECT_NEAR(h.transform().position().y, 0, 0.02f);
}

}  // namespace

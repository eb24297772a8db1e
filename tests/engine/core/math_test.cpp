/*
 * Pins down the rotation conventions by turning the basis vectors and comparing the results with
 * hand-worked ones. Angles are in degrees, with x as pitch, y as yaw and z as roll, and forward is
 * +z. Whole rotations are compared by the angle between them, since different Euler triples can
 * describe the same rotation.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Axes, YawPitchAndRollTurnTheWayTheGameExpects) {
  using engine::from_euler;
  ExpectNear(from_euler({0, 90, 0}) * engine::kForward, {1, 0, 0});    // yaw: forward to right
  ExpectNear(from_euler({30, 0, 0}) * engine::kForward,                // pitch: forward down
             {0, -0.5f, 0.8660254f});
  ExpectNear(from_euler({0, 0, 90}) * engine::kRight, {0, 1, 0});      // roll: right to up
}

TEST(Axes, EulerAnglesComposeRollThenPitchThenYaw) {
  const engine::Vec3 angles{20, 40, 60};
  // The rightmost factor acts first, so a vector is rolled by 60, then pitched by 20, then yawed
  // by 40 degrees.
  const engine::Quat composed = glm::angleAxis(glm::radians(40.0f), engine::kUp) *
                                glm::angleAxis(glm::radians(20.0f), engine::kRight) *
                                glm::angleAxis(glm::radians(60.0f), engine::kForward);
  EXPECT_LT(engine::angle_between(engine::from_euler(angles), composed), 1e-2f);
}

TEST(Axes, EulerAnglesSurviveARoundTripInZeroTo360) {
  const engine::Vec3 cases[] = {{0, 0, 0},     {10, 20, 30},  {-4, 178, 0}, {80, -170, 45},
                                {350, 359, 1}, {0, 720, 0},   {-89, 0, 10}, {45, 90, 135}};
  for (const engine::Vec3& angles : cases) {
    const engine::Quat q = engine::from_euler(angles);
    const engine::Vec3 back = engine::to_euler(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    EXPECT_LT(engine::angle_between(engine::from_euler(back), q), 1e-2f)
        << angles.x << " " << angles.y << " " << angles.z;
  }
  ExpectNear(engine::to_euler(engine::from_euler({-4, 178, 0})), {356, 178, 0}, 1e-3f);
}

TEST(Axes, CameraAnchorInFrontOfAHumanoidLooksBackAtItsFace) {
  const engine::Vec3 anchor{0, 1.16f, 0.63f};
  // Yaw 178 turns forward almost to -z and pitch -4 lifts it by about 0.07, close to the direction
  // from anchor to face, (0, 0.08, -1).
  const engine::Vec3 look = engine::from_euler({-4, 178, 0}) * engine::kForward;
  const engine::Vec3 face{0, 1.2f, 0.1f};
  EXPECT_GT(anchor.z, 0);  // in front: the humanoid faces +z
  EXPECT_GT(glm::dot(look, glm::normalize(face - anchor)), 0.99f);
}

TEST(LookAlong, ForwardFollowsTheDirectionWithUpNearestToWorldUp) {
  // The last two run along world up, where a cross product with it vanishes, so the sideways axis
  // has to come from elsewhere.
  const engine::Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, -1, 2}, {0, -1, 0}, {0, 1, 0}};
  for (const engine::Vec3& d : directions) {
    const engine::Quat q = engine::look_along(d);
    ExpectNear(q * engine::kForward, glm::normalize(d));
    EXPECT_NEAR((q * engine::kRight).y, 0.0f, 1e-5f);  // no roll
  }
  ExpectNear(engine::look_along({0, 0, 0}) * engine::kForward, engine::kForward);
}

TEST(RotateTowards, StopsAtTheTargetAndNeverOvershoots) {
  // The two are 90 degrees apart: a step of 30 leaves the result 30 from the start, while 120 is
  // cut to the 90 that remain.
  const engine::Quat from = engine::from_euler({0, 0, 0});
  const engine::Quat to = engine::from_euler({0, 90, 0});
  EXPECT_NEAR(engine::angle_between(engine::rotate_towards(from, to, 30), from), 30, 1e-2f);
  EXPECT_LT(engine::angle_between(engine::rotate_towards(from, to, 120), to), 1e-3f);
}

}  // namespace

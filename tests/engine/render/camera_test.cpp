// The camera's view, with no GPU.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

// Points a camera in a test world at known places and checks where they land in its viewport and
// how far layers are drawn. Each test gets a fresh fixture, so moved transforms and changed
// distances don't carry over. tw comes before camera, whose initialiser creates the object in that
// world.
struct CameraView : ::testing::Test {
  test::TestWorld tw;
  engine::Camera& camera = tw.world.create("Camera").add<engine::Camera>();
};

TEST_F(CameraView, PointsAheadRightAndAboveLandWhereTheyShould) {
  camera.transform().set_position({0, 1, 0});
  const Vec3 ahead = camera.world_to_viewport({0, 1, 10}, 1);
  EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  EXPECT_GT(camera.world_to_viewport({1, 1, 10}, 1).x, 0.5f);
  EXPECT_GT(camera.world_to_viewport({0, 2, 10}, 1).y, 0.5f);
}

TEST_F(CameraView, YawOfNinetyDegreesLooksAlongPlusX) {
  camera.transform().set_euler_angles({0, 90, 0});
  const Vec3 seen = camera.world_to_viewport({10, 0, 0}, 1);
  EXPECT_NEAR(seen.x, 0.5f, 1e-5f);
  EXPECT_NEAR(seen.z, 10, 1e-4f);
}

TEST_F(CameraView, LayerDistanceOfZeroMeansTheFarLimit) {
  camera.far_clip = 80;
  camera.layer_cull_distances[3] = 30;
  camera.layer_cull_distances[4] = 500;
  // Layer 0 has no distance set, so far_clip's 80 applies.
  EXPECT_EQ(camera.cull_distance(0), 80);
  EXPECT_EQ(camera.cull_distance(3), 30);
  EXPECT_EQ(camera.cull_distance(4), 80) << "never beyond the far limit";
}

}  // namespace

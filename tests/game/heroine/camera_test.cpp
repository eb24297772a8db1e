/*
 * Runs a CameraPlayer in a small world with its own physics and reads back its tilt, distance,
 * position and parent after a counted number of frames. Follow builds the scene; a test then sets
 * the camera's public fields or calls it, lets the world tick and checks where the camera ended
 * up. The later tests send the camera to an anchor and back to the heroine, where the frame counts
 * stand for time: a frame is 0.02 s, so 10 frames are 0.2 s.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "game/characters/camera_player.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

// A target at the origin and the camera behind it looking along +z.
struct Follow {
  // Physics and ui stand before tw because members are destroyed in reverse order, so both outlive
  // the world that runs them.
  engine::PhysicsWorld physics;
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  engine::World& world = tw.world;
  engine::Object* target;
  CameraPlayer* camera;

  Follow() {
    world.add_system(physics);
    world.add_system(ui);
    target = &world.create("Heroine");
    engine::Object& eye = world.create("Main Camera");
    camera = &eye.add<CameraPlayer>();
    camera->Target = target;
    camera->RayTrace.CollisionMask = engine::LayerMask::layer(engine::kLayerWalls);
  }
  float Distance() const { return glm::distance(camera->transform().position(), Vec3(0)); }
  // `behind` is the distance from the target to the wall's near face: 1.2 puts the centre at z =
  // -1.25, and half the 0.1 thickness brings the face to -1.2.
  engine::Object& Wall(float behind) {
    engine::Object& wall = world.create("Wall");
    wall.set_layer(engine::kLayerWalls);
    wall.transform().set_position({0, 0, -behind - 0.05f});
    wall.add<engine::BoxCollider>(Vec3(4, 4, 0.1f));
    return wall;
  }
  // A dialog's first frames: an anchor at (3, 1, 3) and the follow pose saved.
  engine::Object& AnchorAfterSaving() {
    tw.frames(1);
    engine::Object& anchor = world.create("Anchor");
    anchor.transform().set_position({3, 1, 3});
    camera->SaveCameraPosition();
    return anchor;
  }
};

TEST(CameraPlayer, TheFirstTickTiltsTenDegreesDown) {
  Follow f;
  f.tw.frames(1);
  EXPECT_NEAR(f.camera->Tilt(), 10, 1e-4f);
  EXPECT_NEAR(f.Distance(), 2, 1e-4f);
  // At distance 2 a tilt of 10 degrees lifts the camera by 2 x sin 10 = 0.35.
  EXPECT_GT(f.camera->transform().position().y, 0.3f);
}

TEST(CameraPlayer, TheTiltStopsAtTwentyDegrees) {
  Follow f;
  f.tw.frames(1);
  // A negative y adds to the tilt: 10 + 30 would give 40, which the limit cuts to 20.
  f.camera->deltaNorm = {0, -30};
  f.tw.frames(1);
  EXPECT_NEAR(f.camera->Tilt(), 20, 1e-4f);
}

TEST(CameraPlayer, AWallPullsItInWithinTheFrameAndItEasesBackOut) {
  Follow f;
  f.tw.frames(1);
  f.camera->deltaNorm = {0, 10};  // level, so the probe runs straight back along -z
  f.tw.frames(1);
  engine::Object& wall = f.Wall(1.2f);
  f.tw.frames(2);
  // The wall's face is 1.2 behind the target, and the camera stops 0.2 short of it.
  EXPECT_NEAR(f.camera->CurrentDistance(), 1.0f, 0.02f);
  EXPECT_NEAR(f.camera->transform().position().z, -1.0f, 0.02f);
  wall.destroy();
  f.tw.frames(1);
  const float before = f.camera->CurrentDistance();
  f.tw.frames(1);
  // A frame closes a tenth of the gap to the full distance of 2: from 1.1 the next value is 1.19.
  EXPECT_NEAR(f.camera->CurrentDistance(), before + (2 - before) * 0.1f, 1e-3f);
}

TEST(CameraPlayer, WithoutAMaskItPassesThroughWalls) {
  Follow f;
  f.camera->RayTrace.CollisionMask = {};
  f.Wall(1.2f);
  f.tw.frames(3);
  EXPECT_NEAR(f.camera->CurrentDistance(), 2, 1e-3f);
}

TEST(CameraPlayer, AGlideOfZeroStillRunsAndTheFollowWaitsForTheWayBack) {
  Follow f;
  engine::Object& anchor = f.AnchorAfterSaving();
  f.camera->MoveToObject(anchor, 0, true);
  f.tw.frames(2);
  EXPECT_FALSE(f.camera->IsCameraOnPlayer());
  EXPECT_NEAR(glm::distance(f.camera->transform().position(), Vec3(3, 1, 3)), 0, 1e-3f);
  EXPECT_EQ(f.camera->object().parent(), &anchor);
  f.camera->durationToPlayer = 0.5f;
  f.camera->LinkToPlayer();
  // This is 0.2 s into a return of 0.5 s; the 20 frames that follow make it 0.6 s, past the end.
  f.tw.frames(10);
  EXPECT_FALSE(f.camera->IsCameraOnPlayer());
  f.tw.frames(20);
  EXPECT_TRUE(f.camera->IsCameraOnPlayer());
  EXPECT_EQ(f.camera->object().parent(), nullptr);
}

TEST(CameraPlayer, AGlideStartedOnTheWayBackKeepsTheCameraOffTheHeroine) {
  Follow f;
  engine::Object& anchor = f.AnchorAfterSaving();
  f.camera->durationToPlayer = 0.5f;
  f.camera->LinkToPlayer();
  f.tw.frames(10);
  // The next dialog's first line, before the return has ended.
  f.camera->MoveToObject(anchor, 0, true);
  // These 0.8 s reach well beyond the 0.3 s the return still had to run, so a return left in force
  // would have put the camera back on the heroine.
  f.tw.frames(40);
  EXPECT_FALSE(f.camera->IsCameraOnPlayer());
  EXPECT_NEAR(glm::distance(f.camera->transform().position(), Vec3(3, 1, 3)), 0, 1e-3f);
}

TEST(CameraPlayer, ASecondCameraRemovesItself) {
  Follow f;
  CameraPlayer& other = f.world.create("Other").add<CameraPlayer>();
  EXPECT_FALSE(other.alive());
}

}  // namespace

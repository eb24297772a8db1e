// A skeleton's bones follow the animator's pose from their bind pose.

#include <gtest/gtest.h>

#include "tests/engine/anim/anim_fixture.h"

namespace {

using engine::Vec3;

// Clip keys reach bones by the order of add_bone: hips is index 0, the null 1 and head 2. The null
// still takes its slot; without it head would move to index 1 and get the 45 degree turn instead.
TEST(Skeleton, MovesEachBoneFromItsBindPoseByThePose) {
  test::AnimFixture f;
  engine::Object& model = f.tw.world.create("Model", &f.character);
  engine::Object& hips = f.tw.world.create("hips", &model);
  hips.transform().set_local_position({0, 1, 0});
  engine::Object& head = f.tw.world.create("head", &hips);
  head.transform().set_local_position({0, 0.5f, 0});
  auto& skeleton = model.add<engine::Skeleton>();
  skeleton.set_root_bone(hips);
  skeleton.add_bone(&hips);
  skeleton.add_bone(nullptr);  // a bone this rig lacks
  skeleton.add_bone(&head);

  auto clip = std::make_shared<engine::Clip>("nod", 1.0f);
  clip->keys(2, engine::Channel::kRotation, {{0, {30, 0, 0}}});
  // The key is an offset from the bind position, not a position itself: 1 - 0.1 gives the 0.9
  // checked below.
  clip->keys(0, engine::Channel::kPosition, {{0, {0, -0.1f, 0}}});
  clip->keys(1, engine::Channel::kRotation, {{0, {0, 45, 0}}});
  auto c = std::make_shared<engine::AnimatorController>("nod");
  c->add_layer("Base");
  c->add_state(0, {.name = "Nod", .motion = engine::MotionDef::of(clip)});
  f.animator.set_controller(c);
  f.frames(1);

  EXPECT_EQ(skeleton.root_bone(), &hips);
  EXPECT_EQ(skeleton.find_bone("head"), &head);
  EXPECT_NEAR(hips.transform().local_position().y, 0.9f, 1e-6f);
  EXPECT_LT(
      engine::angle_between(head.transform().local_rotation(), engine::from_euler({30, 0, 0})),
      0.01f);
  // No position key names bone 2, so head stays exactly at its bind position.
  EXPECT_EQ(head.transform().local_position(), Vec3(0, 0.5f, 0));
}

}  // namespace

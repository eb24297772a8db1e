// Layers above the base: overriding the bones of their mask by their weight, or adding to them.

#include <gtest/gtest.h>

#include "tests/engine/anim/anim_fixture.h"

namespace {

using engine::MotionDef;

// A clip that holds bones 0 and 1 at a rotation about x.
std::shared_ptr<engine::Clip> holding(float degrees) {
  auto clip = std::make_shared<engine::Clip>("hold", 1.0f);
  clip->keys(0, engine::Channel::kRotation, {{0, {degrees, 0, 0}}});
  clip->keys(1, engine::Channel::kRotation, {{0, {degrees, 0, 0}}});
  return clip;
}

struct LayerCase {
  bool additive;
  float weight;
  float bone0;  // expected: bone 0 is masked in
  float bone1;  // bone 1 is masked out: the base shows
};

class AnimatorLayer : public testing::TestWithParam<LayerCase> {};

TEST_P(AnimatorLayer, BlendsTheBonesOfItsMaskOverTheBase) {
  const LayerCase k = GetParam();
  test::AnimFixture f;
  auto c = std::make_shared<engine::AnimatorController>("layers");
  c->add_layer("Base");
  c->add_state(0, {.name = "Base", .motion = MotionDef::of(holding(10))});
  const int top = c->add_layer("Top", {.weight = k.weight, .additive = k.additive, .mask = 1u});
  c->add_state(top, {.name = "Top", .motion = MotionDef::of(holding(30))});
  f.animator.set_controller(c);
  f.frames(1);
  EXPECT_NEAR(f.animator.pose().rotation[0].x, k.bone0, 1e-4f);
  EXPECT_NEAR(f.animator.pose().rotation[1].x, k.bone1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorLayer,
                         testing::Values(LayerCase{false, 1, 30, 10},
                                         LayerCase{false, 0.5f, 20, 10}, LayerCase{true, 1, 40, 10},
                                         LayerCase{true, 0.5f, 25, 10}));

TEST(AnimatorLayer, AStateWithoutMotionLetsTheBaseShowThrough) {
  test::AnimFixture f;
  auto c = std::make_shared<engine::AnimatorController>("layers");
  c->add_parameter("Talk", engine::AnimatorParameters::Kind::kBool);
  c->add_layer("Base");
  c->add_state(0, {.name = "Base", .motion = MotionDef::of(holding(10))});
  const int top = c->add_layer("Top");
  c->add_state(top, {.name = "Silent"});
  c->add_state(top, {.name = "Talk", .motion = MotionDef::of(holding(30))});
  c->add_transition(top, "Silent", "Talk", {.conditions = {{"Talk"}}, .duration = 0});
  f.animator.set_controller(c);
  f.frames(1);
  EXPECT_NEAR(f.animator.pose().rotation[0].x, 10, 1e-4f);
  f.animator.set_bool(engine::parameter_id("Talk"), true);  // by id, as the game's helpers do
  f.frames(2);
  EXPECT_EQ(f.animator.current_state_name(1), "Talk");
  EXPECT_NEAR(f.animator.pose().rotation[0].x, 30, 1e-4f);
}

}  // namespace

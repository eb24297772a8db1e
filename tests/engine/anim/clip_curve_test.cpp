// A clip's curves: through their keys, without overshoot, seamless when cyclic, waves on top.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/clip.h"

namespace {

using engine::Channel;
using engine::Clip;

float at(const Clip& clip, float time) {
  return clip.value(clip.tracks()[0], time).x;
}

TEST(ClipCurve, PassesThroughItsKeysAndHoldsWithoutOvershoot) {
  Clip clip("hold", 4);
  clip.keys(0, Channel::kRotation,
            {{0, {0, 0, 0}}, {1, {90, 0, 0}}, {3, {90, 0, 0}}, {4, {0, 0, 0}}});
  for (float t : {0.0f, 1.0f, 3.0f, 4.0f}) EXPECT_FLOAT_EQ(at(clip, t), t == 0 || t == 4 ? 0 : 90);
  for (float t = 0; t <= 4; t += 0.05f) {
    EXPECT_LE(at(clip, t), 90.0f + 1e-4f) << t;
    EXPECT_GE(at(clip, t), -1e-4f) << t;
  }
  EXPECT_FLOAT_EQ(at(clip, 2), 90);
}

TEST(ClipCurve, JoinsItsEndToItsStartWithoutAKinkWhenCyclic) {
  Clip clip("loop", 2, true);
  clip.keys(0, Channel::kRotation,
            {{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}, {1.5f, {-10, 0, 0}}, {2, {0, 0, 0}}});
  const float h = 1e-3f;
  const float end_slope = (at(clip, 2) - at(clip, 2 - h)) / h;
  const float start_slope = (at(clip, h) - at(clip, 0)) / h;
  EXPECT_NEAR(end_slope, start_slope, 0.5f);
  EXPECT_GT(start_slope, 1.0f);  // moving through the seam, not resting at it
}

TEST(ClipCurve, AddsItsWaveOnTopOfItsKeys) {
  Clip clip("wave", 1);
  clip.keys(0, Channel::kPosition, {{0, {1, 0, 0}}});
  clip.wave(0, Channel::kPosition, {{2, 0, 0}, 2, 0});
  EXPECT_NEAR(at(clip, 0.125f), 3, 1e-5f);  // a quarter of the first of two cycles
  EXPECT_NEAR(at(clip, 0.375f), -1, 1e-5f);
  engine::Pose pose;
  pose.clear();
  clip.sample(0.125f, 0.5f, pose);
  EXPECT_NEAR(pose.position[0].x, 1.5f, 1e-5f);
}

}  // namespace

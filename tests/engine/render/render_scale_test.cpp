// The automatic render scale answers made-up frame times.

#include "engine/render/render_scale.h"

#include <gtest/gtest.h>

namespace {

using engine::RenderScale;

constexpr double kBudget = 1.0 / 60;

// Feeds `frames` frames of `seconds` each.
void run(RenderScale& scale, int frames, double seconds) {
  for (int i = 0; i < frames; ++i) scale.frame_took(seconds);
}

// Feeds `frames` frames whose pixel work goes with the square of the scale: `full` seconds at
// full resolution, `fixed` more at any.
void run_scaled(RenderScale& scale, int frames, double full, double fixed) {
  for (int i = 0; i < frames; ++i) scale.frame_took(fixed + full * scale.scale() * scale.scale());
}

TEST(RenderScale, StaysAtFullResolutionWhileFramesFitTheirBudget) {
  RenderScale scale = RenderScale::automatic(kBudget);
  run(scale, 600, kBudget * 0.95);
  EXPECT_EQ(scale.scale(), 1);
}

TEST(RenderScale, OneSlowFrameAmongFastOnesChangesNothing) {
  RenderScale scale = RenderScale::automatic(kBudget);
  for (int i = 0; i < 20; ++i) {
    run(scale, 29, kBudget * 0.7);
    scale.frame_took(kBudget * 2);  // a hitch: loading, a page fault
  }
  EXPECT_EQ(scale.scale(), 1);
}

TEST(RenderScale, AStepDownThatDoesNotMakeFramesFasterIsTakenBackAndNotRetriedForAWhile) {
  RenderScale scale = RenderScale::automatic(kBudget);
  run(scale, RenderScale::kWindow, kBudget * 1.5);
  ASSERT_EQ(scale.scale(), 0.75f);
  // Stretching the picture back up costs what the smaller picture saved.
  run(scale, RenderScale::kSettle + RenderScale::kWindow, kBudget * 1.5);
  EXPECT_EQ(scale.scale(), 1);
  run(scale, RenderScale::kHold - 100, kBudget * 1.5);
  EXPECT_EQ(scale.scale(), 1) << "held";
  run(scale, 100 + RenderScale::kSettle + RenderScale::kWindow, kBudget * 1.5);
  EXPECT_EQ(scale.scale(), 0.75f) << "tried again after the hold";
}

TEST(RenderScale, FramesThatGoWithTheSquareOfTheScaleSettleWhereTheyFitTheBudget) {
  RenderScale scale = RenderScale::automatic(kBudget);
  run_scaled(scale, 2000, kBudget * 1.7, kBudget * 0.1);
  // 0.75: 0.1 + 1.7 * 0.5625 = 1.06 budgets, over; 0.625: 0.76, and 0.75 would not fit.
  EXPECT_EQ(scale.scale(), 0.625f);
}

TEST(RenderScale, SlowFramesStepStraightToTheScaleThatWouldFit) {
  struct Case {
    double frame;  // [Units: budgets]
    float scale;
  };
  // Pixel work goes with the square of the scale: 1.5 budgets fit at 0.816, so 0.75.
  for (const Case c : {Case{1.1, 0.875f}, Case{1.5, 0.75f}, Case{2.0, 0.625f}, Case{5.0, 0.5f}}) {
    RenderScale scale = RenderScale::automatic(kBudget);
    run(scale, RenderScale::kWindow, kBudget * c.frame);
    EXPECT_EQ(scale.scale(), c.scale) << c.frame << " budgets";
  }
}

TEST(RenderScale, ComesBackUpOnceFramesWouldFitAtTheLargerScaleAndNotBefore) {
  RenderScale scale = RenderScale::automatic(kBudget);
  run(scale, RenderScale::kWindow, kBudget * 1.5);
  ASSERT_EQ(scale.scale(), 0.75f);
  // At 0.875 these frames would take (0.875 / 0.75)^2 = 1.36 times as long: over the budget.
  run(scale, 600, kBudget * 0.8);
  EXPECT_EQ(scale.scale(), 0.75f) << "a step up would miss the budget again";
  run(scale, RenderScale::kSettle + RenderScale::kUpWindow, kBudget * 0.6);
  EXPECT_EQ(scale.scale(), 0.875f);
  run(scale, 2 * (RenderScale::kSettle + RenderScale::kUpWindow), kBudget * 0.6);
  EXPECT_EQ(scale.scale(), 1);
}

TEST(RenderScale, NeverGoesBelowItsLowestStep) {
  RenderScale scale = RenderScale::automatic(kBudget);
  run_scaled(scale, 1000, kBudget * 10, 0);
  EXPECT_EQ(scale.scale(), RenderScale::kLowest);
}

TEST(RenderScale, AFixedScaleIgnoresFrameTimesAndIsClampedToItsRange) {
  RenderScale scale = RenderScale::fixed(0.8f);
  run(scale, 100, kBudget * 3);
  EXPECT_EQ(scale.scale(), 0.8f);
  EXPECT_FALSE(scale.is_automatic());
  EXPECT_EQ(RenderScale::fixed(0.1f).scale(), RenderScale::kLowest);
  EXPECT_EQ(RenderScale::fixed(2).scale(), 1);
}

}  // namespace

/*
 * Runs the frame pacer on simulated time and checks how long a run of frames takes and how often
 * it sleeps, then checks two functions that pick a swap interval and a pacing rate from plain
 * values. The pacer gets two callbacks that read and advance the same number, so no test waits in
 * real time. Tests that measure a set rate run one or more frames first, which keeps the pacer's
 * start out of the figure.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

// A clock that only moves when a frame works or the pacer sleeps; sleeps wake `overshoot` late,
// as a real thread's do.
struct FakeClock {
  double t = 100;
  double overshoot = 0;
  int sleeps = 0;
  // Both callbacks hold a pointer to this object, so it must stay where it is for as long as the
  // pacer uses them.
  engine::PacerClock clock() {
    return {[this] { return t; },
            [this](double until) {
              ++sleeps;
              if (until > t) t = until + overshoot;
            }};
  }
};

struct FramePacerTest : ::testing::Test {
  // Declared before the pacer, whose initialiser already calls clock() on it.
  FakeClock fake;
  engine::FramePacer pacer{fake.clock()};

  // Runs `n` frames that each take `work` seconds; returns the seconds they took in all.
  double frames(int n, double work) {
    const double start = fake.t;
    for (int i = 0; i < n; ++i) {
      fake.t += work;
      pacer.wait();
    }
    return fake.t - start;
  }
};

TEST_F(FramePacerTest, QuickFramesStartOnePeriodApart) {
  pacer.set_rate(60);
  frames(1, 0);
  // The 0.001 s of work is part of the period, not added to it: 60 periods of 1/60 s make 1 s.
  EXPECT_NEAR(frames(60, 0.001), 1.0, 1e-9);
}

TEST_F(FramePacerTest, LateWakingDoesNotLowerTheAverageRate) {
  pacer.set_rate(60);
  fake.overshoot = 0.002;
  frames(1, 0);
  // Were each period counted from the late waking, 600 frames would take 600 * (1/60 + 0.002) =
  // 11.2 s. The tolerance leaves room for the overshoot of the last sleep.
  EXPECT_NEAR(frames(600, 0.005), 10.0, 0.01);
}

TEST_F(FramePacerTest, AFrameLateByMoreThanAWholeFrameIsNotMadeUpByABurst) {
  pacer.set_rate(50);
  frames(5, 0.001);
  // At 50 frames a second this one frame lasts ten periods of 0.02 s. Holding on to the old
  // schedule would let the frames after it run without sleeping.
  frames(1, 0.2);
  const int sleeps = fake.sleeps;
  EXPECT_NEAR(frames(1, 0.001), 0.02, 1e-9);  // the next quick frame waits a whole period
  EXPECT_EQ(fake.sleeps, sleeps + 1);
}

TEST_F(FramePacerTest, FramesSlowerThanTheRateNeverSleep) {
  pacer.set_rate(60);
  frames(1, 0);
  const int sleeps = fake.sleeps;
  // 0.03 s of work is already longer than 1/60 s, so the total is the work alone.
  EXPECT_NEAR(frames(10, 0.03), 0.3, 1e-9);
  EXPECT_EQ(fake.sleeps, sleeps);
}

TEST_F(FramePacerTest, ARateOfZeroDoesNotPace) {
  frames(100, 0);
  EXPECT_EQ(fake.sleeps, 0);
}

TEST(FrameSync, VsyncHoldsTheTargetOnlyWhereAWholeSwapIntervalMatchesIt) {
  // 120 / 60 is a whole 2, but 144 / 60 = 2.4 gives 0, meaning vsync cannot hold the target. 59.94
  // counts as 60. Without a target, a known display gets interval 1; an unknown one gets 0.
  const struct {
    double display_hz;
    int target;
    int interval;
  } cases[] = {{60, 60, 1},   {59.94, 60, 1}, {120, 60, 2}, {144, 60, 0}, {75, 60, 0},
               {60, 30, 2},   {50, 60, 0},    {0, 60, 0},   {144, 0, 1},  {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(engine::matching_swap_interval(c.display_hz, c.target), c.interval)
        << c.display_hz << " Hz, target " << c.target;
}

TEST(FrameSync, AWindowIsPacedWhereVsyncDoesNotHoldItAndSleepsWhileHidden) {
  // A rate of 0 leaves the timing to vsync. With no target the display's own rate is used, or 60
  // when that is unknown too. Being hidden outranks all of these.
  const struct {
    bool hidden, vsynced;
    int target;
    double display_hz, rate;
  } cases[] = {{false, true, 60, 60, 0},
               {false, false, 60, 144, 60},
               {false, false, 0, 75, 75},
               {false, false, 0, 0, 60},
               {true, true, 60, 60, engine::kHiddenFrameRate},
               {true, false, 0, 0, engine::kHiddenFrameRate}};
  for (const auto& c : cases)
    EXPECT_EQ(engine::paced_rate(c.hidden, c.vsynced, c.target, c.display_hz), c.rate)
        << "hidden " << c.hidden << " vsynced " << c.vsynced << " target " << c.target;
}

}  // namespace

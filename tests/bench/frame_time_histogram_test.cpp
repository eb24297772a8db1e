/*
 * Feeds the same frame times to the histogram and to a plain list, then compares the histogram's
 * percentiles with those of the sorted list. A second test covers the empty histogram and values
 * at the far ends.
 */
#include "bench/frame_time_histogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

double Exact(std::vector<double> sorted, double p) {
  std::sort(sorted.begin(), sorted.end());
  // Nearest rank: for 100000 frames and p = 0.999, 99899.001 + 0.5 is cut to index 99899.
  return sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5)];
}

TEST(FrameTimeHistogram, ReadsPercentilesWithinHalfAPercentOfTheSortedFrameTimes) {
  // Steady frames with a tail of stutters, as a drawing run has.
  std::mt19937 random(7);
  std::lognormal_distribution<double> steady(std::log(16.0), 0.2);
  std::exponential_distribution<double> stutter(1 / 120.0);
  FrameTimeHistogram histogram;
  std::vector<double> frames;
  for (int i = 0; i < 100000; ++i) {
    // Every fiftieth frame, 2000 in all, gets a stutter averaging 120 ms on top of 16.
    const double ms = i % 50 == 0 ? 16 + stutter(random) : steady(random);
    histogram.add(ms);
    frames.push_back(ms);
  }
  for (double p : {0.0, 0.5, 0.9, 0.99, 0.999}) {
    const double exact = Exact(frames, p);
    EXPECT_NEAR(histogram.percentile(p), exact, exact * 0.005) << p;
  }
  EXPECT_EQ(histogram.percentile(1), *std::max_element(frames.begin(), frames.end()));
  EXPECT_EQ(histogram.count(), 100000);
}

TEST(FrameTimeHistogram, KeepsFramesOutsideItsRangeInItsEndBins) {
  FrameTimeHistogram histogram;
  EXPECT_EQ(histogram.percentile(0.5), 0);
  histogram.add(0);
  histogram.add(1e9);
  EXPECT_EQ(histogram.count(), 2);
  EXPECT_LT(histogram.percentile(0), 0.011);
  EXPECT_EQ(histogram.percentile(1), 1e9);
}

}  // namespace

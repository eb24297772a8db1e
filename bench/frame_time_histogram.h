#pragma once
// Frame times kept in constant memory: a histogram of logarithmic bins from 10 µs to 100 s, each
// about 1 % wide, plus the exact count and maximum. Percentiles read from it are within half a
// bin (0.5 %) of the exact ones. Adding a frame allocates nothing, however long the run.

#include <array>
#include <cstdint>

class FrameTimeHistogram {
 public:
  static constexpr double kLeastMs = 0.01;     // [Units: ms] shorter frames count in the first bin
  static constexpr double kMostMs = 100000.0;  // [Units: ms] longer ones in the last
  static constexpr int kBins = 1620;           // 1.0 % a bin over the 7 decades

  // Counts one frame of `ms` milliseconds.
  void add(double ms);
  std::int64_t count() const { return count_; }
  double max() const { return max_; }
  // The frame time below which a share `p` (0 to 1) of the frames lie; 1 gives the exact maximum.
  double percentile(double p) const;

 private:
  static int bin_of(double ms);
  static double middle_of(int bin);

  std::array<std::int64_t, kBins> bins_{};
  std::int64_t count_ = 0;
  double max_ = 0;
};

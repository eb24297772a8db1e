/*
 * Sorts frame times into bins by their logarithm and reads percentiles back by walking the counts
 * up to the wanted rank.
 */
#include "bench/frame_time_histogram.h"

#include <algorithm>
#include <cmath>

namespace {

// A natural logarithm, about 16.1 rather than 7; bin_of and middle_of must share it to stay
// inverse.
const double kDecades = std::log(FrameTimeHistogram::kMostMs / FrameTimeHistogram::kLeastMs);

}  // namespace

int FrameTimeHistogram::bin_of(double ms) {
  if (!(ms > kLeastMs)) return 0;  // NaN too
  // For 1 ms this is 2 / 7 * 1620 = 462.9, so bin 462.
  const double at = std::log(ms / kLeastMs) / kDecades * kBins;
  return std::min(kBins - 1, static_cast<int>(at));
}

double FrameTimeHistogram::middle_of(int bin) {
  return kLeastMs * std::exp((bin + 0.5) / kBins * kDecades);
}

void FrameTimeHistogram::add(double ms) {
  ++bins_[bin_of(ms)];
  ++count_;
  max_ = std::max(max_, ms);
}

double FrameTimeHistogram::percentile(double p) const {
  if (count_ == 0) return 0;
  if (p >= 1) return max_;
  // The same rank as the nearest-rank percentile of the sorted frame times.
  const auto rank = static_cast<std::int64_t>(p * static_cast<double>(count_ - 1) + 0.5);
  std::int64_t seen = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    seen += bins_[bin];
    // A bin's middle may exceed the longest frame in it, hence the cap.
    if (seen > rank) return std::min(middle_of(bin), max_);
  }
  return max_;
}

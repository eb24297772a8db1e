#pragma once
// The one seeded random source of the game (PCG32), so that a run can be repeated exactly on any
// platform: unlike the standard distributions, every draw here is fully specified.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // An integer in the half-open range [min, max); min when max <= min.
  int range(int min, int max);
  // A float in the closed range [min, max].
  float range(float min, float max);
  // A float in [0, 1].
  float value();
  std::uint32_t next_u32();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace engine

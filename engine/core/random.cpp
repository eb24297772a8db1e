/*
 * Advances a 64-bit linear congruential state and scrambles its previous value into 32 bits;
 * integer and float draws share this one sequence.
 */
#include "engine/core/random.h"

namespace engine {

void Random::reseed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  increment_ = (seed << 1u) | 1u;
  next_u32();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  next_u32();
}

std::uint32_t Random::next_u32() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint32_t threshold = (0u - span) % span;
  // For span 10 the threshold is 6, leaving 4294967290 accepted draws, a multiple of 10.
  std::uint32_t r;
  do r = next_u32();
  while (r < threshold);
  return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::value() {
  // 24 bits over [0, 2^24 - 1] mapped onto [0, 1], both ends included.
  return static_cast<float>(next_u32() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine

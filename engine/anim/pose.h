#pragma once
// A pose as offsets from a skeleton's bind pose, one entry per bone index: a rotation offset as
// Euler angles in degrees (composed as in engine/core/math.h) and a position offset in metres.
// Poses blend linearly in these offsets, which is exact enough for the moderate angles of our
// clips and keeps blending cheap and free of quaternion sign flips.

#include <array>

#include "engine/core/math.h"

namespace engine {

// [Limit: bones of one skeleton]
inline constexpr int kMaxBones = 32;

struct Pose {
  std::array<Vec3, kMaxBones> rotation{};  // [Units: degrees]
  std::array<Vec3, kMaxBones> position{};  // [Units: m]

  void clear() {
    rotation.fill(Vec3(0));
    position.fill(Vec3(0));
  }
};

}  // namespace engine

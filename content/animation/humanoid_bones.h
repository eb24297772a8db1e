#pragma once
// The bones every humanoid clip is written for, by skeleton index. Both rig families map these
// to their own bone names (rigs.h); a bone a family lacks stays an empty index.
//
// Offsets in clips follow the axes of engine/core/math.h with every bind rotation the identity:
// the figure faces +z, its left is -x, arms and legs hang straight down. So: x turns a limb
// forward (negative) or back (positive) and bends a spine forward (positive); z swings a left
// limb outward (negative) and a right one outward (positive); y twists.

#include <cstdint>

namespace content {

enum HumanoidBone : int {
  kRoot,  // on the ground, under the hips (mutants only)
  kHips,
  kSpine1,
  kSpine2,
  kChest,
  kNeck,
  kHead,
  kJaw,
  kClavicleL,
  kUpperArmL,
  kForearmL,
  kHandL,
  kClavicleR,
  kUpperArmR,
  kForearmR,
  kHandR,
  kThighL,
  kCalfL,
  kFootL,
  kToeL,
  kThighR,
  kCalfR,
  kFootR,
  kToeR,
  kTail,  // mutants only
  kHumanoidBoneCount,
};

constexpr std::uint32_t bone_bit(HumanoidBone bone) {
  return 1u << bone;
}

// The spine, neck, head and arms: what talking and gestures move.
inline constexpr std::uint32_t kUpperBodyMask =
    bone_bit(kSpine2) | bone_bit(kChest) | bone_bit(kNeck) | bone_bit(kHead) | bone_bit(kJaw) |
    bone_bit(kClavicleL) | bone_bit(kUpperArmL) | bone_bit(kForearmL) | bone_bit(kHandL) |
    bone_bit(kClavicleR) | bone_bit(kUpperArmR) | bone_bit(kForearmR) | bone_bit(kHandR);

}  // namespace content

#pragma once
// Shorthands for writing humanoid clips: a pose held, keyed or swung, on one bone or on both
// sides at once (the right side mirrored: rotations (x, -y, -z), positions (-x, y, z)).
// Rotations in degrees, positions in hip heights (see engine/anim/skeleton.h).

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/animation/humanoid_bones.h"
#include "engine/anim/clip.h"

namespace content::writing {

using engine::Channel;
using engine::ClipKey;
using engine::Vec3;
using Keys = std::vector<ClipKey>;

inline Vec3 mirror_rotation(Vec3 r) {
  return {r.x, -r.y, -r.z};
}

inline Keys mirrored(Keys keys) {
  for (ClipKey& k : keys) k.value = mirror_rotation(k.value);
  return keys;
}

// A clip that loops seamlessly (its last key equals its first).
inline std::shared_ptr<engine::Clip> looping(std::string name, float length) {
  return std::make_shared<engine::Clip>(std::move(name), length, true);
}
inline std::shared_ptr<engine::Clip> once(std::string name, float length) {
  return std::make_shared<engine::Clip>(std::move(name), length, false);
}

inline void turn(engine::Clip& c, HumanoidBone bone, Keys keys) {
  c.keys(bone, Channel::kRotation, std::move(keys));
}
inline void hold(engine::Clip& c, HumanoidBone bone, Vec3 rotation) {
  c.keys(bone, Channel::kRotation, {{0, rotation}});
}
// The left bone as given, the right one mirrored.
inline void turn_both(engine::Clip& c, HumanoidBone left, HumanoidBone right, Keys keys) {
  c.keys(right, Channel::kRotation, mirrored(keys));
  c.keys(left, Channel::kRotation, std::move(keys));
}
inline void hold_both(engine::Clip& c, HumanoidBone left, HumanoidBone right, Vec3 rotation) {
  turn_both(c, left, right, {{0, rotation}});
}
inline void shift(engine::Clip& c, HumanoidBone bone, Keys keys) {
  c.keys(bone, Channel::kPosition, std::move(keys));
}
// A sine swing of a rotation on top of its keys; `phase` in cycles.
inline void swing(engine::Clip& c, HumanoidBone bone, Vec3 amplitude, float cycles = 1,
                  float phase = 0) {
  c.wave(bone, Channel::kRotation, {amplitude, cycles, phase});
}
// Both sides swing alike, mirrored; `offset` shifts the right side's phase (0.5: opposite).
inline void swing_both(engine::Clip& c, HumanoidBone left, HumanoidBone right, Vec3 amplitude,
                       float cycles, float phase, float offset) {
  c.wave(left, Channel::kRotation, {amplitude, cycles, phase});
  c.wave(right, Channel::kRotation, {mirror_rotation(amplitude), cycles, phase + offset});
}
inline void bob(engine::Clip& c, HumanoidBone bone, Vec3 amplitude, float cycles = 1,
                float phase = 0) {
  c.wave(bone, Channel::kPosition, {amplitude, cycles, phase});
}

// Bends both legs by an angle in degrees at each time, feet flat under the lowered hips.
inline void crouch(engine::Clip& c, const std::vector<std::pair<float, float>>& time_angle) {
  Keys thigh, calf, foot, hips;
  for (const auto& [t, a] : time_angle) {
    thigh.push_back({t, {-a, 0, 0}});
    calf.push_back({t, {2 * a, 0, 0}});
    foot.push_back({t, {-a, 0, 0}});
    // The legs are about 0.9 hip heights long.
    hips.push_back({t, {0, -0.9f * (1 - std::cos(a * 3.14159265f / 180)), 0}});
  }
  turn_both(c, kThighL, kThighR, std::move(thigh));
  turn_both(c, kCalfL, kCalfR, std::move(calf));
  turn_both(c, kFootL, kFootR, std::move(foot));
  shift(c, kHips, std::move(hips));
}

// Fists up in front of the chest: where every blow starts and ends.
inline constexpr Vec3 kGuardUpperArm{-35, 0, -12};
inline constexpr Vec3 kGuardForearm{-115, 0, 0};

}  // namespace content::writing

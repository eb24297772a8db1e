/*
 * Turns one table of bones into a tree of scene objects for either body shape. A row's index is
 * its HumanoidBone value, so names, offsets and created objects are all found by the same number.
 * build_rig creates the model object, walks the table once to hang each bone under its parent, and
 * then registers the bones with the Skeleton on the model.
 */
#include "content/animation/rigs.h"

#include <array>

#include "engine/anim/skeleton.h"
#include "engine/scene/world.h"

namespace content {

namespace {

struct BoneDef {
  // An empty name means that the family lacks the bone; build_rig skips it and its offset is not
  // used.
  std::string_view mutant;
  std::string_view student;
  HumanoidBone parent;     // kHumanoidBoneCount: the top of the family's hierarchy
  engine::Vec3 mutant_at;  // [m] offset from the parent at scale 1
  engine::Vec3 student_at;
};

// One past the last bone, so it can never be mistaken for a real parent.
constexpr HumanoidBone kTop = kHumanoidBoneCount;

// In HumanoidBone order; parents come before children. Students are small and big-headed,
// mutants tall and broad.
constexpr std::array<BoneDef, kHumanoidBoneCount> kBones{{
    {"root", "", kTop, {0, 0, 0}, {0, 0, 0}},
    {"pelvis", "Root_M", kRoot, {0, 0.95f, 0}, {0, 0.68f, 0}},
    {"spine_01", "RootPart1_M", kHips, {0, 0.12f, 0}, {0, 0.08f, 0}},
    {"spine_02", "Spine1_M", kSpine1, {0, 0.14f, 0}, {0, 0.10f, 0}},
    {"spine_03", "Chest_M", kSpine2, {0, 0.17f, 0.01f}, {0, 0.12f, 0}},
    {"neck_01", "Neck_M", kChest, {0, 0.22f, 0.02f}, {0, 0.15f, 0}},
    {"head", "Head_M", kNeck, {0, 0.12f, 0.02f}, {0, 0.07f, 0.01f}},
    {"jaw", "Jaw_M", kHead, {0, -0.02f, 0.09f}, {0, -0.02f, 0.06f}},
    {"clavicle_l", "Scapula_L", kChest, {-0.07f, 0.15f, 0}, {-0.04f, 0.11f, 0}},
    {"upperarm_l", "Shoulder_L", kClavicleL, {-0.22f, 0, 0}, {-0.12f, 0, 0}},
    {"lowerarm_l", "Elbow_L", kUpperArmL, {0, -0.33f, 0}, {0, -0.21f, 0}},
    {"hand_l", "Wrist_L", kForearmL, {0, -0.30f, 0}, {0, -0.19f, 0}},
    {"clavicle_r", "Scapula_R", kChest, {0.07f, 0.15f, 0}, {0.04f, 0.11f, 0}},
    {"upperarm_r", "Shoulder_R", kClavicleR, {0.22f, 0, 0}, {0.12f, 0, 0}},
    {"lowerarm_r", "Elbow_R", kUpperArmR, {0, -0.33f, 0}, {0, -0.21f, 0}},
    {"hand_r", "Wrist_R", kForearmR, {0, -0.30f, 0}, {0, -0.19f, 0}},
    {"thigh_l", "Hip_L", kHips, {-0.14f, -0.05f, 0}, {-0.09f, -0.04f, 0}},
    {"calf_l", "Knee_L", kThighL, {0, -0.44f, 0}, {0, -0.31f, 0}},
    {"foot_l", "Ankle_L", kCalfL, {0, -0.42f, 0}, {0, -0.29f, 0}},
    {"ball_l", "Toes_L", kFootL, {0, -0.04f, 0.14f}, {0, -0.03f, 0.09f}},
    {"thigh_r", "Hip_R", kHips, {0.14f, -0.05f, 0}, {0.09f, -0.04f, 0}},
    {"calf_r", "Knee_R", kThighR, {0, -0.44f, 0}, {0, -0.31f, 0}},
    {"foot_r", "Ankle_R", kCalfR, {0, -0.42f, 0}, {0, -0.29f, 0}},
    {"ball_r", "Toes_R", kFootR, {0, -0.04f, 0.14f}, {0, -0.03f, 0.09f}},
    {"tail_01", "", kHips, {0, -0.02f, -0.16f}, {0, 0, 0}},
}};

engine::Vec3 offset(const BoneDef& def, RigFamily family) {
  return family == RigFamily::kMutant ? def.mutant_at : def.student_at;
}

}  // namespace

std::string_view bone_name(RigFamily family, HumanoidBone bone) {
  const BoneDef& def = kBones[bone];
  return family == RigFamily::kMutant ? def.mutant : def.student;
}

engine::Skeleton& build_rig(engine::World& world, engine::Object& character, RigFamily family,
                            float scale) {
  engine::Object& model = world.create(std::string(kModelName), &character);
  // Mutant bones hang from the model object, student bones from the character (see rigs.h).
  engine::Object& top = family == RigFamily::kMutant ? model : character;
  // Starts as all nulls, and the slot of a skipped bone stays null. The parent lookup below
  // depends on that.
  std::array<engine::Object*, kHumanoidBoneCount> made{};
  for (int i = 0; i < kHumanoidBoneCount; ++i) {
    const BoneDef& def = kBones[i];
    const std::string_view name = bone_name(family, static_cast<HumanoidBone>(i));
    if (name.empty()) continue;
    // Works because a parent's row comes before its children's; a row placed too early would find
    // null here and be hung from the top.
    engine::Object* parent = def.parent == kTop ? &top : made[def.parent];
    if (!parent) parent = &top;  // a student's hips have no ground root above them
    made[i] = &world.create(std::string(name), parent);
    // The scale goes into the offsets and not into the objects' own scale: at scale 2 a mutant's
    // pelvis sits 1.9 m above its root.
    made[i]->transform().set_local_position(offset(def, family) * scale);
  }
  auto& skeleton = model.add<engine::Skeleton>();
  skeleton.set_root_bone(*made[family == RigFamily::kMutant ? kRoot : kHips]);
  // Runs in HumanoidBone order and passes the null of a lacking bone too, so the calls match the
  // enum one for one.
  for (engine::Object* bone : made) skeleton.add_bone(bone);
  // The hip height, 0.95 for a mutant and 0.68 for a student at scale 1, lets one clip lower both
  // bodies in proportion.
  skeleton.set_position_scale(offset(kBones[kHips], family).y * scale);
  return skeleton;
}

}  // namespace content

#pragma once
// The two bone hierarchies of the cast, built as scene objects under a character's root.
//
//   mutant:  character / "Model" (Skeleton, root bone "root") / "root" / "pelvis" / ...
//   student: character / "Model" (Skeleton, root bone "Root_M")
//            character / "Root_M" / "RootPart1_M" / ...
//
// A student's bones hang from the character itself beside its model object, because their
// paths ("Root_M/RootPart1_M/.../Wrist_L") are looked up from the character; a mutant's hang
// from the model object, because theirs start with the name of the root bone's parent
// ("Model/root/pelvis/.../hand_l"). Either way the Skeleton on "Model" names the root bone.
// Bind rotations are all the identity (see humanoid_bones.h); the rig's size is its height.

#include <string_view>

#include "content/animation/humanoid_bones.h"

namespace engine {
class Object;
class Skeleton;
class World;
}  // namespace engine

namespace content {

enum class RigFamily {
  kMutant,   // the muscle-bound animals
  kStudent,  // the students and the heroine
};

inline constexpr std::string_view kModelName = "Model";

// The name of a bone in a family; empty when the family lacks it.
std::string_view bone_name(RigFamily family, HumanoidBone bone);

// Builds the model object and the bones under `character`, scaled by `scale`
// ([Limit: > 0]), and returns the model's Skeleton.
engine::Skeleton& build_rig(engine::World& world, engine::Object& character, RigFamily family,
                            float scale = 1);

}  // namespace content

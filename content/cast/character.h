#pragma once
// What every humanoid template holds, mutant or student: the root at the origin, the model and
// bones of its rig family, an Animator playing the shared humanoid controller and the
// HumanoidSettings with the template's tuning. Looks are hung on the bones afterwards.

#include <string>

#include "content/animation/rigs.h"
#include "engine/anim/skeleton.h"

class HumanoidSettings;

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content::cast {

struct Character {
  engine::World& world;
  engine::Object& root;
  engine::Skeleton& skeleton;
  HumanoidSettings& settings;
  float scale;

  // The bone of `which`; the family must have it.
  engine::Object& bone(HumanoidBone which) const { return *skeleton.bone(which); }
  // Where the look's pieces of `which` hang: the bone itself at scale 1, else a child scaled by
  // `scale`, so that pieces are written once for the rig's own size.
  engine::Object& holder(HumanoidBone which) const;
};

// The hit effects below "Hit/": green slime for mutants, sparks for students.
inline constexpr const char* kMutantHit = "Slime";
inline constexpr const char* kStudentHit = "Spark";

// [Limit: scale > 0] The figure's height relative to its family's rig.
Character make_character(engine::World& world, engine::Object* parent, std::string name,
                         RigFamily family, float scale);

}  // namespace content::cast

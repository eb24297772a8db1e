/*
 * Builds the part that mutants and students share: a root, its rig, the animator and the tuned
 * settings. The family chooses hit effect, chest path and capsule, and the scale stretches the
 * capsule along with the rig. Callers then hang the look on holder(), which hides that scale from
 * them.
 */
#include "content/cast/character.h"

#include <algorithm>

#include "content/animation/humanoid_controller.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "game/characters/humanoid_settings.h"

namespace content::cast {

Character make_character(engine::World& world, engine::Object* parent, std::string name,
                         RigFamily family, float scale) {
  engine::Object& root = world.create(std::move(name), parent);
  engine::Skeleton& skeleton = build_rig(world, root, family, scale);
  root.add<engine::Animator>().set_controller(humanoid_controller());
  auto& settings = root.add<HumanoidSettings>();
  const bool mutant = family == RigFamily::kMutant;
  settings.resourceHitName = mutant ? kMutantHit : kStudentHit;
  // The chest, below the root bone ("root" for mutants, "Root_M" for students).
  settings.pathHit = mutant ? "pelvis/spine_01/spine_02/spine_03" : "RootPart1_M/Spine1_M/Chest_M";
  // At scale 1.25 a mutant's capsule is 2.375 m high with its centre at 1.1875 m, so it still
  // stands on the origin.
  settings.heightCapsule = (mutant ? 1.9f : 1.4f) * scale;
  settings.centerCapsule = settings.heightCapsule * 0.5f;
  // The walk mesh keeps 0.35 m from walls: wider agents would brush them.
  settings.radiusCapsule = (mutant ? 0.35f : 0.3f) * std::min(scale, 1.3f);
  return {world, root, skeleton, settings, scale};
}

engine::Object& Character::holder(HumanoidBone which) const {
  engine::Object& b = bone(which);
  if (scale == 1) return b;
  // Later calls for the same bone reuse the child, so the scale is applied once. Code that finds
  // pieces by path relies on the name "Look".
  if (engine::Object* made = b.find("Look")) return *made;
  engine::Object& look = world.create("Look", &b);
  look.transform().set_local_scale(engine::Vec3(scale));
  return look;
}

}  // namespace content::cast

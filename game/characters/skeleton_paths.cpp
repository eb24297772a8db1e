/*
 * Looks up a character's root bone, and spells a bone's path by climbing its parents.
 */
#include "game/characters/skeleton_paths.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"

engine::Object* RootBone(const engine::Object& character) {
  const auto* skeleton = character.get_in_children<engine::Skeleton>();
  return skeleton ? skeleton->root_bone() : nullptr;
}

std::string PathBelow(const engine::Object& character, const engine::Object& bone) {
  // The climb below relies on this check: its parents must lead to `character`.
  if (!bone.is_below(character)) return {};
  std::string path;
  for (const engine::Object* at = &bone; at != &character; at = at->parent())
    path = path.empty() ? at->name() : at->name() + "/" + path;
  return path;
}

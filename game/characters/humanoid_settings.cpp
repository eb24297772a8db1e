/*
 * Hangs one hit effect on a bone when the humanoid starts and replays it at every OnHit. Without a
 * bone or template it logs a warning and the humanoid goes without the effect.
 */
#include "game/characters/humanoid_settings.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/characters/abstract_humanoid.h"
#include "game/characters/skeleton_paths.h"

namespace {

// The bone that carries the hit effect, or null (logged) when the template lacks it.
engine::Object* HitBone(engine::Object& character, const std::string& pathHit) {
  engine::Object* root = RootBone(character);
  if (!root) {
    engine::log_warning("no skeleton below ", character.name(), " for its hit effect");
    return nullptr;
  }
  // The search starts at the character, so the root's own path goes in front: a root at "Rig/Root"
  // and pathHit "Spine" give "Rig/Root/Spine".
  const std::string path = PathBelow(character, *root) + "/" + pathHit;
  engine::Object* bone = character.find(path);
  if (!bone) engine::log_warning("no bone ", path, " below ", character.name());
  return bone;
}

}  // namespace

void HumanoidSettings::on_start() {
  humanoid_ = object().get<AbstractHumanoid>();
  // Bound before the checks that may return early; Hit() does nothing while there is no effect
  // object.
  if (humanoid_) humanoid_->OnHit.add(this, &HumanoidSettings::Hit);
  if (resourceHitName.empty()) return;
  engine::Object* bone = HitBone(object(), pathHit);
  if (!bone) return;
  const std::string path = "Hit/" + resourceHitName;
  if (!world().templates().has(path)) {
    engine::log_warning("no hit effect template ", path);
    return;
  }
  hitParticle_ = &world().instantiate(path, bone);
}

void HumanoidSettings::on_destroy() {
  if (humanoid_) humanoid_->OnHit.remove(this, &HumanoidSettings::Hit);
}

void HumanoidSettings::Hit() {
  engine::Object* effect = hitParticle_.get();
  if (!effect) return;
  effect->set_active(false);
  effect->set_active(true);
}

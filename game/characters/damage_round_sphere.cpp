/*
 * Keeps two lists from the trigger's reports: enemies is what a strike hits, listened has one
 * entry for each listener placed on an OnDied. An entry adds to both and an exit takes one from
 * both, while a death takes only from enemies. Destruction uses listened to take off the listeners
 * that remain.
 */
#include "game/characters/damage_round_sphere.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/characters/base_humanoid.h"

void DamageRoundSphere::on_start() {
  auto& collider = object().add<engine::SphereCollider>(radius);
  collider.set_trigger(true);
  sphere = &collider;
}

AbstractHumanoid* DamageRoundSphere::Tracked(engine::Collider& other) const {
  if (!enemyLayer.contains(other.object().layer())) return nullptr;
  return other.object().get<BaseHumanoid>();
}

void DamageRoundSphere::on_trigger_enter(engine::Collider& other) {
  AbstractHumanoid* humanoid = Tracked(other);
  if (!humanoid) return;
  humanoid->OnDied.add(this, &DamageRoundSphere::EnemyDie);
  enemies.emplace_back(humanoid);
  listened.emplace_back(humanoid);
}

// Takes off one listener and one entry from each list, so a humanoid reported as entering twice
// stays tracked until its second exit.
void DamageRoundSphere::on_trigger_exit(engine::Collider& other) {
  AbstractHumanoid* humanoid = Tracked(other);
  if (!humanoid) return;
  humanoid->OnDied.remove(this, &DamageRoundSphere::EnemyDie);
  RemoveFirst(humanoid);
  auto it = std::find(listened.begin(), listened.end(), humanoid);
  if (it != listened.end()) listened.erase(it);
}

void DamageRoundSphere::RemoveFirst(const AbstractHumanoid* enemy) {
  auto it = std::find_if(enemies.begin(), enemies.end(),
                         [enemy](const auto& e) { return e.get() == enemy; });
  if (it != enemies.end()) enemies.erase(it);
}

void DamageRoundSphere::on_destroy() {
  // One entry per listener still on an event, so each remove takes one of them.
  for (const auto& entry : listened)
    if (AbstractHumanoid* humanoid = entry.get())
      humanoid->OnDied.remove(this, &DamageRoundSphere::EnemyDie);
  listened.clear();
}

void DamageRoundSphere::Attack() {
  const AbstractHumanoid* self = owner.get();
  if (!self) return;
  // Read once, so each enemy in this strike takes the same damage even if the owner's value
  // changes during it.
  const float damage = self->damage;
  // A blow may kill, and a death edits the list while the strike goes through it.
  strikeScratch.assign(enemies.begin(), enemies.end());
  enemies.erase(std::remove_if(enemies.begin(), enemies.end(),
                               [](const auto& e) { return !e || !e->object().alive(); }),
                enemies.end());
  // Life is tested again just before each blow, because an earlier blow in this loop may have led
  // to the end of a later entry.
  for (const auto& entry : strikeScratch)
    if (AbstractHumanoid* enemy = entry.get(); enemy && enemy->object().alive())
      enemy->ApplayDamage(damage);
}

// The entry goes before the slot is told, so a handler that reads enemies no longer finds this one
// there.
void DamageRoundSphere::EnemyDie(AbstractHumanoid* enemy) {
  RemoveFirst(enemy);
  OnEnemyDie(enemy);
}

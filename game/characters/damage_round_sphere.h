#pragma once
// The heroine's damage area: a trigger sphere on a child of hers that keeps the humanoids of
// her enemy layers standing inside it, in order of entry (one entry per entry report). A strike
// hurts each of them for the owner's damage at that moment; a tracked humanoid that dies,
// whoever killed it, is dropped and told to OnEnemyDie. Its listener stays on the dead one's
// OnDied until the area itself goes, so that no event outlives it holding it.
//
// Costs: nothing per frame; a strike copies the list into a buffer kept between strikes.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "game/characters/abstract_humanoid.h"

class DamageRoundSphere final : public engine::Component, public engine::TriggerListener {
 public:
  float radius = 1;              // [Units: m] [Limit: > 0] read once before the first frame
  engine::LayerMask enemyLayer;  // the layers of the humanoids it tracks
  std::vector<engine::Weak<AbstractHumanoid>> enemies;
  engine::Slot<AbstractHumanoid*> OnEnemyDie;
  engine::Weak<AbstractHumanoid> owner;  // whose damage a strike deals

  // Hurts every tracked humanoid by the owner's damage; entries whose object is gone are dropped.
  void Attack();
  // The listener on each tracked humanoid's OnDied.
  void EnemyDie(AbstractHumanoid* enemy);

  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
  void on_destroy() override;

 private:
  AbstractHumanoid* Tracked(engine::Collider& other) const;
  void RemoveFirst(const AbstractHumanoid* enemy);

  engine::Weak<engine::SphereCollider> sphere;
  std::vector<engine::Weak<AbstractHumanoid>> strikeScratch;
  std::vector<engine::Weak<AbstractHumanoid>> listened;  // every OnDied it is on
};

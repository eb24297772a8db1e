#pragma once
// The record every character that can be hurt shares: the heroine and every non-player humanoid.
// A humanoid is alive while its health is above 0; a blow that leaves it at or below 0 raises
// OnDied with the humanoid, again on every later blow.

#include "engine/core/event.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

class AbstractHumanoid;

// Raised with the humanoid that died; listeners are called in order of addition.
class DiedEvent : public engine::Event<AbstractHumanoid*> {};

class AbstractHumanoid : public engine::Component {
 public:
  float damage = 0;              // dealt per blow
  int level = 1;                 // experience the heroine gains when this one dies in her reach
  float health = 0;              // alive while above 0
  float maxHealth = 0;           // [Limit: > 0 for GetPercentHP]
  engine::LayerMask enemyLayer;  // the layers whose humanoids this one fights
  DiedEvent OnDied;
  engine::Event<> OnHit;  // every blow a non-player humanoid takes, before the death test

  // Takes a blow of `damage`.
  virtual void ApplayDamage(float damage) = 0;
  float GetPercentHP() const { return health / maxHealth; }
  bool IsAlive() const { return health > 0; }
};

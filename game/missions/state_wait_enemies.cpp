#include "game/missions/state_wait_enemies.h"

#include <algorithm>

#include "game/characters/abstract_humanoid.h"

StateWaitEnemies::~StateWaitEnemies() {
  for (const auto& humanoid : baseHumanoids)
    if (humanoid) humanoid->OnDied.remove(this, &StateWaitEnemies::EnemyDie);
}

void StateWaitEnemies::Add(AbstractHumanoid& baseHumanoid) {
  // Its died event was raised before we listened: waiting for it would never end.
  if (!baseHumanoid.IsAlive()) return;
  baseHumanoids.emplace_back(&baseHumanoid);
  baseHumanoid.OnDied.add(this, &StateWaitEnemies::EnemyDie);
}

void StateWaitEnemies::EnemyDie(AbstractHumanoid* baseHumanoid) {
  baseHumanoid->OnDied.remove(this, &StateWaitEnemies::EnemyDie);
  const auto it = std::find(baseHumanoids.begin(), baseHumanoids.end(), baseHumanoid);
  if (it != baseHumanoids.end()) baseHumanoids.erase(it);
  if (baseHumanoids.empty()) EndState();
}

void StateWaitEnemies::Enter() {
  // A body removed without dying (a script's destroy) is no longer awaited either.
  std::erase_if(baseHumanoids, [](const auto& humanoid) { return !humanoid; });
  if (baseHumanoids.empty()) EndState();
}

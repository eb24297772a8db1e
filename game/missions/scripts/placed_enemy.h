#pragma once
// A row of a mission's table of enemies, and the making of a whole table at once.

#include <array>
#include <cstddef>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "game/characters/humanoids.h"
#include "game/missions/scripts/mission_steps.h"

struct PlacedEnemy {
  const char* path;
  engine::Vec3 at;
  float yaw;  // [Units: degrees]
  float idleType;
};

// Each enemy of `table` in its order, its idle type set and its behaviour started at once.
template <std::size_t N>
std::array<engine::Weak<FighterHumanoid>, N> CreateEnemies(
    MissionSteps& steps, const std::array<PlacedEnemy, N>& table) {
  std::array<engine::Weak<FighterHumanoid>, N> made{};
  for (std::size_t i = 0; i < N; ++i) {
    made[i] = steps.Enemy(table[i].path, table[i].at, table[i].yaw);
    made[i]->SetIdleType(table[i].idleType);
    made[i]->Logic();
  }
  return made;
}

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
  float detectRadius = 0;  // [Units: m] 0 keeps the template's
};

// Each enemy of `table` in its order, its idle type (and detection radius) set and its behaviour
// started at once.
template <std::size_t N>
std::array<engine::Weak<FighterHumanoid>, N> CreateEnemies(
    MissionSteps& steps, const std::array<PlacedEnemy, N>& table) {
  std::array<engine::Weak<FighterHumanoid>, N> made{};
  for (std::size_t i = 0; i < N; ++i) {
    made[i] = steps.Enemy(table[i].path, table[i].at, table[i].yaw);
    made[i]->SetIdleType(table[i].idleType);
    if (table[i].detectRadius > 0) made[i]->humanoidSettings->detectRadius = table[i].detectRadius;
    made[i]->Logic();
  }
  return made;
}

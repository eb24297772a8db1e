// The heroine's health, experience and level.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/ui/game_sounds.h"

namespace {

// The highest level she can have: far past any story, and small enough that every level-up
// loop ends at once and 2 x level never overflows.
constexpr int kMostLevel = 9999;

// What each level-up gives her.
constexpr float kArmorPerLevel = 0.5f;
constexpr float kDamagePerLevel = 1;

}  // namespace

void Player::ApplayDamage(float blow) {
  if (isDeath) return;
  GameSounds::PlayNext(world(), "Hit", 3);
  SetHealth(health - 10 * blow / armor);
}

void Player::SetHealth(float value) {
  health = value;
  OnHealthChanged.raise();
  if (value > 0) return;
  OnDied.raise(this);
  isDeath = true;
}

void Player::SetMaxHealth(float value) {
  maxHealth = value;
  OnHealthChanged.raise();
}

void Player::Respawn() {
  RestoreHealth(100);
  isDeath = false;
}

void Player::RestoreHealth(float percent) {
  health = std::min(maxHealth, health + maxHealth * percent / 100);
  OnHealthChanged.raise();
}

void Player::EnemyDie(AbstractHumanoid* enemy) {
  SetExp(exp + float(enemy->level));
}

void Player::SetExp(float value) {
  exp = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
  engine::PrefStore& prefs = world().prefs();
  while (exp >= float(GetNextExpForLevel()) && level < kMostLevel) {
    exp = std::max(0.0f, exp - float(GetNextExpForLevel()));
    LevelUp();
    prefs.set_int(PrefKeys::LEVEL, level);
    OnLevelChanged.raise();
  }
  prefs.set_float(PrefKeys::EXP, exp);
  OnExperienceChanged.raise();
}

void Player::LevelUp() {
  armor += kArmorPerLevel;
  damage += kDamagePerLevel;
  level += 1;
}

void Player::TakeStoredProgress(int storedLevel, float storedExp) {
  // Read into their domains: a value edited outside the game must not hang or overflow it.
  const int wanted = std::clamp(storedLevel, std::max(level, 1), kMostLevel);
  if (wanted != storedLevel)
    engine::log_warning("stored \"", PrefKeys::LEVEL, "\" ", storedLevel,
                        " is out of range; using ", wanted);
  while (level < wanted) LevelUp();
  const float most = std::nextafter(float(GetNextExpForLevel()), 0.0f);
  const float taken = std::isfinite(storedExp) ? std::clamp(storedExp, 0.0f, most) : 0.0f;
  if (taken != storedExp)
    engine::log_warning("stored \"", PrefKeys::EXP, "\" ", storedExp, " is out of range; using ",
                        taken);
  exp = taken;
  OnLevelChanged.raise();
  OnExperienceChanged.raise();
}

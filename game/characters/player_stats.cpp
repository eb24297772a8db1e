// The heroine's health, experience and level.
#include <algorithm>

#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/characters/player.h"
#include "game/flow/pref_keys.h"
#include "game/ui/game_sounds.h"

namespace {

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
  exp = value;
  engine::PrefStore& prefs = world().prefs();
  while (exp >= float(GetNextExpForLevel())) {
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
  while (level < storedLevel) LevelUp();
  exp = storedExp;
  OnLevelChanged.raise();
  OnExperienceChanged.raise();
}

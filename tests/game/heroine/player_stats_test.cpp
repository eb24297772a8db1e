#include <gtest/gtest.h>

#include "engine/store/pref_store.h"
#include "game/characters/player.h"
#include "tests/support/test_world.h"

namespace {

// A heroine with no body, animator or systems: only her numbers.
struct Numbers {
  test::TestWorld tw;
  Player* player;
  int health = 0, exp = 0, levels = 0, died = 0;

  Numbers() {
    player = &tw.world.create("Player").add<Player>();
    player->health = player->maxHealth = 100;
    player->armor = 10;
    player->damage = 4;
    player->OnHealthChanged.add(this, [this] { ++health; });
    player->OnExperienceChanged.add(this, [this] { ++exp; });
    player->OnLevelChanged.add(this, [this] { ++levels; });
    player->OnDied.add(this, [this](AbstractHumanoid*) { ++died; });
  }
  engine::PrefStore& prefs() { return tw.prefs; }
};

// Stands for an enemy that died in her reach.
struct Dead final : AbstractHumanoid {
  void ApplayDamage(float) override {}
};

TEST(PlayerLevel, AKillPastTheThresholdLevelsUpAndStoresBothKeys) {
  Numbers n;
  n.player->exp = 1.5f;
  Dead enemy;
  n.player->EnemyDie(&enemy);
  EXPECT_EQ(n.player->level, 2);
  EXPECT_FLOAT_EQ(n.player->exp, 0.5f);
  EXPECT_EQ(n.prefs().get_int("level"), 2);
  EXPECT_FLOAT_EQ(n.prefs().get_float("exp"), 0.5f);
  EXPECT_EQ(n.levels, 1);
  EXPECT_EQ(n.exp, 1);
}

TEST(PlayerLevel, TwelveAtLevelOnePassesThreeLevels) {
  Numbers n;
  n.player->SetExp(12);
  EXPECT_EQ(n.player->level, 4);
  EXPECT_FLOAT_EQ(n.player->exp, 0);
  EXPECT_FLOAT_EQ(n.player->armor, 11.5f);
  EXPECT_FLOAT_EQ(n.player->damage, 7);
  EXPECT_EQ(n.levels, 3);
  EXPECT_EQ(n.exp, 1);
  EXPECT_EQ(n.player->GetNextExpForLevel(), 8);
}

TEST(PlayerHealth, ABlowTakesTenTimesTheDamageOverTheArmour) {
  Numbers n;
  n.player->ApplayDamage(0.7f);
  EXPECT_NEAR(n.player->health, 99.3f, 1e-4f);
  EXPECT_EQ(n.health, 1);
}

TEST(PlayerHealth, ABlowWhileDeadChangesAndRaisesNothing) {
  Numbers n;
  n.player->ApplayDamage(103);  // to -3
  ASSERT_TRUE(n.player->IsDeath());
  EXPECT_EQ(n.died, 1);
  const int health = n.health;
  n.player->ApplayDamage(5);
  EXPECT_FLOAT_EQ(n.player->health, -3);
  EXPECT_EQ(n.health, health);
  EXPECT_EQ(n.died, 1);
}

TEST(PlayerHealth, RespawnBringsTheDeadBackWithMaximumPlusWhatWasLeft) {
  Numbers n;
  n.player->ApplayDamage(103);
  n.player->Respawn();
  EXPECT_FALSE(n.player->IsDeath());
  EXPECT_FLOAT_EQ(n.player->health, 97);
}

TEST(PlayerHealth, RespawnOfTheLivingHealsToFull) {
  Numbers n;
  n.player->SetHealth(40);
  n.player->Respawn();
  EXPECT_FLOAT_EQ(n.player->health, 100);
}

TEST(PlayerHealth, RestoreHealthStopsAtTheMaximum) {
  Numbers n;
  n.player->SetHealth(40);
  n.player->RestoreHealth(25);
  EXPECT_FLOAT_EQ(n.player->health, 65);
  n.player->RestoreHealth(50);
  EXPECT_FLOAT_EQ(n.player->health, 100);
}

TEST(Player, ASecondHeroineRemovesItself) {
  Numbers n;
  Player& second = n.tw.world.create("Other").add<Player>();
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(Player::Instance(), n.player);
}

}  // namespace

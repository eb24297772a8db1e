/*
 * Checks the heroine's numbers: experience and levels, damage and death, healing and respawn.
 * Numbers creates her in a bare world with known values and counts four of her events; the tests
 * then call her methods directly and compare her fields, the stored preferences and the counters.
 * No frame is run, so each effect has to be complete when the call returns.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/log.h"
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
    // With armour at 10 a blow of d costs 10 * d / 10 = d health, so the tests can read the loss
    // straight from the argument.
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
  // Empty because the tests only hand this object to EnemyDie and never hurt it.
  void ApplayDamage(float) override {}
};

TEST(PlayerLevel, AKillPastTheThresholdLevelsUpAndStoresBothKeys) {
  Numbers n;
  // Level 1 needs 2 experience and a kill gives 1: 1.5 + 1 = 2.5, less 2, leaves 0.5 at level 2.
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
  // A level costs twice its number, so 12 = 2 + 4 + 6 pays for levels 1, 2 and 3 exactly. Each
  // step adds 0.5 armour and 1 damage. The level event comes once per level, the experience event
  // once per call.
  n.player->SetExp(12);
  EXPECT_EQ(n.player->level, 4);
  EXPECT_FLOAT_EQ(n.player->exp, 0);
  EXPECT_FLOAT_EQ(n.player->armor, 11.5f);
  EXPECT_FLOAT_EQ(n.player->damage, 7);
  EXPECT_EQ(n.levels, 3);
  EXPECT_EQ(n.exp, 1);
  EXPECT_EQ(n.player->GetNextExpForLevel(), 8);
}

TEST(PlayerLevel, StoredValuesOutOfTheirDomainsAreClampedWithALineAndAKillStillEndsAtOnce) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // expBelow is the cost of the next level, twice levelTaken: 9999 gives 19998.
  const struct {
    int level;
    float exp;
    int levelTaken;
    float expBelow;  // the experience taken is below this, and at least 0
    bool logged;
  } cases[] = {
      {3, 4, 3, 6, false},
      {2147483647, 0, 9999, 19998, true},
      {-2147483647 - 1, 0, 1, 2, true},
      {1, 1e30f, 1, 2, true},
      {1, 3.4e38f, 1, 2, true},
      {1, kInf, 1, 2, true},
      {1, std::numeric_limits<float>::quiet_NaN(), 1, 2, true},
      {5, 1e9f, 5, 10, true},
      {1, -3, 1, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.exp));
    Numbers n;
    // Must exist before the values are taken, or a warning would be missed. A new capture for each
    // case keeps the counts apart.
    engine::LogCapture log;
    n.player->TakeStoredProgress(c.level, c.exp);
    EXPECT_EQ(n.player->level, c.levelTaken);
    EXPECT_GE(n.player->exp, 0);
    EXPECT_LT(n.player->exp, c.expBelow);
    EXPECT_EQ(log.count(engine::LogLevel::kWarning) > 0, c.logged);
    Dead enemy;
    // Taking a level's cost from 1e30f leaves the float unchanged, so levelling up from such a
    // value would never use it up.
    n.player->EnemyDie(&enemy);  // ends, at most a level on
    EXPECT_LE(n.player->level, c.levelTaken + 1);
    EXPECT_GE(n.prefs().get_int("level", 1), 1);
  }
}

TEST(PlayerHealth, ABlowTakesTenTimesTheDamageOverTheArmour) {
  Numbers n;
  n.player->ApplayDamage(0.7f);
  EXPECT_NEAR(n.player->health, 99.3f, 1e-4f);
  EXPECT_EQ(n.health, 1);
}

TEST(PlayerHealth, ABlowWhileDeadChangesAndRaisesNothing) {
  Numbers n;
  // Health is not cut off at 0: 100 - 103 = -3. Respawn below adds that rest to the maximum and
  // gives 97.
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
  // The second heroine has to give way during add itself.
  Player& second = n.tw.world.create("Other").add<Player>();
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(Player::Instance(), n.player);
}

}  // namespace

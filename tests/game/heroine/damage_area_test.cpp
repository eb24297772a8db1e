/*
 * Checks whom the heroine's strike area tracks, whom a strike hurts and which deaths give her
 * experience. Enemies are placed at a chosen spot and two frames are run so that the area can take
 * them in or let them go. A strike is then made by calling StartAttackAnimation directly, which
 * deals its damage within the call, or by holding the attack and letting frames pass. Experience
 * counts the deaths heard from inside the area.
 */
#include <gtest/gtest.h>

#include "tests/game/heroine/heroine_arena.h"

namespace {

using engine::Vec3;

struct AreaFixture : ::testing::Test {
  test::HeroineArena a;
  // One frame before the test body lets the heroine start up before an enemy appears.
  void SetUp() override { a.Frames(1); }
  DamageRoundSphere& Area() { return *a.player->DamageRound(); }
  FighterHumanoid& EnemyAt(Vec3 p) { return a.arena.Enemy(p, 180); }
};

TEST_F(AreaFixture, OneStrikeHurtsEveryEnemyInsideForTheFullDamage) {
  FighterHumanoid& e1 = EnemyAt({0, 0, 0.8f});
  FighterHumanoid& e2 = EnemyAt({0.6f, 0, 0.6f});
  FighterHumanoid& e3 = EnemyAt({-0.6f, 0, 0.6f});
  // A strike deals 4, so a health of 2 makes this enemy die from it while the other two live on.
  e3.health = 2;
  a.Frames(2);
  ASSERT_EQ(Area().enemies.size(), 3u);
  a.player->StartAttackAnimation(0);
  EXPECT_FLOAT_EQ(e1.health, test::kHealth - 4);
  EXPECT_FLOAT_EQ(e2.health, test::kHealth - 4);
  EXPECT_LE(e3.health, 0);
  EXPECT_EQ(Area().enemies.size(), 2u);
  EXPECT_FLOAT_EQ(a.player->exp, 1);
}

TEST_F(AreaFixture, AnEnemyThatEntersLeavesAndEntersIsTrackedAndHeardOnce) {
  FighterHumanoid& e = EnemyAt({0, 0, 0.8f});
  a.Frames(2);
  e.transform().set_position({0, 0, 6});
  a.Frames(2);
  EXPECT_TRUE(Area().enemies.empty());
  e.transform().set_position({0, 0, 0.8f});
  a.Frames(2);
  EXPECT_EQ(Area().enemies.size(), 1u);
  e.ApplayDamage(100);
  // A second entry that subscribed to the death again would give 2 here.
  EXPECT_FLOAT_EQ(a.player->exp, 1);  // heard once
  EXPECT_TRUE(Area().enemies.empty());
}

TEST_F(AreaFixture, AKillByAnotherHandInsideTheAreaGivesExperience) {
  FighterHumanoid& inside = EnemyAt({0, 0, 0.8f});
  FighterHumanoid& outside = EnemyAt({0, 0, 8});
  a.Frames(2);
  outside.ApplayDamage(100);  // as an ally's blow would
  EXPECT_FLOAT_EQ(a.player->exp, 0);
  inside.ApplayDamage(100);
  EXPECT_FLOAT_EQ(a.player->exp, 1);
  EXPECT_TRUE(Area().enemies.empty());
}

TEST_F(AreaFixture, AStrikeWithNobodyInsideDoesNothing) {
  FighterHumanoid& far = EnemyAt({0, 0, 8});
  a.Frames(2);
  a.player->StartAttackAnimation(0);
  EXPECT_FLOAT_EQ(far.health, test::kHealth);
  EXPECT_TRUE(Area().enemies.empty());
}

TEST_F(AreaFixture, AnEnemyDestroyedInsideIsDroppedAtTheNextStrike) {
  FighterHumanoid& e = EnemyAt({0, 0, 0.8f});
  a.Frames(2);
  // The enemy goes without dying of damage, so the area's list is checked after the next strike
  // has had a chance to drop it.
  e.object().destroy();
  a.Frames(1);
  a.player->StartAttackAnimation(1);
  EXPECT_TRUE(Area().enemies.empty());
}

TEST_F(AreaFixture, TheAttackClipStrikesThroughTheArea) {
  FighterHumanoid& e = EnemyAt({0, 0, 0.8f});
  a.player->isAttackPressed = true;
  // No strike is called here: 1.2 s of held attack must bring it about. How many land is left
  // open, hence the plain less-than.
  a.Frames(60);
  EXPECT_LT(e.health, test::kHealth);
}

}  // namespace

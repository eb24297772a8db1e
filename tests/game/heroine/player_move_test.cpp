#include <gtest/gtest.h>

#include "tests/game/heroine/heroine_arena.h"

namespace {

using engine::Vec2;

struct Deflection {
  float push;   // to the right
  float speed;  // "Speed" afterwards
  bool turns;   // she ends facing right
};

class PlayerDeflection : public ::testing::TestWithParam<Deflection> {};

TEST_P(PlayerDeflection, StandsBelowTheMinimumAndTurnsFromIt) {
  test::HeroineArena a;
  a.Frames(1);
  a.Frames(2, {GetParam().push, 0});
  EXPECT_FLOAT_EQ(a.player->Animator().get_float("Speed"), GetParam().speed);
  EXPECT_TRUE(a.player->object().get<engine::Body>()->kinematic());
  if (GetParam().turns)
    EXPECT_NEAR(a.Yaw(), 90, 0.5f);
  else
    EXPECT_NEAR(a.Yaw(), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, PlayerDeflection,
                         ::testing::Values(Deflection{0.05f, 0, false},
                                           Deflection{0.1f, 0.1f, true}));

TEST(Player, RunsTheWayThePushPointsSeenFromTheCamera) {
  test::HeroineArena a;
  a.camera->transform().set_euler_angles({0, 90, 0});  // looking along +x
  a.Frames(30, {0, 1});
  const engine::Vec3 p = a.player->transform().position();
  EXPECT_GT(p.x, 2.0f);
  EXPECT_NEAR(p.z, 0, 0.2f);
  EXPECT_FALSE(a.player->object().get<engine::Body>()->kinematic());
}

TEST(Player, StopsSteeringWhileAnAttackPlays) {
  test::HeroineArena a;
  a.player->isAttackPressed = true;
  a.Frames(5, {1, 0});
  ASSERT_EQ(a.player->Animator().current_state_name().rfind("Attack_", 0), 0u);
  const float yaw = a.Yaw();
  a.Frames(5, {-1, 0});  // pushed the other way mid-blow
  EXPECT_NEAR(a.Yaw(), yaw, 0.01f);
  a.player->isAttackPressed = false;
  a.Frames(120, {-1, 0});
  EXPECT_NEAR(a.Yaw(), 270, 1.0f);
}

TEST(Player, SpellSetsIsSpellWhileItPlays) {
  test::HeroineArena a;
  a.Frames(1);
  a.player->AttackSpellStab();
  a.Frames(3);
  EXPECT_EQ(a.player->Animator().current_state_name(), "Spell_0");
  EXPECT_TRUE(a.player->Animator().get_bool("IsSpell"));
  a.Frames(150);
  EXPECT_FALSE(a.player->Animator().get_bool("IsSpell"));
}

}  // namespace

namespace {

TEST(Player, DrawsThePathToAPointAndHidesItAgain) {
  test::HeroineArena a;
  engine::Object& point = a.arena.Point({6, 0, 6});
  a.Frames(1);
  a.player->DrawPathToTarget(point);
  a.Frames(2);
  const auto* line = a.player->object().get_in_children<engine::LineRenderer>();
  ASSERT_NE(line, nullptr);
  ASSERT_GE(line->points.size(), 2u);
  EXPECT_NEAR(glm::distance(line->points.back(), engine::Vec3(6, 0, 6)), 0, 0.3f);
  a.player->DisableDrawPath();
  a.Frames(2);
  EXPECT_TRUE(line->points.empty());
}

TEST(Player, HidesAndShowsTheSwordHolder) {
  test::HeroineArena a;
  a.player->SetActiveWeapon(false);
  EXPECT_FALSE(a.player->rightHand->active_self());
  a.player->SetActiveWeapon(true);
  EXPECT_TRUE(a.player->rightHand->active_self());
}

TEST(Player, KissesUntilToldToStop) {
  test::HeroineArena a;
  a.Frames(1);
  a.player->SetKiss(true);
  a.Frames(20);
  EXPECT_EQ(a.player->Animator().current_state_name(), "Kiss");
  a.player->SetKiss(false);
  a.Frames(30);
  EXPECT_EQ(a.player->Animator().current_state_name(), "Idle");
}

}  // namespace

/*
 * Pushes the heroine's stick, sets her attack flag or calls her methods in a small arena, then
 * reads back her animator, body, transform and child objects. Each test builds its own arena, and
 * Frames carries the input through the game step by step, so frames have to run between most
 * inputs and the checks on their effects. The first tests cover the push threshold, steering
 * relative to the camera and what an attack does to movement. The later ones cover spells, the
 * path line, the sword holder and the kiss.
 */
#include <gtest/gtest.h>

#include "tests/game/heroine/heroine_arena.h"

namespace {

using engine::Vec2;

// One row of the threshold table. A push of 0.05 leaves "Speed" and yaw at 0, while 0.1 gives a
// "Speed" of 0.1 and a turn to 90 degrees, so 0.1 itself already counts as a push.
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
  // Holds for both rows: even the push that turns her leaves the body kinematic. The full push in
  // the next test is what makes it non-kinematic.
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
  // The camera's yaw of 90 degrees turns a stick push of {0, 1} into world +x, so x must grow
  // while z stays near 0.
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
  // rfind with position 0 can match only at the start of the name, so this is a prefix test:
  // "Attack_" followed by anything gives 0, other names give npos.
  ASSERT_EQ(a.player->Animator().current_state_name().rfind("Attack_", 0), 0u);
  const float yaw = a.Yaw();
  a.Frames(5, {-1, 0});  // pushed the other way mid-blow
  EXPECT_NEAR(a.Yaw(), yaw, 0.01f);
  // With the flag cleared the attack can run out. The 120 frames leave time for that and for the
  // turn to -x, a yaw of 270.
  a.player->isAttackPressed = false;
  a.Frames(120, {-1, 0});
  EXPECT_NEAR(a.Yaw(), 270, 1.0f);
}

TEST(Player, StopsWithinASixthOfASecondWhenAnAttackBeginsWhileRunning) {
  test::HeroineArena a;
  // A solid floor, as the school's: the ground is what stops her.
  engine::Object& floor = a.world.create("Floor");
  floor.set_layer(engine::kLayerGround);
  // The box is 1 high and centred at -0.5, which puts its top at y = 0.
  floor.transform().set_position({0, -0.5f, 0});
  floor.add<engine::BoxCollider>(engine::Vec3(60, 1, 60));
  a.Frames(30, {0, 1});
  a.player->isAttackPressed = true;
  // The stick stays pushed while waiting for the attack, so that she is still running when it
  // begins. The limit of 30 frames keeps the loop from hanging if it never does.
  for (int i = 0; i < 30 && a.player->Animator().current_state_name().rfind("Attack_", 0) != 0;
       ++i)
    a.Frames(1, {0, 1});
  ASSERT_EQ(a.player->Animator().current_state_name().rfind("Attack_", 0), 0u);
  const auto* body = a.player->object().get<engine::Body>();
  // Without this check the stop below would also pass for a heroine who had never got up to speed.
  ASSERT_GT(glm::length(body->velocity()), 6.0f);  // still at running speed
  const engine::Vec3 start = a.player->transform().position();
  a.Frames(8);  // 0.16 s, the stick let go
  const engine::Vec3 v = body->velocity();
  EXPECT_LT(glm::length(engine::Vec2(v.x, v.z)), 0.05f);
  a.Frames(17);
  // The attack must still be playing after 25 frames in all, so the slide measured here lies
  // wholly within it.
  ASSERT_EQ(a.player->Animator().current_state_name().rfind("Attack_", 0), 0u);
  const engine::Vec3 slid = a.player->transform().position() - start;
  EXPECT_LT(glm::length(engine::Vec2(slid.x, slid.z)), 0.6f);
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
  // The pointer is read again after DisableDrawPath, so the renderer has to outlive the path:
  // hiding empties its points.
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

// What each behaviour state does to the agent, the capsule and the animator; the attack
// state's reach, pace and frozen pose; the body left after death.

#include <gtest/gtest.h>

#include <functional>

#include "game/flow/game_controller.h"
#include "tests/game/characters/arena.h"

namespace {

using Enter = std::function<void(BaseHumanoid&)>;

// One row of the table: how to enter a state, then what must hold right after entry (agent,
// capsule, trigger) and which clip must show ten frames later.
struct StateCase {
  const char* name;
  Enter enter;
  bool agent;
  bool capsule;
  const char* trigger;  // set by the start; empty: none
  const char* clip;     // the animator state it shows a few frames later
};

// Each state is entered directly on a fresh fighter, without its role's logic. The run row expects
// the Idle clip because no target was given and the body does not move; the Move clip appears only
// when there is somewhere to go.
TEST(States, StartTheirAgentColliderAndAnimatorAsTheyShould) {
  const StateCase cases[] = {
      {"idle", [](BaseHumanoid& h) { h.Idle(2); }, false, true, "Idle", "Idle"},
      {"run", [](BaseHumanoid& h) { h.TransitionTo(*h.run); }, true, true, "", "Idle"},
      {"attack", [](BaseHumanoid& h) { h.TransitionTo(*h.attack); }, true, true, "", "Attack"},
      {"die", [](BaseHumanoid& h) { h.TransitionTo(*h.die); }, false, false, "Die", "Die"},
      {"fear", [](BaseHumanoid& h) { h.TransitionTo(*h.fear); }, false, true, "Fear", "Fear"},
      {"kiss", [](BaseHumanoid& h) { h.Kiss(); }, true, true, "Kiss", "Kiss"},
      {"sit", [](BaseHumanoid& h) { h.Sit(1); }, true, true, "Sit", "Sit"},
  };
  for (const StateCase& c : cases) {
    test::Arena arena;
    auto& humanoid = arena.Enemy({0, 0, 0});
    humanoid.Agent().set_enabled(true);  // states that do not turn it off leave it on
    c.enter(humanoid);
    EXPECT_EQ(humanoid.Agent().enabled(), c.agent) << c.name;
    EXPECT_EQ(humanoid.Capsule().enabled(), c.capsule) << c.name;
    // Tests the first character: an empty string starts with its terminator, so the run and attack
    // rows skip the check.
    if (*c.trigger) {
      // Read before any frame runs, so this is the value the state's start left, not what the
      // animator made of it later.
      EXPECT_TRUE(humanoid.Animator().parameters().get_bool(c.trigger)) << c.name;
    }
    arena.Frames(10);
    EXPECT_EQ(humanoid.Animator().current_state_name(), c.clip) << c.name;
  }
}

// A single fighter goes through the states in turn with no frame between them, so each value must
// be written by the call itself and not by a later update.
TEST(States, SetTheirParameters) {
  test::Arena arena;
  auto& h = arena.Enemy({0, 0, 0});
  engine::Animator& a = h.Animator();
  h.Idle(3);
  EXPECT_EQ(a.get_float("TypeIdle"), 3);
  EXPECT_EQ(a.get_float("Speed"), 0);
  EXPECT_FALSE(a.get_bool("Attack"));
  h.SetRunType(1);
  h.TransitionTo(*h.run);
  EXPECT_EQ(a.get_float("TypeMove"), 1);
  h.TransitionTo(*h.attack);
  EXPECT_TRUE(a.get_bool("Attack"));
  h.TransitionTo(*h.fear);
  EXPECT_EQ(a.get_int("TypeEmo"), 2);
  h.Sit(2);
  EXPECT_EQ(a.get_float("TypeSit"), 2);
  h.Speak(true);
  h.SetAggressive(true);
  h.SetTypeTalk(0.5f);
  EXPECT_TRUE(a.get_bool("IsTalk"));
  EXPECT_TRUE(a.get_bool("IsAggressive"));
  EXPECT_EQ(a.get_float("TypeTalk"), 0.5f);
}

TEST(States, IdleAfterKissClearsIsKiss) {
  test::Arena arena;
  auto& h = arena.Enemy({0, 0, 0});
  // Kissing holds a bool for as long as it lasts, so the state that follows has to clear it. Idle
  // does so on entry, before any frame runs.
  h.Kiss();
  EXPECT_TRUE(h.Animator().get_bool("IsKiss"));
  arena.Frames(5);
  h.Idle(0);
  EXPECT_FALSE(h.Animator().get_bool("IsKiss"));
  arena.Frames(60);
  EXPECT_EQ(h.Animator().current_state_name(), "Idle");
}

TEST(RunState, RunsToItsTargetAndReportsArrivalEveryFrameItStaysThere) {
  test::Arena arena;
  auto& h = arena.Enemy({0, 0, 0});
  engine::Object& point = arena.Point({0, 0, 6});
  int reached = 0;
  // A handler set here must bear being called again and again: arrival is reported on each frame
  // spent at the target, not once.
  h.run->OnReachedTarget.set([&] { ++reached; });
  h.Run(point);
  arena.Frames(30);
  EXPECT_GT(h.Animator().get_float("Speed"), 0.5f);
  EXPECT_EQ(h.Animator().current_state_name(), "Move");
  // Stopping 1 unit short leaves 5 units, under two seconds at speed 3, so much of this wait is
  // spent standing at the target.
  arena.Seconds(4);
  EXPECT_NEAR(glm::distance(h.transform().position(), point.transform().position()), 1, 0.06f);
  EXPECT_GT(reached, 10);
  const int before = reached;
  arena.Frames(5);
  // Exactly one report a frame: five frames add five.
  EXPECT_EQ(reached, before + 5);
}

TEST(RunState, SetSpeedChangesTheAgentsSpeed) {
  test::Arena arena;
  auto& h = arena.Enemy({0, 0, 0});
  h.humanoidSettings->speed = 9;  // read once, on creation
  EXPECT_EQ(h.Agent().settings.speed, 3);
  h.SetSpeed(5);
  EXPECT_EQ(h.Agent().settings.speed, 5);
}

// A distance along x and whether a blow from there should land.
struct ReachCase {
  float distance;
  bool struck;
};

TEST(AttackState, StrikesATargetWithinReachAndMissesOneJustBeyond) {
  // With stopping distance 1 the reach is 0.9 x distance < 1, closer than about 1.11.
  for (const ReachCase c : {ReachCase{1.10f, true}, ReachCase{1.12f, false}}) {
    test::Arena arena;
    auto& fighter = arena.Enemy({0, 0, 0});
    auto& heroine = arena.Heroine({c.distance, 0, 0});
    fighter.target = &heroine.object();
    int attacked = 0;
    fighter.attack->OnAttackedEnemy.set([&] { ++attacked; });
    fighter.TransitionTo(*fighter.attack);
    // The two clip events are called by hand, with no frame between, so neither fighter nor target
    // can move and the distance stays exact.
    fighter.DamageAnimation();
    EXPECT_EQ(heroine.health < 100, c.struck) << c.distance;
    EXPECT_NEAR(100 - heroine.health, c.struck ? test::kDamage : 0, 1e-4f) << c.distance;
    fighter.EndDamage();
    // The end of the blow decides what comes next. With the target in reach the Attack bool stays
    // on and nothing is reported; out of reach it is cleared and OnAttackedEnemy is called once.
    EXPECT_EQ(fighter.Animator().get_bool("Attack"), c.struck) << c.distance;
    EXPECT_EQ(attacked, c.struck ? 0 : 1) << c.distance;
    EXPECT_GE(fighter.Animator().get_int("TypeAttack"), 0);
    EXPECT_LT(fighter.Animator().get_int("TypeAttack"), 5);
  }
}

TEST(AttackState, BlowsComeFromTheClipsEventsAtTheirPace) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  // Already in reach, as 0.9 x 0.9 = 0.81, so no walking delays the first blow.
  auto& heroine = arena.Heroine({0, 0, 0.9f});
  fighter.target = &heroine.object();
  fighter.TransitionTo(*fighter.attack);
  arena.Seconds(0.2);
  EXPECT_EQ(heroine.health, 100);  // the first blow lands later in the clip
  arena.Seconds(6);
  // The cast cuts off the fraction, so adding 0.5 rounds to the nearest whole blow. A sum that
  // comes out as 3.9999 through float error still counts as 4.
  const int blows = static_cast<int>((100 - heroine.health) / test::kDamage + 0.5f);
  // Over about 6.2 seconds these bounds allow one blow every 0.5 to 1.5 seconds.
  EXPECT_GE(blows, 4);
  EXPECT_LE(blows, 12);
}

TEST(AttackState, TurnsToFaceItsTarget) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  auto& heroine = arena.Heroine({0.9f, 0, 0});
  fighter.target = &heroine.object();
  fighter.TransitionTo(*fighter.attack);
  arena.Seconds(2);
  EXPECT_GT(fighter.transform().forward().x, 0.99f);
}

TEST(AttackState, OnlyItSetsTheAnimationSpeedSoADialogLeavesAFrozenPose) {
  test::Arena arena;
  engine::Object& hub = arena.world.create("GameController");
  auto& controller = hub.add<GameController>();
  auto& fighter = arena.Enemy({0, 0, 0});
  auto& heroine = arena.Heroine({0, 0, 0.9f});
  fighter.target = &heroine.object();
  fighter.TransitionTo(*fighter.attack);
  // While a dialog is shown the attack state sets the animation speed to 0. Leaving that state
  // before the dialog closes means nothing sets it back.
  controller.isDialogShow = true;
  arena.Frames(2);
  EXPECT_EQ(fighter.Animator().speed(), 0);
  engine::Object& point = arena.Point({0, 0, 6});
  fighter.Run(point);
  controller.isDialogShow = false;
  arena.Seconds(1);
  EXPECT_EQ(fighter.Animator().speed(), 0);        // frozen in the run state...
  EXPECT_GT(fighter.transform().position().z, 1);  // ...while the agent still walks
  // Entering the attack state again is what restores the speed, on its next frame.
  fighter.TransitionTo(*fighter.attack);
  arena.Frames(1);
  EXPECT_EQ(fighter.Animator().speed(), 1);
}

TEST(AttackState, ItsAnimationSpeedOverridesFreeze) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  // Set after creation and still obeyed, unlike the movement speed, which the agent takes once
  // when the humanoid is created.
  fighter.humanoidSettings->attackSpeed = 1.5f;
  fighter.Freeze();
  fighter.TransitionTo(*fighter.attack);
  arena.Frames(1);
  EXPECT_EQ(fighter.Animator().speed(), 1.5f);
}

TEST(DieState, RemovesTheBodySevenSecondsLaterOnlyWhenAskedTo) {
  for (const bool destroy : {true, false}) {
    test::Arena arena;
    auto& h = arena.Enemy({0, 0, 0});
    h.die->destroy = destroy;
    // The weak pointer turns empty when the object is destroyed. After that the reference h must
    // not be used, so the last check asks only this pointer.
    engine::Weak<engine::Object> body = &h.object();
    // Makes death lead to the die state, so it has to come before the damage.
    h.Logic();
    arena.Frames(1);
    h.ApplayDamage(100);
    EXPECT_EQ(h.CurrentState(), h.die.get());
    // 6.9 seconds and then 0.2 more put one check on each side of the seven-second mark.
    arena.Seconds(6.9);
    EXPECT_TRUE(body) << destroy;
    arena.Seconds(0.2);
    EXPECT_EQ(static_cast<bool>(body), !destroy) << destroy;
  }
}

}  // namespace

// The four roles: which state follows which, on what signal, and what a death does.

#include <gtest/gtest.h>

#include <functional>

#include "tests/game/characters/arena.h"

namespace {

// Compares addresses, not types, so it holds only when the current state is the very object this
// humanoid owns. The idle state of another fighter would not match.
bool In(const BaseHumanoid& h, const BaseState& state) {
  return h.CurrentState() == &state;
}

TEST(Fighter, WithNoTargetStandsIdleAndDetects) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  fighter.Logic();
  EXPECT_TRUE(In(fighter, *fighter.idle));
  EXPECT_TRUE(fighter.Detecting());
}

// The heroine stands 2.5 units off, beyond the stopping distance, so the fighter has to pass
// through the run state before it can attack. The test reads it at three moments: shortly after
// detection, once it has closed in, and after time for a blow.
TEST(Fighter, TurnsClosesInAndStrikesTheFirstEnemyToComeNear) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0}, 180);  // its back to her
  auto& heroine = arena.Heroine({2.5f, 0, 0});
  fighter.Logic();
  arena.Frames(3);
  EXPECT_TRUE(In(fighter, *fighter.run));
  EXPECT_EQ(fighter.target.get(), &heroine.object());
  EXPECT_FALSE(fighter.Detecting());
  arena.Seconds(1.5);
  EXPECT_TRUE(In(fighter, *fighter.attack));
  // The run ends about 1 unit from the target, the agent's stopping distance; the extra 0.06 is
  // slack for the last step.
  EXPECT_LE(glm::distance(fighter.transform().position(), heroine.transform().position()), 1.06f);
  // A forward x above 0.95 means it faces within about 18 degrees of the heroine, who is on the +x
  // side.
  EXPECT_GT(fighter.transform().forward().x, 0.95f);
  arena.Seconds(3);
  EXPECT_LT(heroine.health, 100);
}

TEST(Fighter, RunsAfterItsTargetWhenItStepsAwayAndStrikesAgain) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  auto& heroine = arena.Heroine({2, 0, 0});
  fighter.Logic();
  arena.Seconds(2);
  ASSERT_TRUE(In(fighter, *fighter.attack));
  // The fighter is then near (1, 0, 0), about 7.07 units from her new place. Less the stopping
  // distance of 1, that is some 6 units, or two seconds at the agent's speed of 3, so the two
  // waits below catch it first running and then striking.
  heroine.transform().set_position({2, 0, 7});
  arena.Seconds(1.5);  // the blow under way ends, then the chase
  EXPECT_TRUE(In(fighter, *fighter.run));
  arena.Seconds(3);
  EXPECT_TRUE(In(fighter, *fighter.attack));
  EXPECT_LE(glm::distance(fighter.transform().position(), heroine.transform().position()), 1.06f);
  // Blows from the first attack have already lowered her health, so the second attack is measured
  // from here and not from 100.
  const float before = heroine.health;
  arena.Seconds(3);
  EXPECT_LT(heroine.health, before);
}

// The detector's mask holds only the Ally layer, so the heroine is a target by assignment alone.
// Reaching her must leave the fighter in the run state, without a blow, while an ally it detects
// replaces her as the target.
TEST(Fighter, SentToTheHeroineStandsByHerUntilItsDetectorReportsAnEnemy) {
  test::Arena arena;
  auto& fighter = arena.Create<FighterHumanoid>("Test/Mutant", {0, 0, 0}, 0,
                                                engine::LayerMask::of({"Ally"}), "Enemy");
  auto& heroine = arena.Heroine({0, 0, 6});
  fighter.target = &heroine.object();
  fighter.Logic();
  EXPECT_TRUE(In(fighter, *fighter.run));
  arena.Seconds(4);
  EXPECT_TRUE(In(fighter, *fighter.run));
  EXPECT_NEAR(glm::distance(fighter.transform().position(), heroine.transform().position()), 1,
              0.06f);
  EXPECT_EQ(heroine.health, 100);
  // The fighter has stopped near (0, 0, 5), so this ally appears about 1.4 units away from it.
  auto& ally = arena.AllyFighter({1, 0, 4});
  arena.Frames(3);
  EXPECT_EQ(fighter.target.get(), &ally.object());
}

TEST(Fighter, SeveralAroundOneTargetSpreadInsteadOfStandingInsideEachOther) {
  test::Arena arena;
  auto& heroine = arena.Heroine({0, 0, 0});
  // Five fighters strike her for several seconds. With ordinary health she could die, which would
  // send them all back to idle before the checks.
  heroine.health = heroine.maxHealth = 10000;
  std::vector<FighterHumanoid*> fighters;
  for (int i = 0; i < 5; ++i) {
    // They start in a row, one unit apart, with x from -2 to 2, and converge on the same point.
    fighters.push_back(&arena.Enemy({-2.0f + i, 0, 2.8f}));
    fighters.back()->Logic();
  }
  arena.Seconds(4);
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    EXPECT_TRUE(In(*fighters[i], *fighters[i]->attack)) << i;
    // Starting at i + 1 compares each pair once and never a fighter with itself: ten pairs for
    // five fighters.
    for (std::size_t j = i + 1; j < fighters.size(); ++j) {
      const float apart =
          glm::distance(fighters[i]->transform().position(), fighters[j]->transform().position());
      EXPECT_GT(apart, 0.6f) << i << " " << j;
    }
  }
}

// The ally's death is signalled while the first fighter is still inside its own blow, so both must
// drop the target, its callbacks and the attack or run state within that one call. No frame runs
// between the blow and the checks.
TEST(Fighter, TwoSharingATargetBothLetGoWhenItDiesInTheFirstOnesBlow) {
  test::Arena arena;
  auto& ally = arena.AllyFighter({0, 0, 0});
  auto& first = arena.Enemy({1, 0, 0});
  auto& second = arena.Enemy({-1.5f, 0, 0});
  first.Logic();
  second.Logic();
  arena.Frames(3);
  ASSERT_EQ(first.target.get(), &ally.object());
  ASSERT_EQ(second.target.get(), &ally.object());
  // Low enough for a single blow to kill.
  ally.health = 0.1f;
  // The state is forced and the blow called by hand, so the death happens at a known point and not
  // whenever the clip's event would fire. The ally is 1 unit away at most, within the attack's
  // reach.
  first.TransitionTo(*first.attack);
  first.DamageAnimation();  // the blow: the ally dies inside this call
  EXPECT_TRUE(In(first, *first.idle));
  EXPECT_TRUE(In(second, *second.idle));
  EXPECT_FALSE(first.target);
  EXPECT_FALSE(second.target);
  EXPECT_TRUE(first.Detecting());
  EXPECT_TRUE(second.Detecting());
  // An empty callback tests false. One left set could still act for a target that has been let go.
  EXPECT_FALSE(first.run->OnReachedTarget);
  EXPECT_FALSE(second.attack->OnAttackedEnemy);
}

TEST(Fighter, IdleWhileTheHeroineIsDeadAndStillIdleAfterSheComesBackInsideTheirBoxes) {
  test::Arena arena;
  auto& heroine = arena.Heroine({0, 0, 0});
  // Both values are lowered: health so that she dies within the eight seconds, and the maximum so
  // that she comes back just as weak.
  heroine.health = heroine.maxHealth = 3;
  auto& a = arena.Enemy({1.5f, 0, 0});
  auto& b = arena.Enemy({-1.5f, 0, 0});
  a.Logic();
  b.Logic();
  arena.Seconds(8);
  ASSERT_FALSE(heroine.IsAlive());
  EXPECT_TRUE(In(a, *a.idle));
  EXPECT_TRUE(In(b, *b.idle));
  heroine.Respawn();
  arena.Seconds(2);
  EXPECT_TRUE(In(a, *a.idle));
  EXPECT_TRUE(In(b, *b.idle));
  // Still at her full 3 after two seconds, so nobody has struck her since she came back.
  EXPECT_EQ(heroine.health, 3);
  // A newcomer entering the boxes is what wakes them; the heroine, who was inside all along, did
  // not.
  auto& ally = arena.AllyFighter({0, 0, 2});
  arena.Frames(3);
  EXPECT_EQ(a.target.get(), &ally.object());
  EXPECT_EQ(b.target.get(), &ally.object());
}

TEST(Fighter, ThatDiesStopsDetectingAndNeverTakesATarget) {
  test::Arena arena;
  auto& fighter = arena.Enemy({0, 0, 0});
  fighter.Logic();
  arena.Frames(2);
  fighter.ApplayDamage(100);
  EXPECT_TRUE(In(fighter, *fighter.die));
  EXPECT_FALSE(fighter.Detecting());
  // Placed one unit away, where a live fighter would take her as its target.
  arena.Heroine({1, 0, 0});
  arena.Frames(5);
  EXPECT_TRUE(In(fighter, *fighter.die));
  EXPECT_FALSE(fighter.target);
}

TEST(Fighter, DestroyedBeforeItsTargetLeavesNoListenerBehind) {
  test::Arena arena;
  auto& heroine = arena.Heroine({0, 0, 0});
  auto& fighter = arena.Enemy({1.5f, 0, 0});
  fighter.Logic();
  arena.Frames(3);
  // The one listener is the fighter's own, added when it took her as its target.
  ASSERT_EQ(heroine.OnDied.size(), 1u);
  fighter.object().destroy();
  arena.Frames(1);
  EXPECT_EQ(heroine.OnDied.size(), 0u);
  // Her death now calls whatever is still registered. A listener left by the destroyed fighter
  // would run on an object that no longer exists.
  heroine.ApplayDamage(1000);
}

TEST(IdleFear, StandsIdleThenCowersAtAnEnemyChasingSomeoneElse) {
  test::Arena arena;
  auto& scared =
      arena.Create<IdleFearHumanoid>("Test/Student", {0, 0, 0}, 0, test::kAllyFoes, "Ally");
  scared.SetIdleType(1);
  scared.Logic();
  EXPECT_TRUE(In(scared, *scared.idle));
  EXPECT_EQ(scared.Animator().get_float("TypeIdle"), 1);
  auto& heroine = arena.Heroine({6, 0, 2});
  auto& enemy = arena.Enemy({-6, 0, 2});
  enemy.target = &heroine.object();  // sent after the heroine, passing by the ally
  enemy.Logic();
  // The enemy has 12 units to cover, less the last one, at speed 3. It passes within 2 units of
  // the ally after about two seconds, and four seconds leave time for the fear clip to show.
  arena.Seconds(4);
  EXPECT_TRUE(In(scared, *scared.fear));
  EXPECT_FALSE(scared.Detecting());
  EXPECT_EQ(scared.Animator().current_state_name(), "Fear");
}

TEST(IdleFear, DiesLikeAnyHumanoidAndDetectsNoMore) {
  test::Arena arena;
  auto& scared =
      arena.Create<IdleFearHumanoid>("Test/Student", {0, 0, 0}, 0, test::kAllyFoes, "Ally");
  scared.Logic();
  arena.Frames(1);
  scared.ApplayDamage(100);
  EXPECT_TRUE(In(scared, *scared.die));
  arena.Enemy({1, 0, 0});
  arena.Frames(3);
  EXPECT_TRUE(In(scared, *scared.die));
}

TEST(RunFear, RunsToItsPointThenCowers) {
  test::Arena arena;
  auto& runner =
      arena.Create<RunFearHumanoid>("Test/Student", {0, 0, 0}, 0, test::kAllyFoes, "Ally");
  runner.target = &arena.Point({5, 0, 5});
  // The point is about 7.07 units away. Stopping 1 unit short at speed 5 takes a little over a
  // second, well inside the three seconds allowed.
  runner.SetSpeed(5);
  runner.Logic();
  EXPECT_TRUE(In(runner, *runner.run));
  arena.Seconds(3);
  EXPECT_TRUE(In(runner, *runner.fear));
  EXPECT_FALSE(runner.Agent().enabled());
}

TEST(RunFear, LogicTwiceEntersTheDieStateTwiceOnDeath) {
  // A probe between the two listeners switches the capsule back on; only a second entry of
  // the die state switches it off again.
  for (const bool twice : {false, true}) {
    test::Arena arena;
    auto& runner =
        arena.Create<RunFearHumanoid>("Test/Student", {0, 0, 0}, 0, test::kAllyFoes, "Ally");
    runner.target = &arena.Point({5, 0, 5});
    runner.Logic();
    int probe = 0;
    runner.OnDied.add(&probe, [&](AbstractHumanoid*) { runner.Capsule().set_enabled(true); });
    // Called once, the order on death is die state, probe, and the capsule ends up on. Called
    // twice, it is die state, probe, die state, and it ends up off.
    if (twice) runner.Logic();
    runner.ApplayDamage(100);
    EXPECT_TRUE(In(runner, *runner.die));
    EXPECT_EQ(runner.Capsule().enabled(), !twice) << twice;
  }
}

TEST(Sit, SitsAndDiesLikeTheOthers) {
  test::Arena arena;
  // The empty mask leaves the detector no layer to look for, so nothing around can disturb the
  // sitter.
  auto& sitter = arena.Create<SitHumanoid>("Test/Student", {0, 0, 0}, 0, {}, "Neutral");
  sitter.Sit(2);
  sitter.Logic();
  EXPECT_TRUE(In(sitter, *sitter.sit));
  arena.Seconds(1);
  EXPECT_EQ(sitter.Animator().current_state_name(), "Sit");
  sitter.ApplayDamage(100);
  EXPECT_TRUE(In(sitter, *sitter.die));
  arena.Seconds(1);
  EXPECT_EQ(sitter.Animator().current_state_name(), "Die");
}

// Returns the base type whatever the role, so each instance fits the Make signature and can stand
// in the table of cases as a plain function.
template <class Role>
BaseHumanoid& Ally(test::Arena& arena) {
  return arena.Create<Role>("Test/Student", {0, 0, 0}, 0, test::kAllyFoes, "Ally");
}

// A body asked to stand, run, kiss, sit, talk or start its role again stays where it fell, in
// the die clip, with nothing that walks, collides or seeks.
TEST(DeadHumanoid, StaysDownWhateverARoleOrAScriptAsksOfIt) {
  using Make = std::function<BaseHumanoid&(test::Arena&)>;
  using Ask = std::function<void(BaseHumanoid&, engine::Object & point)>;
  // The return type must be spelled out. Left to deduction, the lambda would return a fighter by
  // value, not a reference to the one living in the arena.
  const Make fighter = [](test::Arena& a) -> BaseHumanoid& { return a.Enemy({0, 0, 0}); };
  const Ask logic = [](BaseHumanoid& h, engine::Object&) { h.Logic(); };
  struct Case {
    const char* name;
    Make make;
    Ask ask;
  };
  const Case cases[] = {
      {"fighter Logic", fighter, logic},
      {"idle fear Logic", Ally<IdleFearHumanoid>, logic},
      {"run fear Logic", Ally<RunFearHumanoid>, logic},
      {"sit Logic", Ally<SitHumanoid>, logic},
      {"Idle", fighter, [](BaseHumanoid& h, engine::Object&) { h.Idle(1); }},
      {"Run", fighter, [](BaseHumanoid& h, engine::Object& point) { h.Run(point); }},
      {"Kiss", fighter, [](BaseHumanoid& h, engine::Object&) { h.Kiss(); }},
      {"Sit", fighter, [](BaseHumanoid& h, engine::Object&) { h.Sit(2); }},
      {"Speak", fighter, [](BaseHumanoid& h, engine::Object&) { h.Speak(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Arena arena;
    // Gives an enemy fighter's detector something to find, so a body that began to seek again
    // would have a target at hand.
    arena.Heroine({2, 0, 0});
    arena.Enemy({-2, 0, 0});  // standing, for an ally's detector to see
    engine::Object& point = arena.Point({0, 0, 6});
    BaseHumanoid& h = c.make(arena);
    h.die->destroy = false;
    h.target = &point;  // where a run-fear ally flees
    h.Logic();
    arena.Frames(10);
    h.ApplayDamage(100);
    arena.Seconds(1);
    // Read a second after death, once the body has come to rest, so that only movement caused by
    // the request counts.
    const engine::Vec3 fell = h.transform().position();
    c.ask(h, point);
    arena.Seconds(2);
    EXPECT_TRUE(In(h, *h.die));
    EXPECT_EQ(h.Animator().current_state_name(), "Die");
    EXPECT_FALSE(h.Agent().enabled());
    EXPECT_FALSE(h.Capsule().enabled());
    EXPECT_FALSE(h.Detecting());
    EXPECT_FALSE(h.Animator().get_bool("IsTalk"));
    EXPECT_LT(glm::distance(h.transform().position(), fell), 1e-3f);
  }
}

}  // namespace

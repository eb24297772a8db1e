// The two controllers of the cast hold every name the game uses, and play as it expects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/animation/heroine_clips.h"
#include "content/animation/heroine_controller.h"
#include "content/animation/humanoid_controller.h"
#include "content/animation/rigs.h"
#include "tests/engine/anim/anim_fixture.h"

namespace {

using Kind = engine::AnimatorParameters::Kind;

// The kind is looked up along with the name, so a parameter declared under the right name must
// also have the type the game sets it with.
struct Named {
  const char* name;
  Kind kind;
};

TEST(HumanoidController, DeclaresEveryParameterTheHumanoidsSet) {
  const auto c = content::humanoid_controller();
  const Named names[] = {
      {"Speed", Kind::kFloat},    {"Attack", Kind::kBool},  {"TypeAttack", Kind::kInt},
      {"TypeIdle", Kind::kFloat}, {"Idle", Kind::kTrigger}, {"TypeMove", Kind::kFloat},
      {"Die", Kind::kTrigger},    {"Fear", Kind::kTrigger}, {"TypeEmo", Kind::kInt},
      {"IsKiss", Kind::kBool},    {"Kiss", Kind::kTrigger}, {"Sit", Kind::kTrigger},
      {"TypeSit", Kind::kFloat},  {"IsTalk", Kind::kBool},  {"IsAggressive", Kind::kBool},
      {"TypeTalk", Kind::kFloat},
  };
  for (const Named& n : names) EXPECT_TRUE(c->has_parameter(n.name, n.kind)) << n.name;
}

TEST(HeroineController, DeclaresEveryParameterAndStateTheHeroineUses) {
  const auto c = content::heroine_controller();
  const Named names[] = {
      {"isAttack", Kind::kBool}, {"Speed", Kind::kFloat},       {"AttackSpeed", Kind::kFloat},
      {"IsSpell", Kind::kBool},  {"SpellStab", Kind::kTrigger}, {"SpellJump", Kind::kTrigger},
      {"Kiss", Kind::kTrigger},  {"IsKiss", Kind::kBool},       {"Push", Kind::kTrigger},
  };
  for (const Named& n : names) EXPECT_TRUE(c->has_parameter(n.name, n.kind)) << n.name;
  // An index of zero or more means the state was found on layer 0.
  for (const char* s : {"Attack_0", "Attack_1", "Attack_2", "Spell_0", "Spell_1"})
    EXPECT_GE(c->find_state(0, s), 0) << s;
  // Read from the controller's own defaults, so the 1 is what an animator starts with before the
  // game sets anything.
  const int speed = c->defaults().index_of(engine::parameter_id("AttackSpeed"));
  EXPECT_EQ(c->defaults().value_at(speed), 1.0f);
}

// Records the events a character's clips raise.
struct Ears : engine::Component {
  // Holds the names of all the events listened for, in the order they came; the two lists below
  // pick out the number of a blow and the weight of a step.
  std::vector<std::string> heard;
  std::vector<int> slashes;
  std::vector<float> step_weights;
  // The handlers capture this component by pointer, so it has to live as long as they can be
  // called. Events not named here leave no trace in the lists, which lets a test compare the whole
  // list with exactly the events it asked for.
  void listen(engine::Animator& a, std::initializer_list<const char*> names) {
    for (const char* n : names)
      a.add_event_handler(n, *this, [this](const engine::AnimationEvent& e) {
        heard.emplace_back(e.name);
        if (e.name == "StartAttackAnimation") slashes.push_back(e.int_value);
        if (e.name == "PlaySoundFootStep") step_weights.push_back(e.weight);
      });
  }
};

// The ears are added while the members are initialised, before the constructor's body builds the
// rig. No controller is set here: each test chooses one and must do so before it sets parameters.
struct CastFixture : test::AnimFixture {
  Ears& ears = character.add<Ears>();
  explicit CastFixture(content::RigFamily family) {
    content::build_rig(tw.world, character, family);
  }
};

TEST(HumanoidController, ABlowRaisesStartDamageDamageAnimationAndEndDamageOnce) {
  CastFixture f(content::RigFamily::kMutant);
  f.animator.set_controller(content::humanoid_controller());
  f.ears.listen(f.animator, {"StartDamage", "DamageAnimation", "EndDamage"});
  f.animator.set_int("TypeAttack", 3);
  f.animator.set_bool("Attack", true);
  f.frames(2);
  EXPECT_EQ(f.animator.current_state_name(), "Attack");
  // Dropping what the first two frames raised makes the comparison below cover only the events
  // from here on, and all three are still to come.
  f.ears.heard.clear();
  // Stop at the first EndDamage, as the game would when the target has gone.
  f.animator.add_event_handler("EndDamage", f.ears, [&](const engine::AnimationEvent&) {
    // The recorder stays registered for the same event, so the first EndDamage is both written
    // down and used to end the attack.
    f.animator.set_bool("Attack", false);
  });
  // At 0.02 s a frame this is two seconds; a second blow beginning in that time would add names to
  // the list and fail the comparison.
  f.frames(100);
  EXPECT_EQ(f.ears.heard,
            (std::vector<std::string>{"StartDamage", "DamageAnimation", "EndDamage"}));
  EXPECT_EQ(f.animator.current_state_name(), "Idle");
}

TEST(HumanoidController, TriggersLeadToTheirStatesAndADeadBodyFallsOnce) {
  CastFixture f(content::RigFamily::kStudent);
  f.animator.set_controller(content::humanoid_controller());
  // One animator walks through the whole list, so each trigger has to work from the state the one
  // before left behind. Die stands last because the check after the loop fires it again from
  // there.
  const std::pair<const char*, const char*> steps[] = {
      {"Sit", "Sit"}, {"Kiss", "Kiss"}, {"Idle", "Idle"}, {"Fear", "Fear"}, {"Die", "Die"}};
  f.animator.set_bool("IsKiss", true);  // as the kiss state sets it with its trigger
  for (const auto& [trigger, state] : steps) {
    f.animator.set_trigger(trigger);
    f.frames(30);
    EXPECT_EQ(f.animator.current_state_name(), state) << trigger;
  }
  f.animator.set_trigger("Die");
  f.frames(30);
  // Thirty frames after the repeated trigger the body must be at rest in Die, with no blend under
  // way.
  EXPECT_FALSE(f.animator.in_transition());
  EXPECT_EQ(f.animator.current_state_name(), "Die");
}

TEST(HumanoidController, RunsWhileSpeedIsUpAndTalksOverAnyPose) {
  CastFixture f(content::RigFamily::kMutant);
  f.animator.set_controller(content::humanoid_controller());
  f.animator.set_float("Speed", 0.9f);
  f.frames(5);
  EXPECT_EQ(f.animator.current_state_name(), "Move");
  f.animator.set_float("Speed", 0);
  f.animator.set_bool("IsTalk", true);
  // These 0.6 s let the base layer get from Move back to Idle while the talk begins.
  f.frames(30);
  EXPECT_EQ(f.animator.current_state_name(), "Idle");
  // Layer 1 is asked separately: talking has its own state there and leaves the pose on layer 0 as
  // it is.
  EXPECT_EQ(f.animator.current_state_name(1), "Talk");
}

TEST(HeroineController, ChainsTheBlowsWhileTheAttackIsHeldAndSettlesWhenReleased) {
  CastFixture f(content::RigFamily::kStudent);
  f.animator.set_controller(content::heroine_controller());
  f.ears.listen(f.animator, {"StartAttackAnimation", "FinishAttackAnimation"});
  f.animator.set_bool("isAttack", true);
  std::vector<std::string> states;
  for (int i = 0; i < 100; ++i) {  // 2 s: the chain comes round to the first blow again
    f.frames(1);
    // Only changes are written down, so a blow that lasts many frames gives one entry, and the
    // return to Attack_0 gives a new one because Attack_2 came between.
    if (states.empty() || states.back() != f.animator.current_state_name())
      states.push_back(f.animator.current_state_name());
  }
  EXPECT_EQ(states, (std::vector<std::string>{"Attack_0", "Attack_1", "Attack_2", "Attack_0"}));
  // The numbers come from the clips' events, not from the state names, so this also ties each
  // state to its own slash: Attack_2 must raise 2, and the second round starts at 0 again.
  EXPECT_EQ(f.ears.slashes, (std::vector<int>{0, 1, 2, 0}));
  f.animator.set_bool("isAttack", false);
  f.frames(60);
  EXPECT_EQ(f.animator.current_state_name(), "Idle");
}

TEST(HeroineController, SpellsStartOnTheirTriggersAndStrikeWithTheirOwnSlash) {
  const std::pair<const char*, int> spells[] = {{"SpellStab", content::kSlashStab},
                                                {"SpellJump", content::kSlashJump}};
  for (const auto& [trigger, slash] : spells) {
    // A fresh cast for each spell keeps the slashes of the first out of the list of the second.
    CastFixture f(content::RigFamily::kStudent);
    f.animator.set_controller(content::heroine_controller());
    f.ears.listen(f.animator, {"StartAttackAnimation"});
    f.animator.set_trigger(trigger);
    f.frames(2);
    // The first six characters are enough here: which spell state a trigger leads to is left open,
    // and the slash number below tells the spells apart.
    EXPECT_EQ(f.animator.current_state_name().substr(0, 6), "Spell_");
    f.frames(80);
    // The trigger is set once and 80 frames, 1.6 s, go by, so a spell that struck twice would show
    // as a second entry.
    EXPECT_EQ(f.ears.slashes, (std::vector<int>{slash}));
    EXPECT_EQ(f.animator.current_state_name(), "Idle");
  }
}

TEST(HeroineController, StepsTellTheWeightOfTheirRun) {
  CastFixture f(content::RigFamily::kStudent);
  f.animator.set_controller(content::heroine_controller());
  f.ears.listen(f.animator, {"PlaySoundFootStep"});
  f.animator.set_float("Speed", 0.7f);
  f.frames(100);
  ASSERT_FALSE(f.ears.step_weights.empty());
  // Steps may come from several blended clips, each event with the weight of its clip; the largest
  // stands for the clip that leads the blend. Below 1 means that it does not play alone.
  float heaviest = 0;
  for (float w : f.ears.step_weights) heaviest = std::max(heaviest, w);
  EXPECT_GT(heaviest, 0.5f);  // the sprint, two thirds in
  EXPECT_LT(heaviest, 1.0f);
}

// Counts the placements it is asked to make.
struct Placer : engine::StateBehaviour {
  // Keeps a reference to the caller's list, which must outlive the animator that owns the
  // behaviours.
  Placer(std::vector<int>& placed, int slash) : placed(placed), slash(slash) {}
  void on_enter(engine::Animator&, std::string_view) override { placed.push_back(slash); }
  std::vector<int>& placed;
  int slash;
};

TEST(HeroineController, EnteringABlowHandsItsSlashPlacementToTheGame) {
  // Declared before the cast so that it is destroyed after it, since the placers refer to it.
  std::vector<int> placed;
  CastFixture f(content::RigFamily::kStudent);
  f.animator.set_controller(content::heroine_controller(
      [&](const content::SlashPlacement& p) { return std::make_unique<Placer>(placed, p.slash); }));
  f.animator.set_bool("isAttack", true);
  // In 0.6 s the chain enters Attack_0 and Attack_1, which gives the 0 and 1 expected below.
  f.frames(30);
  // The attack is still held, so the spell has to break into the chain before Attack_2 is entered.
  f.animator.set_trigger("SpellJump");
  f.frames(2);
  EXPECT_EQ(placed, (std::vector<int>{0, 1, content::kSlashJump}));
  // One placement for each of the three blows and two spells.
  EXPECT_EQ(content::heroine_slash_placements().size(), 5u);
}

}  // namespace

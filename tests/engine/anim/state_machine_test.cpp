// States, transitions, conditions, exit times and triggers of an animator.

#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "tests/engine/anim/anim_fixture.h"

namespace {

using engine::AnimatorController;
using engine::ConditionTest;
using engine::MotionDef;
using Kind = engine::AnimatorParameters::Kind;

constexpr double kTick = 1.0 / 64;  // exact in binary, so times add up exactly

// A controller of one layer with states of one-second clips; the first state is the default.
std::shared_ptr<AnimatorController> make(const std::vector<std::string>& states, bool loop = true) {
  auto c = std::make_shared<AnimatorController>("test");
  c->add_layer("Base");
  for (const std::string& s : states)
    c->add_state(0, {.name = s, .motion = MotionDef::of(test::turning_clip(s, 1)), .loop = loop});
  return c;
}

// Both conditions must hold at once. The trigger alone waits through ten frames while Grounded is
// false, and firing clears it. get_bool reads a trigger like a bool: true while it is pending.
TEST(AnimatorTrigger, StaysSetUntilATransitionConsumesIt) {
  test::AnimFixture f;
  auto c = make({"Idle", "Jump"});
  c->add_parameter("Jump", Kind::kTrigger);
  c->add_parameter("Grounded", Kind::kBool);
  c->add_transition(0, "Idle", "Jump", {.conditions = {{"Jump"}, {"Grounded"}}, .duration = 0});
  f.animator.set_controller(c);
  f.animator.set_trigger("Jump");
  f.frames(10);
  EXPECT_EQ(f.animator.current_state_name(), "Idle");
  EXPECT_TRUE(f.animator.get_bool("Jump"));
  f.animator.set_bool("Grounded", true);
  f.frames(1);
  EXPECT_EQ(f.animator.current_state_name(), "Jump");
  EXPECT_FALSE(f.animator.get_bool("Jump"));
}

// Both transitions are ready in the same frame, and the one added first wins. B is not spent by
// losing, and state A has no way out that could use it up.
TEST(AnimatorTrigger, IsConsumedOnlyByTheTransitionThatFires) {
  test::AnimFixture f;
  auto c = make({"Idle", "A", "B"});
  c->add_parameter("A", Kind::kTrigger);
  c->add_parameter("B", Kind::kTrigger);
  c->add_transition(0, "Idle", "A", {.conditions = {{"A"}}, .duration = 0});
  c->add_transition(0, "Idle", "B", {.conditions = {{"B"}}, .duration = 0});
  f.animator.set_controller(c);
  f.animator.set_trigger("A");
  f.animator.set_trigger("B");
  f.frames(1);
  EXPECT_EQ(f.animator.current_state_name(), "A");
  EXPECT_FALSE(f.animator.get_bool("A"));
  EXPECT_TRUE(f.animator.get_bool("B"));
}

// The float parameter is set to value and compared with threshold. The kTrue and kFalse rows leave
// threshold at 0 and read the float as a bool: 1 is true, 0 is false.
struct ConditionCase {
  ConditionTest test;
  float threshold;
  float value;
  bool fires;
};

class AnimatorCondition : public testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorCondition, DecidesWhetherTheTransitionFires) {
  const ConditionCase k = GetParam();
  test::AnimFixture f;
  auto c = make({"Idle", "Other"});
  c->add_parameter("Value", Kind::kFloat);
  c->add_transition(0, "Idle", "Other",
                    {.conditions = {{"Value", k.test, k.threshold}}, .duration = 0});
  f.animator.set_controller(c);
  f.animator.set_float("Value", k.value);
  f.frames(1);
  EXPECT_EQ(f.animator.current_state_name(), k.fires ? "Other" : "Idle");
}

// The rows with 0.5 against 0.5 pin the border: kGreater and kLess are both strict, so an equal
// value fires neither.
INSTANTIATE_TEST_SUITE_P(Tests, AnimatorCondition,
                         testing::Values(ConditionCase{ConditionTest::kGreater, 0.5f, 0.6f, true},
                                         ConditionCase{ConditionTest::kGreater, 0.5f, 0.5f, false},
                                         ConditionCase{ConditionTest::kLess, 0.5f, 0.4f, true},
                                         ConditionCase{ConditionTest::kLess, 0.5f, 0.5f, false},
                                         ConditionCase{ConditionTest::kEqual, 2, 2, true},
                                         ConditionCase{ConditionTest::kEqual, 2, 3, false},
                                         ConditionCase{ConditionTest::kNotEqual, 2, 3, true},
                                         ConditionCase{ConditionTest::kNotEqual, 2, 2, false},
                                         ConditionCase{ConditionTest::kTrue, 0, 1, true},
                                         ConditionCase{ConditionTest::kTrue, 0, 0, false},
                                         ConditionCase{ConditionTest::kFalse, 0, 0, true},
                                         ConditionCase{ConditionTest::kFalse, 0, 1, false}));

// An exit time needs no condition beside it. After 47 ticks the clip stands at 47/64 = 0.734, and
// tick 48 lands on 48/64 = 0.75 exactly, so the transition fires in the very frame that reaches
// the exit time.
TEST(AnimatorExitTime, LetsANonLoopingStateLeaveOnlyFromItsExitTime) {
  test::AnimFixture f;
  auto c = make({"Attack", "Idle"}, false);
  c->add_transition(0, "Attack", "Idle", {.exit_time = 0.75f, .duration = 0});
  f.animator.set_controller(c);
  f.frames(47, kTick);  // 0.734 of the clip
  EXPECT_EQ(f.animator.current_state_name(), "Attack");
  f.frames(1, kTick);  // 0.75
  EXPECT_EQ(f.animator.current_state_name(), "Idle");
}

TEST(AnimatorExitTime, IsCheckedOncePerLoopOfALoopingState) {
  test::AnimFixture f;
  auto c = make({"Walk", "Stop"});
  c->add_parameter("Stop", Kind::kBool);
  c->add_transition(0, "Walk", "Stop",
                    {.conditions = {{"Stop"}}, .exit_time = 0.5f, .duration = 0});
  f.animator.set_controller(c);
  f.frames(40, kTick);  // past the exit point of the first loop
  f.animator.set_bool("Stop", true);
  f.frames(55, kTick);  // 1.484: the second loop's exit point is still ahead
  EXPECT_EQ(f.animator.current_state_name(), "Walk");
  f.frames(1, kTick);  // 1.5
  EXPECT_EQ(f.animator.current_state_name(), "Stop");
}

TEST(AnimatorState, NamesTheStateBeingEnteredFromTheStartOfItsCrossFade) {
  test::AnimFixture f;
  auto c = make({"Idle", "Run"});
  c->add_parameter("Speed", Kind::kFloat);
  c->add_transition(0, "Idle", "Run",
                    {.conditions = {{"Speed", ConditionTest::kGreater, 0.5f}}, .duration = 0.2f});
  f.animator.set_controller(c);
  // The default state is named before any frame has run: setting the controller is enough.
  EXPECT_EQ(f.animator.current_state_name(), "Idle");
  f.frames(1);
  f.animator.set_float("Speed", 1);
  f.frames(1);
  EXPECT_EQ(f.animator.current_state_name(), "Run");
  EXPECT_TRUE(f.animator.is_in_state("Run"));
  EXPECT_TRUE(f.animator.in_transition());
  // The 0.2 s fade takes ten frames of the default 0.02 s. Eleven go by, so the check does not
  // hang on rounding at the very end of the fade.
  f.frames(11);
  EXPECT_FALSE(f.animator.in_transition());
  EXPECT_EQ(f.animator.current_state_name(1), "");
}

TEST(AnimatorState, SpeedParameterMultipliesTheStateAndSpeedZeroFreezesIt) {
  test::AnimFixture f;
  auto c = std::make_shared<AnimatorController>("test");
  c->add_parameter("AttackSpeed", Kind::kFloat, 1);
  c->add_layer("Base");
  c->add_state(0, {.name = "Attack",
                   .motion = MotionDef::of(test::turning_clip("a", 1)),
                   .speed = 0.5f,
                   .speed_parameter = "AttackSpeed"});
  f.animator.set_controller(c);
  f.animator.set_float("AttackSpeed", 4);
  f.frames(16, kTick);  // 0.25 s x 0.5 x 4
  EXPECT_DOUBLE_EQ(f.animator.normalized_time(), 0.5);
  // The animator's own speed is a further factor, so 0 holds the state where it is, whatever the
  // state's speed and its parameter say.
  f.animator.set_speed(0);
  f.frames(16, kTick);
  EXPECT_DOUBLE_EQ(f.animator.normalized_time(), 0.5);
}

// A transition from any state also covers the state it leads to. can_reenter decides whether it
// may fire there; Die leaves it out, and the default refuses.
TEST(AnimatorState, ReentersFromAnyStateOnlyWhenTheTransitionAllowsIt) {
  test::AnimFixture f;
  auto c = make({"Idle", "Die"});
  c->add_parameter("Idle", Kind::kTrigger);
  c->add_parameter("Die", Kind::kTrigger);
  c->add_transition_from_any(0, "Idle", {.conditions = {{"Idle"}}, .can_reenter = true});
  c->add_transition_from_any(0, "Die", {.conditions = {{"Die"}}});
  f.animator.set_controller(c);
  f.frames(10, kTick);
  f.animator.set_trigger("Idle");
  f.frames(1, kTick);
  EXPECT_TRUE(f.animator.in_transition());  // Idle fades into a fresh Idle
  EXPECT_FALSE(f.animator.get_bool("Idle"));
  // play switches at once and drops the running fade of Idle; otherwise the check for no
  // transition below would fail.
  f.animator.play("Die");
  f.animator.set_trigger("Die");
  f.frames(1, kTick);
  EXPECT_FALSE(f.animator.in_transition());  // already dying: the trigger waits
  EXPECT_TRUE(f.animator.get_bool("Die"));
}

// Names are checked while the controller is built, not when it runs. The second call uses a valid
// state name at both ends, so only the unknown parameter can be refused.
TEST(AnimatorState, BuildingWithAnUnknownNameIsADataError) {
  auto c = make({"Idle"});
  EXPECT_THROW(c->add_transition(0, "Idle", "Nowhere", {}), engine::DataError);
  EXPECT_THROW(c->add_transition(0, "Idle", "Idle", {.conditions = {{"Missing"}}}),
               engine::DataError);
  EXPECT_THROW(c->add_state(0, {.name = "Blend", .motion = MotionDef::blend("Missing", {})}),
               engine::DataError);
}

// Records what it is told, in order, into a shared log.
struct Recorder : engine::StateBehaviour {
  explicit Recorder(std::vector<std::string>& log) : log(log) {}
  void on_enter(engine::Animator&, std::string_view state) override {
    log.push_back("enter " + std::string(state));
  }
  void on_leave(engine::Animator&, std::string_view state) override {
    log.push_back("leave " + std::string(state));
  }
  // A reference, so the log must outlive the recorders. The tests declare the log before the
  // fixture, and it is thus destroyed after it.
  std::vector<std::string>& log;
};

// Transitions lead to Run only from Idle, but to Fall from any state. Each call of the lambda
// makes a new Recorder, and all write to the one log, which keeps the order across states.
std::shared_ptr<AnimatorController> recorded(std::vector<std::string>& log, float fade) {
  auto c = make({"Idle", "Run", "Fall"});
  c->add_parameter("Run", Kind::kTrigger);
  c->add_parameter("Fall", Kind::kTrigger);
  c->add_transition(0, "Idle", "Run", {.conditions = {{"Run"}}, .duration = fade});
  c->add_transition_from_any(0, "Fall", {.conditions = {{"Fall"}}, .duration = fade});
  for (const char* s : {"Idle", "Run", "Fall"})
    c->add_behaviour(0, s, [&log] { return std::make_unique<Recorder>(log); });
  return c;
}

// During the fade both states are live: Run has entered while Idle has not left. The six further
// frames outlast the 0.1 s fade.
TEST(StateBehaviour, HearsEnterAtTheStartAndLeaveAtTheEndOfACrossFade) {
  std::vector<std::string> log;
  test::AnimFixture f;
  f.animator.set_controller(recorded(log, 0.1f));
  f.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle"}));
  f.animator.set_trigger("Run");
  f.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "enter Run"}));
  f.frames(6);  // 0.12 s
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "enter Run", "leave Idle"}));
}

// With a duration of 0 the two states are never live together, so the order is the reverse of a
// cross-fade. Enter Idle still comes first, though the trigger was set before the first frame.
TEST(StateBehaviour, HearsLeaveBeforeEnterWhenATransitionIsInstant) {
  std::vector<std::string> log;
  test::AnimFixture f;
  f.animator.set_controller(recorded(log, 0));
  f.animator.set_trigger("Run");
  f.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "leave Idle", "enter Run"}));
}

// A fade holds two states at most. When Fall fires early in the 1 s fade, Idle is dropped and
// hears its leave at once, before Fall enters. Run becomes the fading state and has not left yet.
TEST(AnimatorInterruption, DropsTheFadingStateWhenANewTransitionFiresDuringACrossFade) {
  std::vector<std::string> log;
  test::AnimFixture f;
  f.animator.set_controller(recorded(log, 1.0f));
  f.animator.set_trigger("Run");
  f.frames(2);
  f.animator.set_trigger("Fall");
  f.frames(1);
  EXPECT_EQ(f.animator.current_state_name(), "Fall");
  EXPECT_TRUE(f.animator.in_transition());  // Run now fades out
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "enter Run", "leave Idle", "enter Fall"}));
}

// The first eight ticks give 8/64 = 0.125, and the eight at scale 0 must add nothing.
TEST(AnimationSystem, StandsEveryAnimatorStillWhileTheTimeScaleIsZero) {
  test::AnimFixture f;
  f.animator.set_controller(make({"Idle"}));
  f.frames(8, kTick);
  f.tw.world.time().time_scale = 0;
  f.frames(8, kTick);
  EXPECT_DOUBLE_EQ(f.animator.normalized_time(), 0.125);
}

TEST(AnimationSystem, DropsAnAnimatorWhoseObjectIsDestroyed) {
  test::AnimFixture f;
  f.animator.set_controller(make({"Idle"}));
  f.character.destroy();
  f.frames(2);
  EXPECT_EQ(f.animation.size(), 0);
}

}  // namespace

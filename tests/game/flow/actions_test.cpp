/*
 * Steps a small world frame by frame to pin down when each delay or animation routine acts. A
 * component that also holds animator parameters plays two parts: it stands in for the animator and
 * it runs the routines. The tests read a counter or a parameter before and after a known number of
 * frames, so those frame counts are part of what is checked.
 */
#include "game/flow/actions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator_parameters.h"
#include "tests/support/test_world.h"

namespace {

// A component carrying a real parameter set, standing where an animator will.
struct Parameters : engine::Component, engine::AnimatorParameters {};

// Reads the parameter at every physics step.
struct Reader : engine::Component {
  // Must be set before the first frame, since each physics step reads through it.
  Parameters* parameters = nullptr;
  std::vector<bool> seen;
  void on_physics_step() override { seen.push_back(parameters->get_bool("isHit")); }
};

struct ActionsTest : ::testing::Test {
  // Declared first because members are initialised in order and the two below are created from it.
  test::TestWorld t;
  engine::Object& object = t.world.create("host");
  Parameters& parameters = object.add<Parameters>();
};

TEST_F(ActionsTest, DelayCallWithZeroCallsOnTheNextResumptionNotAtOnce) {
  int calls = 0;
  object.add<Parameters>().start_routine(Actions::DelayCall([&] { ++calls; }, 0));
  EXPECT_EQ(calls, 0);
  t.frames(1);
  EXPECT_EQ(calls, 1);
  t.frames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, DelayCallWaitsOutThePauseInGameTime) {
  int value = 0;
  // With the time scale at 0 frames still pass but game time stands still, so a hundred of them
  // use up none of the delay.
  t.world.time().time_scale = 0;
  parameters.start_routine(Actions::DelayCall<int>([&](int v) { value = v; }, 9, 0.1f));
  t.frames(100);
  EXPECT_EQ(value, 0);
  t.world.time().time_scale = 1;
  t.frames(5);
  EXPECT_EQ(value, 9);
}

TEST_F(ActionsTest, DelayCallForFrameCallsAfterTheFrameTicks) {
  struct Ticker : engine::Component {
    int ticks = 0;
    void on_tick() override { ++ticks; }
  };
  Ticker& ticker = object.add<Ticker>();
  int ticks_at_call = -1;
  t.frames(1);
  parameters.start_routine(Actions::DelayCallForFrame([&] { ticks_at_call = ticker.ticks; }));
  EXPECT_EQ(ticks_at_call, -1);
  t.frames(1);
  // One tick came before the routine started and one in the frame just run. A call made ahead of
  // that frame's tick would have read 1.
  EXPECT_EQ(ticks_at_call, 2);
}

TEST_F(ActionsTest, AnimateOnceHoldsTheBoolForExactlyOnePhysicsStep) {
  Reader& reader = object.add<Reader>();
  reader.parameters = &parameters;
  // Records one step before the pulse, the leading false in the expected list.
  t.frames(1);
  parameters.start_routine(
      Actions::AnimateOnce(engine::Weak<Parameters>(parameters), engine::parameter_id("isHit")));
  t.frames(3);
  EXPECT_EQ(reader.seen, (std::vector<bool>{false, true, false, false}));
}

TEST_F(ActionsTest, FloatPulseAndDelayedBoolReachTheirParameters) {
  const int speed = engine::parameter_id("Speed");
  const int talk = engine::parameter_id("IsTalk");
  engine::Weak<Parameters> weak(parameters);
  parameters.start_routine(Actions::AnimateOnceFloat(weak, speed, 2.5f));
  parameters.start_routine(Actions::SetBool(weak, talk, true, 0.04f));
  // The routine runs up to its first wait as soon as it is started, so the value is there before
  // any frame. One frame later it is back to 0.
  EXPECT_EQ(parameters.get_float(speed), 2.5f);
  t.frames(1);
  EXPECT_EQ(parameters.get_float(speed), 0.0f);
  // The 0.04 second delay outlasts the first frame and ends with the second.
  EXPECT_FALSE(parameters.get_bool(talk));
  t.frames(1);
  EXPECT_TRUE(parameters.get_bool(talk));
}

TEST_F(ActionsTest, AnimatorGoneBeforeTheRoutineActsIsLeftAlone) {
  engine::Object& other = t.world.create("other");
  Parameters& gone = other.add<Parameters>();
  parameters.start_routine(
      Actions::SetBool(engine::Weak<Parameters>(gone), engine::parameter_id("x"), true, 0.1f));
  other.destroy();
  t.frames(10);  // would touch freed memory if the routine held the animator itself
  SUCCEED();
}

}  // namespace

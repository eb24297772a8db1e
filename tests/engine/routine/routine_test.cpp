/*
 * Runs coroutines on components of a small world and checks when each step happens and what ends
 * them. A body is called to make a Routine, `start_routine` runs it up to its first wait and
 * returns a handle, and `t.frames(n)` then drives the world so that waits can end. Steps leave
 * their mark in counters, flags or a journal, which the test compares with the expected order. The
 * fixture's probe writes into the shared journal in every frame, so tests that need only their own
 * steps keep a local one.
 */
#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace {

using engine::Routine;
using Journal = std::vector<std::string>;

// Has no callbacks and writes nothing itself, so whatever a test sees from it comes from the
// routines it owns.
struct Host : engine::Component {};

// Notes the frame and the phase in which each step of a routine ran.
struct Probe : engine::Component {
  Journal* journal;
  explicit Probe(Journal& j) : journal(&j) {}
  void on_tick() override { note("tick"); }
  void on_physics_step() override { note("physics"); }
  void note(const std::string& what) {
    // The frame number is 0 until the first frame runs, so a step taken inside `start_routine`
    // before any frame is noted as "0:...".
    journal->push_back(std::to_string(world().time().frame) + ":" + what);
  }
};

// The member order matters: the probe keeps a pointer to `journal`, so the journal is declared
// before the world and outlives it, and the two references are made from the world declared above
// them.
struct RoutineTest : ::testing::Test {
  Journal journal;
  test::TestWorld t;
  Probe& probe = t.world.create("probe").add<Probe>(journal);
  Host& host = t.world.create("host").add<Host>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  auto body = [](Probe& p) -> Routine {
    p.note("first");
    co_await engine::next_frame();
    p.note("second");
  };
  host.start_routine(body(probe));
  // No frame has run yet, so the one entry can only come from the call to `start_routine` itself.
  EXPECT_EQ(journal, (Journal{"0:first"}));
}

TEST_F(RoutineTest, EachWaitEndsAtItsPlaceInTheFrame) {
  auto body = [](Probe& p) -> Routine {
    co_await engine::next_frame();
    p.note("frame");
    // Awaited after the ticks of frame 1, whose physics step is already over, so it ends in frame
    // 2, after that step's callbacks and before the tick. The end of frame 2 is still ahead at
    // that point, so the next wait ends in the same frame.
    co_await engine::next_physics_step();
    p.note("after-physics");
    co_await engine::end_of_frame();
    p.note("end");
    co_await engine::wait_seconds(0.05);
    p.note("seconds");
  };
  host.start_routine(body(probe));
  t.frames(6);
  // Frame 1: resumed after the ticks. Frame 2: after its physics step, then at its end.
  // 0.05 s counted from frame 2 has passed by frame 5 (2 + 0.06 s).
  EXPECT_EQ(journal, (Journal{"1:physics", "1:tick", "1:frame", "2:physics", "2:after-physics",
                              "2:tick", "2:end", "3:physics", "3:tick", "4:physics", "4:tick",
                              "5:physics", "5:tick", "5:seconds", "6:physics", "6:tick"}));
}

TEST_F(RoutineTest, WaitOfZeroEndsAtTheNextResumptionNeverAtOnce) {
  int steps = 0;
  auto body = [](int& n) -> Routine {
    // Even a wait of zero suspends: `n` is still 0 when `start_routine` returns and becomes 1 in
    // the next frame.
    co_await engine::wait_seconds(0);
    ++n;
  };
  host.start_routine(body(steps));
  EXPECT_EQ(steps, 0);
  t.frames(1);
  EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, SecondsStandStillWhileTheTimeScaleIsZero) {
  bool done = false;
  auto body = [](bool& d) -> Routine {
    co_await engine::wait_seconds(0.1);
    d = true;
  };
  t.world.time().time_scale = 0;
  host.start_routine(body(done));
  // At scale 0 these 50 frames add nothing to the wait. Afterwards a frame adds 0.02 s, so four
  // make 0.08 s, which is short of 0.1 s, and the fifth completes it.
  t.frames(50);
  EXPECT_FALSE(done);
  t.world.time().time_scale = 1;
  t.frames(4);
  EXPECT_FALSE(done);
  t.frames(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, UntilTestsItsConditionOncePerFrame) {
  int tests = 0;
  bool open = false, passed = false;
  auto body = [](int& n, bool& o, bool& p) -> Routine {
    co_await engine::until([&] {
      ++n;
      return o;
    });
    p = true;
  };
  host.start_routine(body(tests, open, passed));
  t.frames(3);
  // Three frames give three tests, so the condition is not tried when the wait begins. In the
  // fourth frame it holds, and the body goes on within that frame.
  EXPECT_EQ(tests, 3);
  open = true;
  t.frames(1);
  EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, WaitsForAnotherRoutineStartedInlineOrByHandle) {
  Journal steps;  // the probe writes into `journal`
  auto child = [](Journal& j) -> Routine {
    j.push_back("child-begin");
    co_await engine::next_frame();
    co_await engine::next_frame();
    j.push_back("child-end");
  };
  // `child` is captured, and a coroutine reads captures from the lambda object, not from its own
  // frame. The lambda must therefore live until the body has called `child(j)`. What the steps
  // write to is passed as a parameter instead.
  auto parent = [child](Journal& j) -> Routine {
    co_await child(j);
    j.push_back("parent-after-child");
  };
  host.start_routine(parent(steps));
  // The child takes one frame for each of its two waits, and the parent goes on in the frame in
  // which the child ends, with no frame lost between them.
  t.frames(2);
  EXPECT_EQ(steps, (Journal{"child-begin", "child-end", "parent-after-child"}));

  steps.clear();
  engine::RoutineHandle other = host.start_routine(child(steps));
  auto waiter = [](engine::RoutineHandle h, Journal& j) -> Routine {
    co_await h;
    j.push_back("waiter");
  };
  host.start_routine(waiter(other, steps));
  // One frame more than the child needs, so the test fixes the order of the two routines but not
  // whether the waiter resumes in the child's last frame.
  t.frames(3);
  EXPECT_EQ(steps, (Journal{"child-begin", "child-end", "waiter"}));
}

TEST_F(RoutineTest, StoppingByHandleEndsItAtItsCurrentWait) {
  int steps = 0;
  auto body = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await engine::next_frame();
    }
  };
  engine::RoutineHandle handle = host.start_routine(body(steps));
  t.frames(2);
  handle.stop();
  EXPECT_TRUE(handle.done());
  t.frames(3);
  // One step at the start and one in each of the two frames make 3. The three frames after the
  // stop add none.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(t.world.routines().suspended_count(), 0u);
}

TEST_F(RoutineTest, EndsWithItsOwnerBeforeItsLastStep) {
  bool last_step = false;
  auto body = [](bool& d) -> Routine {
    co_await engine::wait_seconds(0.1);
    d = true;
  };
  engine::RoutineHandle handle = host.start_routine(body(last_step));
  t.frames(2);
  host.object().destroy();
  // The handle is done as soon as the owner is destroyed, before another frame runs. Only 0.04 s
  // of the 0.1 s had passed, and the ten frames that follow would have been enough to reach the
  // last step.
  EXPECT_TRUE(handle.done());
  t.frames(10);
  EXPECT_FALSE(last_step);
  EXPECT_EQ(t.world.routines().suspended_count(), 0u);
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponentOnly) {
  int mine = 0, theirs = 0;
  auto body = [](int& n) -> Routine {
    for (;;) {
      // The wait comes before the count, so a routine stopped before the first frame leaves its
      // counter at 0.
      co_await engine::next_frame();
      ++n;
    }
  };
  host.start_routine(body(mine));
  host.start_routine(body(mine));
  probe.start_routine(body(theirs));
  host.stop_all_routines();
  t.frames(2);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(theirs, 2);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLoggedWithItsName) {
  engine::LogCapture log;
  int survivor = 0;
  auto failing = []() -> Routine {
    co_await engine::next_frame();
    throw std::runtime_error("no object named 'Door 9'");
  };
  auto steady = [](int& n) -> Routine {
    for (;;) {
      co_await engine::next_frame();
      ++n;
    }
  };
  engine::RoutineHandle bad = host.start_routine(failing(), "Mission4");
  host.start_routine(steady(survivor));
  t.frames(3);
  EXPECT_TRUE(bad.done());
  // The steady routine counts in all three frames, including the one in which the other throws.
  EXPECT_EQ(survivor, 3);
  EXPECT_TRUE(log.contains("Mission4", engine::LogLevel::kError));
  EXPECT_TRUE(log.contains("Door 9", engine::LogLevel::kError));
}

TEST_F(RoutineTest, AnErrorInAChildAwaitedInlineEndsItsParentTooAndIsLoggedOnce) {
  engine::LogCapture log;
  bool parent_went_on = false;
  auto child = []() -> Routine {
    co_await engine::next_frame();
    throw std::runtime_error("unknown template 'Enemy/X'");
  };
  auto parent = [child](bool& went_on) -> Routine {
    co_await child();
    went_on = true;
  };
  engine::RoutineHandle handle = host.start_routine(parent(parent_went_on), "Mission2");
  t.frames(3);
  EXPECT_TRUE(handle.done());
  EXPECT_FALSE(parent_went_on);
  // The exception passes from the child through the parent's `co_await`, which doesn't catch it,
  // so two coroutines end by it. It must still be reported once, under the name that the outermost
  // was started with.
  EXPECT_EQ(log.count(engine::LogLevel::kError), 1);
  EXPECT_TRUE(log.contains("Mission2", engine::LogLevel::kError));
}

}  // namespace

namespace {

// Writes its name into the journal when its scope ends.
struct ScopeExit {
  Journal* journal;
  const char* name;
  ~ScopeExit() { journal->push_back(std::string("exit ") + name); }
};

// Never returns, so the "resumed" lines of the two routines above it in the chain can appear only
// if a stop wrongly lets them go on.
Routine Grandchild(Journal& j) {
  ScopeExit exit{&j, "grandchild"};
  for (;;) {
    co_await engine::next_frame();
    j.push_back("grandchild resumed");
  }
}

Routine Child(Journal& j) {
  ScopeExit exit{&j, "child"};
  co_await Grandchild(j);
  j.push_back("child resumed");
}

Routine Parent(Journal& j) {
  ScopeExit exit{&j, "parent"};
  co_await Child(j);
  j.push_back("parent resumed");
}

}  // namespace

TEST_F(RoutineTest, StoppingAParentStopsTheChainItAwaitsInnermostFirstAndAtOnce) {
  Journal scopes;  // the fixture's journal notes every tick
  engine::RoutineHandle handle = host.start_routine(Parent(scopes), "Mission3");
  t.frames(2);
  scopes.clear();
  // The name was given to the outermost routine only, yet all three suspended coroutines of the
  // chain are counted under it.
  ASSERT_EQ(t.world.routines().suspended_count("Mission3"), 3u);

  handle.stop();
  EXPECT_EQ(scopes, (Journal{"exit grandchild", "exit child", "exit parent"}));
  EXPECT_EQ(t.world.routines().suspended_count("Mission3"), 0u);
  t.frames(3);
  EXPECT_EQ(scopes.size(), 3u);  // nothing resumed, no exit ran twice
  EXPECT_EQ(t.world.routines().suspended_count(), 0u);
}

TEST_F(RoutineTest, AParentStoppedByItsOwnChildNeverResumes) {
  Journal scopes;
  engine::RoutineHandle parent;
  // The handle is taken by reference because it is filled in only when `start_routine` returns.
  // The child's first wait puts off its use until then.
  auto child = [](engine::RoutineHandle& p, Journal& j) -> Routine {
    co_await engine::next_frame();
    // Stops the parent while its child is running. The child isn't cut off in the middle of a
    // step: it goes on to its next wait, so "child went on" comes before "exit parent", and after
    // that neither of them resumes.
    p.stop();
    j.push_back("child went on");
    co_await engine::next_frame();
    j.push_back("child resumed");
  };
  auto body = [child](engine::RoutineHandle& p, Journal& j) -> Routine {
    ScopeExit exit{&j, "parent"};
    co_await child(p, j);
    j.push_back("parent resumed");
  };
  parent = host.start_routine(body(parent, scopes));
  t.frames(4);
  EXPECT_EQ(scopes, (Journal{"child went on", "exit parent"}));
  EXPECT_TRUE(parent.done());
  EXPECT_EQ(t.world.routines().suspended_count(), 0u);
}

TEST_F(RoutineTest, AHeldThingLivesUntilTheFrameIsFreedAfterItsScopeExits) {
  Journal scopes;
  auto thing = std::make_shared<int>(7);
  std::weak_ptr<int> watch = thing;
  auto body = [](std::weak_ptr<int> w, Journal& j) -> Routine {
    // Looks at the held object from inside the body's scope as that scope is unwound, when the
    // routine must still own it. The body has only a weak pointer, so it doesn't keep the object
    // alive itself.
    struct Check {
      std::weak_ptr<int> w;
      Journal* j;
      ~Check() { j->push_back(w.expired() ? "gone at exit" : "there at exit"); }
    } check{std::move(w), &j};
    co_await engine::next_frame();
  };
  engine::Routine routine = body(watch, scopes);
  // Ownership moves into the routine, leaving the test with nothing but `watch`. The object is
  // therefore gone once the stop has freed the coroutine.
  engine::RoutineHandle handle = host.start_routine(std::move(routine).holding(std::move(thing)));
  EXPECT_FALSE(watch.expired());
  handle.stop();
  EXPECT_EQ(scopes, (Journal{"there at exit"}));
  EXPECT_TRUE(watch.expired());
}

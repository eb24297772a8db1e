/*
 * Checks the order in which a world calls its components and systems. Recorders write each
 * callback into a journal, the test runs frames through TestWorld, and the entries are compared
 * and cleared between stages, so that each comparison covers one stage only. Further tests cover
 * how scaled and overlong frames turn into physics steps, a singleton component's claim to its
 * instance, and the place of added systems in the polling order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/frame_system.h"
#include "engine/scene/singleton.h"
#include "tests/support/test_world.h"

namespace {

using Journal = std::vector<std::string>;

// Writes every callback it receives into a journal.
struct Recorder : engine::Component {
  Journal* journal;
  std::string name;
  Recorder(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
  // The name in front tells several recorders in one journal apart, as in "a.tick".
  void note(const char* what) { journal->push_back(name + "." + what); }
  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_start() override { note("start"); }
  void on_physics_step() override { note("physics"); }
  void on_tick() override { note("tick"); }
  void on_late_tick() override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
};

TEST(Lifecycle, CallbacksComeInFrameOrder) {
  Journal journal;  // outlives the world, whose end still reports
  test::TestWorld t;
  engine::Object& object = t.world.create("a");
  object.add<Recorder>(journal, "a");
  // Creating and enabling happen inside `add`, while `on_start` waits for the next frame.
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable"}));
  journal.clear();

  t.frames(1);  // one frame of 0.02 s holds exactly one physics step
  EXPECT_EQ(journal, (Journal{"a.start", "a.physics", "a.tick", "a.late"}));
  journal.clear();

  object.destroy();
  // The object counts as dead at once. The journal was cleared before the destroy, so the two
  // closing callbacks must arrive by the end of the next frame, with no tick before them.
  EXPECT_FALSE(object.alive());
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"a.disable", "a.destroy"}));
}

TEST(Lifecycle, ComponentMadeDuringATickStartsBeforeItsFirstTickNextFrame) {
  Journal journal;  // outlives the world, whose end still reports
  test::TestWorld t;
  struct Spawner : engine::Component {
    Journal* journal;
    bool done = false;
    explicit Spawner(Journal& j) : journal(&j) {}
    void on_tick() override {
      // Sets the flag and returns its old value in one go, so that only the first tick spawns.
      // Without it the second frame would add another recorder's entries.
      if (std::exchange(done, true)) return;
      world().create("late").add<Recorder>(*journal, "late");
    }
  };
  t.world.create("spawner").add<Spawner>(journal);
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"late.create", "late.enable"}));
  journal.clear();
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"late.start", "late.physics", "late.tick", "late.late"}));
}

TEST(Lifecycle, DisabledComponentsAndInactiveObjectsAreNotTickedOrStarted) {
  Journal journal;  // outlives the world, whose end still reports
  test::TestWorld t;
  engine::Object& parent = t.world.create("parent");
  engine::Object& child = t.world.create("child", &parent);
  auto& recorder = child.add<Recorder>(journal, "c");
  parent.set_active(false);
  EXPECT_FALSE(child.active());
  t.frames(2);
  // Switching off the parent disables the component on the child too. It happens before the first
  // frame, so `on_start` stays pending.
  EXPECT_EQ(journal, (Journal{"c.create", "c.enable", "c.disable"}));
  journal.clear();

  parent.set_active(true);
  recorder.set_enabled(false);
  t.frames(1);
  // Both changes are reported though no frame ran between them. The frame itself adds nothing, and
  // the start is still owed until the component is enabled for a frame.
  EXPECT_EQ(journal, (Journal{"c.enable", "c.disable"}));
  journal.clear();

  recorder.set_enabled(true);
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"c.enable", "c.start", "c.physics", "c.tick", "c.late"}));
}

TEST(Lifecycle, TimeScaleZeroStopsPhysicsStepsButNotTicks) {
  Journal journal;  // outlives the world, whose end still reports
  test::TestWorld t;
  t.world.create("a").add<Recorder>(journal, "a");
  t.world.time().time_scale = 0;
  t.frames(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.physics"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.tick"), 3);
  EXPECT_EQ(t.world.time().time, 0.0);
}

TEST(Lifecycle, LongFramesAreClippedAndRunSeveralPhysicsSteps) {
  Journal journal;  // outlives the world, whose end still reports
  test::TestWorld t;
  t.world.create("a").add<Recorder>(journal, "a");
  t.world.frame(5.0);  // a stall: counted as a third of a second
  EXPECT_NEAR(t.world.time().time, 1.0 / 3.0, 1e-9);
  // A third of a second holds 16 whole steps of 0.02 s (0.32 s). The remaining 0.013 s is too
  // short for a seventeenth.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.physics"), 16);
}

struct Hub : engine::Component, engine::Singleton<Hub> {
  // Runs inside `add`, so a second instance has already given way by the time `add` returns its
  // reference.
  void on_create() override { claim_instance(*this); }
};

TEST(Singleton, SecondLiveInstanceRemovesItselfAtOnce) {
  test::TestWorld t;
  Hub& first = t.world.create("one").add<Hub>();
  Hub& second = t.world.create("two").add<Hub>();
  EXPECT_EQ(Hub::Instance(), &first);
  EXPECT_FALSE(second.alive());
  t.frames(1);
  // Only the component goes: the object "two" is still found, without a Hub.
  EXPECT_EQ(t.world.find("two")->get<Hub>(), nullptr);

  t.world.find("one")->destroy();
  // Destroying the holder's object frees the claim at once, so the third Hub can take it with no
  // frame in between.
  EXPECT_EQ(Hub::Instance(), nullptr);
  Hub& third = t.world.create("three").add<Hub>();
  EXPECT_EQ(Hub::Instance(), &third);
}

}  // namespace

namespace {

// Notes its input poll into a journal.
struct PollingSystem : engine::FrameSystem {
  Journal* journal;
  const char* name;
  PollingSystem(Journal& j, const char* n) : journal(&j), name(n) {}
  void poll_input() override { journal->push_back(name); }
};

TEST(FrameSystems, ASystemAddedAfterAnotherPollsRightAfterItAndOneAfterAStrangerLast) {
  Journal journal;
  // The systems are declared outside the block so that they outlive the world, which is given them
  // by reference.
  PollingSystem device(journal, "device"), reader(journal, "reader"), feeder(journal, "feeder"),
      stranger(journal, "stranger"), late(journal, "late");
  {
    test::TestWorld t;
    t.world.add_system(device);
    t.world.add_system(reader);
    t.world.add_system_after(feeder, device);
    // `stranger` never joins the world, so there is no place to put `late` after, and it goes to
    // the end.
    t.world.add_system_after(late, stranger);
    t.frames(1);
    // Takes out just the four that were added, while the world still exists.
    for (auto* system : {&device, &reader, &feeder, &late}) t.world.remove_system(*system);
  }
  EXPECT_EQ(journal, (Journal{"device", "feeder", "reader", "late"}));
}

}  // namespace

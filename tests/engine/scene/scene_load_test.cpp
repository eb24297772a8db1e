/*
 * Checks that a scene load takes effect at once between frames, but at the frame's end when a
 * component asks for it while ticking.
 */
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

struct Loader : engine::Component {
  int target;
  explicit Loader(int t) : target(t) {}
  void on_tick() override { world().load_scene(target); }
};

TEST(SceneLoad, HappensAtTheEndOfTheFrameAndKeepsMarkedObjects) {
  test::TestWorld t;
  t.world.scenes().add(0, [](engine::World& w) { w.create("menu").add<Loader>(1); });
  t.world.scenes().add(1, [](engine::World& w) { w.create("game"); });
  t.world.load_scene(0);  // between frames: at once
  ASSERT_NE(t.world.find("menu"), nullptr);
  engine::Object& keeper = t.world.create("ads");
  t.world.keep_across_loads(keeper);

  // The menu's Loader asks for scene 1 during this frame; the kept object must survive as the same
  // instance.
  t.frames(1);
  EXPECT_EQ(t.world.scene(), 1);
  EXPECT_EQ(t.world.find("menu"), nullptr);
  EXPECT_NE(t.world.find("game"), nullptr);
  EXPECT_EQ(t.world.find("ads"), &keeper);
}

}  // namespace

/*
 * Checks a component that keeps a walkable path from its own object to a target while it is shown.
 * Showing it computes the path at once; after that, frames refresh it at an interval and clear it
 * when the target is gone.
 */
#include "engine/nav/path_line.h"

#include <gtest/gtest.h>

#include "engine/nav/navigation_system.h"
#include "engine/scene/object.h"
#include "tests/engine/nav/two_rooms.h"
#include "tests/support/test_world.h"

namespace {

using engine::PathLine;
using engine::Vec3;

struct Scene {
  Scene() {
    nav.set_walk_mesh(engine::WalkMesh::bake(test::two_rooms()));
    tw.world.add_system(nav);
    walker.transform().set_position({1, 0, 0.5f});
    point.transform().set_position({12, 0, 0.5f});
  }
  engine::NavigationSystem nav;
  test::TestWorld tw;
  engine::Object& walker = tw.world.create("walker");
  engine::Object& point = tw.world.create("point");
  // The component is added while the members are initialized, before the constructor's body puts
  // the system into the world, so it cannot rely on finding one when it is added.
  PathLine& line = walker.add<PathLine>();
};

TEST(PathLine, KeepsTheWalkablePathToItsTargetFromTheMomentItIsShown) {
  Scene s;
  EXPECT_TRUE(s.line.corners().empty());
  s.line.show(s.point);
  const auto corners = s.line.corners();
  ASSERT_GE(corners.size(), 3u);  // it bends through the doorway
  EXPECT_TRUE(s.line.complete());
  EXPECT_NEAR(corners.front().x, 1, 0.05f);
  EXPECT_NEAR(corners.back().x, 12, 0.05f);
}

TEST(PathLine, RefreshesAfterItsIntervalAsTheEndsMove) {
  Scene s;
  s.line.refresh_interval = 0.2f;
  s.line.show(s.point);
  // Moving the target does not refresh the path by itself; the eleven frames below, 0.22 s, pass
  // the interval of 0.2 s.
  s.point.transform().set_position({10, 0, 5});
  s.tw.frames(5);  // 0.1 s: not yet
  EXPECT_NEAR(s.line.corners().back().z, 0.5f, 0.05f);
  s.tw.frames(6);
  EXPECT_NEAR(s.line.corners().back().z, 5, 0.05f);
}

TEST(PathLine, LeadsAsNearAsItCanWhileTheDoorIsClosed) {
  Scene s;
  s.nav.walk_mesh()->set_gate_open("door", false);
  s.line.show(s.point);
  EXPECT_FALSE(s.line.complete());
  ASSERT_FALSE(s.line.corners().empty());
  EXPECT_LT(s.line.corners().back().x, test::kWallMinX);
}

TEST(PathLine, EmptiesWhenHiddenOrWhenTheTargetIsGone) {
  Scene s;
  s.line.show(s.point);
  s.line.hide();
  EXPECT_TRUE(s.line.corners().empty());
  EXPECT_FALSE(s.line.shown());

  s.line.show(s.point);
  // Nothing calls hide here: the line must notice the lost target itself.
  s.point.destroy();
  s.tw.frames(2);
  EXPECT_TRUE(s.line.corners().empty());
  EXPECT_FALSE(s.line.shown());
}

}  // namespace

// What the cells let through: two rooms side by side joined by a door, a window out of the first,
// and boxes placed so that each is seen through exactly the openings the case says.

#include "engine/render/cells.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"
#include "tests/support/test_world.h"

namespace {

using engine::Bounds;
using engine::Cells;
using engine::Vec3;

Bounds around(Vec3 centre, float half = 0.15f) {
  return {centre - half, centre + half};
}

// Room A is x 0 to 4, room B x 4 to 8, both z 0 to 4 and 3 m high. The door in the wall at x 4
// spans z 1.5 to 2.5 up to 2.2 m, its pane z 1.8 to 2.2 at 1.3 to 1.9 m; A's window in its wall at
// z 0 spans x 1 to 3 from 1 to 2.5 m.
struct TwoRooms : ::testing::Test {
  test::TestWorld tw;
  engine::Object& building = tw.world.create("Building");
  engine::Object& door = tw.world.create("Door");
  Cells& cells = building.add<Cells>();
  const int a = cells.add_cell({{0, 0, 0}, {4, 3, 4}});
  const int b = cells.add_cell({{4, 0, 0}, {8, 3, 4}});
  const int doorway = cells.add_portal(a, b, {{3.8f, 0, 1.5f}, {4.2f, 2.2f, 2.5f}});
  const int window = cells.add_portal(a, Cells::kOutside, {{1, 1, -0.2f}, {3, 2.5f, 0.2f}});

  TwoRooms() { door.transform().set_position({4, 1.1f, 2}); }

  void shut_with_pane() { cells.narrow_while_shut(doorway, door, {{3.9f, 1.3f, 1.8f}, {4.1f, 1.9f, 2.2f}}); }
  void shut_without_pane() { cells.narrow_while_shut(doorway, door, {}); }

  void look(Vec3 eye, Vec3 at) {
    const engine::Mat4 view = glm::lookAtLH(eye, at, Vec3(0, 1, 0));
    const engine::Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f);
    cells.look(projection * view, eye);
  }
};

TEST_F(TwoRooms, AnOpenDoorShowsTheNextRoomOnlyWhereItsOpeningReaches) {
  look({2, 1.5f, 2}, {6, 1.5f, 2});
  EXPECT_TRUE(cells.cell_seen(b));
  EXPECT_TRUE(cells.seen(around({7, 1, 2})));
  // Off the line through the doorway: the wall beside it hides this one.
  EXPECT_FALSE(cells.seen(around({7.5f, 1, 0.2f}, 0.1f)));
  // The window is behind the eye.
  EXPECT_FALSE(cells.cell_seen(Cells::kOutside));
  EXPECT_FALSE(cells.seen(around({2, 1.5f, -3})));
}

TEST_F(TwoRooms, AShutDoorShowsTheRoomBehindOnlyThroughItsPane) {
  shut_with_pane();
  look({2, 1.5f, 2}, {6, 1.5f, 2});
  EXPECT_TRUE(cells.seen(around({7, 1.6f, 2})));
  EXPECT_FALSE(cells.seen(around({7, 0.3f, 2})));  // below the pane's sight line

  shut_without_pane();
  look({2, 1.5f, 2}, {6, 1.5f, 2});
  EXPECT_FALSE(cells.cell_seen(b));
  EXPECT_FALSE(cells.seen(around({7, 1.6f, 2})));
  EXPECT_TRUE(cells.seen(around({3, 1, 2})));  // its own room is whole
}

TEST_F(TwoRooms, ADoorThatMovesOrIsGoneOpensItsWholeOpening) {
  shut_without_pane();
  door.transform().set_position({4, 1.1f, 3.2f});
  look({2, 1.5f, 2}, {6, 1.5f, 2});
  EXPECT_TRUE(cells.seen(around({7, 0.3f, 2})));

  door.transform().set_position({4, 1.1f, 2});
  look({2, 1.5f, 2}, {6, 1.5f, 2});
  ASSERT_FALSE(cells.seen(around({7, 0.3f, 2})));
  door.destroy();
  look({2, 1.5f, 2}, {6, 1.5f, 2});
  EXPECT_TRUE(cells.seen(around({7, 0.3f, 2})));
}

TEST_F(TwoRooms, TheOutsideShowsThroughTheWindowAndTheRoomFromOutside) {
  look({2, 1.5f, 3}, {2, 1.5f, -4});
  EXPECT_TRUE(cells.seen(around({2, 1.7f, -3})));
  EXPECT_FALSE(cells.seen(around({2, 0.2f, -1.5f})));  // below the sill's sight line
  EXPECT_FALSE(cells.cell_seen(b));

  // From the yard in front of the window, into A and on through the open door into B.
  look({1, 1.7f, -3}, {4, 1.5f, 2});
  EXPECT_TRUE(cells.cell_seen(a));
  EXPECT_TRUE(cells.seen(around({2.5f, 1.6f, 1.5f})));
  EXPECT_TRUE(cells.seen(around({4.8f, 1.5f, 3.4f})));
  // A box in a room, seen from outside where no opening shows it.
  EXPECT_FALSE(cells.seen(around({7.5f, 1, 0.5f})));
  // Whatever straddles a room's side may be seen from outside: a wall.
  EXPECT_TRUE(cells.seen({{3.9f, 0, 0}, {4.1f, 3, 4}}));

  // Further right, the door shows past the window's edge, and the window frames what it shows.
  look({2, 1.7f, -3}, {4, 1.5f, 2});
  EXPECT_TRUE(cells.cell_seen(b));
  EXPECT_FALSE(cells.seen(around({5, 1.5f, 3}, 0.1f)));
}

TEST_F(TwoRooms, AWindowIsNotLookedThroughFromBehindTheBuilding) {
  // From behind B's far wall (no opening there), looking back at the window's plane.
  look({6, 1.5f, 9}, {2, 1.5f, 0});
  EXPECT_TRUE(cells.cell_seen(Cells::kOutside));
  EXPECT_FALSE(cells.cell_seen(a));
  EXPECT_FALSE(cells.seen(around({2, 1.5f, 2})));
  EXPECT_TRUE(cells.seen(around({2, 1.5f, 6})));  // the yard between
}

TEST_F(TwoRooms, AnEyeAtARoomsSideSeesFromBothSides) {
  shut_without_pane();
  // In the wall between the rooms, looking along it: both rooms are about the near plane.
  look({4.05f, 1.5f, 3}, {4.05f, 1.5f, 0});
  EXPECT_TRUE(cells.cell_seen(a));
  EXPECT_TRUE(cells.cell_seen(b));
  EXPECT_TRUE(cells.seen(around({5, 1.5f, 1})));
  EXPECT_TRUE(cells.seen(around({3, 1.5f, 1})));
}

TEST_F(TwoRooms, WithoutALookEverythingCountsAsSeen) {
  EXPECT_TRUE(cells.seen(around({7, 1, 2})));
}

}  // namespace

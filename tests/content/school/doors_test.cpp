/*
 * Checks the school's doors against the rooms, walls and walk gates around them. Most tests derive
 * a probe point or box from a door's opening and its closed or open position, then ask which room
 * or wall lies there. The front side's sign tells which way to step from the wall, and the
 * opening's axis tells which way the wall runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "content/school/school.h"

namespace {

using namespace content::school;

bool overlaps(const Box& a, const Box& b) {
  // The comparisons are strict, so boxes that only share a face do not overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y &&
         a.min.z < b.max.z && b.min.z < a.max.z;
}

Box shrunk(Box b, float by) {
  // Each face moves in by the given amount, so a size shrinks by twice that: 1.0 becomes 0.96 for
  // 0.02.
  return {b.min + glm::vec3(by), b.max - glm::vec3(by)};
}

TEST(SchoolDoors, EachConnectsTheTwoRoomsItStandsBetween) {
  for (const Door& d : doors()) {
    const glm::vec3 front = beside(d.opening, front_side(d), 0.4f);
    const glm::vec3 back = beside(d.opening, -front_side(d), 0.4f);
    EXPECT_EQ(room_at(d.opening.level, front.x, front.z), d.front) << d.name;
    EXPECT_EQ(room_at(d.opening.level, back.x, back.z), d.back) << d.name;
  }
}

TEST(SchoolDoors, NoWallStandsInAnOpeningAndWallsFlankEachDoor) {
  const std::vector<WallPiece> walls = wall_pieces();
  for (const Door& d : doors()) {
    // The small margin lets a wall end flush with the opening without counting as standing in it.
    const Box hole = shrunk(gate(d), 0.02f);
    for (const WallPiece& w : walls) EXPECT_FALSE(overlaps(w.box, hole)) << d.name;
    const bool lintel = std::any_of(walls.begin(), walls.end(), [&](const WallPiece& w) {
      // The probe is a cube 0.3 wide whose centre lies 0.3 above the closed position raised by
      // half the door head.
      const glm::vec3 above = closed_position(d) + glm::vec3(0, kDoorHead * 0.5f + 0.3f, 0);
      const Box probe{above - glm::vec3(0.15f), above + glm::vec3(0.15f)};
      return overlaps(w.box, probe);
    });
    EXPECT_TRUE(lintel) << d.name << " has no wall above it";
  }
}

TEST(SchoolDoors, EachOpensAlongItsWallByItsWidthAndClearsTheOpening) {
  for (const Door& d : doors()) {
    const glm::vec3 shift = open_position(d) - closed_position(d);
    EXPECT_NEAR(glm::length(shift), d.opening.width, 1e-4f) << d.name;
    const float along = d.opening.axis == Axis::X ? shift.x : shift.z;
    // Length alone would accept a leaf that moves out of its wall. With a width of 2, a shift of
    // (0, 0, 2) on an X door has the right length but an along of 0.
    EXPECT_NEAR(std::abs(along), d.opening.width, 1e-4f) << d.name;
    const glm::vec3 size = leaf_size(d);
    const Box open_leaf = box_at(open_position(d), size);
    Box hole = gate(d);
    hole.min += glm::vec3(0.05f);
    hole.max -= glm::vec3(0.05f);
    EXPECT_FALSE(overlaps(open_leaf, hole)) << d.name << " still covers its opening";
  }
}

TEST(SchoolDoors, AnOpenLeafStaysOnItsFrontRoomsSideOfTheWall) {
  for (const Door& d : doors()) {
    const glm::vec3 p = open_position(d);
    const float offset = 0.4f;
    // A door on the X axis has its wall running along x, so the step off the wall is along z, and
    // the other way round.
    const glm::vec3 probe = d.opening.axis == Axis::X ? p + glm::vec3(0, 0, front_side(d) * offset)
                                                      : p + glm::vec3(front_side(d) * offset, 0, 0);
    EXPECT_EQ(room_at(d.opening.level, probe.x, probe.z), d.front) << d.name;
  }
}

TEST(SchoolDoors, EachGateSpansTheWholeWallAndTheDoorway) {
  const WalkInput walk = walk_input();
  // Equal counts are needed besides the loop below, which would not notice a door that has no
  // gate.
  ASSERT_EQ(walk.gates.size(), doors().size());
  for (const Gate& g : walk.gates) {
    const Door& d = *std::find_if(doors().begin(), doors().end(),
                                  [&](const Door& x) { return x.name == g.door; });
    const glm::vec3 c = closed_position(d);
    EXPECT_TRUE(g.box.min.x <= c.x && c.x <= g.box.max.x && g.box.min.z <= c.z &&
                c.z <= g.box.max.z);
    const float depth = d.opening.axis == Axis::X ? g.box.size().z : g.box.size().x;
    // A gate no deeper than the wall would not reach past both of its faces.
    EXPECT_GT(depth, kWallThickness) << g.door;
    EXPECT_NEAR(g.box.min.y, floor_y(d.opening.level), 1e-4f) << g.door;
  }
}

}  // namespace

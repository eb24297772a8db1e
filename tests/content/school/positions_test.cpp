/*
 * Checks the story's fixed positions against the school: each must lie in the expected room, near
 * a floor, clear of obstacles and, for the seated mutants, on a chair. The positions and their
 * expected rooms come from a shared table, while the surfaces, obstacles and chairs come from the
 * layout, so moving a room or a desk can fail here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/school/school.h"
#include "tests/content/school/room_graph.h"
#include "tests/content/school/story_positions.h"

namespace {

using namespace content::school;
using school_test::kStoryPositions;
using school_test::StoryPosition;

// Height of the walk surface under a plan point of a level, if any (floors, yard, slopes).
std::optional<float> surface_y(Level level, glm::vec3 p) {
  for (const Area& a : areas()) {
    // Being within 0.5 of the rectangle is enough, so a spot on a threshold or close to a wall
    // still finds a floor.
    if (a.level == level && a.kind == AreaKind::Floor && a.rect.distance(p.x, p.z) <= 0.5f) {
      return a.floor_y;
    }
  }
  // Yard height applies only where no ground floor room claims the point.
  if (level == Level::Ground && yard().contains(p.x, p.z) &&
      room_at(Level::Ground, p.x, p.z).empty()) {
    return kOutsideY;
  }
  return std::nullopt;
}

TEST(SchoolPositions, EachStandsInTheRoomItsStepImplies) {
  for (const StoryPosition& s : kStoryPositions) {
    EXPECT_EQ(school_test::room_of(s.at), s.room) << s.who;
  }
}

TEST(SchoolPositions, EachStandsWithinAMetreOfAFloor) {
  for (const StoryPosition& s : kStoryPositions) {
    // The height picks the level: a y of 0.47 means ground and a y of 4 means upper.
    const Level level = s.at.y < 2.0f ? Level::Ground : Level::Upper;
    const auto y = surface_y(level, s.at);
    // No surface at all must end the test here, because the value is read next.
    ASSERT_TRUE(y.has_value()) << s.who;
    EXPECT_LE(std::abs(*y - s.at.y), 1.0f) << s.who;
  }
}

TEST(SchoolPositions, NoneIsInsideAWallOrASolidPiece) {
  const WalkInput walk = walk_input();
  for (const StoryPosition& s : kStoryPositions) {
    for (const Box& b : walk.obstacles) {
      // Only boxes reaching into the span from 0.3 to 1.7 above the spot count, so a low step or a
      // beam overhead does not.
      const bool at_body_height = b.max.y > s.at.y + 0.3f && b.min.y < s.at.y + 1.7f;
      // The box is widened by 0.05 on each side in plan, so standing right against it fails too.
      const bool under = b.min.x - 0.05f < s.at.x && s.at.x < b.max.x + 0.05f &&
                         b.min.z - 0.05f < s.at.z && s.at.z < b.max.z + 0.05f;
      EXPECT_FALSE(at_body_height && under)
          << s.who << " inside a box from (" << b.min.x << ", " << b.min.y << ", " << b.min.z
          << ") to (" << b.max.x << ", " << b.max.y << ", " << b.max.z << ")";
    }
  }
}

TEST(SchoolPositions, TheSixMutantsSitOnTheChairsOfClassroomOneThree) {
  const Prop& chairs = *std::find_if(props().begin(), props().end(),
                                     [](const Prop& p) { return p.name == "Chairs"; });
  for (const StoryPosition& s : kStoryPositions) {
    if (!s.who.starts_with("InitClass1_3") && s.who != "M7 rabbit") continue;
    const bool seated =
        std::any_of(chairs.children.begin(), chairs.children.end(), [&](const PropChild& c) {
          // The local offset is added without a turn, which is right only while the chairs' yaw is
          // 0.
          const glm::vec3 at = chairs.position + c.local;
          // Height is left out, and the spot may be up to 0.1 from the chair in plan.
          return std::hypot(at.x - s.at.x, at.z - s.at.z) < 0.1f;
        });
    EXPECT_TRUE(seated) << s.who;
  }
}

}  // namespace

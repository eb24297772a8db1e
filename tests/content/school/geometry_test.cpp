/*
 * Checks the numbers behind the school's shape: walk triangles, stairs, room areas, yard ground,
 * marks and placed parts. The tests read the layout through its query functions and test rules
 * that hold for whatever the tables contain, so new rooms or ramps are covered without edits here.
 * The last two tests instead place a single hand-made part, to pin down how turning works.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/school/school.h"
#include "engine/core/data_error.h"
#include "engine/core/math.h"

namespace {

using namespace content::school;

TEST(SchoolGeometry, WalkableTrianglesAreValidAndFaceUp) {
  const WalkInput walk = walk_input();
  ASSERT_FALSE(walk.walkable.empty());
  // Three indices make one triangle, and the loop below reads them in threes.
  ASSERT_EQ(walk.walkable.size() % 3, 0u);
  for (std::size_t i = 0; i < walk.walkable.size(); i += 3) {
    // Asserted before the vertices are read, since an index past the end would read outside the
    // array.
    for (int k = 0; k < 3; ++k) ASSERT_LT(walk.walkable[i + k], walk.vertices.size());
    const glm::vec3 a = walk.vertices[walk.walkable[i]];
    const glm::vec3 b = walk.vertices[walk.walkable[i + 1]];
    const glm::vec3 c = walk.vertices[walk.walkable[i + 2]];
    // The winding decides the sign. With a at the origin, b at (0, 0, 1) and c at (1, 0, 0), y is
    // 1 and the face points up. Swapping b and c gives -1, and a triangle without area gives 0,
    // which fails too.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3;
  }
}

TEST(SchoolGeometry, StairsClimbBetweenTheFloorsTheyJoinAtAWalkableSlope) {
  for (const Ramp& r : ramps()) {
    const Rect& b = r.rect;
    // Only the side along the climb counts as the run, not the width of the stairs.
    const float run =
        (r.climb == Climb::PlusX || r.climb == Climb::MinusX) ? b.x1 - b.x0 : b.z1 - b.z0;
    const float slope = glm::degrees(std::atan((r.high_y - r.low_y) / run));
    // A rise of 3 over a run of 5 is about 31 degrees and passes, while 3 over 4 is about 37 and
    // fails.
    EXPECT_LT(slope, 35.0f) << r.name;
    glm::vec3 c[4];
    slope_corners(r, c);
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& v : c) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
    EXPECT_FLOAT_EQ(lo, r.low_y) << r.name;
    EXPECT_FLOAT_EQ(hi, r.high_y) << r.name;
    for (const Box& under : under_slope(r)) {
      const float top_at_low_edge = slope_y(r, under.min.x, under.min.z);
      const float top_at_far_edge = slope_y(r, under.max.x, under.max.z);
      // Which edge of the box lies under the lower part of the slope depends on the climb
      // direction, so the smaller height is the limit.
      EXPECT_LE(under.max.y, std::min(top_at_low_edge, top_at_far_edge) + 1e-4f) << r.name;
    }
  }
}

TEST(SchoolGeometry, AreasOfOneLevelNeverOverlap) {
  const auto all = areas();
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (all[i].level != all[j].level) continue;
      EXPECT_FALSE(all[i].rect.overlaps(all[j].rect)) << all[i].room << " and " << all[j].room;
    }
  }
}

TEST(SchoolGeometry, TheYardGroundLeavesTheFootprintOut) {
  for (const Rect& g : yard_ground()) {
    const float cx = (g.x0 + g.x1) / 2;
    const float cz = (g.z0 + g.z1) / 2;
    // An empty room name means the point lies in no room.
    EXPECT_TRUE(room_at(Level::Ground, cx, cz).empty());
  }
  float area = 0;
  for (const Rect& g : yard_ground()) area += (g.x1 - g.x0) * (g.z1 - g.z0);
  float footprint = 0;
  for (const Area& a : areas()) {
    if (a.level == Level::Ground) footprint += (a.rect.x1 - a.rect.x0) * (a.rect.z1 - a.rect.z0);
  }
  for (const Ramp& r : ramps()) {
    // Ramps that start at yard height take up yard ground as well, so their area belongs to the
    // footprint.
    if (r.low_y == kOutsideY) footprint += (r.rect.x1 - r.rect.x0) * (r.rect.z1 - r.rect.z0);
  }
  const Rect y = yard();
  // Ground pieces and footprint together must fill the yard. A gap makes the sum too small and an
  // overlap makes it too large.
  EXPECT_NEAR(area + footprint, (y.x1 - y.x0) * (y.z1 - y.z0), 1.0f);
}

TEST(SchoolGeometry, EveryMarkLooksAtItsTargetFromInsideItsRoom) {
  for (const Mark& m : marks()) {
    const glm::vec3 forward = engine::from_euler(rotation_degrees(m)) * engine::kForward;
    const glm::vec3 wanted = glm::normalize(m.look_at - m.position);
    // Both vectors have length 1, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(glm::dot(forward, wanted), 1.0f, 1e-4f) << m.name;
    // The margin keeps a mark set slightly below the upper floor on the upper level.
    const Level level = m.position.y < kUpperY - 0.1f ? Level::Ground : Level::Upper;
    EXPECT_EQ(room_at(level, m.position.x, m.position.z), m.room) << m.name;
    // Cameras may hang at any height, but the other marks must be close to a floor.
    if (m.use != MarkUse::Camera) {
      const float floor =
          m.room.empty() ? kOutsideY : standing_y(level, m.position.x, m.position.z);
      EXPECT_LE(m.position.y - floor, 1.0f) << m.name << " is too high to run to";
    }
  }
}

TEST(SchoolGeometry, ASolidPieceAtAnOddTurnIsADataError) {
  const Part part{Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, "desk wood"};
  EXPECT_THROW(placed_parts({&part, 1}, {0, 0, 0}, 45), engine::DataError);
  // A quarter turn keeps the sides along the axes, so it is accepted where 45 degrees is not.
  const auto turned = placed_parts({&part, 1}, {0, 0, 0}, 90);
  EXPECT_FLOAT_EQ(turned[0].box.size().x, 1.0f);
  EXPECT_THROW(furniture_kind("throne"), engine::DataError);
}

TEST(SchoolGeometry, APartInFrontOfAKindTurnsWithIt) {
  const Part front{Shape::Box, {0, 0.5f, 1}, {0.2f, 0.2f, 0.2f}, "desk wood"};
  const auto east = placed_parts({&front, 1}, {10, 0, 0}, 90);
  // A yaw of 90 turns +z into +x, so the offset of 1 in z is added to the position's x: 10 + 1 =
  // 11.
  EXPECT_NEAR(east[0].box.centre().x, 11.0f, 1e-5f);
  EXPECT_NEAR(east[0].box.centre().z, 0.0f, 1e-5f);
}

}  // namespace

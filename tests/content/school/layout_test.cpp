/*
 * Probes the generated walls at chosen points, then checks the furniture against those walls and
 * against the rooms. The wall probes cover both solid places and gaps such as windows and stair
 * tops, so a missing wall and one too many both fail. The rectangle cutting helper is tested by
 * itself, with an area sum.
 */
#include <gtest/gtest.h>

#include "content/school/rect_cut.h"
#include "content/school/school.h"

namespace {

using namespace content::school;

bool overlaps_by(const Box& a, const Box& b, float margin) {
  // Boxes must sink into each other by more than the margin on all three axes. With a margin of
  // 0.01, an overlap of 0.005 does not count.
  return a.min.x + margin < b.max.x && b.min.x + margin < a.max.x && a.min.y + margin < b.max.y &&
         b.min.y + margin < a.max.y && a.min.z + margin < b.max.z && b.min.z + margin < a.max.z;
}

bool wall_at(glm::vec3 p) {
  // A cube 0.04 wide stands in for the point, so a wall within 0.02 of it counts as a hit.
  const Box probe{p - glm::vec3(0.02f), p + glm::vec3(0.02f)};
  for (const WallPiece& w : wall_pieces()) {
    if (overlaps_by(w.box, probe, 0)) return true;
  }
  return false;
}

struct Probe {
  const char* what;
  glm::vec3 at;
  bool wall;
};

TEST(SchoolWalls, StandBetweenRoomsAndNotInsideOne) {
  // Some probes differ only in height: corridor 1 has wall at 1.0 but a window at 1.8, and the
  // balcony railing is there at 4.5 but has ended by 5.3.
  const Probe probes[] = {
      {"computer lab | chemistry room", {22.5f, 1.5f, 40.0f}, true},
      {"corridor 1 | yard", {30.0f, 1.0f, 30.8f}, true},
      {"window in corridor 1", {30.0f, 1.8f, 30.8f}, false},
      {"the cafeteria's two areas", {-23.0f, 1.5f, 24.0f}, false},
      {"stair hall open to corridor 1", {2.0f, 1.5f, 36.2f}, false},
      {"balcony railing", {0.0f, 4.5f, 40.3f}, true},
      {"above the balcony railing", {0.0f, 5.3f, 40.3f}, false},
      {"top of the west stairs", {3.0f, 4.5f, 41.9f}, false},
      {"top of the east stairs", {54.35f, 4.5f, 17.0f}, false},
      {"stage and hall", {-19.0f, 4.8f, 19.8f}, false},
      {"gym above the storage roof", {46.0f, 5.0f, -7.0f}, true},
      {"principal's office | corridor 2", {28.0f, 5.0f, 36.2f}, true},
  };
  for (const Probe& p : probes) EXPECT_EQ(wall_at(p.at), p.wall) << p.what;
}

TEST(SchoolWalls, NoBlockingFurnitureRunsIntoAWall) {
  const std::vector<WallPiece> walls = wall_pieces();
  for (const Placement& p : furniture()) {
    const FurnitureKind& kind = furniture_kind(p.kind);
    // Kinds that do not block may touch or enter a wall.
    if (!kind.blocks) continue;
    const glm::vec3 at{p.x, standing_y(p.level, p.x, p.z), p.z};
    // The parts are tested after the turn, since yaw can swap a piece's width and depth.
    for (const Primitive& part : placed_parts(kind.parts, at, p.yaw)) {
      for (const WallPiece& w : walls) {
        EXPECT_FALSE(overlaps_by(part.box, w.box, 0.01f)) << p.kind << " at " << p.x << ", " << p.z;
      }
    }
  }
}

TEST(SchoolWalls, FurnitureStandsOnItsLevel) {
  for (const Placement& p : furniture()) {
    if (p.level == Level::Outside) {
      // Outside pieces are checked against the ground floor's rooms and must lie in none of them.
      EXPECT_TRUE(room_at(Level::Ground, p.x, p.z).empty()) << p.kind;
      continue;
    }
    EXPECT_FALSE(room_at(p.level, p.x, p.z).empty()) << p.kind << " at " << p.x << ", " << p.z;
  }
}

TEST(RectCut, CoversTheRestOfTheWholeExactlyOnce) {
  const Rect whole{0, 0, 10, 10};
  // The second hole runs past the whole to x = 12, so only 7 by 2 of it, from x = 3 to 10, may be
  // taken off.
  const Rect holes[] = {{2, 2, 4, 4}, {3, 6, 12, 8}};
  const std::vector<Rect> parts = cut_out(whole, holes);
  float area = 0;
  for (const Rect& r : parts) {
    area += (r.x1 - r.x0) * (r.z1 - r.z0);
    for (const Rect& h : holes) EXPECT_FALSE(r.overlaps(h));
  }
  // The holes take 4 and 14, which leaves 82. As no part touches a hole, a doubled or lost piece
  // would change this sum.
  EXPECT_FLOAT_EQ(area, 100.0f - 4.0f - 14.0f);
  EXPECT_EQ(cut_out(whole, {}).size(), 1u);
}

}  // namespace

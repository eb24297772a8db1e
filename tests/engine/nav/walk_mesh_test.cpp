/*
 * Checks a baked walk mesh directly, without agents or a world: paths, reachability, nearest
 * points and gates, and the errors for bad input. find_path fills a buffer the caller owns and
 * reports how many corners it holds and whether the path is complete. Gates switch at run time on
 * the baked mesh, with no new bake.
 */
#include "engine/nav/walk_mesh.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/data_error.h"
#include "tests/engine/nav/two_rooms.h"

namespace {

using engine::Vec3;
using engine::WalkMesh;

TEST(WalkMesh, FindsAPathThroughTheOpenDoorAndNoneWhileItIsClosed) {
  auto mesh = WalkMesh::bake(test::two_rooms(true));
  std::array<Vec3, 16> corners;

  const engine::PathResult open = mesh->find_path(test::kRoomA, test::kRoomB, corners);
  ASSERT_TRUE(open.complete);
  ASSERT_GE(open.corner_count, 2);
  EXPECT_NEAR(corners[0].x, test::kRoomA.x, 0.1f);
  EXPECT_NEAR(corners[open.corner_count - 1].x, test::kRoomB.x, 0.1f);
  EXPECT_TRUE(mesh->reachable(test::kRoomA, test::kRoomB));

  mesh->set_gate_open("door", false);
  const engine::PathResult closed = mesh->find_path(test::kRoomA, test::kRoomB, corners);
  EXPECT_FALSE(closed.complete);
  // The partial path leads to the near side of the closed door, so its last corner stays in room
  // A.
  EXPECT_LT(corners[closed.corner_count - 1].x, test::kWallMinX);
  EXPECT_FALSE(mesh->reachable(test::kRoomA, test::kRoomB));
  // Closing the door cuts the rooms apart but must leave room A whole.
  EXPECT_TRUE(mesh->reachable(test::kRoomA, test::kRoomA + Vec3(1, 0, 1)));
  EXPECT_FALSE(mesh->gate_open("door"));
}

TEST(WalkMesh, GateStartsInTheStateItsBoxGives) {
  auto closed = WalkMesh::bake(test::two_rooms(false));
  EXPECT_FALSE(closed->reachable(test::kRoomA, test::kRoomB));
  closed->set_gate_open("door", true);
  EXPECT_TRUE(closed->reachable(test::kRoomA, test::kRoomB));
}

TEST(WalkMesh, PathRunsThroughTheDoorway) {
  auto mesh = WalkMesh::bake(test::two_rooms(true));
  std::array<Vec3, 16> corners;
  // Along the wall's foot from room A to room B: the way bends through the doorway.
  const auto path = mesh->find_path({1, 0, 0.5f}, {12, 0, 0.5f}, corners);
  ASSERT_TRUE(path.complete);
  EXPECT_GE(path.corner_count, 4);
  for (int i = 1; i < path.corner_count; ++i) {
    const Vec3 a = corners[i - 1], b = corners[i];
    // A product of zero or more means that the segment does not cross the plane x = 6.4.
    if ((a.x - test::kWallMinX) * (b.x - test::kWallMinX) >= 0) continue;
    // Interpolates where the segment meets that plane. From (6, 0, 2.6) to (7, 0, 3.1), t is 0.4
    // and z is 2.8, within the bounds of 2.5 and 3.5 below.
    const float t = (test::kWallMinX - a.x) / (b.x - a.x);
    const float z = a.z + t * (b.z - a.z);
    EXPECT_GT(z, 2.2f + 0.3f);
    EXPECT_LT(z, 3.8f - 0.3f);
  }
}

TEST(WalkMesh, NearestPointLiesOnTheFloorInsideTheSearchBox) {
  auto mesh = WalkMesh::bake(test::two_rooms());
  const auto above = mesh->nearest_point({3, 1, 3});
  ASSERT_TRUE(above);
  EXPECT_NEAR(above->y, 0.0f, 0.02f);
  EXPECT_NEAR(above->x, 3.0f, 0.01f);
  // Inside the wall: the nearest floor beside it, clear of the wall by the agent radius.
  const auto wall = mesh->nearest_point({6.5f, 0, 1});
  ASSERT_TRUE(wall);
  EXPECT_TRUE(wall->x <= test::kWallMinX - 0.3f || wall->x >= test::kWallMaxX + 0.3f);
  // The floor lies 10 below the point, beyond the reach of the box given.
  EXPECT_FALSE(mesh->nearest_point({3, 10, 3}, {1, 1, 1}));
  EXPECT_FALSE(mesh->nearest_point({40, 0, 3}));
}

TEST(WalkMesh, QueriesFarFromTheMeshFindNothing) {
  auto mesh = WalkMesh::bake(test::two_rooms());
  std::array<Vec3, 8> corners;
  EXPECT_EQ(mesh->find_path({40, 0, 3}, test::kRoomB, corners).corner_count, 0);
  EXPECT_FALSE(mesh->reachable(test::kRoomA, {40, 0, 3}));
}

TEST(WalkMesh, PathLongerThanTheBufferIsCutShortAndNotComplete) {
  auto mesh = WalkMesh::bake(test::two_rooms());
  // The way between these points has at least four corners, so two places cannot hold it, and the
  // cut must show as not complete even with the door open.
  std::array<Vec3, 2> corners;
  const auto path = mesh->find_path({1, 0, 0.5f}, {12, 0, 0.5f}, corners);
  EXPECT_EQ(path.corner_count, 2);
  EXPECT_FALSE(path.complete);
}

TEST(WalkMesh, UnknownGateIsADataError) {
  auto mesh = WalkMesh::bake(test::two_rooms());
  EXPECT_THROW(mesh->set_gate_open("window", true), engine::DataError);
}

TEST(WalkMesh, MalformedGeometryIsADataError) {
  struct Case {
    const char* what;
    void (*spoil)(engine::WalkMeshInput&);
  };
  // The three boxes give 24 vertices and 36 triangles, with three indices and one walkable flag
  // per triangle. Index 999 is therefore out of range, and a missing index leaves 107, which is no
  // multiple of three.
  const Case cases[] = {
      {"no triangles", [](engine::WalkMeshInput& in) { in.geometry = {}; }},
      {"index out of range", [](engine::WalkMeshInput& in) { in.geometry.indices[4] = 999; }},
      {"negative index", [](engine::WalkMeshInput& in) { in.geometry.indices[0] = -1; }},
      {"flags missing", [](engine::WalkMeshInput& in) { in.geometry.walkable.pop_back(); }},
      {"broken triangle", [](engine::WalkMeshInput& in) { in.geometry.indices.pop_back(); }},
      {"nothing walkable",
       [](engine::WalkMeshInput& in) {
         for (auto& w : in.geometry.walkable) w = 0;
       }},
      {"zero cells", [](engine::WalkMeshInput& in) { in.settings.cell_size = 0; }},
  };
  for (const Case& c : cases) {
    // A fresh input for each case keeps the damage of one from reaching the next.
    engine::WalkMeshInput input = test::two_rooms();
    c.spoil(input);
    EXPECT_THROW(WalkMesh::bake(input), engine::DataError) << c.what;
  }
}

}  // namespace

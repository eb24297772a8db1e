/*
 * Checks the questions a PhysicsWorld answers about its colliders: ray casts, sphere casts, and
 * sphere and box overlaps, with their masks, hit data and handling of triggers. A typical test
 * places boxes, runs one frame and then queries. The wall_probe helper turns a sphere cast into a
 * camera position and is tested against walls it should stop at and walls it should ignore. The
 * last test holds a box overlap against the entries a real trigger box of the same pose reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::CastHit;
using engine::Collider;
using engine::LayerMask;
using engine::Object;
using engine::Vec3;

struct QueryTest : ::testing::Test, test::PhysicsFixture {};

void expect_near(Vec3 actual, Vec3 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The follow camera's wall probe: a sphere of the probe's thickness swept from the heroine
// towards where the camera wants to be; on a hit the camera stands at the hit point pushed out
// along the hit normal by the thickness.
Vec3 wall_probe(const engine::PhysicsWorld& physics, Vec3 from, Vec3 wanted, float thickness,
                LayerMask mask) {
  // Serves as both direction and reach: it is passed at its full length, and that length is the
  // farthest the sphere may travel.
  const Vec3 way = wanted - from;
  CastHit hit;
  if (!physics.sphere_cast(from, thickness, way, glm::length(way), mask, &hit)) return wanted;
  // For a wall met head on this is the sphere's centre at contact. With the wall face at z = -1.2
  // and a thickness of 0.2, the camera stands at z = -1.0.
  return hit.point + hit.normal * thickness;
}

TEST(WallProbe, StopsTheThicknessOffAWall) {
  auto mesh = std::make_shared<engine::TriangleMesh>();
  // The corners run counter-clockwise seen from +z, so the right-hand normal of both triangles
  // points towards the heroine's side.
  mesh->vertices = {{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  struct Case {
    const char* wall;
    bool mesh;
  };
  for (const Case c : {Case{"a box wall", false}, Case{"a level mesh wall", true}}) {
    test::PhysicsFixture f;
    // The heroine at p looks along +z; the camera wants to stand Distance 2 behind her, and a
    // wall 0.2 thick stands 1.2 behind her.
    const Vec3 p(0, 1.5f, 0);
    const Vec3 wanted = p - engine::kForward * 2.0f;
    if (c.mesh) {
      f.object("wall", Vec3(0, 1.5f, -1.2f), engine::kLayerWalls).add<engine::MeshCollider>(mesh);
    } else {
      // Centred at -1.3 and 0.2 thick, its near face is at z = -1.2, level with the mesh, so both
      // cases share one expected result.
      f.box("wall", Vec3(0, 1.5f, -1.3f), Vec3(6, 6, 0.2f));
    }
    f.frames(1);
    const Vec3 camera =
        wall_probe(f.physics, p, wanted, 0.2f, LayerMask::layer(engine::kLayerWalls));
    expect_near(camera, Vec3(0, 1.5f, -1.0f), 0.01f, c.wall);
    EXPECT_NEAR(glm::length(camera - p), 1.0f, 0.01f) << c.wall;
  }
}

TEST_F(QueryTest, TheWallProbeReachesItsGoalPastWallsOffItsMask) {
  box("wall", Vec3(0, 1.5f, -1.3f), Vec3(6, 6, 0.2f), engine::kLayerObjects);
  frames(1);
  const Vec3 p(0, 1.5f, 0);
  const Vec3 wanted = p - Vec3(0, 0, 2);
  expect_near(wall_probe(physics, p, wanted, 0.2f, LayerMask::layer(engine::kLayerWalls)), wanted,
              1e-6f, "nothing on the mask");
  // A default-made mask holds no layer.
  expect_near(wall_probe(physics, p, wanted, 0.2f, LayerMask()), wanted, 1e-6f,
              "an empty mask never hits");
}

TEST_F(QueryTest, CastsDoNotHitWhatTheyStartInside) {
  box("room", Vec3(0), Vec3(4));
  frames(1);
  // The room reaches 2 from the centre and the casts only 1, so a hit could come only from the
  // collider around the start. The caller may pass null when it needs no hit data.
  EXPECT_FALSE(physics.ray_cast(Vec3(0), engine::kForward, 1, LayerMask::all(), nullptr));
  EXPECT_FALSE(physics.sphere_cast(Vec3(0), 0.2f, engine::kForward, 1, LayerMask::all(), nullptr));
}

TEST_F(QueryTest, ASphereCastFromTheFeetPassesTheFloorItStartsInAndMeetsTheWall) {
  box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  box("wall", Vec3(0, 1, 1.3f), Vec3(6, 6, 0.2f));
  frames(1);
  CastHit hit;
  // The centre starts 0.1 above the floor with a radius of 0.2, so the sphere is already 0.1 deep
  // in it. The wall's face is at z = 1.2, and distance counts the centre's travel: 1.2 - 0.2 =
  // 1.0.
  ASSERT_TRUE(
      physics.sphere_cast(Vec3(0, 0.1f, 0), 0.2f, engine::kForward, 2, LayerMask::all(), &hit));
  EXPECT_EQ(hit.collider->object().name(), "wall");
  EXPECT_NEAR(hit.distance, 1.0f, 0.01f);
}

TEST_F(QueryTest, ARayCastReportsTheNearestColliderOnItsMask) {
  box("near", Vec3(0, 0, 3), Vec3(2, 2, 1), engine::kLayerObjects);
  Object& far = box("far", Vec3(0, 0, 6), Vec3(2, 2, 1), engine::kLayerWalls);
  frames(1);

  CastHit hit;
  ASSERT_TRUE(physics.ray_cast(Vec3(0), engine::kForward, 10, LayerMask::all(), &hit));
  EXPECT_EQ(hit.collider->object().name(), "near");
  expect_near(hit.point, Vec3(0, 0, 2.5f), 1e-3f, "point");
  expect_near(hit.normal, Vec3(0, 0, -1), 1e-3f, "normal");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

  // The direction has length 5, yet the distance comes out as 6 - 0.5 = 5.5 in world units, so the
  // length of a direction does not scale the result. The nearer box is on another layer and does
  // not block the ray.
  ASSERT_TRUE(
      physics.ray_cast(Vec3(0), Vec3(0, 0, 5), 10, LayerMask::layer(engine::kLayerWalls), &hit));
  EXPECT_EQ(hit.collider, far.get<Collider>());
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_FALSE(
      physics.ray_cast(Vec3(0), engine::kForward, 5, LayerMask::layer(engine::kLayerWalls), &hit))
      << "out of reach";
}

TEST_F(QueryTest, QueriesSeeTriggersOnlyWhenAsked) {
  Object& zone = object("zone", Vec3(0, 0, 3));
  zone.add<engine::SphereCollider>(1.0f).set_trigger(true);
  frames(1);
  CastHit hit;
  EXPECT_FALSE(physics.ray_cast(Vec3(0), engine::kForward, 10, LayerMask::all(), &hit));
  EXPECT_FALSE(physics.sphere_cast(Vec3(0), 0.2f, engine::kForward, 10, LayerMask::all(), &hit));
  // The same ray meets the zone once triggers are asked for, at 3 - 1 = 2.
  ASSERT_TRUE(physics.ray_cast(Vec3(0), engine::kForward, 10, LayerMask::all(), &hit,
                               engine::QueryTriggers::kHit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
}

TEST_F(QueryTest, ADestroyedColliderIsGoneForQueriesAtOnce) {
  Object& wall = box("wall", Vec3(0, 0, 3), Vec3(2, 2, 1));
  frames(1);
  wall.destroy();
  // No frame runs between destroy and the cast: the query must not find a collider that is still
  // waiting for the next step to be cleared away.
  EXPECT_FALSE(physics.ray_cast(Vec3(0), engine::kForward, 10, LayerMask::all(), nullptr));
}

TEST_F(QueryTest, ASphereOverlapFillsTheCallersBufferUpToItsSize) {
  // Along x, a spans 0.5 to 1.5 and b spans -1.7 to -0.7, so both reach into the unit sphere,
  // while far begins at 4.5. The box on the other layer is inside too and only the mask keeps it
  // out.
  box("a", Vec3(1, 0, 0), Vec3(1), engine::kLayerEnemy);
  box("b", Vec3(-1.2f, 0, 0), Vec3(1), engine::kLayerEnemy);
  box("far", Vec3(5, 0, 0), Vec3(1), engine::kLayerEnemy);
  box("other layer", Vec3(0, 1, 0), Vec3(1), engine::kLayerAlly);
  frames(1);

  std::array<Collider*, 8> found{};
  const int count =
      physics.overlap_sphere(Vec3(0), 1.0f, LayerMask::layer(engine::kLayerEnemy), found);
  ASSERT_EQ(count, 2);
  std::vector<std::string> names{found[0]->object().name(), found[1]->object().name()};
  // Sorted so that the test does not depend on the order in which the query fills the buffer.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

  std::array<Collider*, 1> one{};
  // Two colliders match but one fits. The result counts what was written, so it can bound a loop
  // over the buffer.
  EXPECT_EQ(physics.overlap_sphere(Vec3(0), 1.0f, LayerMask::layer(engine::kLayerEnemy), one), 1);
}

// Names of the objects that enter a trigger box.
struct EntryNames final : engine::Component, engine::TriggerListener {
  std::vector<std::string>* names;
  explicit EntryNames(std::vector<std::string>& n) : names(&n) {}
  void on_trigger_enter(Collider& other) override { names->push_back(other.object().name()); }
};

TEST_F(QueryTest, ABoxOverlapFindsWhatATriggerBoxMadeThereReportsAtItsFirstStep) {
  // Humanoid capsules on a grid through and around a turned detector-sized box.
  for (int i = -8; i <= 8; ++i)
    for (int k = -8; k <= 8; ++k) {
      // The grid makes 17 * 17 = 289 capsules, half a unit apart. Their names are unique, so two
      // lists of names can show exactly which capsules differ.
      Object& o = object(std::to_string(i) + "," + std::to_string(k), Vec3(0.5f * i, 0, 0.5f * k),
                         engine::kLayerPlayer);
      o.add<engine::Body>(engine::BodyKind::kKinematic);
      o.add<engine::CapsuleCollider>(0.25f, 1.3f, Vec3(0, 0.65f, 0));
    }
  // Lies within the box, but the mask hides it from the query. The trigger stays silent about it
  // as well, since neither of the two has a body.
  box("other layer", Vec3(0, 1, 0), Vec3(0.5f), engine::kLayerEnemy);
  frames(1);
  const Vec3 centre(0.3f, 1, -0.2f), size(6, 1, 6);
  const engine::Quat turn = glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0));
  // Room for all 289 capsules, so the buffer cannot cut the result short.
  std::array<Collider*, 300> found{};
  const int count =
      physics.overlap_box(centre, size, turn, LayerMask::layer(engine::kLayerPlayer), found);
  std::vector<std::string> queried;
  for (int i = 0; i < count; ++i) queried.push_back(found[i]->object().name());

  std::vector<std::string> entered;
  Object& zone = object("zone", centre);
  zone.transform().set_rotation(turn);
  zone.add<engine::BoxCollider>(size).set_trigger(true);
  zone.add<EntryNames>(entered);
  frames(1);
  std::sort(queried.begin(), queried.end());
  std::sort(entered.begin(), entered.end());
  // These bounds make the comparison mean something: two empty lists, or two that hold the whole
  // grid, would also be equal. A 6 by 6 area at 4 capsules per square unit covers about 144
  // centres, and more capsules touch its rim.
  EXPECT_GT(entered.size(), 100u);
  EXPECT_LT(entered.size(), 17u * 17u);
  EXPECT_EQ(queried, entered);
}

}  // namespace

// Which mesh a renderer hands over: its own, its coarse copy where it looks small, and its
// shadow stand-in for the sun's map.

#include "tests/engine/render/offscreen_fixture.h"

namespace {

using engine::Vec3;

struct CoarseMesh : test::OffscreenTest {
  // A 720-line view, as the game draws: what counts as small depends on the pixels.
  const engine::Surface screen{0, 1280, 720};

  engine::MeshRenderer& ball(Vec3 at) {
    engine::MeshRenderer& r = shape(engine::make_sphere(0.5f, 12, 8), std::make_shared<engine::Material>(), at);
    r.coarse_mesh = std::make_shared<engine::Mesh>(engine::make_sphere(0.5f, 5, 3));
    return r;
  }
  void sun() { tw.world.create("Sun").add<engine::Sun>().shadow_strength = 1; }
};

struct Distance {
  float metres;
  bool coarse;
};

struct CoarseByDistance : CoarseMesh, ::testing::WithParamInterface<Distance> {};

TEST_P(CoarseByDistance, ABallOfAMetreLooksSmallFarAway) {
  camera({0, 0, 0});
  engine::MeshRenderer& r = ball({0, 0, GetParam().metres});
  const engine::DrawLists& lists = system->gather_for(*tw.world.find("Camera")->get<engine::Camera>(), screen);
  ASSERT_EQ(lists.opaque.size(), 1u);
  EXPECT_EQ(lists.opaque[0].mesh, GetParam().coarse ? r.coarse_mesh.get() : r.mesh.get());
}

// A metre and three quarters across (its bounds' diagonal) at 60 degrees over 720 lines is 40
// pixels at about 27 m.
INSTANTIATE_TEST_SUITE_P(Metres, CoarseByDistance,
                         ::testing::Values(Distance{3, false}, Distance{20, false}, Distance{35, true},
                                           Distance{120, true}));

TEST_F(CoarseMesh, TheShadowMapTakesTheStandInElseTheCoarseCopy) {
  engine::Camera& eye = camera({0, 0, 0});
  sun();
  engine::MeshRenderer& plain = ball({-1, 0, 3});
  engine::MeshRenderer& stood_in = ball({1, 0, 3});
  stood_in.shadow_mesh = std::make_shared<engine::Mesh>(engine::make_box(Vec3(1)));
  const engine::DrawLists& lists = system->gather_for(eye, screen);
  ASSERT_EQ(lists.casters.size(), 2u);
  for (const engine::DrawItem& caster : lists.casters)
    EXPECT_EQ(caster.mesh, caster.material == plain.material.get() ? plain.coarse_mesh.get()
                                                                   : stood_in.shadow_mesh.get());
}

TEST_F(CoarseMesh, AStaticBatchCastsItsMembersStandIns) {
  engine::Camera& eye = camera({0, 0, -4});
  sun();
  auto material = std::make_shared<engine::Material>();
  engine::Object& level = tw.world.create("Level");
  for (float x : {0.0f, 1.5f}) {
    engine::Object& o = tw.world.create("Desk", &level);
    o.transform().set_position({x, 0, 0});
    auto& r = o.add<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::make_rounded_box(Vec3(1), 0.1f, 3)), material);
    r.shadow_mesh = std::make_shared<engine::Mesh>(engine::make_box(Vec3(1)));
    r.is_static = true;
  }
  // Two parts: the faces the sun reaches, and those turned from it.
  ASSERT_EQ(system->batch_static(level), 2);
  const engine::DrawLists& lists = system->gather_for(eye, screen);
  ASSERT_EQ(lists.casters.size(), 1u) << "the stand-ins cast for both parts";
  EXPECT_EQ(lists.casters[0].mesh->triangle_count(), 2 * engine::make_box(Vec3(1)).triangle_count());
  ASSERT_EQ(lists.opaque.size(), 2u);
  EXPECT_EQ(lists.opaque[0].mesh->triangle_count() + lists.opaque[1].mesh->triangle_count(),
            2 * engine::make_rounded_box(Vec3(1), 0.1f, 3).triangle_count());
}

}  // namespace

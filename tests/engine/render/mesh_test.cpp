// The shape builders, with no GPU.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh.h"

namespace {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

// Builds shapes and checks their triangles directly: size from the bounds, winding against the
// stored normals, and closure from the edges. The kShapes rows feed the parameterised Shapes
// tests, which call make anew and expect half_size on both sides of the origin. The remaining
// tests cover meshes and operations that need their own expectations, such as append, faceted and
// the open plane.
struct ShapeCase {
  const char* name;
  std::function<Mesh()> make;
  Vec3 half_size;
};

// The box builders take full sizes, so 2 by 1 by 4 expects halves of 1, 0.5 and 2. The capsule's
// height of 3 includes its round ends, giving 1.5.
const ShapeCase kShapes[] = {
    {"box", [] { return engine::make_box({2, 1, 4}); }, {1, 0.5f, 2}},
    {"rounded_box", [] { return engine::make_rounded_box({2, 1, 4}, 0.3f); }, {1, 0.5f, 2}},
    {"chamfered_box", [] { return engine::make_chamfered_box({2, 1, 4}, 0.3f); }, {1, 0.5f, 2}},
    {"sphere", [] { return engine::make_sphere(1); }, {1, 1, 1}},
    {"capsule", [] { return engine::make_capsule(0.5f, 3); }, {0.5f, 1.5f, 0.5f}},
    {"cylinder", [] { return engine::make_cylinder(0.5f, 2); }, {0.5f, 1, 0.5f}},
    {"cone", [] { return engine::make_cone(1, 2); }, {1, 1, 1}},
    {"extrusion", [] {
       // An outline with an inward corner at (1, 1). The extrusion fills 0 to 2 in x and z and 0
       // to 1 in y, so it is shifted by half of each to sit around the origin, as the size test
       // expects.
       const Vec2 l_shape[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
       Mesh m = engine::make_extrusion(l_shape, 1);
       engine::Mesh centred;
       engine::append(centred, m, glm::translate(engine::Mat4(1), Vec3(-1, -0.5f, -1)));
       return centred;
     }, {1, 0.5f, 1}},
};

struct Shapes : ::testing::TestWithParam<ShapeCase> {};

// Closed: every edge is shared by exactly two triangles running it in opposite directions.
bool closed_and_consistent(const Mesh& m) {
  // Edges are keyed by corner positions, not indices, because corners split for different normals
  // are separate vertices at one place. Positions are compared exactly, so neighbouring faces must
  // produce the same floats.
  std::map<std::pair<Vec3, Vec3>, int, bool (*)(const std::pair<Vec3, Vec3>&, const std::pair<Vec3, Vec3>&)> edges(
      [](const auto& a, const auto& b) {
        const auto key = [](const std::pair<Vec3, Vec3>& e) {
          return std::make_tuple(e.first.x, e.first.y, e.first.z, e.second.x, e.second.y, e.second.z);
        };
        return key(a) < key(b);
      });
  for (std::size_t i = 0; i < m.indices.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      const Vec3 a = m.vertices[m.indices[i + std::size_t(k)]].position;
      const Vec3 b = m.vertices[m.indices[i + std::size_t((k + 1) % 3)]].position;
      ++edges[{a, b}];
    }
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    // A missing reverse means a hole, and a count of 2 means two triangles run the edge the same
    // way, so one of them is flipped or doubled.
    if (count != 1 || back == edges.end() || back->second != 1) return false;
  }
  return true;
}

TEST_P(Shapes, HasTheAskedSizeAndFacesPointOutwards) {
  const Mesh mesh = GetParam().make();
  ASSERT_GT(mesh.triangle_count(), 0u);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh.bounds().max[axis], GetParam().half_size[axis], 1e-4f) << axis;
    EXPECT_NEAR(mesh.bounds().min[axis], -GetParam().half_size[axis], 1e-4f) << axis;
  }
  int inward = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    // Only the sign matters, so the cross product is left unnormalised; a negative dot means the
    // winding faces against the first corner's normal.
    const Vec3 face = glm::cross(b - a, c - a);
    const Vec3 normal = mesh.vertices[mesh.indices[i]].normal;
    inward += glm::dot(face, normal) < 0;
  }
  EXPECT_EQ(inward, 0);
}

TEST_P(Shapes, IsClosedWithConsistentWindingOnceFaceted) {
  // Faceting welds nothing, so check the welded positions of the original.
  EXPECT_TRUE(closed_and_consistent(GetParam().make())) << GetParam().name;
}

// The row's name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, Shapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, ChamferedBoxCornersLieOnTheRoundedBox) {
  const Mesh rounded = engine::make_rounded_box({2, 1, 4}, 0.3f, 2);
  for (const engine::Vertex& v : engine::make_chamfered_box({2, 1, 4}, 0.3f).vertices)
    EXPECT_TRUE(std::any_of(rounded.vertices.begin(), rounded.vertices.end(), [&](const engine::Vertex& r) {
      return glm::distance(r.position, v.position) < 1e-5f && glm::distance(r.normal, v.normal) < 1e-5f;
    })) << v.position.x << " " << v.position.y << " " << v.position.z;
}

TEST(Mesh, TorusIsARingOfTheAskedRadii) {
  const Mesh torus = engine::make_torus(2, 0.5f);
  EXPECT_NEAR(torus.bounds().max.x, 2.5f, 1e-4f);
  EXPECT_NEAR(torus.bounds().max.y, 0.5f, 1e-4f);
}

TEST(Mesh, AppendMovesThePartAndKeepsItsColours) {
  Mesh part = engine::make_box({1, 1, 1});
  engine::paint(part, {1, 0, 0, 1});
  Mesh whole;
  engine::append(whole, part, glm::translate(engine::Mat4(1), Vec3(10, 0, 0)));
  engine::append(whole, part);
  EXPECT_EQ(whole.triangle_count(), 2 * part.triangle_count());
  // The moved copy spans 9.5 to 10.5 in x; the second has no matrix and stays at -0.5 to 0.5.
  EXPECT_NEAR(whole.bounds().max.x, 10.5f, 1e-5f);
  EXPECT_NEAR(whole.bounds().min.x, -0.5f, 1e-5f);
  EXPECT_EQ(whole.vertices.back().color, engine::pack_color({1, 0, 0, 1}));
}

TEST(Mesh, FacetedGivesEachTriangleItsFaceNormal) {
  const Mesh flat = engine::faceted(engine::make_sphere(1, 6, 4));
  for (std::size_t i = 0; i < flat.indices.size(); i += 3) {
    const auto& a = flat.vertices[flat.indices[i]];
    const auto& b = flat.vertices[flat.indices[i + 1]];
    const auto& c = flat.vertices[flat.indices[i + 2]];
    EXPECT_EQ(a.normal, b.normal);
    EXPECT_NEAR(glm::dot(glm::normalize(glm::cross(b.position - a.position, c.position - a.position)), a.normal), 1,
                1e-4f);
  }
}

TEST(Mesh, TransformedBoundsHoldTheTurnedBox) {
  const engine::Bounds unit{{-1, -1, -1}, {1, 1, 1}};
  const engine::Mat4 turn = glm::rotate(engine::Mat4(1), glm::radians(45.0f), Vec3(0, 1, 0));
  const engine::Bounds turned = unit.transformed(turn);
  // The corner at (1, 1) in x and z swings onto the x axis at a distance of sqrt(2), about 1.414;
  // y is unchanged.
  EXPECT_NEAR(turned.max.x, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(turned.max.y, 1, 1e-4f);
}

}  // namespace

namespace {

TEST(Mesh, PlaneFacesUpWithTheAskedSize) {
  const Mesh plane = engine::make_plane({4, 2});
  EXPECT_EQ(plane.triangle_count(), 2u);
  EXPECT_NEAR(plane.bounds().max.x, 2, 1e-6f);
  EXPECT_NEAR(plane.bounds().max.z, 1, 1e-6f);
  for (std::size_t i = 0; i < plane.indices.size(); i += 3) {
    const Vec3 a = plane.vertices[plane.indices[i]].position, b = plane.vertices[plane.indices[i + 1]].position,
               c = plane.vertices[plane.indices[i + 2]].position;
    // With the same edge order as in the closed shapes, a positive y means the triangle faces up.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0);
  }
}

}  // namespace

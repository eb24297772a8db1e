/*
 * Merges the colliding solids and the ramps into two triangle meshes and hangs each as a
 * MeshCollider on an object of its own. The role of a solid decides which mesh takes its box;
 * ramps go to the ground mesh with the boxes beneath them.
 */
#include <memory>

#include "content/school/ramps.h"
#include "content/school/scene_parts.h"
#include "content/school/solids.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/world.h"

namespace content::school {

namespace {

// Every shape collides as its box: round furniture is small and the walk mesh treats it so too.
void add_box(engine::TriangleMesh& mesh, const Box& box) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary 101) is
  // max x, min y, max z.
  for (int i = 0; i < 8; ++i)
    mesh.vertices.push_back({i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z});
  // Two triangles a side, each wound opposite to its twin in add_obstacle of scene_walk.cpp;
  // copying one table over the other would flip the faces.
  static constexpr std::uint32_t kFaces[12][3] = {{0, 3, 2}, {0, 1, 3}, {4, 7, 5}, {4, 6, 7}, {0, 5, 1}, {0, 4, 5},
                                                  {2, 7, 6}, {2, 3, 7}, {0, 6, 4}, {0, 2, 6}, {1, 7, 3}, {1, 5, 7}};
  for (const auto& f : kFaces)
    for (std::uint32_t k : f) mesh.indices.push_back(base + k);
}

void add_slope(engine::TriangleMesh& mesh, const Ramp& ramp) {
  glm::vec3 corners[4];
  slope_corners(ramp, corners);
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const glm::vec3& c : corners) mesh.vertices.push_back(c);
  // The quad is split along the diagonal from corner 0 to 2, so slope_corners must give the
  // corners in order around the edge.
  for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + k);
  for (const Box& b : under_slope(ramp)) add_box(mesh, b);
}

// A colliding solid of any other role ends up in the walls mesh.
bool is_ground(Role role) { return role == Role::Ground || role == Role::Floor; }

// The one string names both the object and its layer, so it has to be a layer the engine knows.
void add_collider(engine::World& world, engine::Object& root, const char* layer, engine::TriangleMesh mesh) {
  engine::Object& holder = world.create(layer, &root);
  holder.set_layer(engine::layer_index(layer));
  holder.add<engine::MeshCollider>(std::make_shared<const engine::TriangleMesh>(std::move(mesh)));
}

}  // namespace

void build_level_colliders(engine::World& world, engine::Object& root) {
  engine::TriangleMesh ground, walls;
  for (const Solid& solid : solids()) {
    if (!solid.collides) continue;
    add_box(is_ground(solid.role) ? ground : walls, solid.primitive.box);
  }
  for (const Ramp& ramp : ramps()) add_slope(ground, ramp);
  add_collider(world, root, "Ground", std::move(ground));
  add_collider(world, root, "Walls", std::move(walls));
}

}  // namespace content::school

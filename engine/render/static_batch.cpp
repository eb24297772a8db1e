// Static batching: level geometry that never moves is merged per material and cell, so a room
// of hundreds of boxes costs a few draw calls.

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sun.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Moves out of `mesh` the triangles whose corners all face away from a sun travelling along
// `sun`, with `to_world` turning normals into the world: the lit shader gives them no sunlight,
// so they need no shadow lookup.
Mesh take_turned_from(Mesh& mesh, Vec3 sun, const Mat3& to_world) {
  // The shader's wrapped diffuse lights a normal down to this cosine; a little margin.
  constexpr float kUnlitBelow = -0.25f - 1e-3f;
  const auto turned = [&](std::uint32_t v) {
    return glm::dot(glm::normalize(to_world * mesh.vertices[v].normal), -sun) < kUnlitBelow;
  };
  Mesh kept, away;
  std::vector<std::int64_t> in_kept(mesh.vertices.size(), -1), in_away(mesh.vertices.size(), -1);
  const auto put = [&](Mesh& into, std::vector<std::int64_t>& at, std::uint32_t v) {
    if (at[v] < 0) {
      at[v] = std::int64_t(into.vertices.size());
      into.vertices.push_back(mesh.vertices[v]);
    }
    into.indices.push_back(std::uint32_t(at[v]));
  };
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t* corner = &mesh.indices[t];
    const bool away_from_sun = turned(corner[0]) && turned(corner[1]) && turned(corner[2]);
    for (int i = 0; i < 3; ++i)
      away_from_sun ? put(away, in_away, corner[i]) : put(kept, in_kept, corner[i]);
  }
  if (kept.indices.empty()) return {};  // all of it: left whole, it still casts its shadow
  mesh = std::move(kept);
  mesh.changed();
  away.changed();
  return away;
}

}  // namespace

int RenderSystem::batch_static(Object& root, float cell_size) {
  std::vector<MeshRenderer*> found;
  root.get_all_in_children(found);
  using Key = std::tuple<const Material*, int, bool, int, int, int>;
  std::map<Key, std::vector<MeshRenderer*>> groups;
  const Mat4 to_root = glm::inverse(root.transform().world_matrix());
  const Sun* light = sun();
  const Mat3 normals_to_world = glm::inverseTranspose(Mat3(root.transform().world_matrix()));
  for (MeshRenderer* r : found) {
    if (!r->is_static || !r->active_and_enabled() || !r->mesh || !r->material) continue;
    const Vec3 c = r->mesh->bounds().transformed(r->transform().world_matrix()).center();
    const glm::ivec3 cell(glm::floor(c / cell_size));
    groups[{r->material.get(), r->object().layer(), r->cast_shadows, cell.x, cell.y, cell.z}].push_back(r);
  }
  int made = 0;
  for (auto& [key, members] : groups) {
    if (members.size() < 2) continue;
    auto merged = std::make_shared<Mesh>();
    // The members' shadow stand-ins make the batch's own, so merging costs the shadow map nothing.
    const bool stand_ins = std::get<2>(key) && std::any_of(members.begin(), members.end(), [](const MeshRenderer* r) {
      return r->shadow_mesh || r->coarse_mesh;
    });
    auto shadow = stand_ins ? std::make_shared<Mesh>() : nullptr;
    for (MeshRenderer* r : members) {
      const Mat4 placed = to_root * r->transform().world_matrix();
      append(*merged, *r->mesh, placed);
      if (shadow) append(*shadow, r->shadow_caster(), placed);
      r->set_enabled(false);
    }
    const auto& material = members.front()->material;
    // Faces the sun never reaches are drawn apart, without shadow lookups (double-sided
    // surfaces are lit from either side, and kept whole).
    Mesh turned;
    if (light && !material->double_sided) turned = take_turned_from(*merged, light->direction(), normals_to_world);
    const auto add = [&](std::shared_ptr<Mesh> mesh, bool casts) -> MeshRenderer& {
      Object& batch = world_.create("Static Batch", &root);
      batch.set_layer(std::get<1>(key));
      auto& renderer = batch.add<MeshRenderer>(std::move(mesh), material);
      renderer.cast_shadows = casts;
      renderer.is_static = true;
      ++made;
      return renderer;
    };
    add(std::move(merged), std::get<2>(key)).shadow_mesh = std::move(shadow);
    if (!turned.indices.empty())
      // Where stand-ins cast for the whole batch, its first part throws the shadow alone.
      add(std::make_shared<Mesh>(std::move(turned)), std::get<2>(key) && !stand_ins).turned_from_sun =
          light->direction();
  }
  return made;
}

}  // namespace engine

// Static batching: level geometry that never moves is merged per material and cell, so a room
// of hundreds of boxes costs a few draw calls.

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

int RenderSystem::batch_static(Object& root, float cell_size) {
  std::vector<MeshRenderer*> found;
  root.get_all_in_children(found);
  using Key = std::tuple<const Material*, int, bool, int, int, int>;
  std::map<Key, std::vector<MeshRenderer*>> groups;
  const Mat4 to_root = glm::inverse(root.transform().world_matrix());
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
    Object& batch = world_.create("Static Batch", &root);
    batch.set_layer(std::get<1>(key));
    auto& renderer = batch.add<MeshRenderer>(std::move(merged), members.front()->material);
    renderer.shadow_mesh = std::move(shadow);
    renderer.cast_shadows = std::get<2>(key);
    renderer.is_static = true;
    ++made;
  }
  return made;
}

}  // namespace engine

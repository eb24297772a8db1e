/*
 * Turns the school's walk data into the input of the engine's walk mesh and chooses between baking
 * and loading. The two folders are kept here for the whole program: set them before the school
 * scene is built, because they are read when the walk mesh is loaded.
 */
#include "content/school/scene.h"
#include "content/school/walk_input.h"

namespace content::school {

namespace {

// Twelve triangles of a box, not walkable: walls, furniture and the solid under the stairs.
void add_obstacle(engine::WalkGeometry& g, const Box& box) {
  const int base = static_cast<int>(g.vertices.size());
  for (int i = 0; i < 8; ++i)
    g.vertices.push_back({i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z});
  static constexpr int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                        {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
  for (const auto& f : kFaces) {
    for (int k : f) g.indices.push_back(base + k);
    // One flag per triangle, not per index; the flags must stay a third as long as the indices.
    g.walkable.push_back(0);
  }
}

// A static inside the function is made on first use, so it is ready whenever a setter is called.
std::filesystem::path& cache_folder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path& shipped_folder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

engine::WalkMeshInput walk_mesh_input() {
  const WalkInput school = walk_input();
  engine::WalkMeshInput input;
  engine::WalkGeometry& g = input.geometry;
  g.vertices = school.vertices;
  // The school's indices hold as they are because its vertices went in first; obstacles come after
  // and shift theirs by `base`. 300 indices make 100 flags of 1.
  g.indices.assign(school.walkable.begin(), school.walkable.end());
  g.walkable.assign(school.walkable.size() / 3, 1);
  for (const Box& box : school.obstacles) add_obstacle(g, box);
  for (const Gate& gate : school.gates) input.gates.push_back({std::string(gate.door), gate.box.min, gate.box.max, false});
  return input;
}

std::unique_ptr<engine::WalkMesh> load_walk_mesh(const std::filesystem::path& folder) {
  // An empty folder also passes over the shipped bake.
  if (folder.empty()) return engine::WalkMesh::bake(walk_mesh_input());
  // The input is put together on every call, even when a stored mesh is then used.
  return engine::WalkMesh::load_or_bake(walk_mesh_input(), folder, "school", shipped_folder());
}

void set_walk_mesh_cache(std::filesystem::path folder) { cache_folder() = std::move(folder); }
const std::filesystem::path& walk_mesh_cache() { return cache_folder(); }
void set_shipped_walk_mesh(std::filesystem::path folder) { shipped_folder() = std::move(folder); }

}  // namespace content::school

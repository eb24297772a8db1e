#pragma once
// A baked walk mesh: the nearest point on it, paths across it as corner points, reachability,
// and door gates opened and closed at run time. Baking runs Recast over the input (tens to
// hundreds of milliseconds); a cached bake loads in a few milliseconds. Queries allocate
// nothing: they write into caller-owned buffers and return how much they wrote.

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/nav/walk_geometry.h"

namespace engine {

struct WalkMeshData;  // the Detour side, private to engine/nav

// A path found by WalkMesh::find_path.
struct PathResult {
  int corner_count = 0;   // corners written, start and end included
  bool complete = false;  // false: the end cannot be reached; corners lead as near as possible
};

class WalkMesh {
 public:
  enum class Origin { kBaked, kLoadedFromCache };

  // [Units: m] Half size of the box searched around a query's end points.
  static constexpr Vec3 kEndSearch{2.0f, 1.5f, 2.0f};

  // Bakes `input`; throws DataError for malformed geometry or a bake that yields nothing.
  static std::unique_ptr<WalkMesh> bake(const WalkMeshInput& input);
  // Loads the bake of `input` from `folder`/`name`.walkmesh when that file holds exactly this
  // input's bake, else from the same name in `shipped` (a bake made with the program, only
  // read); otherwise bakes and rewrites the file in `folder`. A damaged file is never trusted.
  static std::unique_ptr<WalkMesh> load_or_bake(const WalkMeshInput& input,
                                                const std::filesystem::path& folder,
                                                std::string_view name = "walk",
                                                const std::filesystem::path& shipped = {});
  ~WalkMesh();
  WalkMesh(const WalkMesh&) = delete;
  WalkMesh& operator=(const WalkMesh&) = delete;

  Origin origin() const { return origin_; }
  int polygon_count() const;

  // The point of the mesh nearest to `point` inside the box of `half_extents` around it.
  std::optional<Vec3> nearest_point(Vec3 point, Vec3 half_extents = kEndSearch) const;
  // The walkable path from `from` to `to` (each snapped to the mesh first) into `corners`.
  // A path longer than the buffer is cut short (and not complete). No mesh near either end: 0.
  PathResult find_path(Vec3 from, Vec3 to, std::span<Vec3> corners) const;
  // Whether a walk from `from` reaches `to` (through open gates only).
  bool reachable(Vec3 from, Vec3 to) const;

  // Opens or closes the gate of that name; throws DataError for an unknown name.
  void set_gate_open(std::string_view name, bool open);
  bool gate_open(std::string_view name) const;

 private:
  friend class NavigationSystem;
  WalkMeshData& data() const { return *data_; }

  WalkMesh(std::unique_ptr<WalkMeshData> data, Origin origin);

  std::unique_ptr<WalkMeshData> data_;
  Origin origin_;
};

}  // namespace engine

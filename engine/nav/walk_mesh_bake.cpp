// Recast's pipeline over one solo tile: rasterise, filter, erode by the agent radius, mark the
// gates, build regions, contours, polygons and the detail mesh, and pack it for Detour.

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/nav/walk_mesh_data.h"

namespace engine {
namespace {

// Region sizes in square metres, converted to cells for Recast.
constexpr float kMinRegionArea = 0.5f;    // islands smaller than this are dropped
// Areas are divided by the area of a cell: with 0.1 m cells, 4 square metres are about 400 cells.
constexpr float kMergeRegionArea = 4.0f;  // regions smaller than this merge with a neighbour
constexpr float kMaxEdgeLength = 12.0f;   // [Units: m]
// How far a simplified outline may stray from the cells: 13 cm with 0.1 m cells.
constexpr float kMaxEdgeError = 1.3f;     // [Units: cells]
constexpr float kDetailSampleCells = 6.0f;

class BakeLog : public rcContext {
 public:
  // Starts with logging and timers off, then turns on logging alone, without which doLog would not
  // be called.
  BakeLog() : rcContext(false) { enableLog(true); }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int) override {
    if (category == RC_LOG_ERROR) log_warning("walk mesh bake: ", message);
  }
};

// Recast objects must go back through their own free functions, not delete. One overload per type
// lets a single deleter serve every Owned<T>.
struct Free {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// Every failed step throws, and the Owned pointers release whatever the earlier steps had built.
void check(bool ok, const char* step) {
  if (!ok) throw DataError(concat("walk mesh bake failed: ", step));
}

// Runs before anything else because later steps rely on it: having at least one index, all of them
// in range, proves there is a vertex for &vertices[0], and the cell sizes are divisors in
// make_config.
void check_input(const WalkMeshInput& input) {
  const WalkGeometry& g = input.geometry;
  check(!g.indices.empty() && g.indices.size() % 3 == 0, "no whole triangles");
  check(g.walkable.size() == g.indices.size() / 3, "one walkable flag per triangle");
  for (int i : g.indices)
    check(i >= 0 && static_cast<std::size_t>(i) < g.vertices.size(), "index out of range");
  check(input.gates.size() <= static_cast<std::size_t>(kMaxGates), "too many gates");
  const WalkMeshSettings& s = input.settings;
  check(s.cell_size > 0 && s.cell_height > 0 && s.agent_height > 0, "cell or agent size");
}

rcConfig make_config(const WalkMeshInput& input) {
  const WalkMeshSettings& s = input.settings;
  rcConfig c{};
  c.cs = s.cell_size;
  c.ch = s.cell_height;
  c.walkableSlopeAngle = s.max_slope;
  // Height and radius round up so that clearance is not lost, and climb rounds down so that steps
  // do not get higher: a radius of 0.35 m with 0.1 m cells is 3.5, so 4 cells or 0.4 m.
  c.walkableHeight = static_cast<int>(std::ceil(s.agent_height / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agent_climb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / c.cs));
  c.maxEdgeLen = static_cast<int>(kMaxEdgeLength / c.cs);
  c.maxSimplificationError = kMaxEdgeError;
  c.minRegionArea = static_cast<int>(kMinRegionArea / (c.cs * c.cs));
  c.mergeRegionArea = static_cast<int>(kMergeRegionArea / (c.cs * c.cs));
  c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  c.detailSampleDist = c.cs * kDetailSampleCells;
  c.detailSampleMaxError = c.ch;
  const auto* verts = &input.geometry.vertices[0].x;
  // The grid spans all vertices, including those of triangles that are not walkable.
  rcCalcBounds(verts, static_cast<int>(input.geometry.vertices.size()), c.bmin, c.bmax);
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

Owned<rcHeightfield> rasterise(BakeLog& log, const WalkMeshInput& input, const rcConfig& c) {
  const WalkGeometry& g = input.geometry;
  const int vertex_count = static_cast<int>(g.vertices.size());
  const int triangle_count = static_cast<int>(g.walkable.size());
  std::vector<unsigned char> areas(g.walkable.size());
  // Triangles that are not walkable are still rasterised with the null area, so walls and props
  // block the space they fill. The slope test then clears the mark of walkable ones that are too
  // steep.
  for (std::size_t i = 0; i < areas.size(); ++i)
    areas[i] = g.walkable[i] ? RC_WALKABLE_AREA : RC_NULL_AREA;
  rcClearUnwalkableTriangles(&log, c.walkableSlopeAngle, &g.vertices[0].x, vertex_count,
                             g.indices.data(), triangle_count, areas.data());

  Owned<rcHeightfield> solid(rcAllocHeightfield());
  check(solid && rcCreateHeightfield(&log, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch),
        "heightfield");
  check(rcRasterizeTriangles(&log, &g.vertices[0].x, vertex_count, g.indices.data(), areas.data(),
                             triangle_count, *solid, c.walkableClimb),
        "rasterise");
  // The order matters: the first filter makes low obstacles walkable where an agent can step onto
  // them, and the next two then take away ledges and spots without headroom, including any it just
  // added.
  rcFilterLowHangingWalkableObstacles(&log, c.walkableClimb, *solid);
  rcFilterLedgeSpans(&log, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&log, c.walkableHeight, *solid);
  return solid;
}

Owned<rcCompactHeightfield> regions(BakeLog& log, const WalkMeshInput& input, const rcConfig& c,
                                    rcHeightfield& solid) {
  Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield());
  check(open && rcBuildCompactHeightfield(&log, c.walkableHeight, c.walkableClimb, solid, *open),
        "compact heightfield");
  check(rcErodeWalkableArea(&log, c.walkableRadius, *open), "erode");
  // Gates are marked after the erosion and before the regions. Marking skips cells that are
  // already unwalkable, so a box reaching into a wall opens nothing there, and regions do not
  // cross area ids, so a gate gets polygons of its own. Where boxes overlap, the later gate wins.
  for (std::size_t i = 0; i < input.gates.size(); ++i) {
    const GateBox& gate = input.gates[i];
    const auto area = static_cast<unsigned char>(kFirstGateArea + i);
    rcMarkBoxArea(&log, &gate.min.x, &gate.max.x, area, *open);
  }
  check(rcBuildDistanceField(&log, *open), "distance field");
  // The border size is 0 because a single tile has no neighbours to match up with.
  check(rcBuildRegions(&log, *open, 0, c.minRegionArea, c.mergeRegionArea), "regions");
  return open;
}

std::vector<unsigned char> pack(const rcConfig& c, const WalkMeshSettings& s, rcPolyMesh& polys,
                                rcPolyMeshDetail& detail) {
  // Recast leaves the flags at zero, which the query filter would reject. Gate polygons get the
  // walk flag too; find_gates sets their starting state when the tile is opened.
  for (int i = 0; i < polys.npolys; ++i)
    polys.flags[i] = polys.areas[i] == RC_NULL_AREA ? 0 : kWalkFlag;
  dtNavMeshCreateParams p{};
  p.verts = polys.verts;
  p.vertCount = polys.nverts;
  p.polys = polys.polys;
  p.polyAreas = polys.areas;
  p.polyFlags = polys.flags;
  p.polyCount = polys.npolys;
  p.nvp = polys.nvp;
  p.detailMeshes = detail.meshes;
  p.detailVerts = detail.verts;
  p.detailVertsCount = detail.nverts;
  p.detailTris = detail.tris;
  p.detailTriCount = detail.ntris;
  // These three are in metres, unlike the cell counts of the same names in rcConfig.
  p.walkableHeight = s.agent_height;
  p.walkableRadius = s.agent_radius;
  p.walkableClimb = s.agent_climb;
  rcVcopy(p.bmin, polys.bmin);
  rcVcopy(p.bmax, polys.bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* bytes = nullptr;
  int size = 0;
  // Detour indexes vertices with 16 bits and refuses a mesh with too many of them, which a very
  // large or finely detailed input can reach.
  check(dtCreateNavMeshData(&p, &bytes, &size), "pack for Detour (too many vertices?)");
  // The bytes come from Detour's allocator, so they are copied out and given back with dtFree.
  std::vector<unsigned char> tile(bytes, bytes + size);
  dtFree(bytes);
  return tile;
}

}  // namespace

std::vector<unsigned char> bake_tile(const WalkMeshInput& input) {
  check_input(input);
  BakeLog log;
  const rcConfig c = make_config(input);
  // Declared outside the block because the contours and the detail mesh still read it. The solid
  // heightfield is needed only to build it and is freed at the closing brace, which lowers peak
  // memory.
  Owned<rcCompactHeightfield> open;
  {
    Owned<rcHeightfield> solid = rasterise(log, input, c);
    open = regions(log, input, c, *solid);
  }
  Owned<rcContourSet> contours(rcAllocContourSet());
  // The flag splits long edges along walls at maxEdgeLen, but leaves the edges between regions
  // whole.
  check(contours && rcBuildContours(&log, *open, c.maxSimplificationError, c.maxEdgeLen, *contours,
                                    RC_CONTOUR_TESS_WALL_EDGES),
        "contours");
  Owned<rcPolyMesh> polys(rcAllocPolyMesh());
  check(polys && rcBuildPolyMesh(&log, *contours, c.maxVertsPerPoly, *polys), "polygons");
  // Valid input can still end up with no floor, for instance when erosion or headroom removes all
  // of it. Recast does not call that an error, so it is caught here.
  check(polys->npolys > 0, "no walkable polygons");
  Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  // Takes its heights from the compact heightfield, so that the detail triangles follow the floor
  // within each flat polygon.
  check(detail && rcBuildPolyMeshDetail(&log, *polys, *open, c.detailSampleDist,
                                        c.detailSampleMaxError, *detail),
        "detail mesh");
  return pack(c, input.settings, *polys, *detail);
}

}  // namespace engine

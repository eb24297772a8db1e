/*
 * Turns tile bytes, baked or cached, into a Detour mesh with its query object, and answers path
 * and gate questions on it. Both sources end in open_tile, which also finds each gate's polygons.
 * find_path and reachable share corridor(), which writes into the one path buffer of the
 * WalkMeshData, so each search overwrites the last even though the methods are const. A gate is
 * opened or closed by setting or clearing the walk flag on its polygons, which the query filter
 * requires.
 */
#include "engine/nav/walk_mesh.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/nav/walk_mesh_data.h"

namespace engine {
namespace {

// Search nodes of the query object: enough for the longest path across the school.
constexpr int kQueryNodes = 4096;

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Vec3 is handed to Detour as float[3]");

// The polygons of each gate, and every polygon's flag set to the gate's starting state.
std::vector<Gate> find_gates(dtNavMesh& mesh, const std::vector<GateBox>& boxes) {
  std::vector<Gate> gates(boxes.size());
  // The cast picks Detour's public const overload of getTile; the other one is private.
  const dtMeshTile* tile = static_cast<const dtNavMesh&>(mesh).getTile(0);
  const dtPolyRef base = mesh.getPolyRefBase(tile);
  for (int i = 0; i < tile->header->polyCount; ++i) {
    // Undoes the numbering of the bake: area kFirstGateArea + 2 belongs to boxes[2]. The boxes
    // must therefore come in the order they were baked in. A gate whose box touched no floor keeps
    // an empty list.
    const int gate = tile->polys[i].getArea() - kFirstGateArea;
    if (gate >= 0 && gate < static_cast<int>(gates.size()))
      gates[gate].polygons.push_back(base | static_cast<dtPolyRef>(i));
  }
  for (std::size_t i = 0; i < gates.size(); ++i) {
    gates[i].name = boxes[i].name;
    gates[i].open = boxes[i].open;
    for (dtPolyRef ref : gates[i].polygons) mesh.setPolyFlags(ref, gates[i].open ? kWalkFlag : 0);
  }
  return gates;
}

// The polygons from the one nearest `from` towards the one nearest `to`, left in d.path.
struct Corridor {
  // 0 when either end has no polygon near it or the search fails.
  int polygons = 0;
  bool reaches = false;
  Vec3 start, end;  // both ends on the mesh
};

Corridor corridor(WalkMeshData& d, Vec3 from, Vec3 to) {
  Corridor c;
  dtPolyRef first = 0, last = 0;
  d.query->findNearestPoly(&from.x, &WalkMesh::kEndSearch.x, &d.filter, &first, &c.start.x);
  d.query->findNearestPoly(&to.x, &WalkMesh::kEndSearch.x, &d.filter, &last, &c.end.x);
  if (!first || !last) return c;
  d.query->findPath(first, last, &c.start.x, &c.end.x, &d.filter, d.path.data(), &c.polygons,
                    kMaxPathPolygons);
  // When the goal is cut off, Detour still succeeds with a path to the polygon it found nearest to
  // it, and a full buffer also ends early. Only the last polygon tells whether the goal was
  // reached.
  c.reaches = c.polygons > 0 && d.path[c.polygons - 1] == last;
  return c;
}

// A tile just baked that Detour refuses is a fault of the bake, not of a file.
std::unique_ptr<WalkMeshData> open_baked(std::span<const unsigned char> tile,
                                         const WalkMeshInput& input) {
  auto data = open_tile(tile, input.gates);
  if (!data) throw DataError("walk mesh bake: Detour refused the baked tile");
  return data;
}

}  // namespace

std::unique_ptr<WalkMeshData> open_tile(std::span<const unsigned char> tile,
                                        const std::vector<GateBox>& gates) {
  auto data = std::make_unique<WalkMeshData>();
  data->mesh.reset(dtAllocNavMesh());
  data->query.reset(dtAllocNavMeshQuery());
  if (!data->mesh || !data->query) return nullptr;
  // Must come from dtAlloc, because DT_TILE_FREE_DATA makes the mesh release the bytes with
  // dtFree. If init fails the mesh has not taken them, so they are freed here.
  auto* bytes = static_cast<unsigned char*>(dtAlloc(int(tile.size()), DT_ALLOC_PERM));
  if (!bytes) return nullptr;
  std::memcpy(bytes, tile.data(), tile.size());
  if (dtStatusFailed(data->mesh->init(bytes, int(tile.size()), DT_TILE_FREE_DATA))) {
    dtFree(bytes);
    return nullptr;
  }
  if (dtStatusFailed(data->query->init(data->mesh.get(), kQueryNodes))) return nullptr;
  data->filter.setIncludeFlags(kWalkFlag);
  data->filter.setExcludeFlags(0);
  data->gates = find_gates(*data->mesh, gates);
  return data;
}

WalkMesh::WalkMesh(std::unique_ptr<WalkMeshData> data, Origin origin)
    : data_(std::move(data)), origin_(origin) {}

WalkMesh::~WalkMesh() = default;

std::unique_ptr<WalkMesh> WalkMesh::bake(const WalkMeshInput& input) {
  return std::unique_ptr<WalkMesh>(
      new WalkMesh(open_baked(bake_tile(input), input), Origin::kBaked));
}

std::unique_ptr<WalkMesh> WalkMesh::load_or_bake(const WalkMeshInput& input,
                                                 const std::filesystem::path& folder,
                                                 std::string_view name,
                                                 const std::filesystem::path& shipped) {
  const std::string file_name = std::string(name) + ".walkmesh";
  const std::filesystem::path file = folder / file_name;
  const std::uint64_t hash = hash_input(input);
  // The writable folder comes first. With no shipped folder the same file is listed twice, so a
  // miss is simply tried again.
  for (const std::filesystem::path& where : {file, shipped.empty() ? file : shipped / file_name}) {
    // A file counts only if its hash matches and Detour opens it; otherwise the search moves on
    // and in the end bakes.
    if (auto cached = read_cached_tile(where, hash)) {
      if (auto data = open_tile(*cached, input.gates))
        return std::unique_ptr<WalkMesh>(new WalkMesh(std::move(data), Origin::kLoadedFromCache));
    }
  }
  std::error_code error;
  // The error_code overload keeps a file system error from throwing; it then just skips the
  // message.
  if (std::filesystem::exists(file, error))
    log_info("walk mesh cache out of date: ", file.string());
  const auto started = std::chrono::steady_clock::now();
  std::vector<unsigned char> tile = bake_tile(input);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  log_info("walk mesh baked in ", static_cast<int>(took.count()), " ms: ", file.string());
  write_cached_tile(file, hash, tile);
  return std::unique_ptr<WalkMesh>(new WalkMesh(open_baked(tile, input), Origin::kBaked));
}

int WalkMesh::polygon_count() const {
  return static_cast<const dtNavMesh&>(*data_->mesh).getTile(0)->header->polyCount;
}

std::optional<Vec3> WalkMesh::nearest_point(Vec3 point, Vec3 half_extents) const {
  dtPolyRef ref = 0;
  Vec3 nearest;
  const dtStatus status =
      data_->query->findNearestPoly(&point.x, &half_extents.x, &data_->filter, &ref, &nearest.x);
  // Detour reports success even when the box holds no polygon, so the reference is checked too.
  if (dtStatusFailed(status) || !ref) return std::nullopt;
  return nearest;
}

PathResult WalkMesh::find_path(Vec3 from, Vec3 to, std::span<Vec3> corners) const {
  WalkMeshData& d = *data_;
  const Corridor c = corridor(d, from, to);
  // An empty buffer must stop here, as &corners[0] below needs an element.
  if (c.polygons == 0 || corners.empty()) return {};
  Vec3 end = c.end;
  // A corridor that falls short does not contain c.end, so the end is moved to the closest point
  // of its last polygon.
  if (!c.reaches) d.query->closestPointOnPoly(d.path[c.polygons - 1], &end.x, &end.x, nullptr);
  PathResult result;
  const dtStatus status =
      d.query->findStraightPath(&c.start.x, &end.x, d.path.data(), c.polygons, &corners[0].x,
                                nullptr, nullptr, &result.corner_count, int(corners.size()));
  // Detour sets this flag as soon as the buffer has no room left, so a path that exactly fills
  // `corners` also counts as incomplete.
  result.complete = c.reaches && !(status & DT_BUFFER_TOO_SMALL);
  return result;
}

// Runs a full corridor search, so it costs about as much as find_path without the corners.
bool WalkMesh::reachable(Vec3 from, Vec3 to) const {
  return corridor(*data_, from, to).reaches;
}

void WalkMesh::set_gate_open(std::string_view name, bool open) {
  // Takes the first match, so of two gates with one name only the earlier can be switched.
  const auto gate = std::find_if(data_->gates.begin(), data_->gates.end(),
                                 [&](const Gate& g) { return g.name == name; });
  if (gate == data_->gates.end()) throw DataError(concat("no walk mesh gate named ", name));
  gate->open = open;
  // The crowd is initialised on this same dtNavMesh, so agents and path queries both see the
  // change.
  for (dtPolyRef ref : gate->polygons) data_->mesh->setPolyFlags(ref, open ? kWalkFlag : 0);
}

// An unknown name reads as closed here, while set_gate_open throws.
bool WalkMesh::gate_open(std::string_view name) const {
  for (const Gate& gate : data_->gates)
    if (gate.name == name) return gate.open;
  return false;
}

}  // namespace engine

#pragma once
// The Detour side of a walk mesh, shared by the files of engine/nav only.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/walk_geometry.h"

namespace engine {

// Every polygon that may be walked carries this flag; a closed gate clears it.
inline constexpr unsigned short kWalkFlag = 1;
// Gate i marks its polygons with area kFirstGateArea + i; plain floor is Recast's walkable area.
inline constexpr unsigned char kFirstGateArea = 1;
inline constexpr int kMaxGates = 62;
// Longest path, in polygons, that one query follows.
inline constexpr int kMaxPathPolygons = 512;

struct FreeNavMesh {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct FreeNavMeshQuery {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct Gate {
  std::string name;
  std::vector<dtPolyRef> polygons;
  bool open = false;
};

struct WalkMeshData {
  std::unique_ptr<dtNavMesh, FreeNavMesh> mesh;
  std::unique_ptr<dtNavMeshQuery, FreeNavMeshQuery> query;
  dtQueryFilter filter;
  std::vector<Gate> gates;
  std::array<dtPolyRef, kMaxPathPolygons> path;  // scratch for queries
};

// Recast over the input: the bytes of one Detour tile. Throws DataError.
std::vector<unsigned char> bake_tile(const WalkMeshInput& input);
// Whether the bytes are a Detour tile whose every count and index stays inside it.
bool tile_is_sound(std::span<const unsigned char> tile);
// A Detour mesh over a sound tile, with its gates found and set; null when Detour refuses it.
std::unique_ptr<WalkMeshData> open_tile(std::span<const unsigned char> tile,
                                        const std::vector<GateBox>& gates);

// A 64-bit digest of everything the bake depends on.
std::uint64_t hash_input(const WalkMeshInput& input);
// The cached tile in `file` if it is intact and was baked from input of `hash`.
std::optional<std::vector<unsigned char>> read_cached_tile(const std::filesystem::path& file,
                                                           std::uint64_t hash);
// Writes the tile through a temporary file, so a crash never leaves half a cache.
bool write_cached_tile(const std::filesystem::path& file, std::uint64_t hash,
                       std::span<const unsigned char> tile);

}  // namespace engine

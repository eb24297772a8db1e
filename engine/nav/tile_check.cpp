// Detour trusts its tile bytes completely; a cache file is checked here before it gets them.
// The sizes are laid out as Detour lays them out when it adds a tile.

#include <DetourCommon.h>

#include <cmath>
#include <cstring>

#include "engine/nav/walk_mesh_data.h"

namespace engine {
namespace {

// Keeps the byte sizes in layout_of within an int: a dtPoly takes 32 bytes, so even this many come
// to 512 MiB.
constexpr int kMaxCount = 1 << 24;

bool count_ok(int n) {
  return n >= 0 && n < kMaxCount;
}

// Byte offsets from the start of the tile; `end` is the size the whole tile must have.
struct Layout {
  std::size_t verts, polys, links, detail_meshes, detail_verts, detail_tris, bv_nodes, end;
};

// Needs a header that passed header_ok, as a negative count would turn into a huge size. Each
// section starts where the one before ends: three vertices take 36 bytes, so the polygons start 36
// bytes after `verts`.
Layout layout_of(const dtMeshHeader& h) {
  const auto aligned = [](std::size_t n) { return static_cast<std::size_t>(dtAlign4(int(n))); };
  Layout l{};
  l.verts = aligned(sizeof(dtMeshHeader));
  l.polys = l.verts + aligned(sizeof(float) * 3 * h.vertCount);
  l.links = l.polys + aligned(sizeof(dtPoly) * h.polyCount);
  l.detail_meshes = l.links + aligned(sizeof(dtLink) * h.maxLinkCount);
  l.detail_verts = l.detail_meshes + aligned(sizeof(dtPolyDetail) * h.detailMeshCount);
  l.detail_tris = l.detail_verts + aligned(sizeof(float) * 3 * h.detailVertCount);
  l.bv_nodes = l.detail_tris + aligned(4 * std::size_t(h.detailTriCount));
  l.end = l.bv_nodes + aligned(sizeof(dtBVNode) * h.bvNodeCount);
  return l;
}

// Accepts only a single tile at the origin without off-mesh connections. One detail mesh per
// polygon is required because details_ok uses the same index for both, and vertices are capped
// because polygons store their indices in 16 bits.
bool header_ok(const dtMeshHeader& h) {
  return h.magic == DT_NAVMESH_MAGIC && h.version == DT_NAVMESH_VERSION && h.x == 0 && h.y == 0 &&
         h.layer == 0 && count_ok(h.polyCount) && h.polyCount > 0 && count_ok(h.vertCount) &&
         h.vertCount <= 0xffff && count_ok(h.maxLinkCount) && h.detailMeshCount == h.polyCount &&
         count_ok(h.detailVertCount) && count_ok(h.detailTriCount) && count_ok(h.bvNodeCount) &&
         h.offMeshConCount == 0 && h.offMeshBase == h.polyCount && std::isfinite(h.bvQuantFactor);
}

template <class T>
const T* at(std::span<const unsigned char> tile, std::size_t offset) {
  return reinterpret_cast<const T*>(tile.data() + offset);
}

bool polygons_ok(const dtMeshHeader& h, const dtPoly* polys) {
  for (int i = 0; i < h.polyCount; ++i) {
    const dtPoly& p = polys[i];
    if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON) return false;
    if (p.getType() != DT_POLYTYPE_GROUND) return false;
    for (int j = 0; j < p.vertCount; ++j) {
      if (p.verts[j] >= h.vertCount) return false;
      // Inner neighbours count from one, with 0 for none, so n may equal polyCount: with 10
      // polygons, 10 means polygon 9 and 11 is refused.
      const unsigned short n = p.neis[j];
      if (!(n & DT_EXT_LINK) && n > h.polyCount) return false;
    }
  }
  return true;
}

bool details_ok(const dtMeshHeader& h, const dtPoly* polys, const dtPolyDetail* meshes,
                const unsigned char* tris) {
  for (int i = 0; i < h.detailMeshCount; ++i) {
    const dtPolyDetail& d = meshes[i];
    if (std::size_t(d.vertBase) + d.vertCount > std::size_t(h.detailVertCount)) return false;
    if (std::size_t(d.triBase) + d.triCount > std::size_t(h.detailTriCount)) return false;
    // Triangle corners index the polygon's own vertices first, then its extra detail vertices: 4
    // and 2 allow 0 to 5. The fourth byte of a triangle holds edge flags, so it is not checked.
    const int corners = polys[i].vertCount + d.vertCount;
    for (int t = 0; t < d.triCount; ++t) {
      const unsigned char* tri = tris + 4 * (std::size_t(d.triBase) + t);
      if (tri[0] >= corners || tri[1] >= corners || tri[2] >= corners) return false;
    }
  }
  return true;
}

bool bv_tree_ok(const dtMeshHeader& h, const dtBVNode* nodes) {
  for (int i = 0; i < h.bvNodeCount; ++i) {
    const int n = nodes[i].i;
    // A leaf holds a polygon index; a negative value is how many nodes to skip when the box is
    // missed. The skip may land just past the end: at node 4 of 10, -6 passes and -7 fails.
    if (n >= 0 ? n >= h.polyCount : -n > h.bvNodeCount - i) return false;
  }
  return true;
}

bool floats_ok(const float* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

}  // namespace

// The order matters: the size is checked before the header is copied, the header before its counts
// give a layout, and the total before any section is read.
bool tile_is_sound(std::span<const unsigned char> tile) {
  if (tile.size() < sizeof(dtMeshHeader)) return false;
  dtMeshHeader h;
  std::memcpy(&h, tile.data(), sizeof h);
  if (!header_ok(h) || !floats_ok(h.bmin, 3) || !floats_ok(h.bmax, 3)) return false;
  const Layout l = layout_of(h);
  if (l.end != tile.size()) return false;
  const auto* polys = at<dtPoly>(tile, l.polys);
  return floats_ok(at<float>(tile, l.verts), 3 * std::size_t(h.vertCount)) &&
         floats_ok(at<float>(tile, l.detail_verts), 3 * std::size_t(h.detailVertCount)) &&
         polygons_ok(h, polys) &&
         details_ok(h, polys, at<dtPolyDetail>(tile, l.detail_meshes),
                    at<unsigned char>(tile, l.detail_tris)) &&
         bv_tree_ok(h, at<dtBVNode>(tile, l.bv_nodes));
}

}  // namespace engine

/*
 * Keeps a mesh's derived state in step with its data, and recolours, facets and joins meshes.
 * Those operations edit vertices or indices directly and then call changed(), which recomputes the
 * bounds and takes a new revision.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace engine {

Bounds Bounds::transformed(const Mat4& m) const {
  // The rotated box's extents are the absolute matrix applied to the extents.
  const Vec3 c = Vec3(m * Vec4(center(), 1));
  const Vec3 e = extents();
  Vec3 half(0);
  // Column `axis` of the matrix is where that axis ends up. Extents of 1 turned 45 degrees about y
  // give 0.707 + 0.707 = 1.414 along x.
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(m[axis])) * e[axis];
  return {c - half, c + half};
}

void Mesh::changed() {
  Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  bounds_ = vertices.empty() ? Bounds{} : Bounds{lo, hi};
  revision_ = next_revision();
}

std::uint64_t Mesh::next_revision() {
  static std::atomic<std::uint64_t> last{0};
  // The first value handed out is 1, so no mesh shares the 0 that fresh GpuNames start with.
  return ++last;
}

Mesh& paint(Mesh& mesh, Vec4 color) {
  const std::uint32_t packed = pack_color(color);
  for (Vertex& v : mesh.vertices) v.color = packed;
  mesh.changed();
  return mesh;
}

Mesh faceted(const Mesh& mesh) {
  Mesh out;
  out.vertices.reserve(mesh.indices.size());
  out.indices.reserve(mesh.indices.size());
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vertex a = mesh.vertices[mesh.indices[i]];
    Vertex b = mesh.vertices[mesh.indices[i + 1]];
    Vertex c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    const float length = glm::length(n);
    if (length <= 1e-12f) continue;  // a sliver at a pole adds nothing
    a.normal = b.normal = c.normal = n / length;
    for (const Vertex& v : {a, b, c}) {
      out.indices.push_back(std::uint32_t(out.vertices.size()));
      out.vertices.push_back(v);
    }
  }
  out.changed();
  return out;
}

void append(Mesh& into, const Mesh& part, const Mat4& transform) {
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling;
  // `transform` must be invertible, so no axis may be scaled to zero.
  const Mat3 normal_matrix = glm::transpose(glm::inverse(Mat3(transform)));
  const auto base = std::uint32_t(into.vertices.size());
  for (Vertex v : part.vertices) {
    v.position = Vec3(transform * Vec4(v.position, 1));
    v.normal = glm::normalize(normal_matrix * v.normal);
    into.vertices.push_back(v);
  }
  // The part's indices count from 0: behind 24 existing vertices, its index 3 becomes 27.
  for (std::uint32_t index : part.indices) into.indices.push_back(base + index);
  into.changed();
}

}  // namespace engine

// Extruded outlines: walls, floors with holes cut round, signs. Caps by ear clipping, which is
// quadratic in the outline's corners: fine for the dozens a room outline has.

#include <algorithm>

#include "engine/render/mesh.h"

namespace engine {
namespace {

float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float signed_area(std::span<const Vec2> p) {
  float area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) area += cross2(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0;
}

// Triangles of a counter-clockwise (in x, z) simple polygon, as corner indices.
std::vector<std::uint32_t> ear_clip(std::span<const Vec2> p) {
  std::vector<std::uint32_t> left(p.size()), out;
  for (std::size_t i = 0; i < p.size(); ++i) left[i] = std::uint32_t(i);
  while (left.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
      const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i],
                          c = left[(i + 1) % left.size()];
      if (cross2(p[b] - p[a], p[c] - p[b]) <= 0) continue;  // a reflex corner is no ear
      const bool empty = std::none_of(left.begin(), left.end(), [&](std::uint32_t k) {
        return k != a && k != b && k != c && inside_triangle(p[k], p[a], p[b], p[c]);
      });
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      left.erase(left.begin() + std::ptrdiff_t(i));
      clipped = true;
    }
    if (!clipped) break;  // not a simple polygon: keep what was found
  }
  if (left.size() == 3) out.insert(out.end(), left.begin(), left.end());
  return out;
}

}  // namespace

Mesh make_extrusion(std::span<const Vec2> outline, float height) {
  std::vector<Vec2> ring(outline.begin(), outline.end());
  if (signed_area(ring) < 0) std::reverse(ring.begin(), ring.end());
  Mesh mesh;
  const std::vector<std::uint32_t> cap = ear_clip(ring);
  for (float y : {0.0f, height}) {
    const Vec3 normal(0, y > 0 ? 1 : -1, 0);
    const auto first = std::uint32_t(mesh.vertices.size());
    for (Vec2 p : ring) mesh.vertices.push_back({{p.x, y, p.y}, normal, p});
    for (std::size_t i = 0; i + 2 < cap.size(); i += 3) {
      std::uint32_t a = first + cap[i], b = first + cap[i + 1], c = first + cap[i + 2];
      const Vec3 face = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                   mesh.vertices[c].position - mesh.vertices[a].position);
      if (glm::dot(face, normal) < 0) std::swap(b, c);
      mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
  }
  float along = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    const float length = glm::length(b - a);
    if (length <= 0) continue;
    // Counter-clockwise in (x, z): the outside is to the right of each edge.
    const Vec3 normal(Vec2(b - a).y / length, 0, -Vec2(b - a).x / length);
    const auto first = std::uint32_t(mesh.vertices.size());
    mesh.vertices.push_back({{a.x, 0, a.y}, normal, {along, 0}});
    mesh.vertices.push_back({{b.x, 0, b.y}, normal, {along + length, 0}});
    mesh.vertices.push_back({{b.x, height, b.y}, normal, {along + length, height}});
    mesh.vertices.push_back({{a.x, height, a.y}, normal, {along, height}});
    const Vec3 face = glm::cross(mesh.vertices[first + 1].position - mesh.vertices[first].position,
                                 mesh.vertices[first + 2].position - mesh.vertices[first].position);
    if (glm::dot(face, normal) >= 0)
      mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    else
      mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    along += length;
  }
  mesh.changed();
  return mesh;
}

}  // namespace engine

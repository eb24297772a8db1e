#pragma once
// Triangle meshes in memory, and the shapes the content builds its low-poly world from.
// A mesh is uploaded to the GPU by the renderer on first draw and again after changed().
// Triangles wind so that cross(b - a, c - a) points out of the surface.
// Costs: builders allocate; they run while scenes are built, never in a steady frame.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_names.h"
#include "engine/render/image.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  std::uint32_t color = 0xffffffff;  // RGBA bytes, red lowest (pack_color)
};

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  // The box around this one after `transform`.
  Bounds transformed(const Mat4& transform) const;
};

class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  // Call after editing vertices or indices: refreshes the bounds, uploads again before next draw.
  void changed();
  const Bounds& bounds() const { return bounds_; }
  std::size_t triangle_count() const { return indices.size() / 3; }
  // Drawn from one count for all meshes: a revision never stands for other data.
  std::uint64_t revision() const { return revision_; }
  GpuNames& gpu() const { return gpu_; }

 private:
  Bounds bounds_;
  std::uint64_t revision_ = next_revision();
  mutable GpuNames gpu_;

  static std::uint64_t next_revision();
};

// Shapes centred on the origin, y up, all vertices white unless painted.
// [Units: m] sizes; [Limit: >= 3] segments round an axis; [Limit: >= 2] rings from pole to pole.
Mesh make_box(Vec3 size);
Mesh make_rounded_box(Vec3 size, float radius, int segments = 3);
// The coarsest rounded box: its edges and corners cut flat, every corner on the rounded surface.
Mesh make_chamfered_box(Vec3 size, float radius);
Mesh make_sphere(float radius, int segments = 12, int rings = 8);
// Upright along y; `height` is the whole length, caps included.
Mesh make_capsule(float radius, float height, int segments = 12, int rings = 4);
Mesh make_cylinder(float radius, float height, int segments = 12);
Mesh make_cone(float radius, float height, int segments = 12);
// Lying in the xz plane: `radius` to the middle of the tube of radius `tube`.
Mesh make_torus(float radius, float tube, int segments = 16, int sides = 8);
// Facing +y; `size` along x and z.
Mesh make_plane(Vec2 size);
// A simple polygon of the xz plane (x, z pairs, either winding) raised from y 0 to `height`.
Mesh make_extrusion(std::span<const Vec2> outline, float height);

// Sets every vertex colour.
Mesh& paint(Mesh& mesh, Vec4 color);
// Every triangle gets its own vertices and face normal: the faceted low-poly look.
Mesh faceted(const Mesh& mesh);
// Appends `part` moved by `transform` (normals follow).
void append(Mesh& into, const Mesh& part, const Mat4& transform = Mat4(1));

}  // namespace engine

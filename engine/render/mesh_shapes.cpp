// The shape builders. Each emits vertices with their normals and lets add_triangle pick the
// winding from those normals, so no builder has to get its index order right by hand.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Step `i` of `steps` round a circle; the last step lands exactly on the first, closing the seam.
float around(int i, int steps) { return i == steps ? 0.0f : 2 * kPi * float(i) / float(steps); }

std::uint32_t add_vertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
  mesh.vertices.push_back({position, normal, uv});
  return std::uint32_t(mesh.vertices.size() - 1);
}

// Winds the triangle so that its face points along its vertices' normals; skips slivers.
void add_triangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vertex& va = mesh.vertices[a];
  const Vertex& vb = mesh.vertices[b];
  const Vertex& vc = mesh.vertices[c];
  const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
  if (glm::dot(face, face) < 1e-14f) return;
  if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void add_quad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  add_triangle(mesh, a, b, c);
  add_triangle(mesh, a, c, d);
}

// Joins rows of `columns + 1` vertices each, laid out one row after another from `first`.
void stitch_rows(Mesh& mesh, std::uint32_t first, int rows, int columns) {
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const std::uint32_t i = first + std::uint32_t(r * (columns + 1) + c);
      const std::uint32_t below = i + std::uint32_t(columns + 1);
      add_quad(mesh, i, i + 1, below + 1, below);
    }
}

// A surface of revolution round y: rows of (radius, y, normal in the rz plane).
struct Ring {
  float radius;
  float y;
  Vec2 normal;  // (outward, up)
};

void add_revolution(Mesh& mesh, std::span<const Ring> rings, int segments) {
  const auto first = std::uint32_t(mesh.vertices.size());
  for (std::size_t r = 0; r < rings.size(); ++r)
    for (int s = 0; s <= segments; ++s) {
      const float angle = around(s, segments);
      const Vec3 out(std::cos(angle), 0, std::sin(angle));
      const Ring& ring = rings[r];
      add_vertex(mesh, out * ring.radius + Vec3(0, ring.y, 0),
                 glm::normalize(out * ring.normal.x + Vec3(0, ring.normal.y, 0)),
                 {float(s) / float(segments), float(r) / float(rings.size() - 1)});
    }
  stitch_rows(mesh, first, int(rings.size()), segments);
}

// A flat disc at height y facing up (+1) or down (-1).
void add_cap(Mesh& mesh, float radius, float y, float facing, int segments) {
  const std::uint32_t centre = add_vertex(mesh, {0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
  for (int s = 0; s <= segments; ++s) {
    const float angle = around(s, segments);
    const Vec2 c(std::cos(angle), std::sin(angle));
    add_vertex(mesh, {c.x * radius, y, c.y * radius}, {0, facing, 0}, c * 0.5f + 0.5f);
  }
  for (int s = 0; s < segments; ++s) add_triangle(mesh, centre, centre + 1 + s, centre + 2 + s);
}

// The ring radius at polar angle theta; exactly 0 at a pole, where sin(pi) is not.
float pole_radius(float radius, float theta, bool pole) { return pole ? 0.0f : radius * std::sin(theta); }

Mesh finish(Mesh& mesh) {
  mesh.changed();
  return std::move(mesh);
}

// The six faces of a box as (normal, u axis, v axis).
constexpr Vec3 kFaces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                               {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                               {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};

}  // namespace

Mesh make_box(Vec3 size) {
  Mesh mesh;
  const Vec3 half = size * 0.5f;
  for (const auto& [n, u, v] : kFaces) {
    const Vec3 centre = n * half;
    const Vec3 du = u * half, dv = v * half;
    const auto a = add_vertex(mesh, centre - du - dv, n, {0, 0});
    add_vertex(mesh, centre + du - dv, n, {1, 0});
    add_vertex(mesh, centre + du + dv, n, {1, 1});
    add_vertex(mesh, centre - du + dv, n, {0, 1});
    add_quad(mesh, a, a + 1, a + 2, a + 3);
  }
  return finish(mesh);
}

Mesh make_rounded_box(Vec3 size, float radius, int segments) {
  Mesh mesh;
  const Vec3 half = size * 0.5f;
  radius = std::min({radius, half.x, half.y, half.z});
  const Vec3 inner = half - radius;
  // Grid lines along one face axis: the corner arc, the flat middle, the other arc.
  const auto line = [&](float inner_half, int k) {
    const int side = k / (segments + 1), step = k % (segments + 1);
    const float a = 0.5f * kPi * float(step) / float(segments);
    return side == 0 ? -inner_half - radius * std::cos(a) : inner_half + radius * std::sin(a);
  };
  const int count = 2 * (segments + 1);
  for (const auto& [n, u, v] : kFaces) {
    const auto first = std::uint32_t(mesh.vertices.size());
    const float iu = glm::dot(glm::abs(u), inner), iv = glm::dot(glm::abs(v), inner);
    for (int j = 0; j < count; ++j)
      for (int i = 0; i < count; ++i) {
        const Vec3 p = n * glm::dot(glm::abs(n), half) + u * line(iu, i) + v * line(iv, j);
        const Vec3 core = glm::clamp(p, -inner, inner);
        const Vec3 out = glm::length(p - core) > 1e-6f ? glm::normalize(p - core) : n;
        add_vertex(mesh, core + out * radius, out, {float(i) / float(count - 1), float(j) / float(count - 1)});
      }
    stitch_rows(mesh, first, count, count - 1);
  }
  return finish(mesh);
}

Mesh make_chamfered_box(Vec3 size, float radius) {
  Mesh mesh;
  const Vec3 half = size * 0.5f;
  const Vec3 inner = half - std::min({radius, half.x, half.y, half.z});
  // Each face's four corners, flat, by face and the signs of their u and v offsets.
  std::uint32_t corner[6][2][2];
  for (int f = 0; f < 6; ++f) {
    const auto& [n, u, v] = kFaces[f];
    for (int su = 0; su < 2; ++su)
      for (int sv = 0; sv < 2; ++sv) {
        const Vec3 p = n * half + u * (su ? 1.0f : -1.0f) * inner + v * (sv ? 1.0f : -1.0f) * inner;
        corner[f][su][sv] = add_vertex(mesh, p, n, {float(su), float(sv)});
      }
    add_quad(mesh, corner[f][0][0], corner[f][1][0], corner[f][1][1], corner[f][0][1]);
  }
  // The corner of face f towards the signs of `towards` along its u and v.
  const auto at = [&](int f, Vec3 towards) {
    return corner[f][glm::dot(kFaces[f][1], towards) > 0][glm::dot(kFaces[f][2], towards) > 0];
  };
  const auto face_of = [](Vec3 normal) {
    for (int f = 0; f < 6; ++f)
      if (kFaces[f][0] == normal) return f;
    return 0;
  };
  // An edge's strip joins two faces; a box corner's triangle joins three.
  for (int f = 0; f < 6; ++f)
    for (int g = f + 1; g < 6; ++g) {
      const Vec3 nf = kFaces[f][0], ng = kFaces[g][0];
      if (glm::dot(nf, ng) != 0) continue;
      const Vec3 along = glm::abs(glm::cross(nf, ng));
      add_quad(mesh, at(f, nf + ng - along), at(f, nf + ng + along), at(g, nf + ng + along), at(g, nf + ng - along));
    }
  for (int c = 0; c < 8; ++c) {
    const Vec3 s(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1);
    add_triangle(mesh, at(face_of({s.x, 0, 0}), s), at(face_of({0, s.y, 0}), s), at(face_of({0, 0, s.z}), s));
  }
  return finish(mesh);
}

Mesh make_sphere(float radius, int segments, int rings) {
  std::vector<Ring> rows;
  for (int r = 0; r <= rings; ++r) {
    const float theta = kPi * float(r) / float(rings);
    rows.push_back({pole_radius(radius, theta, r == 0 || r == rings), radius * std::cos(theta),
                    {std::sin(theta), std::cos(theta)}});
  }
  Mesh mesh;
  add_revolution(mesh, rows, segments);
  return finish(mesh);
}

Mesh make_capsule(float radius, float height, int segments, int rings) {
  const float shaft = std::max(0.0f, height * 0.5f - radius);
  std::vector<Ring> rows;
  for (int half = 0; half < 2; ++half)
    for (int r = 0; r <= rings; ++r) {
      const float theta = 0.5f * kPi * (float(half) + float(r) / float(rings));
      const float y = radius * std::cos(theta) + (half == 0 ? shaft : -shaft);
      const bool pole = (half == 0 && r == 0) || (half == 1 && r == rings);
      rows.push_back({pole_radius(radius, theta, pole), y, {std::sin(theta), std::cos(theta)}});
    }
  Mesh mesh;
  add_revolution(mesh, rows, segments);
  return finish(mesh);
}

Mesh make_cylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  const Ring rows[] = {{radius, h, {1, 0}}, {radius, -h, {1, 0}}};
  Mesh mesh;
  add_revolution(mesh, rows, segments);
  add_cap(mesh, radius, h, 1, segments);
  add_cap(mesh, radius, -h, -1, segments);
  return finish(mesh);
}

Mesh make_cone(float radius, float height, int segments) {
  const float h = height * 0.5f;
  const Vec2 slope = glm::normalize(Vec2(height, radius));
  // The tip is a ring of zero radius, so each side triangle keeps its own normal there.
  const Ring rows[] = {{0, h, slope}, {radius, -h, slope}};
  Mesh mesh;
  add_revolution(mesh, rows, segments);
  add_cap(mesh, radius, -h, -1, segments);
  return finish(mesh);
}

Mesh make_torus(float radius, float tube, int segments, int sides) {
  Mesh mesh;
  for (int s = 0; s <= segments; ++s) {
    const float u = around(s, segments);
    const Vec3 out(std::cos(u), 0, std::sin(u));
    for (int t = 0; t <= sides; ++t) {
      const float v = around(t, sides);
      const Vec3 normal = out * std::cos(v) + Vec3(0, std::sin(v), 0);
      add_vertex(mesh, out * radius + normal * tube, normal, {float(s) / float(segments), float(t) / float(sides)});
    }
  }
  stitch_rows(mesh, 0, segments + 1, sides);
  return finish(mesh);
}

Mesh make_plane(Vec2 size) {
  Mesh mesh;
  const Vec2 h = size * 0.5f;
  const Vec3 up(0, 1, 0);
  add_vertex(mesh, {-h.x, 0, -h.y}, up, {0, 0});
  add_vertex(mesh, {h.x, 0, -h.y}, up, {1, 0});
  add_vertex(mesh, {h.x, 0, h.y}, up, {1, 1});
  add_vertex(mesh, {-h.x, 0, h.y}, up, {0, 1});
  add_quad(mesh, 0, 1, 2, 3);
  return finish(mesh);
}

}  // namespace engine

// What the CPU builds each frame: lines and particles, as indexed quads.

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_parts.h"
#include "engine/scene/transform.h"

namespace engine {

// The index pattern is the same for any quads, so indices are rebuilt only when a batch outgrows
// them, while vertices go up each time. The vertex array must be bound first: it holds the element
// buffer binding that the index upload writes to.
void Renderer::Streams::upload() {
  const std::size_t quads = scratch.size() / 4;
  glBindVertexArray(vao);
  if (quads > quad_capacity) {
    // At least doubles, so slow growth rarely rebuilds: from 100 quads, 120 gives 200, and 500
    // gives 500.
    quad_capacity = std::max<std::size_t>(quads, quad_capacity * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(quad_capacity * 6);
    // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gets 4, 5, 6, 4, 6, 7.
    for (std::uint32_t q = 0; q < quad_capacity; ++q)
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  // A fresh store each time: the driver need not wait for the last draw from it.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(SpriteVertex)), scratch.data(), GL_STREAM_DRAW);
}

// Draws the quads in the scratch list in one call. The caller must have the textured sprite
// program in use with its view set; an empty list, such as a line with fewer than two points
// leaves, costs nothing.
void Renderer::draw_sprites(const Material& material, const Texture* fallback) {
  Streams& s = *streams_;
  if (s.scratch.empty()) return;
  s.upload();
  const SurfaceValues& v = material.surface();
  const Vec4 color = v.color * v.tint;
  glUniform4f(programs_->sprite.color, color.r, color.g, color.b, color.a);
  bind_texture(0, v.main_texture ? v.main_texture.get() : fallback);
  // Anything not additive is alpha blended, even when its material is opaque.
  set_blend(material.blend() == BlendMode::kAdditive ? BlendMode::kAdditive : BlendMode::kTransparent);
  glDrawElements(GL_TRIANGLES, GLsizei(s.scratch.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
  ++stats_.draw_calls;
  // Four vertices make two triangles, hence half the vertex count.
  stats_.triangles += std::int64_t(s.scratch.size() / 2);
}

void Renderer::draw_lines(const ViewSetup& view, const std::vector<const LineRenderer*>& lines) {
  if (lines.empty()) return;
  glUseProgram(programs_->sprite.id);
  const Mat4 view_proj = view.projection * view.view;
  glUniformMatrix4fv(programs_->sprite.view_proj, 1, GL_FALSE, glm::value_ptr(view_proj));
  // A ribbon's winding depends on how it runs and from where it is seen, so both faces are drawn.
  glDisable(GL_CULL_FACE);
  std::vector<SpriteVertex>& out = streams_->scratch;
  for (const LineRenderer* line : lines) {
    out.clear();
    const std::size_t n = line->points.size();
    const Mat4 space = line->world_space ? Mat4(1) : line->transform().world_matrix();
    const auto at = [&](std::size_t i) { return Vec3(space * Vec4(line->points[i], 1)); };
    // Comparing i + 1 keeps zero points from wrapping the unsigned count, and means n - 1 below is
    // at least 1.
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const Vec3 a = at(i), b = at(i + 1);
      const Vec3 along = b - a;
      // Flat lines lie level in the world; others turn each segment's width towards the eye,
      // judged from its midpoint.
      const Vec3 facing = line->flat ? Vec3(0, 1, 0) : view.eye - (a + b) * 0.5f;
      Vec3 side = glm::cross(along, facing);
      // Coinciding points, or a segment pointing straight along the facing direction, give no side
      // to widen to, and normalising would divide by zero.
      if (glm::dot(side, side) < 1e-12f) continue;
      side = glm::normalize(side) * (line->width * 0.5f);
      // Progress counts points, not length: with five points, the second segment runs from 0.25 to
      // 0.5.
      const float ta = float(i) / float(n - 1), tb = float(i + 1) / float(n - 1);
      const std::uint32_t ca = pack_color(glm::mix(line->color_start, line->color_end, ta));
      const std::uint32_t cb = pack_color(glm::mix(line->color_start, line->color_end, tb));
      out.push_back({a - side, {ta, 0}, ca});
      out.push_back({b - side, {tb, 0}, cb});
      out.push_back({b + side, {tb, 1}, cb});
      out.push_back({a + side, {ta, 1}, ca});
    }
    draw_sprites(*line->material, nullptr);
  }
  glEnable(GL_CULL_FACE);
}

void Renderer::draw_particles(const ViewSetup& view, const std::vector<const ParticleSystem*>& systems) {
  if (systems.empty()) return;
  glUseProgram(programs_->sprite.id);
  const Mat4 view_proj = view.projection * view.view;
  glUniformMatrix4fv(programs_->sprite.view_proj, 1, GL_FALSE, glm::value_ptr(view_proj));
  glDisable(GL_CULL_FACE);
  // The camera's right and up in the world: the rows of the view's rotation.
  const Vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
  const Vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
  std::vector<SpriteVertex>& out = streams_->scratch;
  for (const ParticleSystem* system : systems) {
    out.clear();
    const ParticleSettings& s = system->settings;
    // Moves only the centres; a scale in this matrix does not change the size of the quads.
    const Mat4 space = system->particle_space();
    for (const Particle& p : system->particles()) {
      const float t = p.age / p.lifetime;
      const Vec3 centre = Vec3(space * Vec4(p.position, 1));
      // Sizes are full widths: going from 0.4 to 0, a particle halfway through its life has a half
      // width of 0.1.
      const float half = glm::mix(s.size.x, s.size.y, t) * 0.5f;
      const std::uint32_t c = pack_color(glm::mix(s.color_start, s.color_end, t));
      const Vec3 r = right * half, u = up * half;
      out.push_back({centre - r + u, {0, 0}, c});
      out.push_back({centre + r + u, {1, 0}, c});
      out.push_back({centre + r - u, {1, 1}, c});
      out.push_back({centre - r - u, {0, 1}, c});
    }
    draw_sprites(*system->material, &dot_);
  }
  glEnable(GL_CULL_FACE);
}

}  // namespace engine

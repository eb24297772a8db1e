/*
 * Gathers small meshes into one vertex and index list in world space, then draws the whole list
 * with a single call. Meshes are appended on the CPU; a flush copies the list behind what this
 * view has already uploaded, draws just that stretch and empties the list. Indices are made
 * absolute on adding, so nothing may move the fill position between an add and its flush, except
 * the flush itself, which corrects them.
 */
#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/renderer_parts.h"

namespace engine {

namespace {

// A packed RGBA colour times `scale` (each 0 to 1), byte by byte.
std::uint32_t scaled(std::uint32_t packed, Vec4 scale) {
  std::uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    const auto byte = float((packed >> (8 * i)) & 0xff);
    // Adding a half rounds to nearest: a byte of 255 at scale 0.5 gives 128.
    out |= std::uint32_t(byte * scale[i] + 0.5f) << (8 * i);
  }
  return out;
}

}  // namespace

void Renderer::Merger::add(const Mesh& mesh, const Mat4& model, bool with_normals, Vec4 colour) {
  // Indices count from the start of the GPU buffer, where this batch will land.
  const auto base = std::uint32_t(vertices_used + vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scaling; the shadow pass asks
  // for none and skips the cost.
  const Mat3 normal_matrix = with_normals ? glm::inverseTranspose(Mat3(model)) : Mat3(1);
  const bool recolour = colour != Vec4(1);
  for (const Vertex& v : mesh.vertices) {
    Vertex& out = vertices.emplace_back(v);
    out.position = Vec3(model * Vec4(v.position, 1));
    if (with_normals) out.normal = normal_matrix * v.normal;
    if (recolour) out.color = scaled(v.color, colour);
  }
  for (std::uint32_t i : mesh.indices) indices.push_back(base + i);
}

void Renderer::Merger::flush(RenderStats& stats) {
  if (indices.empty()) return;
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_buffer);
  if (vertices_used + vertices.size() > vertex_capacity || indices_used + indices.size() > index_capacity) {
    // Too small: a bigger store, and this batch's indices rebased to its start.
    for (std::uint32_t& i : indices) i -= std::uint32_t(vertices_used);
    vertices_used = indices_used = 0;
    // Both stores restart together because both fill positions were just reset; twice the batch's
    // own size guarantees that it fits.
    vertex_capacity = std::max(vertex_capacity * 2, vertices.size() * 2);
    index_capacity = std::max(index_capacity * 2, indices.size() * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertex_capacity * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(index_capacity * sizeof(std::uint32_t)), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, GLintptr(vertices_used * sizeof(Vertex)), GLsizeiptr(vertices.size() * sizeof(Vertex)),
                  vertices.data());
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(indices_used * sizeof(std::uint32_t)),
                  GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data());
  glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(indices_used * sizeof(std::uint32_t)));
  vertices_used += vertices.size();
  indices_used += indices.size();
  ++stats.draw_calls;
  stats.triangles += std::int64_t(indices.size() / 3);
  vertices.clear();
  indices.clear();
}

}  // namespace engine

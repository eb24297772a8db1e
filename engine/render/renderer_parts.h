#pragma once
// The renderer's GL objects, shared by its source files (not part of the public header).

#include <vector>

#include "engine/render/mesh.h"

#include "engine/render/gl.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"

namespace engine {

struct Renderer::Programs {
  // Lit programs by variant: bit 0 dissolving (may discard), bit 1 textured, bit 2 sunless (no
  // shadow lookup: faces turned from the sun, DrawItem::sunless). Shadow programs by
  // the dissolving bit alone.
  static constexpr int kDissolving = 1;
  static constexpr int kTextured = 2;
  static constexpr int kSunless = 4;
  struct Lit {
    GLuint id;
    GLint model, normal_matrix, view_proj, light_view_proj, shadow_offset, color, tint, emission,
        edge_color, dissolve, main_tex, shadow_map, shadow, sun_dir, sun_color, sky, ground, eye,
        fog_color, fog, lit;
  } lit[8];
  struct Shadow {
    GLuint id;
    GLint model, view_proj, dissolve;
  } shadow[2];
  struct Sprite {
    GLuint id;
    GLint view_proj, main_tex, color;
  } sprite, sprite_plain;  // textured, and plain colours with no texture
};

// Vertices made on the CPU each frame: particles, lines and 2D quads, drawn as indexed quads.
struct Renderer::Streams {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint quad_indices = 0;
  std::size_t quad_capacity = 0;  // quads the index buffer covers
  std::vector<SpriteVertex> scratch;

  // Uploads `scratch` and makes sure the index buffer covers it.
  void upload();
};

// The 2D batch's vertices, with depths by order, and its two passes as index ranges.
struct Renderer::Overlay {
  struct Draw {
    std::size_t run;       // of the batch: texture and clip
    std::uint32_t first;   // [Units: indices]
    std::uint32_t count;
  };
  GLuint vao = 0;
  GLuint vertices_buffer = 0;
  GLuint indices_buffer = 0;
  std::vector<SpriteVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Draw> solid_draws;    // opaque quads, last first
  std::vector<Draw> blended_draws;  // the others, in order

  // Fills and uploads all of it for `batch`.
  void prepare(const QuadBatch& batch);
};

// Small meshes drawn in one call: their vertices moved into world space on the CPU. A software
// rasteriser spends about as long on a draw call as on a few hundred triangles.
struct Renderer::Merger {
  // [Units: vertices] Meshes up to this size are merged; bigger ones are drawn as they are.
  static constexpr std::size_t kSmallMesh = 1500;

  GLuint vao = 0;
  GLuint vertices_buffer = 0;
  GLuint indices_buffer = 0;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // The GPU buffers are filled front to back over a view and start again with the next one:
  // a fresh store per draw would cost the driver an allocation each time.
  std::size_t vertex_capacity = 0, index_capacity = 0;  // [Units: elements]
  std::size_t vertices_used = 0, indices_used = 0;

  static bool takes(const Mesh& mesh) { return mesh.vertices.size() <= kSmallMesh; }
  // `colour` multiplies the vertices' colours (1: as they are).
  void add(const Mesh& mesh, const Mat4& model, bool with_normals, Vec4 colour = Vec4(1));
  bool empty() const { return indices.empty(); }
  // Starts filling the GPU buffers from their beginning again.
  void begin_view() { vertices_used = indices_used = 0; }
  // Draws what was added (the current program's model matrix must be the identity) and empties.
  void flush(RenderStats& stats);
};

}  // namespace engine

// The 2D batch over the world, in two passes: its wholly opaque quads first, nearest first and
// without blending, writing depth; then the rest in their order, blended, tested against that
// depth. Each quad's depth comes from its place in the batch (later is nearer), so what an
// opaque quad covers is never shaded, and drawn before the world, nor is the world under it.

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/renderer.h"
#include "engine/render/renderer_parts.h"

namespace engine {
namespace {

// [Units: window depth] The batch's quads lie in [0, kOverlayDepth); the world behind them.
constexpr double kOverlayDepth = 1.0 / 64;

void depth_range(ShaderDialect dialect, double near, double far) {
  if (dialect == ShaderDialect::kDesktop33) glDepthRange(near, far);
  else glDepthRangef(float(near), float(far));
}

void scissor_for(const QuadBatch::Run& run, const Surface& surface) {
  if (!run.clipped) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  // GL counts scissor rows from the bottom.
  glScissor(GLint(run.scissor.x), GLint(float(surface.height) - run.scissor.y - run.scissor.h),
            GLsizei(std::max(0.0f, run.scissor.w)), GLsizei(std::max(0.0f, run.scissor.h)));
}

}  // namespace

void Renderer::Overlay::prepare(const QuadBatch& batch) {
  const std::size_t quads = batch.quad_count();
  vertices.assign(batch.vertices().begin(), batch.vertices().end());
  // Under an orthographic projection from -1 to 1, clip depth is minus z: the last quad nearest.
  for (std::size_t q = 0; q < quads; ++q) {
    const float z = 2.0f * float(q + 1) / float(quads + 1) - 1.0f;
    for (std::size_t i = 0; i < 4; ++i) vertices[q * 4 + i].position.z = z;
  }
  indices.clear();
  solid_draws.clear();
  blended_draws.clear();
  const std::span<const QuadBatch::Run> runs = batch.runs();
  const auto add = [&](std::vector<Draw>& draws, std::size_t run, std::uint32_t q) {
    if (draws.empty() || draws.back().run != run)
      draws.push_back({run, std::uint32_t(indices.size()), 0});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    draws.back().count += 6;
  };
  for (std::size_t r = runs.size(); r-- > 0;)
    for (std::uint32_t q = runs[r].first_quad + runs[r].quads; q-- > runs[r].first_quad;)
      if (batch.solid(q)) add(solid_draws, r, q);
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (std::uint32_t q = runs[r].first_quad; q < runs[r].first_quad + runs[r].quads; ++q)
      if (!batch.solid(q)) add(blended_draws, r, q);
  glBindVertexArray(vao);
  // Fresh stores each time: the driver need not wait for the last frame's draws from them.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(SpriteVertex)), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STREAM_DRAW);
}

void Renderer::begin_overlay_pass(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.width, surface.height);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  depth_range(dialect_, 0, kOverlayDepth);
  const Mat4 pixels = glm::ortho(0.0f, float(surface.width), float(surface.height), 0.0f, -1.0f, 1.0f);
  for (const Programs::Sprite* p : {&programs_->sprite_plain, &programs_->sprite}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->view_proj, 1, GL_FALSE, glm::value_ptr(pixels));
    glUniform4f(p->color, 1, 1, 1, 1);
  }
  glBindVertexArray(overlay_->vao);
}

void Renderer::end_overlay_pass() {
  glDisable(GL_SCISSOR_TEST);
  set_blend(BlendMode::kOpaque);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void Renderer::overlay_draws(const QuadBatch& batch, bool solid, const Surface& surface) {
  const Programs::Sprite* in_use = &programs_->sprite;
  for (const Overlay::Draw& draw : solid ? overlay_->solid_draws : overlay_->blended_draws) {
    const QuadBatch::Run& run = batch.runs()[draw.run];
    scissor_for(run, surface);
    // The textured program is the one in use after begin_overlay_pass.
    const Programs::Sprite& program = run.texture ? programs_->sprite : programs_->sprite_plain;
    if (&program != in_use) glUseProgram((in_use = &program)->id);
    if (run.texture) bind_texture(0, run.texture);
    glDrawElements(GL_TRIANGLES, GLsizei(draw.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(std::uintptr_t(draw.first) * sizeof(std::uint32_t)));
    ++stats_.draw_calls;
    stats_.triangles += draw.count / 3;
  }
}

void Renderer::draw_solid_quads(const QuadBatch& batch, const Surface& surface) {
  overlay_->prepare(batch);
  if (!overlay_->solid_draws.empty()) {
    begin_overlay_pass(surface);
    set_blend(BlendMode::kOpaque);
    overlay_draws(batch, true, surface);
    end_overlay_pass();
  }
  // What comes next lies behind every quad of the batch.
  depth_range(dialect_, kOverlayDepth, 1);
}

void Renderer::draw_quads(const QuadBatch& batch, const Surface& surface, bool solid_drawn) {
  depth_range(dialect_, 0, 1);
  if (batch.empty()) return;
  if (!solid_drawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw_solid_quads(batch, surface);
  }
  begin_overlay_pass(surface);
  set_blend(BlendMode::kTransparent);
  overlay_draws(batch, false, surface);
  end_overlay_pass();
  depth_range(dialect_, 0, 1);
}

}  // namespace engine

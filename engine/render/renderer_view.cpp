// The world's passes: the sun's shadow map, then opaque, transparent, lines and particles.

#include <algorithm>
#include <cstdint>
#include <span>
#include <tuple>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/renderer.h"
#include "engine/render/renderer_parts.h"

namespace engine {
namespace {

void uniform(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }
void uniform(GLint at, Vec4 v) { glUniform4f(at, v.x, v.y, v.z, v.w); }
void uniform(GLint at, const Mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m)); }

// Which lit program draws the material.
int variant_of(const Material& m) {
  return (m.surface().amount > 0 ? Renderer::Programs::kDissolving : 0) |
         (m.surface().main_texture ? Renderer::Programs::kTextured : 0);
}

// Which lit program draws the item.
int variant_of(const DrawItem& i) { return variant_of(*i.material) | (i.sunless ? Renderer::Programs::kSunless : 0); }

// The colour a material gives its surface, which merging by colour moves into the vertices.
Vec4 colour_of(const Material& m) { return m.surface().color * m.surface().tint; }

// Whole, untextured surfaces whose colour fits a vertex's bytes can share a call with others that
// differ only in colour: characters own their materials, and would cost a call each otherwise.
bool merges_by_colour(const Material& m) {
  const Vec4 c = colour_of(m);
  return variant_of(m) == 0 && glm::all(glm::lessThanEqual(c, Vec4(1))) && glm::all(glm::greaterThanEqual(c, Vec4(0)));
}

// Whether `b`'s small meshes can join what was merged under `a`.
bool merges_with(const Material& a, const Material& b) {
  return &a == &b || (merges_by_colour(a) && merges_by_colour(b) && a.shading() == b.shading() &&
                      a.double_sided == b.double_sided && Vec3(a.surface().emission) == Vec3(b.surface().emission));
}

// [Units: m] Depth steps within which draws are grouped by material, so small meshes of one
// material (a character's parts) merge into one call while the order stays roughly front to back.
constexpr float kDepthStep = 4;

// By program, whole surfaces first (the dissolving few may discard, which spoils early depth
// tests), then front to back in steps, so the depth test hides what is behind before shading;
// within a step, faces turned from the sun apart (another program), what may merge by colour
// side by side, the rest by material.
void sort_opaque(std::vector<DrawItem>& items) {
  const auto key = [](const DrawItem& i) {
    const Material& m = *i.material;
    const int v = variant_of(i);
    const bool by_colour = merges_by_colour(m);
    const Vec4 glow = m.surface().emission;
    using P = Renderer::Programs;
    return std::tuple((v & P::kDissolving ? 2 : 0) + (v & P::kTextured ? 1 : 0), int(i.distance / kDepthStep),
                      (v & P::kSunless) != 0, !by_colour, m.shading(), m.double_sided, glow.r, glow.g,
                      glow.b, by_colour ? nullptr : &m, i.distance);
  };
  std::sort(items.begin(), items.end(), [&](const DrawItem& a, const DrawItem& b) { return key(a) < key(b); });
}

// Sums up what the kept shadows of still casters were drawn from: the sun's box, and each
// caster's mesh data, place and faces. Any change gives another key.
std::uint64_t still_key_of(const Mat4& sun, std::span<const DrawItem> casters) {
  std::uint64_t key = 1469598103934665603ull;  // FNV-1a
  const auto mix = [&](const void* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) key = (key ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  };
  mix(&sun, sizeof sun);
  for (const DrawItem& i : casters) {
    const std::uint64_t revision = i.mesh->revision();
    const bool both_faces = i.material->double_sided;
    mix(&revision, sizeof revision);
    mix(&i.model, sizeof i.model);
    mix(&both_faces, sizeof both_faces);
  }
  return key;
}

}  // namespace

void Renderer::draw_view(const ViewSetup& view, DrawLists& lists, const Surface& surface, const QuadBatch* overlay) {
  merger_->begin_view();
  const bool shadows = view.shadow_strength > 0 && !lists.casters.empty();
  if (shadows) {
    shadow_turn_ = (shadow_turn_ + 1) % kShadowMaps;
    shadow_pass(view, lists.casters);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.width, surface.height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(view.background.r, view.background.g, view.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (overlay) draw_solid_quads(*overlay, surface);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // our meshes wind with cross(b - a, c - a) outwards; seen from outside, clockwise

  sort_opaque(lists.opaque);
  std::sort(lists.transparent.begin(), lists.transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

  set_view_uniforms(view, shadows ? view.shadow_strength : 0);
  mesh_pass(lists.opaque, false);
  mesh_pass(lists.transparent, true);
  draw_lines(view, lists.lines);
  draw_particles(view, lists.particles);

  set_blend(BlendMode::kOpaque);
  glBindVertexArray(0);
}

void Renderer::shadow_pass(const ViewSetup& view, std::vector<DrawItem>& casters) {
  const auto dissolving = [](const DrawItem& i) { return (variant_of(*i.material) & Programs::kDissolving) != 0; };
  // What never moves first, then what moves whole, then the dissolving few (a program of their own).
  const auto moving =
      std::partition(casters.begin(), casters.end(), [&](const DrawItem& i) { return i.still && !dissolving(i); });
  std::partition(moving, casters.end(), [&](const DrawItem& i) { return !dissolving(i); });
  const std::span<const DrawItem> still(casters.begin(), moving);

  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Only the faces turned to the sun cast: a closed shape throws the same shadow, and the pass
  // rasterises half as much. Double-sided surfaces (leaves, paper) cast from both faces.
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  for (const Programs::Shadow& p : programs_->shadow) {
    glUseProgram(p.id);
    uniform(p.view_proj, view.sun_view_projection);
  }
  // A border of one texel stays clear: lookups beyond the map clamp to it and read as sunlit.
  const auto begin_map = [](GLuint framebuffer, bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(1, 1, kShadowMapSize - 2, kShadowMapSize - 2);
  };
  // The kept map is drawn once the box has held for a view (a key that changes every view would
  // cost a drawing each), and copied only once it is surely rasterised, as the maps in turn are:
  // the copy is made on the CPU and would wait for it. Until then each pass draws everything.
  bool copy = false;
  if (!still.empty()) {
    const std::uint64_t key = still_key_of(view.sun_view_projection, still);
    if (key != still_.key && key == still_.last_key) {
      begin_map(still_.framebuffer, true);
      draw_casters(still);
      still_.key = key;
      still_.age = 0;
    } else if (key == still_.key) {
      still_.age = std::min(still_.age + 1, kShadowMaps);
      copy = still_.age == kShadowMaps;
    }
    still_.last_key = key;
  }
  const GLuint map = shadow_framebuffers_[shadow_turn_];
  if (copy) {
    // Same size and format: a plain copy on a software rasteriser.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map);
    glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
  }
  begin_map(map, !copy);
  draw_casters(copy ? std::span<const DrawItem>(moving, casters.end()) : casters);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::draw_casters(std::span<const DrawItem> casters) {
  int variant = -1;
  const Material* last = nullptr;
  const auto flush = [&] {
    glEnable(GL_CULL_FACE);
    flush_merged(programs_->shadow[0].model);
  };
  for (const DrawItem& item : casters) {
    const int dissolving = variant_of(*item.material) & Programs::kDissolving;
    const Programs::Shadow& p = programs_->shadow[dissolving];
    if (variant != dissolving) {
      flush();
      variant = dissolving;
      glUseProgram(p.id);
      last = nullptr;
    }
    // Whole one-sided casters need no material in this pass: every small one shares one call.
    const bool both_faces = item.material->double_sided;
    if (!dissolving && !both_faces && Merger::takes(*item.mesh)) {
      merger_->add(*item.mesh, item.model, false);
      continue;
    }
    if (both_faces) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    if (dissolving && item.material != last) {
      last = item.material;
      glUniform2f(p.dissolve, last->surface().amount, last->surface().start_amount);
    }
    uniform(p.model, item.model);
    draw_mesh(*item.mesh);
  }
  flush();
}

void Renderer::set_view_uniforms(const ViewSetup& view, float shadow_strength) {
  // From the sun's clip space to shadow-map texture space, shrunk by the border texel the shadow
  // pass leaves clear.
  const float inner = float(kShadowMapSize - 2) / float(kShadowMapSize);
  const Mat4 to_inner_texels = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f * inner, 0.5f * inner, 0.5f));
  for (const Programs::Lit& p : programs_->lit) {
    glUseProgram(p.id);
    uniform(p.view_proj, view.projection * view.view);
    uniform(p.light_view_proj, to_inner_texels * view.sun_view_projection);
    glUniform1f(p.shadow_offset, 0.04f);
    uniform(p.shadow, Vec4(shadow_strength, 0, 0, 0));
    uniform(p.sun_dir, -glm::normalize(view.sun_direction));
    uniform(p.sun_color, view.sun_color);
    uniform(p.sky, view.sky);
    uniform(p.ground, view.ground);
    uniform(p.eye, view.eye);
    uniform(p.fog_color, view.fog.color);
    uniform(p.fog, Vec4(view.fog.start, view.fog.end, view.fog.strength, 0));
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow_maps_[shadow_turn_]);
}

void Renderer::set_surface_uniforms(int variant, const Material& material, bool colour_in_vertices) {
  const Programs::Lit& p = programs_->lit[variant];
  const SurfaceValues& s = material.surface();
  uniform(p.color, colour_in_vertices ? Vec4(1) : s.color);
  uniform(p.tint, colour_in_vertices ? Vec4(1) : s.tint);
  uniform(p.emission, s.emission);
  uniform(p.edge_color, s.edge_color);
  glUniform2f(p.dissolve, s.amount, s.start_amount);
  glUniform1f(p.lit, material.shading() == Shading::kLit ? 1.0f : 0.0f);
  if (s.main_texture) bind_texture(0, s.main_texture.get());
  if (material.double_sided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
  set_blend(material.blend());
}

void Renderer::mesh_pass(const std::vector<DrawItem>& items, bool blended) {
  set_blend(blended ? BlendMode::kTransparent : BlendMode::kOpaque);
  int variant = -1;
  const Material* last = nullptr;     // whose uniforms are set
  const Material* merging = nullptr;  // the first of what the merger holds
  const Programs::Lit* p = nullptr;
  const auto flush = [&] {
    if (!merging) return;
    const bool by_colour = merges_by_colour(*merging);
    set_surface_uniforms(variant, *merging, by_colour);
    last = by_colour ? nullptr : merging;
    glUniformMatrix3fv(p->normal_matrix, 1, GL_FALSE, glm::value_ptr(Mat3(1)));
    flush_merged(p->model);
    merging = nullptr;
  };
  for (const DrawItem& item : items) {
    if (variant != variant_of(item)) {
      flush();
      variant = variant_of(item);
      p = &programs_->lit[variant];
      glUseProgram(p->id);
      last = nullptr;  // uniforms belong to a program
    }
    // Blended things keep their back-to-front order one by one.
    if (!blended && Merger::takes(*item.mesh)) {
      if (merging && !merges_with(*merging, *item.material)) flush();
      if (!merging) merging = item.material;
      merger_->add(*item.mesh, item.model, true, merges_by_colour(*merging) ? colour_of(*item.material) : Vec4(1));
      continue;
    }
    if (item.material != last || item.opacity < 1) {
      last = item.opacity < 1 ? nullptr : item.material;
      set_surface_uniforms(variant, *item.material, false);
      if (item.opacity < 1) fade(variant, *item.material, item.opacity);
    }
    uniform(p->model, item.model);
    const Mat3 normal_matrix = glm::inverseTranspose(Mat3(item.model));
    glUniformMatrix3fv(p->normal_matrix, 1, GL_FALSE, glm::value_ptr(normal_matrix));
    draw_mesh(*item.mesh);
  }
  flush();
  glEnable(GL_CULL_FACE);
}

void Renderer::fade(int variant, const Material& material, float opacity) {
  const Vec4 tint = material.surface().tint;
  uniform(programs_->lit[variant].tint, Vec4(Vec3(tint), tint.a * opacity));
  if (material.blend() == BlendMode::kOpaque) set_blend(BlendMode::kTransparent);
}

void Renderer::flush_merged(int model_uniform) {
  if (merger_->empty()) return;
  uniform(model_uniform, Mat4(1));
  merger_->flush(stats_);
}

void Renderer::draw_mesh(const Mesh& mesh) {
  bind_mesh(mesh);
  glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats_.draw_calls;
  stats_.triangles += std::int64_t(mesh.triangle_count());
}

}  // namespace engine

#pragma once
// The renderer: draws into the currently bound GL context (OpenGL 3.3 core or OpenGL ES 3.0),
// into a framebuffer of a given size, so the window (an SDL context) and the offscreen way (an
// EGL context and a render target) share it. It knows nothing of the scene: the RenderSystem
// hands it what to draw. Passes: the sun's shadow map, opaque lit front to back, transparent
// back to front, lines, additive particles; then, separately, 2D batches.
// Costs: a steady frame allocates nothing. Small meshes are merged on the CPU into one call per
// material, or per kind of material where only the colour differs (the colour then goes into the
// vertices), and one in all for the shadow pass: on a software rasteriser a call costs about as
// much as a few hundred triangles. Big meshes, particle systems, lines and runs of the 2D batch take
// a call each.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_target.h"
#include "engine/render/shaders.h"

namespace engine {

class LineRenderer;
class ParticleSystem;

// A framebuffer to draw into: 0 is the window's.
struct Surface {
  unsigned framebuffer = 0;
  int width = 0;   // [Units: pixels]
  int height = 0;  // [Units: pixels]
};

struct DrawItem {
  const Mesh* mesh;
  const Material* material;
  Mat4 model;
  float distance;     // [Units: m] from the eye, for sorting
  float opacity = 1;  // multiplies the material's alpha in the blended pass
  bool sunless = false;  // every face turned from the sun: drawn without shadow lookups
  bool still = false;    // never moves: as a caster, its shadow is kept while the sun's box stays put
};

// What one view needs to know about the world.
struct ViewSetup {
  Mat4 view{1};
  Mat4 projection{1};
  Vec3 eye{0};
  Vec4 background{0, 0, 0, 1};
  Fog fog;
  Vec3 sun_direction{0, -1, 0};  // the way the light travels
  Vec3 sun_color{0};
  Vec3 sky{0.8f};
  Vec3 ground{0.6f};
  float shadow_strength = 0;  // 0: no shadow pass
  Mat4 sun_view_projection{1};
};

// What the RenderSystem found visible; the renderer sorts the lists in place.
struct DrawLists {
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;  // blended and additive meshes
  std::vector<DrawItem> casters;
  std::vector<const ParticleSystem*> particles;
  std::vector<const LineRenderer*> lines;
  void clear();
};

struct RenderStats {
  int draw_calls = 0;
  std::int64_t triangles = 0;
  // Fragments that passed the depth test in a frame a few frames back (RenderSystem's
  // count_shaded_pixels), or -1 when not counted.
  std::int64_t shaded_pixels = -1;
};

class Renderer {
 public:
  // [Units: texels] [Limit: power of two] Side of the sun's shadow map.
  static constexpr int kShadowMapSize = 512;
  // Shadow maps used in turn, one a view: a frame still queued in a software rasteriser reads
  // its own, so drawing the next one need not wait for it (two frames in flight and one drawn).
  static constexpr int kShadowMaps = 3;

  // Needs a current context; throws std::runtime_error with the log when a shader fails.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  ShaderDialect dialect() const { return dialect_; }

  // Clears `surface` to the background and draws the view. With `overlay`, the 2D batch that
  // draw_quads(overlay, surface, true) draws next, its wholly opaque quads go down first, so the
  // world is not shaded where they cover it.
  void draw_view(const ViewSetup& view, DrawLists& lists, const Surface& surface, const QuadBatch* overlay = nullptr);
  // Stretches what `from` holds over the whole of `to`, filtered.
  void upscale(const Surface& from, const Surface& to);
  // Draws the batch over what `surface` holds (its depth is cleared first); `solid_drawn`: draw_view
  // put down its opaque quads already and the depth holds them.
  void draw_quads(const QuadBatch& batch, const Surface& surface, bool solid_drawn = false);
  // The framebuffer of `target`, made on first use.
  Surface surface_of(const RenderTarget& target);
  // What `surface` holds, top row first.
  Image read_pixels(const Surface& surface);

  // Counts since the last reset_stats().
  const RenderStats& stats() const { return stats_; }
  void reset_stats() { stats_ = {}; }

 public:
  struct Programs;  // GL objects, in renderer_parts.h

 private:
  struct Streams;
  struct Merger;
  struct Overlay;

  void shadow_pass(const ViewSetup& view, std::vector<DrawItem>& casters);
  // Draws casters into the bound shadow map, with the shadow pass's state set.
  void draw_casters(std::span<const DrawItem> casters);
  void mesh_pass(const std::vector<DrawItem>& items, bool blended);
  void set_view_uniforms(const ViewSetup& view, float shadow_strength);
  // `colour_in_vertices`: merged by colour, so the material's colour and tint are left out.
  void set_surface_uniforms(int variant, const Material& material, bool colour_in_vertices);
  // Lowers the alpha of what is drawn next, blended even where the material is opaque.
  void fade(int variant, const Material& material, float opacity);
  void draw_mesh(const Mesh& mesh);
  // Draws the merged small meshes with the current program's model matrix set to the identity.
  void flush_merged(int model_uniform);
  void draw_lines(const ViewSetup& view, const std::vector<const LineRenderer*>& lines);
  void draw_particles(const ViewSetup& view, const std::vector<const ParticleSystem*>& systems);
  void draw_sprites(const Material& material, const Texture* fallback);
  void set_blend(BlendMode blend);
  // The opaque quads of `batch`, and the depth range set for what comes behind them.
  void draw_solid_quads(const QuadBatch& batch, const Surface& surface);
  void begin_overlay_pass(const Surface& surface);
  void end_overlay_pass();
  // One of the overlay's passes: its opaque quads or the others.
  void overlay_draws(const QuadBatch& batch, bool solid, const Surface& surface);
  void bind_texture(int unit, const Texture* texture);
  void bind_mesh(const Mesh& mesh);

  Lifetime lifetime_;  // our GL names are valid while this lives
  ShaderDialect dialect_;
  std::unique_ptr<Programs> programs_;
  std::unique_ptr<Streams> streams_;
  std::unique_ptr<Merger> merger_;
  std::unique_ptr<Overlay> overlay_;
  Texture white_;
  Texture dot_;
  unsigned shadow_framebuffers_[kShadowMaps] = {};
  unsigned shadow_maps_[kShadowMaps] = {};
  int shadow_turn_ = 0;  // the map of the view being drawn
  // The shadows of what never moves, drawn for the sun's box and the casters that `key` sums up;
  // while they stay the same, each shadow pass starts from a copy.
  struct StillShadows {
    unsigned framebuffer = 0;
    unsigned map = 0;
    std::uint64_t key = 0;       // what the map holds
    std::uint64_t last_key = 0;  // the last view's
    int age = 0;                 // [Units: views] since the map was drawn, up to kShadowMaps
  } still_;
  RenderStats stats_;
};

}  // namespace engine

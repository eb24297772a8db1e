#pragma once
// The frame's drawing: a FrameSystem whose draw hook renders every camera that has a render
// target, then the world's main camera into the surface (the window or an offscreen target),
// then the overlay batch over it. It lists the drawn components while they are enabled and
// active; the headless way simply has no RenderSystem, and then nothing here is touched.
// Culling: a renderer is drawn when its bounds meet the camera's view, show through the cells
// seen (cells.h) when the world has cells, and its bounds' centre is within the camera's drawing
// distance for its object's layer; it draws its coarse mesh where its bounds look narrower than
// kCoarseBelowPixels. What moves casts its shadow where it can land in sight: along the sun,
// no lower than the lowest thing drawn, in view and through the cells seen.
// Costs: per frame, a pass over the listed components and a sort of the visible ones; no
// allocation once the lists have grown.

#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/pixel_counter.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_scale.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_system.h"

namespace engine {

class Camera;
class Cells;
class DrawnComponent;
class LineRenderer;
class MeshRenderer;
class Object;
class ParticleSystem;
class Sun;
class World;

class RenderSystem : public FrameSystem {
 public:
  // [Units: pixels] Parts whose bounds look smaller than this across draw their coarse mesh.
  static constexpr float kCoarseBelowPixels = 40;

  // Joins `world` at once and lists the drawn components it already holds; both the world and
  // the renderer must outlive it.
  RenderSystem(World& world, Renderer& renderer);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Where the main camera draws (the window's framebuffer 0 and its size, or an offscreen target).
  void set_surface(const Surface& surface) { surface_ = surface; }
  const Surface& surface() const { return surface_; }
  // Quads for this frame's UI: fill it before drawing (ticks, late ticks); drawn over the world
  // and emptied by draw().
  QuadBatch& overlay() { return overlay_; }
  // While false, draw() does nothing (a minimised window).
  bool drawing = true;
  // The resolution the main camera draws the world at, as a share of the surface's (the overlay
  // always gets the whole); an automatic scale times the frames itself, from draw to draw.
  void set_render_scale(const RenderScale& scale) { scale_ = scale; }
  const RenderScale& render_scale() const { return scale_; }
  // Whether stats() counts shaded pixels (a query per frame, read a few frames late).
  void count_shaded_pixels(bool on);

  void draw() override;
  // Draws `camera` now into its target, or into the surface when it has none (at the render scale).
  void render(const Camera& camera);

  // The camera tagged "MainCamera" without a target, else the first listed without one; or null.
  Camera* main_camera() const;
  // The first listed sun still alive, or null.
  Sun* sun() const;
  // The first listed cells still alive, or null: what the cameras see of the building.
  Cells* cells() const;
  // Merges the static mesh renderers below `root` that share a material, layer and shadow
  // setting, cell by cell of `cell_size` metres (so culling still works), into new renderers on
  // "Static Batch" objects under `root`; the merged ones are disabled. With a sun, the faces of a
  // one-sided batch turned from it make a batch of their own. Returns the batches made.
  int batch_static(Object& root, float cell_size = 12);

  // Lists what `camera` sees on `surface`, as render() does before drawing; for measurements.
  const DrawLists& gather_for(const Camera& camera, const Surface& surface);

  Renderer& renderer() { return renderer_; }
  // What the last draw() drew.
  const RenderStats& stats() const { return stats_; }

  void join(DrawnComponent& component);
  void leave(DrawnComponent& component);

 private:
  template <class T>
  std::vector<T*>& list_of();
  // The main camera's view into the surface, or an empty frame while there is no camera. True
  // when the overlay's opaque quads went down with it (the world drawn at full size).
  bool draw_world();
  // With `overlay`, its opaque quads go down before the world (see Renderer::draw_view).
  void render_into(const Camera& camera, const Surface& surface, const QuadBatch* overlay);
  // The surface the main camera draws into at the current scale: the surface itself at full scale.
  Surface scaled_surface();
  void time_frame();
  void gather(const Camera& camera, const ViewSetup& view, float pixels_per_metre);
  ViewSetup view_of(const Camera& camera, const Surface& surface) const;

  World& world_;
  Renderer& renderer_;
  Surface surface_;
  QuadBatch overlay_;
  DrawLists lists_;
  RenderStats stats_;
  std::unique_ptr<PixelCounter> pixels_;
  RenderScale scale_ = RenderScale::fixed(1);
  std::unique_ptr<RenderTarget> scaled_;
  std::chrono::steady_clock::time_point last_draw_{};
  std::vector<MeshRenderer*> meshes_;
  std::vector<Camera*> cameras_;
  std::vector<Sun*> suns_;
  std::vector<ParticleSystem*> particles_;
  std::vector<LineRenderer*> lines_;
  std::vector<Cells*> cells_;
  // Where each listed mesh renderer stands this frame, by its index, and whether it is drawn.
  struct Placed {
    bool drawn = false;
    Mat4 model{1};
    Bounds box;
    float distance = 0;
  };
  std::vector<Placed> placed_;
};

}  // namespace engine

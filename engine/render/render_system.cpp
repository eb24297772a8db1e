#include "engine/render/render_system.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/cells.h"
#include "engine/render/frustum.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sun.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void list_existing(Object& object, RenderSystem& system) {
  for (const auto& c : object.components())
    if (auto* drawn = dynamic_cast<DrawnComponent*>(c.get()); drawn && drawn->active_and_enabled())
      system.join(*drawn);
  for (const auto& child : object.children()) list_existing(*child, system);
}

// The cosine within which a sun still shines the way a batch was split for.
constexpr float kSameSun = 0.99999f;

// How many pixels across a metre looks from a metre away.
float pixels_per_metre(const ViewSetup& view, const Surface& surface) {
  return view.projection[1][1] * float(surface.height) * 0.5f;
}

}  // namespace

RenderSystem::RenderSystem(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {
  world_.add_system(*this);
  for (const auto& root : world_.roots()) list_existing(*root, *this);
}

RenderSystem::~RenderSystem() {
  world_.remove_system(*this);
  const auto release = [](auto& list) {
    for (DrawnComponent* c : list) c->joined_ = nullptr, c->slot_ = -1;
  };
  release(meshes_);
  release(cameras_);
  release(suns_);
  release(particles_);
  release(lines_);
  release(cells_);
}

template <class T>
std::vector<T*>& RenderSystem::list_of() {
  if constexpr (std::is_same_v<T, MeshRenderer>) return meshes_;
  else if constexpr (std::is_same_v<T, Camera>) return cameras_;
  else if constexpr (std::is_same_v<T, Sun>) return suns_;
  else if constexpr (std::is_same_v<T, ParticleSystem>) return particles_;
  else if constexpr (std::is_same_v<T, Cells>) return cells_;
  else return lines_;
}

void RenderSystem::join(DrawnComponent& c) {
  if (c.joined_) return;
  const auto add = [&](auto* typed) {
    auto& list = list_of<std::remove_pointer_t<decltype(typed)>>();
    c.joined_ = this;
    c.slot_ = int(list.size());
    list.push_back(typed);
  };
  switch (c.kind()) {
    case DrawnKind::kMeshRenderer: add(static_cast<MeshRenderer*>(&c)); break;
    case DrawnKind::kCamera: add(static_cast<Camera*>(&c)); break;
    case DrawnKind::kSun: add(static_cast<Sun*>(&c)); break;
    case DrawnKind::kParticles: add(static_cast<ParticleSystem*>(&c)); break;
    case DrawnKind::kLine: add(static_cast<LineRenderer*>(&c)); break;
    case DrawnKind::kCells: add(static_cast<Cells*>(&c)); break;
  }
}

void RenderSystem::leave(DrawnComponent& c) {
  if (c.joined_ != this) return;
  const auto remove = [&](auto& list) {
    // Order matters only for cameras, suns and cells (the first one wins), so those keep theirs.
    const auto at = std::size_t(c.slot_);
    if (c.kind() == DrawnKind::kCamera || c.kind() == DrawnKind::kSun || c.kind() == DrawnKind::kCells) {
      list.erase(list.begin() + std::ptrdiff_t(at));
      for (std::size_t i = at; i < list.size(); ++i) list[i]->slot_ = int(i);
    } else {
      list[at] = list.back();
      list[at]->slot_ = int(at);
      list.pop_back();
    }
  };
  switch (c.kind()) {
    case DrawnKind::kMeshRenderer: remove(meshes_); break;
    case DrawnKind::kCamera: remove(cameras_); break;
    case DrawnKind::kSun: remove(suns_); break;
    case DrawnKind::kParticles: remove(particles_); break;
    case DrawnKind::kLine: remove(lines_); break;
    case DrawnKind::kCells: remove(cells_); break;
  }
  c.joined_ = nullptr;
  c.slot_ = -1;
}

Camera* RenderSystem::main_camera() const {
  Camera* first = nullptr;
  for (Camera* camera : cameras_) {
    if (camera->target || !camera->alive()) continue;
    if (camera->object().tag() == "MainCamera") return camera;
    if (!first) first = camera;
  }
  return first;
}

Sun* RenderSystem::sun() const {
  for (Sun* s : suns_)
    if (s->alive()) return s;
  return nullptr;
}

Cells* RenderSystem::cells() const {
  for (Cells* c : cells_)
    if (c->alive()) return c;
  return nullptr;
}

void RenderSystem::count_shaded_pixels(bool on) {
  if (on && !pixels_) pixels_ = std::make_unique<PixelCounter>();
  if (!on) pixels_.reset();
}

void RenderSystem::time_frame() {
  const auto now = std::chrono::steady_clock::now();
  if (last_draw_ != std::chrono::steady_clock::time_point{})
    scale_.frame_took(std::chrono::duration<double>(now - last_draw_).count());
  last_draw_ = now;
}

Surface RenderSystem::scaled_surface() {
  if (scale_.scale() >= 1 || surface_.width <= 0) return surface_;
  const int width = std::max(1, int(float(surface_.width) * scale_.scale() + 0.5f));
  const int height = std::max(1, int(float(surface_.height) * scale_.scale() + 0.5f));
  if (!scaled_ || scaled_->width() != width || scaled_->height() != height)
    scaled_ = std::make_unique<RenderTarget>(width, height);
  return renderer_.surface_of(*scaled_);
}

void RenderSystem::draw() {
  if (!drawing) return;
  time_frame();
  renderer_.reset_stats();
  if (pixels_) pixels_->begin();
  for (Camera* camera : cameras_)
    if (camera->target && camera->alive()) render(*camera);
  // Under a wholly opaque overlay (the logo's backdrop) there is no world to see.
  const bool solid_drawn = !overlay_.hides({0, 0, float(surface_.width), float(surface_.height)}) && draw_world();
  if (surface_.width > 0) renderer_.draw_quads(overlay_, surface_, solid_drawn);
  overlay_.clear();
  stats_ = renderer_.stats();
  if (pixels_) stats_.shaded_pixels = pixels_->end();
}

bool RenderSystem::draw_world() {
  if (surface_.width <= 0) return false;
  Camera* camera = main_camera();
  if (!camera) {
    // No camera yet (a scene still loading): an empty frame rather than last frame's leftovers.
    DrawLists none;
    renderer_.draw_view(ViewSetup{}, none, surface_, &overlay_);
    return true;
  }
  const Surface scaled = scaled_surface();
  // Drawn at full size, the world is not shaded under the overlay's opaque quads.
  const bool full = scaled.framebuffer == surface_.framebuffer;
  render_into(*camera, scaled, full ? &overlay_ : nullptr);
  if (!full) renderer_.upscale(scaled, surface_);
  return full;
}

void RenderSystem::render(const Camera& camera) {
  if (camera.target) return render_into(camera, renderer_.surface_of(*camera.target), nullptr);
  const Surface scaled = scaled_surface();
  render_into(camera, scaled, nullptr);
  if (scaled.framebuffer != surface_.framebuffer) renderer_.upscale(scaled, surface_);
}

void RenderSystem::render_into(const Camera& camera, const Surface& surface, const QuadBatch* overlay) {
  if (surface.width <= 0 || surface.height <= 0) return;
  const ViewSetup view = view_of(camera, surface);
  gather(camera, view, pixels_per_metre(view, surface));
  renderer_.draw_view(view, lists_, surface, overlay);
}

const DrawLists& RenderSystem::gather_for(const Camera& camera, const Surface& surface) {
  const ViewSetup view = view_of(camera, surface);
  gather(camera, view, pixels_per_metre(view, surface));
  return lists_;
}

ViewSetup RenderSystem::view_of(const Camera& camera, const Surface& surface) const {
  ViewSetup view;
  view.view = camera.view_matrix();
  view.projection = camera.projection_matrix(float(surface.width) / float(surface.height));
  view.eye = camera.transform().position();
  view.background = camera.background;
  view.fog = camera.fog;
  if (const Sun* s = sun()) {
    view.sun_direction = s->direction();
    view.sun_color = Vec3(s->color) * s->intensity;
    view.sky = Vec3(s->sky);
    view.ground = Vec3(s->ground);
    view.shadow_strength = s->shadow_strength;
    const float radius = s->shadow_distance * 0.5f;
    const Vec3 centre = view.eye + camera.transform().forward() * radius;
    // The box reaches a fifth beyond the shadows and moves in steps within that slack: while it
    // stays put, the renderer keeps the shadows of what never moves. It spans the map's texels
    // inside their clear border.
    view.sun_view_projection = sun_view_projection(view.sun_direction, centre, radius * 1.2f,
                                                   Renderer::kShadowMapSize - 2, radius * 0.2f);
  }
  return view;
}

void RenderSystem::gather(const Camera& camera, const ViewSetup& view, float pixels_per_metre) {
  lists_.clear();
  const Frustum seen = Frustum::of(view.projection * view.view);
  const Frustum lit = Frustum::of(view.sun_view_projection);
  const bool shadows = view.shadow_strength > 0;
  // A shadow falls no further than through the whole depth of the sun's box, whose projection is
  // orthographic, nor lower than the lowest thing drawn.
  const Mat4& sun = view.sun_view_projection;
  const float sun_depth = 2 / glm::length(Vec3(sun[0][2], sun[1][2], sun[2][2]));
  const Vec3 sun_way = glm::normalize(view.sun_direction);
  Cells* rooms = cells();
  if (rooms) rooms->look(view.projection * view.view, view.eye);
  // A destroyed object leaves the lists at the end of the frame, but is gone from the moment of
  // the call: alive() keeps it out of this frame already.
  placed_.resize(meshes_.size());
  float lowest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    const MeshRenderer* r = meshes_[i];
    Placed& p = placed_[i];
    p.drawn = r->alive() && r->mesh && r->material && !r->mesh->indices.empty() &&
              r->material->surface().amount < 1;  // fully dissolved: nothing to draw
    if (!p.drawn) continue;
    p.model = r->transform().world_matrix();
    p.box = r->mesh->bounds().transformed(p.model);
    p.distance = glm::length(p.box.center() - view.eye);
    p.drawn = p.distance <= camera.cull_distance(r->object().layer());
    if (p.drawn) lowest = std::min(lowest, p.box.min.y);
  }
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    const MeshRenderer* r = meshes_[i];
    const auto& [drawn, model, box, distance] = placed_[i];
    if (!drawn) continue;
    // Across the bounds on screen, in pixels, below the limit.
    const bool small =
        r->coarse_mesh && 2 * glm::length(box.extents()) * pixels_per_metre < kCoarseBelowPixels * distance;
    const bool sunless = r->turned_from_sun != Vec3(0) && glm::dot(r->turned_from_sun, view.sun_direction) > kSameSun;
    const DrawItem item{small ? r->coarse_mesh.get() : r->mesh.get(), r->material.get(), model, distance,
                        r->opacity, sunless};
    const bool opaque = r->material->blend() == BlendMode::kOpaque && r->opacity >= 1;
    // What moves casts only where its shadow can land in sight; what never moves always casts in
    // the sun's box, whose shadows the renderer keeps while the box stays put.
    bool casts = shadows && opaque && r->cast_shadows && lit.intersects(box);
    if (casts && !r->is_static) {
      const float fall = sun_way.y < -1e-3f ? std::max(0.0f, box.max.y - lowest) / -sun_way.y : sun_depth;
      const Vec3 sweep = sun_way * std::min(fall, sun_depth);
      const Bounds swept{glm::min(box.min, box.min + sweep), glm::max(box.max, box.max + sweep)};
      casts = seen.intersects_swept(box, sweep) && (!rooms || rooms->seen(swept));
    }
    if (casts)
      lists_.casters.push_back({&r->shadow_caster(), item.material, model, distance, 1, false, r->is_static});
    if (!seen.intersects(box) || (rooms && !rooms->seen(box))) continue;
    (opaque ? lists_.opaque : lists_.transparent).push_back(item);
  }
  for (const ParticleSystem* p : particles_)
    if (p->alive() && !p->particles().empty()) lists_.particles.push_back(p);
  for (const LineRenderer* l : lines_)
    if (l->alive() && l->points.size() >= 2) lists_.lines.push_back(l);
}

}  // namespace engine

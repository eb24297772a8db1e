#include "engine/render/quad_batch.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

QuadBatch::Run& QuadBatch::run_for(const Texture* texture) {
  if (!runs_.empty()) {
    Run& last = runs_.back();
    const bool same_clip = last.clipped == clipped_ &&
                           (!clipped_ || (last.scissor.x == scissor_.x && last.scissor.y == scissor_.y &&
                                          last.scissor.w == scissor_.w && last.scissor.h == scissor_.h));
    if (last.texture == texture && same_clip) return last;
  }
  return runs_.emplace_back(Run{texture, clipped_, scissor_, std::uint32_t(vertices_.size() / 4), 0});
}

namespace {

float area_of(const Rect& r) { return r.w * r.h; }

// The upright rectangle the corners (clockwise from the top left) make, if they make one.
bool upright(std::span<const Vec2, 4> c, Rect& out) {
  if (c[0].y != c[1].y || c[1].x != c[2].x || c[2].y != c[3].y || c[3].x != c[0].x) return false;
  if (c[2].x < c[0].x || c[2].y < c[0].y) return false;
  out = {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  return true;
}

}  // namespace

void QuadBatch::quad(const Rect& a, Vec4 color, const Texture* texture, UvRect uv) {
  const Vec2 corners[4] = {{a.x, a.y}, {a.x + a.w, a.y}, {a.x + a.w, a.y + a.h}, {a.x, a.y + a.h}};
  quad(corners, color, texture, uv);
}

bool QuadBatch::hides(const Rect& a) const {
  const Rect& s = largest_solid_;
  return s.x <= a.x && s.y <= a.y && s.x + s.w >= a.x + a.w && s.y + s.h >= a.y + a.h && area_of(s) > 0;
}

void QuadBatch::quad(std::span<const Vec2, 4> c, Vec4 color, const Texture* texture, UvRect uv) {
  // Where it shows one colour of its texture (the inside of a panel), a plain colour looks the
  // same and is cheaper to draw.
  if (texture)
    if (const std::optional<Vec4> texel = texture->image().uniform_within(uv.min, uv.max)) {
      color *= *texel;
      texture = nullptr;
    }
  const std::uint32_t packed = pack_color(color);
  // Wholly transparent (a window faded out): blending would leave every pixel as it was, at the
  // cost of shading them all.
  if ((packed >> 24) == 0) return;
  const bool solid = (packed >> 24) == 255 && (!texture || texture->image().opaque_within(uv.min, uv.max));
  solid_.push_back(solid);
  Rect rect;
  if (solid && !clipped_ && upright(c, rect) && area_of(rect) > area_of(largest_solid_)) largest_solid_ = rect;
  ++run_for(texture).quads;
  const Vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
  for (int i = 0; i < 4; ++i) vertices_.push_back({Vec3(c[std::size_t(i)], 0), uvs[i], packed});
}

void QuadBatch::set_scissor(const Rect& area) {
  clipped_ = true;
  scissor_ = area;
}

void QuadBatch::clear_scissor() { clipped_ = false; }

void QuadBatch::clear() {
  vertices_.clear();
  runs_.clear();
  solid_.clear();
  clipped_ = false;
  largest_solid_ = {};
}

}  // namespace engine

/*
 * Draws a named atlas picture as quads: plain, nine-sliced or as a radial fan, with a horizontal
 * fill cutting the first two. The name is resolved to a region index when drawing, and kept until
 * the name or the atlas version changes. TextureWidget skips the atlas and draws its own texture
 * in one quad.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

constexpr float kTurn = 6.28318530718f;

// The uv of screen point `p` when `rect` shows `uv`.
Vec2 uv_at(const Rect& rect, const Rect& uv, Vec2 p) {
  // The tiny minimum size prevents a division by zero for a flat rectangle.
  return uv.at((p - rect.min) / glm::max(rect.size(), Vec2{1e-6f, 1e-6f}));
}

// Nine-slice edges along one axis: outer edges and the two insets, shrunk when they overlap.
void slice(float from, float to, float inset0, float inset1, float out[4]) {
  const float total = inset0 + inset1;
  const float span = to - from;
  // Insets 20 and 40 in a span of 30 are halved to 10 and 20, so both inner edges meet at 10 and
  // the middle is empty.
  if (total > span && total > 0) {
    inset0 *= span / total;
    inset1 *= span / total;
  }
  out[0] = from;
  out[1] = from + inset0;
  out[2] = to - inset1;
  out[3] = to;
}

}  // namespace

void Sprite::set_sprite(std::string_view name) {
  if (name == name_) return;
  name_.assign(name);
  // -1 marks the stored region as stale, so the next draw looks up the new name.
  atlas_version_ = -1;
}

void Sprite::set_fill_amount(float amount) {
  fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

int Sprite::region(const UiSystem& ui) const {
  if (atlas_version_ != ui.atlas_version()) {
    region_ = ui.atlas() ? ui.atlas()->find(name_) : -1;
    atlas_version_ = ui.atlas_version();
  }
  return region_;
}

void Sprite::draw(DrawList& out, const UiSystem& ui) const {
  const int index = region(ui);
  // Without an atlas the lookup gives -1, so drawing stops before the atlas is read.
  if (index < 0) return;
  const AtlasRegion& r = ui.atlas()->region(index);
  const TextureId texture = ui.atlas()->texture();
  const Vec4 color = final_color();
  if (fill_ == Fill::kRadial) {
    draw_radial(out, r.uv, texture, color);
  } else if (fill_ == Fill::kHorizontal && fill_amount_ <= 0) {
    return;
  } else if (sliced_ && r.border != Vec4{0, 0, 0, 0}) {
    draw_sliced(out, r, texture, color);
  } else {
    Rect part = rect(), uv = r.uv;
    if (fill_ == Fill::kHorizontal) {
      // Rectangle and uv are cut by the same fraction, so the picture is cropped, not squeezed.
      part.max.x = part.min.x + part.size().x * fill_amount_;
      uv.max.x = uv.min.x + uv.size().x * fill_amount_;
    }
    out.quad(part, uv, color, texture);
  }
}

void Sprite::draw_sliced(DrawList& out, const AtlasRegion& r, TextureId texture, Vec4 color) const {
  const Rect& box = rect();
  // The border's order is left, top, right, bottom, in picture pixels.
  const Vec4 inset = r.border * scale();
  float xs[4], ys[4];
  slice(box.min.x, box.max.x, inset.x, inset.z, xs);
  slice(box.min.y, box.max.y, inset.y, inset.w, ys);
  // The uv insets are the picture's own border, whatever the drawn size.
  const Vec2 to_uv = r.uv.size() / r.size;
  const float us[4] = {r.uv.min.x, r.uv.min.x + r.border.x * to_uv.x,
                       r.uv.max.x - r.border.z * to_uv.x, r.uv.max.x};
  const float vs[4] = {r.uv.min.y, r.uv.min.y + r.border.y * to_uv.y,
                       r.uv.max.y - r.border.w * to_uv.y, r.uv.max.y};
  // A horizontal fill keeps the slices and cuts them at its edge.
  const float cut =
      fill_ == Fill::kHorizontal ? box.min.x + box.size().x * fill_amount_ : box.max.x;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Rect part{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
      Rect uv{{us[x], vs[y]}, {us[x + 1], vs[y + 1]}};
      if (part.max.x > cut) {
        if (part.min.x >= cut) continue;
        // A cell from 100 to 200 cut at 150 keeps half of its uv. This must come before the next
        // line, which changes part.size().
        uv.max.x = glm::mix(uv.min.x, uv.max.x, (cut - part.min.x) / part.size().x);
        part.max.x = cut;
      }
      // Borders of zero and shrunk insets leave cells without area.
      if (!part.empty()) out.quad(part, uv, color, texture);
    }
  }
}

void Sprite::draw_radial(DrawList& out, Rect uv, TextureId texture, Vec4 color) const {
  const Rect& box = rect();
  if (fill_amount_ <= 0) return;
  if (fill_amount_ >= 1) {
    out.quad(box, uv, color, texture);
    return;
  }
  const Vec2 c = box.center();
  const Vec2 half = box.size() * 0.5f;
  // Clockwise on screen from twelve o'clock: the boundary point of each angle.
  const auto boundary = [&](float angle) {
    // Angle 0 gives {0, -1}, up on screen; a quarter turn gives {1, 0}, right.
    const Vec2 d{std::sin(angle), -std::cos(angle)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    // The nearer of the two sides is where the ray leaves the box; 1e30 rules out a side the ray
    // runs along.
    return c + d * std::min(tx, ty);
  };
  const float end = fill_amount_ * kTurn;
  // The angle from twelve o'clock to the top right corner, an eighth of a turn for a square. The
  // other corners mirror it, in ascending order, so the points run clockwise.
  const float corner = std::atan2(half.x, half.y);
  const float corners[4] = {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner};
  // Room for the start, up to four corners and the end. A square filled to 0.5 has 4 points: top
  // middle, two right corners, bottom middle.
  Vec2 points[6];
  int n = 0;
  points[n++] = boundary(0);
  for (float a : corners)
    if (a < end) points[n++] = boundary(a);
  points[n++] = boundary(end);
  const Vec2 uc = uv_at(box, uv, c);
  for (int i = 0; i + 1 < n; ++i) {
    // A quad with its last corner doubled is a triangle from the centre to one stretch of the
    // edge.
    const Vec2 corners_px[4] = {c, points[i], points[i + 1], points[i + 1]};
    const Vec2 uvs[4] = {uc, uv_at(box, uv, points[i]), uv_at(box, uv, points[i + 1]),
                         uv_at(box, uv, points[i + 1])};
    out.quad(corners_px, uvs, color, texture);
  }
}

void TextureWidget::draw(DrawList& out, const UiSystem&) const {
  // Texture 0 means none is set.
  if (texture_ == 0) return;
  out.quad(rect(), uv_, final_color(), texture_);
}

}  // namespace engine::ui

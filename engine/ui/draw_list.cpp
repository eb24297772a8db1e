/*
 * Records quads and clip changes as one ordered command list. Clips nest through a stack of
 * already intersected rectangles, so a pop restores the enclosing clip by sending the new top
 * again.
 */
#include "engine/ui/draw_list.h"

namespace engine::ui {

// Clips left open are dropped too, so they cannot narrow the next list.
void DrawList::clear() {
  commands_.clear();
  clips_.clear();
  quads_ = 0;
}

void DrawList::quad(const Rect& rect, const Rect& uv, Vec4 color, TextureId texture) {
  const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  const Vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
  quad(corners, uvs, color, texture);
}

void DrawList::quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Vec4 color, TextureId texture) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::kQuad;
  c.texture = texture;
  c.color = color;
  for (int i = 0; i < 4; ++i) {
    c.corners[i] = corners[i];
    c.uvs[i] = uvs[i];
  }
  // Counts quads only; clip commands add to commands_ but not here.
  ++quads_;
}

void DrawList::push_clip(const Rect& rect) {
  const Rect clip = clips_.empty() ? rect : clips_.back().intersect(rect);
  clips_.push_back(clip);
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::kSetClip;
  c.clip = clip;
}

void DrawList::pop_clip() {
  // A pop without a push sends no command.
  if (clips_.empty()) return;
  clips_.pop_back();
  DrawCommand& c = commands_.emplace_back();
  if (clips_.empty()) {
    c.kind = DrawCommand::Kind::kClearClip;
  } else {
    c.kind = DrawCommand::Kind::kSetClip;
    c.clip = clips_.back();
  }
}

}  // namespace engine::ui

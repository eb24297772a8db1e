#pragma once
// What the kit hands the renderer each frame: a flat list of textured, coloured quads in pixels
// (y down, top left origin) and clip changes, in drawing order (later covers earlier).
//
// A quad has four corners (top left, top right, bottom right, bottom left) so that radial fills
// and glyphs fit the same primitive; draw it as the triangles (0, 1, 2) and (0, 2, 3). Colours
// are straight (not premultiplied) alpha. Texture 0 means "no texture": a plain colour.
// A clip command carries the whole scissor rectangle in force from there on (already
// intersected with the enclosing clips), so the renderer needs no stack of its own.
//
// Costs: the list keeps its capacity, so a steady frame allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine::ui {

// A texture known to the renderer (an atlas, the glyph atlas, an icon). 0: none.
using TextureId = int;

struct DrawCommand {
  enum class Kind : std::uint8_t {
    kQuad,      // corners, uvs, colour, texture
    kSetClip,   // scissor to `clip` from here on
    kClearClip  // no scissor from here on
  };
  Kind kind = Kind::kQuad;
  TextureId texture = 0;
  Vec4 color{1, 1, 1, 1};
  Vec2 corners[4];
  Vec2 uvs[4];
  Rect clip;
};

class DrawList {
 public:
  void clear();
  // An axis-aligned quad.
  void quad(const Rect& rect, const Rect& uv, Vec4 color, TextureId texture);
  // Any four corners (top left, top right, bottom right, bottom left) with their uvs.
  void quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Vec4 color, TextureId texture);
  // Clips what follows to `rect` within the current clip, until the matching pop_clip.
  void push_clip(const Rect& rect);
  void pop_clip();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  int quad_count() const { return quads_; }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<Rect> clips_;
  int quads_ = 0;
};

}  // namespace engine::ui

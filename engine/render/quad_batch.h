#pragma once
// The 2D batch for the UI kit: textured, coloured quads in screen pixels (origin top left, y
// down), with scissor clipping. Quads keep their order; consecutive quads with the same texture
// and clip are drawn in one call. Fill it, draw it (the RenderSystem draws its overlay batch
// over the world each frame), clear it. Textures must live until the batch is drawn.
// Costs: storage grows to the largest frame and is reused; a steady frame allocates nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // [Units: pixels] from the top left
};

// Where in a texture: texture coordinates of the top left and bottom right corners.
struct UvRect {
  Vec2 min{0, 0};
  Vec2 max{1, 1};
};

// The vertex of quads, particles and lines.
struct SpriteVertex {
  Vec3 position;
  Vec2 uv;
  std::uint32_t color;  // pack_color
};

class QuadBatch {
 public:
  struct Run {
    const Texture* texture;  // null: plain colour
    bool clipped;
    Rect scissor;
    std::uint32_t first_quad;
    std::uint32_t quads;
  };

  // `area` of the screen shows `uv` of `texture` (null: plain colour) times `color`. Quads whose
  // colour is wholly transparent are left out.
  void quad(const Rect& area, Vec4 color, const Texture* texture = nullptr, UvRect uv = {});
  // Any four corners (a turned icon), clockwise from the top left, with their uv corners alike.
  void quad(std::span<const Vec2, 4> corners, Vec4 color, const Texture* texture, UvRect uv);
  // Quads from here on are clipped to `area`; clear_scissor ends the clipping.
  void set_scissor(const Rect& area);
  void clear_scissor();
  void clear();

  bool empty() const { return runs_.empty(); }
  // Whether one wholly opaque, unclipped quad (its colour and what it shows of its texture)
  // covers all of `area`: then nothing drawn under the batch there can show.
  bool hides(const Rect& area) const;
  // Whether quad `index` (in the order added) is wholly opaque: its colour and every texel it
  // shows. Nothing under such a quad shows through, so it may be drawn before what it covers.
  bool solid(std::size_t index) const { return solid_[index] != 0; }
  std::size_t quad_count() const { return solid_.size(); }
  std::span<const SpriteVertex> vertices() const { return vertices_; }
  std::span<const Run> runs() const { return runs_; }

 private:
  Run& run_for(const Texture* texture);

  std::vector<SpriteVertex> vertices_;  // four per quad
  std::vector<Run> runs_;
  bool clipped_ = false;
  Rect scissor_;
  std::vector<std::uint8_t> solid_;  // a flag a quad
  Rect largest_solid_;  // the largest wholly opaque, unclipped, upright quad so far
};

}  // namespace engine

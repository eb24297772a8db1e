#pragma once
// Filled shapes on an image with soft edges, for the drawn portraits. Coordinates in pixels
// from the top left.

#include "engine/render/image.h"

namespace content::icons {

class Canvas {
 public:
  explicit Canvas(engine::Image& image) : image_(image) {}
  // An ellipse turned by `degrees`.
  void ellipse(float cx, float cy, float rx, float ry, std::uint32_t rgb, float degrees = 0);
  void triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, std::uint32_t rgb);
  void rect(float x0, float y0, float x1, float y1, std::uint32_t rgb);

 private:
  void blend(int x, int y, std::uint32_t rgb, float coverage);
  engine::Image& image_;
};

}  // namespace content::icons

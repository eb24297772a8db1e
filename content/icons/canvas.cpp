/*
 * Paints filled shapes straight into the pixels of an image. Shapes walk over their bounding box,
 * work out a coverage for each pixel's centre and pass it to blend, which clips to the image.
 * Later shapes cover earlier ones, so callers paint from back to front.
 */
#include "content/icons/canvas.h"

#include <algorithm>
#include <cmath>

namespace content::icons {

// Pixels outside the image are skipped, so shapes may overhang it. Alpha takes the larger of old
// and new, so painting never makes a pixel more transparent.
void Canvas::blend(int x, int y, std::uint32_t rgb, float coverage) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || coverage <= 0) return;
  const engine::Vec4 was = image_.pixel(x, y);
  const engine::Vec4 c = engine::hex_color(rgb);
  const float a = std::min(coverage, 1.0f);
  image_.set_pixel(x, y, {glm::mix(engine::Vec3(was), engine::Vec3(c), a), std::max(was.w, a)});
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, std::uint32_t rgb, float degrees) {
  const float r = std::max(rx, ry) + 1;
  const float s = std::sin(glm::radians(degrees)), co = std::cos(glm::radians(degrees));
  for (int y = int(cy - r); y <= int(cy + r); ++y)
    for (int x = int(cx - r); x <= int(cx + r); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // Turns the offset back into the ellipse's own axes and scales it, so that the edge lies at
      // length 1.
      const float u = (dx * co + dy * s) / rx, v = (-dx * s + dy * co) / ry;
      // Distance to the edge in pixels, roughly: one pixel of soft edge.
      const float d = (1 - std::sqrt(u * u + v * v)) * std::min(rx, ry);
      // For a circle of radius 10, coverage is 1 at distance 9.5, 0.5 at 10 and 0 at 10.5.
      blend(x, y, rgb, d + 0.5f);
    }
}

void Canvas::triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, std::uint32_t rgb) {
  auto edge = [](engine::Vec2 p, engine::Vec2 q, engine::Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const float area = edge(a, b, c);
  if (area == 0) return;
  const int x0 = int(std::min({a.x, b.x, c.x})), x1 = int(std::max({a.x, b.x, c.x})) + 1;
  const int y0 = int(std::min({a.y, b.y, c.y})), y1 = int(std::max({a.y, b.y, c.y})) + 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const engine::Vec2 p{x + 0.5f, y + 0.5f};
      // Dividing by the signed area makes the three weights positive inside for either winding; a
      // zero area has returned before this.
      const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
      if (w0 >= 0 && w1 >= 0 && w2 >= 0) blend(x, y, rgb, 1);
    }
}

void Canvas::rect(float x0, float y0, float x1, float y1, std::uint32_t rgb) {
  // The far edges are excluded: y from 87 to 89 fills rows 87 and 88.
  for (int y = int(y0); y < int(y1); ++y)
    for (int x = int(x0); x < int(x1); ++x) blend(x, y, rgb, 1);
}

}  // namespace content::icons

/*
 * Software rasteriser for a draw list. The commands run in order: clip commands change the current
 * clip rectangle, and the others are painted as quads under it. A quad is split into two
 * triangles, each pixel centre is tested against them, and the resulting weights interpolate the
 * texture coordinates. The sampled colour times the quad's colour is then blended into the target,
 * so later commands cover earlier ones.
 */
#include "tests/engine/ui/preview_raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace test {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::ui::AtlasPixels;
using engine::ui::DrawCommand;
using engine::ui::Rect;

Vec4 texel(const AtlasPixels& t, int x, int y) {
  // Clamping repeats the border texels, so a sample at the very edge can ask for a neighbour
  // outside the texture.
  x = std::clamp(x, 0, t.width - 1);
  y = std::clamp(y, 0, t.height - 1);
  const std::uint8_t* p = &t.rgba[(y * t.width + x) * 4];
  return Vec4{p[0], p[1], p[2], p[3]} / 255.0f;
}

Vec4 sample(const AtlasPixels* t, Vec2 uv) {
  if (!t) return {1, 1, 1, 1};
  // Texel centres lie at half coordinates. With a width of 4, u = 0.5 gives 2 - 0.5 = 1.5, an even
  // mix of texels 1 and 2.
  const Vec2 at = uv * Vec2{t->width, t->height} - 0.5f;
  const Vec2 base = glm::floor(at);
  const Vec2 f = at - base;
  const int x = static_cast<int>(base.x), y = static_cast<int>(base.y);
  return glm::mix(glm::mix(texel(*t, x, y), texel(*t, x + 1, y), f.x),
                  glm::mix(texel(*t, x, y + 1), texel(*t, x + 1, y + 1), f.x), f.y);
}

void blend(AtlasPixels& target, int x, int y, Vec4 c) {
  std::uint8_t* p = &target.rgba[(y * target.width + x) * 4];
  for (int k = 0; k < 3; ++k)
    p[k] = static_cast<std::uint8_t>(std::lround(p[k] * (1 - c.a) + c[k] * 255 * c.a));
  p[3] = 255;
}

// Twice the signed area of triangle (a, b, p); with y downwards it is positive when the three run
// clockwise on the screen.
float edge(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The barycentric weights of `p` in triangle (a, b, c), or false when outside. A pixel on an
// edge belongs to the triangle only if that edge is a top or left one, as on a GPU, so shared
// edges are painted once.
bool inside(Vec2 a, Vec2 b, Vec2 c, Vec2 p, Vec3& w) {
  float area = edge(a, b, c);
  // A triangle with no area covers no pixels, and the division below would fail on it.
  if (std::abs(area) < 1e-9f) return false;
  const bool flipped = area < 0;
  // The edge rule below expects a clockwise triangle, so a mirrored one gets two corners swapped,
  // and their weights are swapped back at the end to match the caller's order.
  if (flipped) {
    std::swap(b, c);
    area = -area;
  }
  const auto owns = [](float e, Vec2 from, Vec2 to) {
    // Going clockwise, a top edge runs to the right and a left edge runs upwards.
    return e > 0 || (e == 0 && ((from.y == to.y && to.x > from.x) || to.y < from.y));
  };
  const float e0 = edge(b, c, p), e1 = edge(c, a, p), e2 = edge(a, b, p);
  if (!owns(e0, b, c) || !owns(e1, c, a) || !owns(e2, a, b)) return false;
  // Each weight comes from the edge opposite its corner, so e0 belongs to a, and the three add up
  // to 1.
  w = Vec3{e0, e1, e2} / area;
  if (flipped) std::swap(w.y, w.z);
  return true;
}

void quad(const DrawCommand& q, const AtlasPixels* texture, const Rect& clip, AtlasPixels& target) {
  const Vec2* v = q.corners;
  const Rect box = Rect{glm::min(glm::min(v[0], v[1]), glm::min(v[2], v[3])),
                        glm::max(glm::max(v[0], v[1]), glm::max(v[2], v[3]))}
                       .intersect(clip);
  // The box only limits the search; the tests on the pixel centre decide what is painted. The
  // caller's clip lies within the target, which keeps the pixel index in range.
  for (int y = static_cast<int>(box.min.y); y < static_cast<int>(std::ceil(box.max.y)); ++y) {
    for (int x = static_cast<int>(box.min.x); x < static_cast<int>(std::ceil(box.max.x)); ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      if (!clip.contains(p)) continue;
      Vec3 w;
      Vec2 uv;
      if (inside(v[0], v[1], v[2], p, w)) {
        uv = q.uvs[0] * w.x + q.uvs[1] * w.y + q.uvs[2] * w.z;
      } else if (inside(v[0], v[2], v[3], p, w)) {
        uv = q.uvs[0] * w.x + q.uvs[2] * w.y + q.uvs[3] * w.z;
      } else {
        continue;
      }
      blend(target, x, y, sample(texture, uv) * q.color);
    }
  }
}

}  // namespace

void paint(const engine::ui::DrawList& list, const Textures& textures, AtlasPixels& target) {
  const Rect screen{{0, 0}, {target.width, target.height}};
  Rect clip = screen;
  for (const DrawCommand& c : list.commands()) {
    if (c.kind == DrawCommand::Kind::kSetClip) {
      // A new clip replaces the previous one and does not nest in it; cutting it to the screen
      // keeps writes inside the target.
      clip = c.clip.intersect(screen);
    } else if (c.kind == DrawCommand::Kind::kClearClip) {
      clip = screen;
    } else {
      const auto it = textures.find(c.texture);
      const AtlasPixels* texture = it == textures.end() ? nullptr : it->second;
      quad(c, texture, clip, target);
    }
  }
}

}  // namespace test

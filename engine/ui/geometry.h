#pragma once
// Screen rectangles of the widget kit: pixels, origin at the top left of the window, y down.

#include <algorithm>

#include "engine/core/math.h"

namespace engine::ui {

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect from_size(Vec2 origin, Vec2 size) { return {origin, origin + size}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // Half-open on the far edges, so two touching rectangles never both contain a point.
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  bool overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect intersect(const Rect& o) const {
    Rect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
  // The point at fractions `t` of the size (0, 0 the top left; 1, 1 the bottom right).
  Vec2 at(Vec2 t) const { return min + (max - min) * t; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui

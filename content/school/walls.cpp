#include "content/school/walls.h"

#include <algorithm>
#include <cmath>

#include "content/school/ramps.h"
#include "content/school/rooms.h"

namespace content::school {
namespace {

constexpr float kEps = 1e-3f;
constexpr float kWindowWidth = 1.4f;
constexpr float kWindowSill = 0.9f;
constexpr float kWindowHead = 2.5f;
constexpr float kWindowSpacing = 3.0f;

// One side of an area: the wall line, its span along the line and which way is out.
struct Edge {
  Axis axis;
  float line, s0, s1;
  float out;
};

// A stretch of an edge to be walled, with what stands there.
struct Segment {
  Level level;
  Axis axis;
  float line, s0, s1;
  WallKind kind;
  float floor;  // floor height of the walkable side (railings stand on it)
  bool windows;
};

struct Interval {
  float a, b;
};

void area_edges(const Rect& r, Edge out[4]) {
  out[0] = {Axis::X, r.z0, r.x0, r.x1, -1};
  out[1] = {Axis::X, r.z1, r.x0, r.x1, +1};
  out[2] = {Axis::Z, r.x0, r.z0, r.z1, -1};
  out[3] = {Axis::Z, r.x1, r.z0, r.z1, +1};
}

// The part of `whole` not covered by any of `cuts`.
std::vector<Interval> subtract(Interval whole, std::vector<Interval> cuts) {
  std::sort(cuts.begin(), cuts.end(), [](Interval l, Interval r) { return l.a < r.a; });
  std::vector<Interval> out;
  float from = whole.a;
  for (const Interval& c : cuts) {
    if (c.a > from + kEps) out.push_back({from, std::min(c.a, whole.b)});
    from = std::max(from, c.b);
    if (from >= whole.b) break;
  }
  if (from < whole.b - kEps) out.push_back({from, whole.b});
  return out;
}

// What stands between area `a` and its neighbour `b` of the same level, if anything.
bool classify(const Area& a, const Area& b, WallKind& kind) {
  if (a.room != b.room) {
    kind = WallKind::Interior;
    return true;
  }
  if (a.kind == b.kind) return false;
  kind = WallKind::Railing;
  return true;
}

const Area& walkable_of(const Area& a, const Area& b) {
  return a.kind == AreaKind::Floor ? a : b;
}

// Walls of area i's edge: the stretches shared with later areas and the outside stretches.
void edge_segments(std::size_t i, const Edge& e, std::vector<Segment>& out) {
  const auto all = areas();
  const Area& a = all[i];
  std::vector<Interval> shared;
  for (std::size_t j = 0; j < all.size(); ++j) {
    const Area& b = all[j];
    if (j == i || b.level != a.level) continue;
    Edge be[4];
    area_edges(b.rect, be);
    for (const Edge& f : be) {
      if (f.axis != e.axis || f.out != -e.out || std::abs(f.line - e.line) > kEps) continue;
      const float s0 = std::max(e.s0, f.s0);
      const float s1 = std::min(e.s1, f.s1);
      if (s1 <= s0 + kEps) continue;
      shared.push_back({s0, s1});
      WallKind kind;
      if (i < j && classify(a, b, kind)) {
        const Area& floor = walkable_of(a, b);
        out.push_back({a.level, e.axis, e.line, s0, s1, kind, floor.floor_y, false});
      }
    }
  }
  for (const Interval& part : subtract({e.s0, e.s1}, shared)) {
    out.push_back(
        {a.level, e.axis, e.line, part.a, part.b, WallKind::Exterior, a.floor_y, a.windows});
  }
}

std::vector<Segment> segments() {
  std::vector<Segment> out;
  const auto all = areas();
  for (std::size_t i = 0; i < all.size(); ++i) {
    Edge edges[4];
    area_edges(all[i].rect, edges);
    for (const Edge& e : edges) edge_segments(i, e, out);
  }
  return out;
}

// The high edges of the stairs, which the railings around a stairwell leave open.
std::vector<Opening> stair_tops() {
  std::vector<Opening> out;
  for (const Ramp& r : ramps()) {
    if (r.high_y != kUpperY) continue;
    const Rect& b = r.rect;
    switch (r.climb) {
      case Climb::PlusX:
        out.push_back({Level::Upper, Axis::Z, b.x1, (b.z0 + b.z1) / 2, b.z1 - b.z0, 0, 3});
        break;
      case Climb::MinusX:
        out.push_back({Level::Upper, Axis::Z, b.x0, (b.z0 + b.z1) / 2, b.z1 - b.z0, 0, 3});
        break;
      case Climb::PlusZ:
        out.push_back({Level::Upper, Axis::X, b.z1, (b.x0 + b.x1) / 2, b.x1 - b.x0, 0, 3});
        break;
      case Climb::MinusZ:
        out.push_back({Level::Upper, Axis::X, b.z0, (b.x0 + b.x1) / 2, b.x1 - b.x0, 0, 3});
        break;
    }
  }
  return out;
}

bool on_segment(const Opening& o, const Segment& s) {
  return o.level == s.level && o.axis == s.axis && std::abs(o.line - s.line) < kEps &&
         o.centre + o.width / 2 > s.s0 + kEps && o.centre - o.width / 2 < s.s1 - kEps;
}

std::vector<Opening> fixed_openings() {
  std::vector<Opening> out(doorways().begin(), doorways().end());
  for (const Door& d : doors()) out.push_back(d.opening);
  return out;
}

std::vector<Opening> segment_windows(const Segment& s, const std::vector<Opening>& fixed) {
  std::vector<Opening> out;
  const float length = s.s1 - s.s0;
  const int n = int(std::floor((length - 0.8f) / kWindowSpacing));
  for (int k = 0; k < n; ++k) {
    const float centre = s.s0 + length * (float(k) + 0.5f) / float(n);
    const Opening w{s.level, s.axis, s.line, centre, kWindowWidth, kWindowSill, kWindowHead};
    const bool clear = std::none_of(fixed.begin(), fixed.end(), [&](const Opening& o) {
      return o.level == w.level && o.axis == w.axis && std::abs(o.line - w.line) < kEps &&
             std::abs(o.centre - w.centre) < (o.width + w.width) / 2 + 0.3f;
    });
    if (clear) out.push_back(w);
  }
  return out;
}

Box span_box(const Segment& s, float a, float b, float y0, float y1, float thickness) {
  const float h = thickness / 2;
  if (s.axis == Axis::X) return {{a, y0, s.line - h}, {b, y1, s.line + h}};
  return {{s.line - h, y0, a}, {s.line + h, y1, b}};
}

// The solid pieces of one segment around its openings.
void cut_segment(const Segment& s, const std::vector<Opening>& holes, std::vector<WallPiece>& out) {
  const bool railing = s.kind == WallKind::Railing;
  // Ground walls carry the upper slab and upper walls stand on them, so no wall face lies in
  // the plane of a floor.
  const float base = railing ? s.floor : (s.level == Level::Ground ? kOutsideY : kUpperSlabBottom);
  const float top =
      railing ? s.floor + kRailingHeight : (s.level == Level::Ground ? kUpperSlabBottom : kRoofY);
  const float thickness = railing ? kRailingThickness : kWallThickness;
  const float floor = floor_y(s.level);
  std::vector<Interval> cuts;
  for (const Opening& o : holes) {
    if (!on_segment(o, s)) continue;
    const float a = std::max(s.s0, o.centre - o.width / 2);
    const float b = std::min(s.s1, o.centre + o.width / 2);
    cuts.push_back({a, b});
    if (railing) continue;
    if (o.sill > 0) out.push_back({span_box(s, a, b, base, floor + o.sill, thickness), s.kind});
    if (floor + o.head < top)
      out.push_back({span_box(s, a, b, floor + o.head, top, thickness), s.kind});
  }
  // Whole ends reach half a wall further so that corners close.
  const float reach = railing ? 0.0f : kWallThickness / 2;
  for (const Interval& part : subtract({s.s0, s.s1}, cuts)) {
    const float a = std::abs(part.a - s.s0) < kEps ? part.a - reach : part.a;
    const float b = std::abs(part.b - s.s1) < kEps ? part.b + reach : part.b;
    out.push_back({span_box(s, a, b, base, top, thickness), s.kind});
  }
}

}  // namespace

std::vector<Opening> windows() {
  const std::vector<Opening> fixed = fixed_openings();
  std::vector<Opening> out;
  for (const Segment& s : segments()) {
    if (s.kind != WallKind::Exterior || !s.windows) continue;
    for (const Opening& w : segment_windows(s, fixed)) out.push_back(w);
  }
  return out;
}

std::vector<WallPiece> wall_pieces() {
  std::vector<Opening> holes = fixed_openings();
  for (const Opening& w : windows()) holes.push_back(w);
  for (const Opening& t : stair_tops()) holes.push_back(t);
  std::vector<WallPiece> out;
  for (const Segment& s : segments()) cut_segment(s, holes, out);
  return out;
}

}  // namespace content::school

#include "engine/render/cells.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine {
namespace {

// [Units: m] How near a cell's side the eye may be and still see from it: the camera's near
// plane and a wall's thickness, with room to spare.
constexpr float kNearEye = 0.5f;
// Portals in a row before giving up; the school needs fewer than ten.
constexpr int kMaxDepth = 24;
// [Units: m] How far a box may stick out of a cell and still count as in it alone.
constexpr float kInsideSlack = 0.05f;

bool overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

bool holds(const Bounds& box, Vec3 p, float margin) {
  return glm::all(glm::greaterThanEqual(p, box.min - margin)) && glm::all(glm::lessThanEqual(p, box.max + margin));
}

int flat_axis(const Bounds& box) {
  const Vec3 size = box.max - box.min;
  return size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
}

}  // namespace

bool Cells::Area::overlaps(const Area& o) const {
  return !empty() && !o.empty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
}

bool Cells::Area::holds(const Area& o) const {
  return o.empty() || (!empty() && min.x <= o.min.x && min.y <= o.min.y && o.max.x <= max.x && o.max.y <= max.y);
}

bool Cells::Portal::showing(Bounds& out) const {
  const Object* d = door.get();
  if (d && d->active() && glm::distance(d->transform().position(), shut_at) < 0.01f) {
    out = pane;
    return pane.min != pane.max;
  }
  out = opening;
  return true;
}

int Cells::add_cell(const Bounds& box) {
  boxes_.push_back(box);
  portals_of_.emplace_back();
  return int(boxes_.size()) - 1;
}

int Cells::add_portal(int a, int b, const Bounds& opening) {
  const int index = int(portals_.size());
  portals_.push_back({a, b, opening, flat_axis(opening), {}, Vec3(0), {}});
  portals_of_.at(std::size_t(a)).push_back(index);
  portals_of_.at(std::size_t(b)).push_back(index);
  return index;
}

void Cells::narrow_while_shut(int portal, const Object& door, const Bounds& pane) {
  Portal& p = portals_.at(std::size_t(portal));
  p.door = &door;
  p.shut_at = door.transform().position();
  p.pane = pane;
}

Cells::Area Cells::on_screen(const Bounds& box) const {
  Area area;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                 corner & 4 ? box.max.z : box.min.z);
    const Vec4 clip = view_projection_ * Vec4(p, 1);
    // Reaching behind the eye: it may cover any part of the screen.
    if (clip.w <= 1e-4f) return {Vec2(-1), Vec2(1)};
    const Vec2 ndc = Vec2(clip) / clip.w;
    area.min = glm::min(area.min, ndc);
    area.max = glm::max(area.max, ndc);
  }
  area.min = glm::max(area.min, Vec2(-1));
  area.max = glm::min(area.max, Vec2(1));
  return area;
}

float Cells::side_of(const Portal& p, int cell) const {
  if (cell == kOutside) return -side_of(p, p.a == cell ? p.b : p.a);
  return boxes_[std::size_t(cell)].center()[p.across] < p.opening.center()[p.across] ? -1.0f : 1.0f;
}

void Cells::enter(int cell, const Area& through, int depth) {
  Area& have = seen_[std::size_t(cell)];
  if (have.holds(through)) return;
  if (have.empty()) {
    seen_cells_.push_back(cell);
    have = through;
  } else {
    have.min = glm::min(have.min, through.min);
    have.max = glm::max(have.max, through.max);
  }
  if (depth >= kMaxDepth) return;
  const Area now = have;
  for (int index : portals_of_[std::size_t(cell)]) {
    const Portal& p = portals_[std::size_t(index)];
    Bounds opening;
    if (!p.showing(opening) || !frustum_.intersects(opening)) continue;
    // An opening is looked through from its own side only; the eye in it sees both ways.
    const float off = eye_[p.across] - opening.center()[p.across];
    if (std::abs(off) > opening.extents()[p.across] + kNearEye && off * side_of(p, cell) < 0) continue;
    const Area shown = on_screen(opening);
    Area next{glm::max(now.min, shown.min), glm::min(now.max, shown.max)};
    if (next.empty()) continue;
    enter(p.a == cell ? p.b : p.a, next, depth + 1);
  }
}

void Cells::look(const Mat4& view_projection, Vec3 eye) {
  view_projection_ = view_projection;
  frustum_ = Frustum::of(view_projection);
  eye_ = eye;
  seen_.assign(boxes_.size(), Area{});
  seen_cells_.clear();
  const Area whole{Vec2(-1), Vec2(1)};
  bool well_inside = false;
  for (std::size_t c = 1; c < boxes_.size(); ++c) {
    if (holds(boxes_[c], eye, kNearEye)) enter(int(c), whole, 0);
    well_inside = well_inside || holds(boxes_[c], eye, -kNearEye);
  }
  if (!well_inside) enter(kOutside, whole, 0);
}

bool Cells::inside_one_cell(const Bounds& box) const {
  for (std::size_t c = 1; c < boxes_.size(); ++c)
    if (holds(boxes_[c], box.min, kInsideSlack) && holds(boxes_[c], box.max, kInsideSlack)) return true;
  return false;
}

bool Cells::seen(const Bounds& box) const {
  if (seen_.empty()) return true;  // nothing looked at yet
  const Area shown = on_screen(box);
  for (int c : seen_cells_)
    if (c != kOutside && overlap(boxes_[std::size_t(c)], box) && seen_[std::size_t(c)].overlaps(shown)) return true;
  return seen_[kOutside].overlaps(shown) && !inside_one_cell(box);
}

bool Cells::cell_seen(int cell) const {
  return std::size_t(cell) < seen_.size() && !seen_[std::size_t(cell)].empty();
}

}  // namespace engine

#pragma once
// Which rooms a person can walk between, given the named doors that stand open: rooms meet
// through the open doorways, the stairs and ramps, and the open doors. The yard is the room "".

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "content/school/school.h"

namespace school_test {

using namespace content::school;

// The room holding a story position: ground or upper by its height; the yard is "".
inline std::string room_of(glm::vec3 p) {
  const Level level = p.y < 2.0f ? Level::Ground : Level::Upper;
  return std::string(room_at(level, p.x, p.z));
}

class RoomGraph {
 public:
  RoomGraph() {
    for (const Opening& o : doorways()) link(side_room(o, -1), side_room(o, +1));
    for (const Ramp& r : ramps()) link(end_room(r, false), end_room(r, true));
  }

  void open(std::string_view door) { open_.insert(std::string(door)); }
  void close(std::string_view door) { open_.erase(std::string(door)); }

  // The rooms reachable from `from` with the doors open now.
  std::set<std::string> reachable(const std::string& from) const {
    std::multimap<std::string, std::string> edges = edges_;
    for (const Door& d : doors()) {
      if (!open_.contains(std::string(d.name))) continue;
      edges.emplace(std::string(d.front), std::string(d.back));
      edges.emplace(std::string(d.back), std::string(d.front));
    }
    std::set<std::string> seen{from};
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
      const std::string at = todo.back();
      todo.pop_back();
      auto [first, last] = edges.equal_range(at);
      for (auto it = first; it != last; ++it) {
        if (seen.insert(it->second).second) todo.push_back(it->second);
      }
    }
    return seen;
  }

 private:
  static std::string side_room(const Opening& o, float side) {
    const glm::vec3 p = beside(o, side, 0.3f);
    return std::string(room_at(o.level, p.x, p.z));
  }

  // The room at the low or high end of a ramp, just inside the ramp.
  static std::string end_room(const Ramp& r, bool high) {
    const Rect& b = r.rect;
    const float inset = 0.05f;
    float x = (b.x0 + b.x1) / 2;
    float z = (b.z0 + b.z1) / 2;
    const bool at_max = (r.climb == Climb::PlusX || r.climb == Climb::PlusZ) == high;
    if (r.climb == Climb::PlusX || r.climb == Climb::MinusX)
      x = at_max ? b.x1 - inset : b.x0 + inset;
    else
      z = at_max ? b.z1 - inset : b.z0 + inset;
    const float y = high ? r.high_y : r.low_y;
    const Level level = y < 2.0f ? Level::Ground : Level::Upper;
    return std::string(room_at(level, x, z));
  }

  void link(const std::string& a, const std::string& b) {
    edges_.emplace(a, b);
    edges_.emplace(b, a);
  }

  std::multimap<std::string, std::string> edges_;
  std::set<std::string> open_;
};

}  // namespace school_test

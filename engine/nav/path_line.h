#pragma once
// The data of a path line: the walkable path from this component's object to a target object,
// refreshed every `refresh_interval` seconds of game time while shown. A drawer reads corners().
// Costs: one path query per refresh; never allocates after creation.

#include <array>
#include <span>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Object;

class PathLine : public Component {
 public:
  // Corners kept at most; a longer path is cut short.
  static constexpr int kMaxCorners = 64;

  float refresh_interval = 0.25f;  // [Units: s] [Limit: >= 0]

  // Follows the path to `target` from now on (refreshed at once).
  void show(Object& target);
  // Stops following; the corners empty.
  void hide();
  bool shown() const { return static_cast<bool>(target_); }
  // What it follows; null while hidden.
  Object* target() const { return target_.get(); }

  // Start to end; empty while hidden, with no walk mesh, or once the target is gone.
  std::span<const Vec3> corners() const { return {corners_.data(), std::size_t(count_)}; }
  // Whether the path reaches the target (false: it leads as near as the mesh allows).
  bool complete() const { return complete_; }

  void on_tick() override;

 private:
  void refresh();

  Weak<Object> target_;
  std::array<Vec3, kMaxCorners> corners_{};
  int count_ = 0;
  bool complete_ = false;
  float since_refresh_ = 0;
};

}  // namespace engine

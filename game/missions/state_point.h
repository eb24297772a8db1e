#pragma once
// The point step: places the marker "Point" at `position`, draws the heroine's path to it and
// finishes when she walks in. `radius` and `hidden` go back to their defaults on every entry.

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "game/flow/state.h"

namespace engine {
class World;
}
class PointController;

class StatePoint final : public State {
 public:
  static constexpr float kDefaultRadius = 2.142f;  // [Units: m]

  explicit StatePoint(engine::World& world) : world_(world) {}
  // A marker left behind by a dropped step (a restart) would still be there to walk into.
  ~StatePoint() override;

  engine::Vec3 position{0};
  float radius = kDefaultRadius;  // of the marker's trigger sphere
  bool hidden = false;            // the marker's sparkles stopped
  engine::Weak<PointController> point;

  void Enter() override;
  void Update() override {}

 private:
  engine::World& world_;
};

#pragma once
// The wait step: finishes when the last humanoid added to it has died. Humanoids may be added
// before the step is entered; one that is no longer alive when added is not awaited, and a step
// entered with nobody left to wait for finishes at once.
//
// No marker leads to the awaited, and they may wait rooms away: while the nearest living one is
// far from the heroine, her path line shows the way to it, as to a point; it goes once she is
// near or the wait is over. Costs per frame: a distance per awaited humanoid.

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/object.h"
#include "game/flow/state.h"

class AbstractHumanoid;

class StateWaitEnemies final : public State {
 public:
  // [Units: m] Straight distance from the heroine beyond which the way is shown, and within
  // which a shown way goes again (out of sight in a room or a corridor of the school).
  static constexpr float kShowWayBeyond = 15;
  static constexpr float kHideWayWithin = 12;

  ~StateWaitEnemies() override;

  // In the order added; gone bodies read as empty.
  std::vector<engine::Weak<AbstractHumanoid>> baseHumanoids;

  void Add(AbstractHumanoid& baseHumanoid);
  void EnemyDie(AbstractHumanoid* baseHumanoid);

  void Enter() override;
  // Shows or hides the way to the nearest awaited humanoid.
  void Update() override;

 private:
  // The nearest living awaited humanoid's object, while it is far from `from`; else null.
  engine::Object* FarNearest(engine::Vec3 from) const;
  // Leads the heroine's path line to `to`, or takes the way shown before away (null).
  void ShowWay(engine::Object* to);

  engine::Weak<engine::Object> wayTo;  // where the shown way leads
};

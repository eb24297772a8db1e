#pragma once
// An ally fleeing: runs to the `target` the mission set, then cowers there.

#include "game/characters/base_humanoid.h"

class RunFearHumanoid final : public BaseHumanoid {
 public:
  // Needs `target`. Each call listens to its own death once more.
  void Logic() override;
  void Die(AbstractHumanoid* self);
};

#pragma once
// An ally to be rescued: stands idle and cowers for good once an enemy comes into its
// detection box, whoever that enemy is after.

#include "game/characters/base_humanoid.h"

class IdleFearHumanoid final : public BaseHumanoid {
 public:
  // Starts detecting and stands idle in the idle type the mission set.
  void Logic() override;
  void Die(AbstractHumanoid* self);

  void on_start() override;
};

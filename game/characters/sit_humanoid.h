#pragma once
// A seated bystander. Should it die, it plays its death like every other humanoid.

#include "game/characters/base_humanoid.h"

class SitHumanoid final : public BaseHumanoid {
 public:
  void Logic() override;
  void Die(AbstractHumanoid* self);

  void on_start() override;
};

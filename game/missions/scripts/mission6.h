#pragma once
// Mission 6: Fuyuka, caught in the chemistry classroom, threatens the heroine and escapes; Yua,
// seated there, asks for medicine, and mutants come in behind them.

#include "game/missions/base_mission.h"

class Mission6 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};

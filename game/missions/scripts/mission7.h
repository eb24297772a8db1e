#pragma once
// Mission 7: six mutants wait at the desks of classroom 1-3; the pig warns the heroine off three
// times before they all attack, and the pills she came for lie behind them.

#include "game/missions/base_mission.h"

class Mission7 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};

#pragma once
// Mission 1: Fuyuka's warning in the ground-floor corridor, Eri chased down from upstairs, the first fights; starts behind the logo screen.

#include "game/missions/base_mission.h"

class Mission1 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};

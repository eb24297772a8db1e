#pragma once
// Mission 2: Wakana cornered in the cafeteria, and three more mutants through the kitchen's inner door.

#include "game/missions/base_mission.h"

class Mission2 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};

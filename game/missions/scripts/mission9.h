#pragma once
// Mission 9: the heroine fights her way into classroom 1-4, switches the first reactor off at its
// computer and beats the two mutants that come after her.

#include "game/missions/base_mission.h"

class Mission9 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};

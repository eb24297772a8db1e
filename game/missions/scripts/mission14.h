#pragma once
// Mission 14: Daigo, who wanted to become a mutant himself, waits in the yard, blames the heroine
// for the reactors and fights her with the three small mutants he made.

#include "game/missions/base_mission.h"

class Mission14 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};

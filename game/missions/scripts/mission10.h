#pragma once
// Mission 10: Yua, on her feet again, sends the heroine on to teacher Ine and fights at her side
// against the mutants coming out of the restrooms.

#include "game/missions/base_mission.h"

class Mission10 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};

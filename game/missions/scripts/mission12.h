#pragma once
// Mission 12: four mutants hold Nozomi in classroom 2-1; freed, she tells where Goro may be.

#include "game/missions/base_mission.h"

class Mission12 final : public BaseMission {
 public:
  engine::Routine StartMission() override;
};
